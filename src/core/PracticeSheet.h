// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "FinishedSheet.h"
#include "HistoryStatistics.h"
#include "Sheet.h"

namespace zorbin {

// Sheets of chosen problems instead of drawn ones: the missed problems of a sheet, or weak
// facts of the 9x9 table, practised again in the drill window of their kind.

struct ChosenProblem {
  std::vector<std::int32_t> operands;  // in the order a sheet holds them
  std::int32_t answer = 0;
};

// A sheet of the kind that asks exactly these problems in this order (the first 100 when
// there are more), worked under `settings` except for the number of problems, which is
// theirs, and the terms of an addition, which are the most any of them has. A division whose
// dividend leaves a remainder asks 商 and あまり, and so then does every problem of the sheet.
Sheet practiceSheet(DrillKind kind, SheetSettings settings, std::span<const ChosenProblem> problems);

// The facts as 掛け算 problems, each asked twice, in random order (the first 50 facts).
std::vector<ChosenProblem> factsTwiceShuffled(std::span<const WeakFact> facts, RandomSource& random);

// The answers of a sheet answered wrong, as problems to ask again, in their order.
std::vector<ChosenProblem> missedProblems(std::span<const AnswerRecord> answers);
// The same for the answers of a sheet as it left its window.
std::vector<ChosenProblem> missedProblems(std::span<const AnsweredProblem> answers);

}  // namespace zorbin
