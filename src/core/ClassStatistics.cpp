#include "ClassStatistics.h"

#include <algorithm>
#include <cmath>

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

}  // namespace zorbin
