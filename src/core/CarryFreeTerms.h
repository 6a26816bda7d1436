#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zorbin {

class RandomSource;

// Draws numbers whose written sum carries in no column, uniformly among all such choices, in
// one pass: term t comes from lowest[t]..largest (largest 9, 99 or 999). A difference without
// a borrow is the same thing read backwards: subtrahend + difference = minuend, carry-free.
//
// The table behind it counts, for each term and each partial sum so far, the ways the
// remaining terms can still be added without a carry (a carry-free partial sum never goes
// past `largest`, so there are at most 1000 of them).
class CarryFreeTerms {
 public:
  CarryFreeTerms(int largest, std::vector<int> lowest);

  // False when no choice of terms exists (not for any range the settings can give).
  bool possible() const { return ways_.front().front() > 0; }
  // Fills one term per lowest[] entry, one draw of the random source each; false (and the
  // terms unfinished) only when nothing is possible().
  bool draw(RandomSource& random, std::span<std::int32_t> terms) const;

 private:
  // Calls visit(v) for every v in lowest..largest whose digits fit on top of `sum` without
  // a carry, in increasing order.
  template <typename Visit>
  void forEachFitting(int sum, int lowest, Visit visit) const;

  int largest_;
  int columns_;
  std::vector<int> lowest_;
  std::vector<std::vector<std::uint64_t>> ways_;  // ways_[t][s]: choices of terms t.. on top of s
};

}  // namespace zorbin
