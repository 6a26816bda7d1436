// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "History.h"

namespace zorbin {

// The figures the learning-history window draws, as plain functions of the records.

// The middle value, or the mean of the two middle values; nullopt for no values.
std::optional<double> median(std::vector<double> values);

// For each value, the median of it and the window - 1 values before it (fewer at the start),
// so one bad day does not pull the line with it.
std::vector<double> movingMedian(std::span<const double> values, int window);

// One answer to a fact of the 9x9 table: multiplicand × multiplier, both 1..9.
struct FactAnswer {
  int multiplicand = 1;
  int multiplier = 1;
  bool correct = false;
  std::int64_t millis = 0;
};

// The answers of a sheet that are 9x9 facts: every answer of a 九九 sheet (operands
// multiplicand, multiplier), and the answers of a 掛け算 sheet (multiplier, multiplicand)
// whose two operands both have one digit. nullopt for the others.
std::optional<FactAnswer> factOf(SheetKind kind, const AnswerRecord& answer);

struct FactCell {
  int asked = 0;
  int wrong = 0;
  std::optional<double> medianMillis;  // of all answers to the fact, right or wrong

  // wrong / asked; 0 when never asked.
  double errorRate() const { return asked > 0 ? static_cast<double>(wrong) / asked : 0.0; }
};

// cells[multiplicand - 1][multiplier - 1].
struct FactGrid {
  std::array<std::array<FactCell, 9>, 9> cells{};
  const FactCell& cell(int multiplicand, int multiplier) const {
    return cells[static_cast<std::size_t>(multiplicand - 1)][static_cast<std::size_t>(multiplier - 1)];
  }
};

FactGrid factGrid(std::span<const FactAnswer> answers);

// The facts worth practising: asked at least once and missed at least once, or slow (median
// time at least twice the median of all the facts' medians), worst first: by error rate,
// then by wrong answers, then by median time.
struct WeakFact {
  int multiplicand = 1;
  int multiplier = 1;
};
std::vector<WeakFact> weakFacts(const FactGrid& grid);
// The median of the facts' median times; 0 when no time was measured.
double typicalMillis(const FactGrid& grid);
// Whether a fact is weak as weakFacts() finds it, given the grid's typical time.
bool isWeak(const FactCell& cell, double typicalMillis);

// A problem of addition or subtraction answered wrong at least once.
struct MissedProblem {
  std::vector<std::int32_t> operands;
  std::int32_t answer = 0;
  int asked = 0;
  int wrong = 0;
  std::string lastWrongTyped;
  std::uint32_t columns = 0;  // the columns that carry (addition) or borrow (subtraction)
};

// The problems of the kind (addition or subtraction) missed most often among the answers
// given, at most `limit` of them: by wrong answers, then by error rate, then by their
// operands. Each carries the columns that carry or borrow.
std::vector<MissedProblem> mostMissed(SheetKind kind, std::span<const AnswerRecord> answers, std::size_t limit);

// Whether a problem of the kind carries (addition) or borrows (subtraction), as columns.
std::uint32_t carryOrBorrowColumns(SheetKind kind, const std::vector<std::int32_t>& operands);
// The names of the columns, ones first: {"一の位", "十の位"}; none for none.
std::vector<std::string_view> columnNames(std::uint32_t columns);

// A period of the history window, ending now.
enum class Period { Week, Month, ThreeMonths, All };
// The start of the period in milliseconds, given now; 0 for all of it. A month is 30 days.
std::int64_t periodStart(Period period, std::int64_t now);

}  // namespace zorbin
