// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "History.h"
#include "PracticeSheet.h"

namespace zorbin {

// The basic facts a child learns by heart: the 81 facts of the 9x9 table, the 81 sums of two
// numbers of one digit, and the 81 differences that undo those sums.

enum class FactOperation : std::uint8_t { Addition = 0, Subtraction = 1, Multiplication = 2 };
inline constexpr int kFactsPerOperation = 81;
inline constexpr int kFactCount = 3 * kFactsPerOperation;

// A fact as the problem reads, `left` op `right`: 7 × 8 (multiplicand, multiplier), 3 ＋ 4
// (the upper number, the lower one), 12 － 5 (minuend 2..18, subtrahend 1..9, the difference
// 1..9).
struct BasicFact {
  FactOperation operation = FactOperation::Multiplication;
  int left = 1;
  int right = 1;

  std::int32_t answer() const;
  // Its place in the operation's 9x9 grid, each 1..9: the two numbers for the table and for
  // sums; the difference and the subtrahend for differences, as in the sum they undo.
  int row() const;
  int column() const;
  // 0..kFactCount - 1: the operation's block of 81, then row by row.
  int index() const;

  friend bool operator==(const BasicFact&, const BasicFact&) = default;
  friend auto operator<=>(const BasicFact& a, const BasicFact& b) { return a.index() <=> b.index(); }
};

// The operation's 81 facts, row by row of its grid.
std::vector<BasicFact> gridFacts(FactOperation operation);
// The fact at an index; the fact of an operation at a place of its grid.
BasicFact factAt(int index);
BasicFact factInGrid(FactOperation operation, int row, int column);

// "7×8", "3＋4", "12－5".
std::string factText(const BasicFact& fact);
// "九九", "足し算", "引き算", as the sheets of those facts are named.
std::string_view operationName(FactOperation operation);

// The fact an answer of a sheet of this kind asked, if it asked one: every line of the 9x9
// table, a 掛け算 problem of two one-digit numbers, a 足し算 problem of two one-digit terms,
// a 引き算 problem whose subtrahend and difference both have one digit. Operands in the order
// the sheet keeps them.
std::optional<BasicFact> basicFactOf(SheetKind kind, std::span<const std::int32_t> operands);

// The drill that asks facts of the operation, and a fact as one of its problems.
DrillKind drillKindFor(FactOperation operation);
ChosenProblem problemOf(const BasicFact& fact);

// The order school teaches the operation's facts in: the table by rows 2, 5, 3, 4, 6, 7, 8,
// 9, 1, each from x1 up; sums up to 10 before the sums that carry, each by its sum; the
// differences from 10 and below before those that borrow, each by its minuend.
const std::vector<BasicFact>& schoolOrder(FactOperation operation);

// The operations a learner of the grade (OptGrade, 0 for none) practises, in the order new
// facts are taken up: first grade sums and differences; from the second grade the table
// first, then the sums and differences of the year before; without a grade, school order.
std::vector<FactOperation> operationsForGrade(int grade);

}  // namespace zorbin
