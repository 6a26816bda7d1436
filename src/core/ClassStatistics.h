// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "History.h"
#include "Trend.h"

namespace zorbin {

// The figures of the teacher's class list, as plain functions of the sheets.

// Whether a learner got better over the period: the median of the later half of the values
// (in time order) against the median of the earlier half, the middle value of an odd number
// left out. Unknown with fewer than four values.

// The change that counts, in the values' own unit or as a fraction of the earlier median,
// and which way is better.
struct TrendRule {
  double threshold;
  bool relative;
  bool higherIsBetter;
};
inline constexpr TrendRule kRateTrend{5.0, false, true};   // 5 points of the rate
inline constexpr TrendRule kSpeedTrend{0.1, true, false};  // a tenth of the seconds per problem

Trend trendOf(std::span<const double> values, TrendRule rule);
// ↑ (better), → (the same), ↓ (worse), or empty when unknown.
std::string trendMark(Trend trend);

// One learner of a class over a period.
struct ClassLearnerSummary {
  LearnerRecord learner;
  std::string account;            // the server role the learner's rows belong to
  std::int64_t lastActivity = 0;  // the latest start or end of any sheet; 0 when none
  int sheets = 0;
  std::optional<double> rate;  // median rate of the sheets
  Trend rateTrend = Trend::Unknown;
  std::optional<double> secondsPerProblem;  // median, of the sheets with right answers
  Trend speedTrend = Trend::Unknown;
};

// The summary of one learner from their sheets of the period (in any order). Every sheet
// counts for the last activity; sheets with an answer (those taken from the results log
// too) for the rate; sheets with a right answer for the speed.
ClassLearnerSummary summarizeLearner(const LearnerRecord& learner, std::string account,
                                     std::span<const SheetRecord> sheets);

// A figure as the class list shows it: whole numbers without decimals, others with one
// ("82", "82.5", "3.3"); empty when there is none.
std::string figureText(const std::optional<double>& value);

// The class list for spreadsheets: the header, and the fields of one learner, whose last
// activity the caller gives as local date and time text (empty for none). The name is
// guarded as spreadsheet text.
std::vector<std::string> classListCsvHeader();
std::vector<std::string> classListCsvFields(const ClassLearnerSummary& learner, const std::string& lastActivity);

}  // namespace zorbin
