// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorbin {

class RandomSource;

// Draws numbers whose written sum carries in no column, uniformly among all such choices, in
// one pass. A difference without a borrow is the same thing read backwards: subtrahend +
// difference = minuend, carry-free.
//
// Behind it is a table that counts, for each term and each partial sum so far, the ways the
// remaining terms can still be added without a carry. A carry-free partial sum has a digit of
// at most 9 in every column, so it never goes past the largest number (at most 1000 sums),
// and the count for a sum is a sum over the partial sums at least as large in every column:
// a few passes of running sums over the digits fill the table.
class CarryFreeTerms {
 public:
  // What one term may be, with largest = 9, 99 or 999.
  enum class Range {
    AnyNumber,   // 0..largest (a difference)
    NotZero,     // 1..largest
    FullDigits,  // the numbers with all the digits of largest
  };

  CarryFreeTerms(int largest, std::vector<Range> terms);

  // False when no choice of terms exists (not for any range the settings can give).
  bool possible() const { return ways_.front().front() > 0; }
  // Fills one term per range given, one draw of the random source each; false (and the
  // terms unfinished) only when nothing is possible().
  bool draw(RandomSource& random, std::span<std::int32_t> terms) const;

 private:
  int lowest(Range range) const;
  // Calls visit(v) for every v from `lowest` up whose digits fit on top of `sum` without a
  // carry, in increasing order, until visit returns false.
  template <typename Visit>
  void forEachFitting(int sum, int lowest, Visit visit) const;

  int largest_;
  int columns_;
  std::vector<Range> terms_;
  std::vector<std::vector<std::uint64_t>> ways_;  // ways_[t][s]: choices of terms t.. on top of s
};

}  // namespace zorbin
