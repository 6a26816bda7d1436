// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ClassStatistics.h"
#include "History.h"
#include "HistoryStatistics.h"
#include "Trend.h"

namespace zorbin {

// What got better between two periods a parent chooses (an earlier and a later one), and
// what is still weak: the facts of the 9x9 table and the kinds of sheet.

// A fact with its figures in both periods.
struct FactChange {
  WeakFact fact;
  FactCell before;
  FactCell after;
};

// The figures of one kind of sheet over a period.
struct KindFigures {
  int sheets = 0;
  int answered = 0;
  int correct = 0;
  std::int64_t correctMillis = 0;

  int rate() const;                                 // floor(correct / answered * 100)
  std::optional<double> secondsPerProblem() const;  // per right answer, where measured
};

struct KindChange {
  SheetKind kind = SheetKind::Addition;
  KindFigures before;
  KindFigures after;
  Trend trend = Trend::Unknown;
};

struct PeriodComparison {
  // Weak in the earlier period (missed, or slow), sure in the later one (asked at least
  // twice, never missed, not slow): the facts now learnt, the worst of before first.
  std::vector<FactChange> learnt;
  // Neither weak before nor after, asked at least twice in each, and answered in at most
  // four fifths of the earlier median time: the fastest gain first.
  std::vector<FactChange> faster;
  // Weak in the later period, worst first; then those weak before and not asked since.
  std::vector<FactChange> stillWeak;
  // Every kind with a sheet in either period, in the order of kSheetKinds.
  std::vector<KindChange> kinds;
};

// A kind is better when its rate rose by 5 points or more, or its time per right answer
// fell by a tenth or more, and the other did not get worse by as much; worse the other
// way round.
inline constexpr int kRatePointsThatCount = 5;
inline constexpr double kTimeShareThatCounts = 0.1;

PeriodComparison comparePeriods(std::span<const FactAnswer> factsBefore, std::span<const FactAnswer> factsAfter,
                                std::span<const SheetRecord> sheetsBefore, std::span<const SheetRecord> sheetsAfter);

}  // namespace zorbin
