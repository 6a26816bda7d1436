// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarryFreeTerms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Sheet.h"

namespace zorbin {

namespace {

// Adds to every entry the entry one step up in the column of `weight`, from the top down, so
// that each entry becomes the sum over all entries at least as large in that column.
void runningSumsOverColumn(std::vector<std::uint64_t>& table, int weight) {
  for (int s = static_cast<int>(table.size()) - 1; s >= 0; --s) {
    if (s / weight % 10 < 9) table[static_cast<size_t>(s)] += table[static_cast<size_t>(s + weight)];
  }
}

}  // namespace

CarryFreeTerms::CarryFreeTerms(int largest, std::vector<Range> terms)
    : largest_(largest), columns_(static_cast<int>(std::to_string(largest).size())), terms_(std::move(terms)) {
  const size_t states = static_cast<size_t>(largest_) + 1;
  const int leading = (largest_ + 1) / 10;
  ways_.assign(terms_.size() + 1, std::vector<std::uint64_t>(states, 0));
  std::fill(ways_.back().begin(), ways_.back().end(), 1);
  for (size_t t = terms_.size(); t-- > 0;) {
    const std::vector<std::uint64_t>& after = ways_[t + 1];
    // Over every column but the leading one: the sums at least as large there and equal in
    // the leading column; then over the leading column too: at least as large everywhere.
    std::vector<std::uint64_t> sameLeading = after;
    for (int weight = 1; weight < leading; weight *= 10) runningSumsOverColumn(sameLeading, weight);
    std::vector<std::uint64_t> any = sameLeading;
    runningSumsOverColumn(any, leading);
    for (size_t s = 0; s < states; ++s) {
      switch (terms_[t]) {
        case Range::AnyNumber:
          ways_[t][s] = any[s];
          break;
        case Range::NotZero:
          ways_[t][s] = any[s] - after[s];
          break;
        case Range::FullDigits:
          ways_[t][s] = any[s] - sameLeading[s];
          break;
      }
    }
  }
}

int CarryFreeTerms::lowest(Range range) const {
  switch (range) {
    case Range::AnyNumber:
      return 0;
    case Range::NotZero:
      break;
    case Range::FullDigits:
      return std::max((largest_ + 1) / 10, 1);
  }
  return 1;
}

template <typename Visit>
void CarryFreeTerms::forEachFitting(int sum, int lowest, Visit visit) const {
  // An odometer over the digits of v, ones fastest, each digit up to 9 less that of the sum.
  std::array<int, 10> room{}, digit{}, weight{};
  for (int k = 0, rest = sum, w = 1; k < columns_; ++k, rest /= 10, w *= 10) {
    room[k] = 9 - rest % 10;
    weight[k] = w;
  }
  int v = 0;
  for (;;) {
    if (v >= lowest && !visit(v)) return;
    int k = 0;
    while (k < columns_ && digit[k] == room[k]) {
      v -= digit[k] * weight[k];
      digit[k] = 0;
      ++k;
    }
    if (k == columns_) return;
    ++digit[k];
    v += weight[k];
  }
}

bool CarryFreeTerms::draw(RandomSource& random, std::span<std::int32_t> terms) const {
  int sum = 0;
  for (size_t t = 0; t < terms_.size() && t < terms.size(); ++t) {
    const std::uint64_t total = ways_[t][static_cast<size_t>(sum)];
    const std::vector<std::uint64_t>& after = ways_[t + 1];
    // floor(u x total) names one of the choices; the walk below finds the term it starts with.
    std::uint64_t pick = static_cast<std::uint64_t>(std::floor(random.next() * static_cast<double>(total)));
    pick = std::min(pick, total > 0 ? total - 1 : 0);
    int chosen = -1;
    forEachFitting(sum, lowest(terms_[t]), [&](int v) {
      const std::uint64_t ways = after[static_cast<size_t>(sum + v)];
      if (pick < ways) {
        chosen = v;
        return false;
      }
      pick -= ways;
      return true;
    });
    if (chosen < 0) return false;
    terms[t] = chosen;
    sum += chosen;
  }
  return true;
}

}  // namespace zorbin
