// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Csv.h"
#include "HistoryStatistics.h"

namespace zorbin {

Trend trendOf(std::span<const double> values, TrendRule rule) {
  if (values.size() < 4) return Trend::Unknown;
  const std::size_t half = values.size() / 2;
  const double earlier =
      *median(std::vector<double>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half)));
  const double later = *median(std::vector<double>(values.end() - static_cast<std::ptrdiff_t>(half), values.end()));
  const double threshold = rule.relative ? rule.threshold * std::abs(earlier) : rule.threshold;
  const double change = rule.higherIsBetter ? later - earlier : earlier - later;
  if (change >= threshold && change > 0) return Trend::Better;
  if (-change >= threshold && change < 0) return Trend::Worse;
  return Trend::Same;
}

std::string trendMark(Trend trend) {
  switch (trend) {
    case Trend::Better:
      return "↑";
    case Trend::Same:
      return "→";
    case Trend::Worse:
      return "↓";
    case Trend::Unknown:
      break;
  }
  return {};
}

ClassLearnerSummary summarizeLearner(const LearnerRecord& learner, std::string account,
                                     std::span<const SheetRecord> sheets) {
  ClassLearnerSummary summary;
  summary.learner = learner;
  summary.account = std::move(account);
  std::vector<const SheetRecord*> inOrder;
  for (const SheetRecord& sheet : sheets) inOrder.push_back(&sheet);
  std::sort(inOrder.begin(), inOrder.end(),
            [](const SheetRecord* a, const SheetRecord* b) { return a->startedAt < b->startedAt; });

  std::vector<double> rates, seconds;
  for (const SheetRecord* sheet : inOrder) {
    summary.lastActivity = std::max({summary.lastActivity, sheet->startedAt, sheet->endedAt});
    if (sheet->answered > 0) rates.push_back(sheet->rate);
    if (sheet->correct > 0) seconds.push_back(sheet->secondsPerProblem());
  }
  summary.sheets = static_cast<int>(inOrder.size());
  summary.rate = median(rates);
  summary.rateTrend = trendOf(rates, kRateTrend);
  summary.secondsPerProblem = median(seconds);
  summary.speedTrend = trendOf(seconds, kSpeedTrend);
  return summary;
}

std::string figureText(const std::optional<double>& value) {
  if (!value) return {};
  char text[32];
  const double rounded = std::round(*value * 10.0) / 10.0;
  if (rounded == std::floor(rounded)) {
    std::snprintf(text, sizeof text, "%.0f", rounded);
  } else {
    std::snprintf(text, sizeof text, "%.1f", rounded);
  }
  return text;
}

std::vector<std::string> classListCsvHeader() {
  return {"解答者", "アカウント", "最後の学習", "枚数", "正解率（％）", "正解率の傾向", "1問の秒数", "速さの傾向"};
}

std::vector<std::string> classListCsvFields(const ClassLearnerSummary& learner, const std::string& lastActivity) {
  return {spreadsheetText(learnerDisplayName(learner.learner.name)),
          spreadsheetText(learner.account),
          lastActivity,
          std::to_string(learner.sheets),
          figureText(learner.rate),
          trendMark(learner.rateTrend),
          figureText(learner.secondsPerProblem),
          trendMark(learner.speedTrend)};
}

}  // namespace zorbin
