#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DateTime.h"
#include "Sheet.h"

namespace zorbin {

// The drill a sheet was worked in: the five kinds of the drill windows, numbered as
// DrillKind, and the 9x9 table.
enum class SheetKind : std::uint8_t {
  Subtraction = 0,
  Multiplication = 1,
  Tax = 2,
  Addition = 3,
  Division = 4,
  MultTable = 5,
};

constexpr SheetKind sheetKindOf(DrillKind kind) { return static_cast<SheetKind>(kind); }
// The kind of a sheet from a drill window; never asked of the 9x9 table.
constexpr DrillKind drillKindOf(SheetKind kind) { return static_cast<DrillKind>(kind); }

// How a sheet left its window.
enum class SheetEnding : std::uint8_t {
  Saved,   // its result was saved to the log, then the window closed
  Closed,  // the window closed without saving, finished or part way
};

// One accepted answer, in the order the problems were answered.
struct AnsweredProblem {
  int number = 0;                      // 1-based problem number on the sheet (the 9x9 table: question count)
  std::vector<std::int32_t> operands;  // in the sheet's term order (Sheet::operand); 9x9: multiplicand, multiplier
  std::int32_t answer = 0;             // the correct answer
  std::string typed;                   // the reply exactly as typed
  bool correct = false;
  int seconds = 0;  // seconds spent on it as the drill counted them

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
  SheetEnding ending = SheetEnding::Closed;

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
