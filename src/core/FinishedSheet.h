// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DateTime.h"
#include "History.h"
#include "Sheet.h"

namespace zorbin {

// One accepted answer, in the order the problems were answered.
struct AnsweredProblem {
  int number = 0;                      // 1-based problem number on the sheet (the 9x9 table: question count)
  std::vector<std::int32_t> operands;  // in the sheet's term order (Sheet::operand); 9x9: multiplicand, multiplier
  std::int32_t answer = 0;             // the correct answer
  std::string typed;                   // the reply exactly as typed
  bool correct = false;
  int seconds = 0;  // seconds spent on it as the drill counted them
  int millis = 0;   // measured from the question put to its Enter; 0 where it was not measured

  friend bool operator==(const AnsweredProblem&, const AnsweredProblem&) = default;
};

// A sheet as it leaves its drill window: what was asked, under which settings, when, what the
// learner typed and how it was judged. Plain values, so the log, the exit sound and any later
// record take it without reaching into a window.
struct FinishedSheet {
  SheetKind kind = SheetKind::Subtraction;
  SheetSettings settings;  // the copy the sheet was generated and worked under
  CivilTime started;
  CivilTime ended;
  std::vector<AnsweredProblem> problems;  // every accepted answer; refused ones are not here
  // Finished when every problem was answered, ClosedPartWay when the window closed before
  // (for the 9x9 table, which has no last problem, always ClosedPartWay).
  SheetEnding ending = SheetEnding::ClosedPartWay;
  bool saved = false;  // saved to the 25-row results log

  int answered() const { return static_cast<int>(problems.size()); }
  int correct() const;
  int wrong() const { return answered() - correct(); }
  // floor(correct / answered * 100), as the rate display shows it; 0 before any answer.
  int rate() const { return correctRate(correct(), answered()); }
  // floor(seconds of the correct answers / correct answers), as the average display shows it.
  std::int64_t averageSeconds() const;

  friend bool operator==(const FinishedSheet&, const FinishedSheet&) = default;
};

}  // namespace zorbin
