#include "CarryFreeTerms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Sheet.h"

namespace zorbin {

CarryFreeTerms::CarryFreeTerms(int largest, std::vector<int> lowest)
    : largest_(largest), columns_(static_cast<int>(std::to_string(largest).size())), lowest_(std::move(lowest)) {
  const size_t states = static_cast<size_t>(largest_) + 1;
  ways_.assign(lowest_.size() + 1, std::vector<std::uint64_t>(states, 0));
  std::fill(ways_.back().begin(), ways_.back().end(), 1);
  for (size_t t = lowest_.size(); t-- > 0;) {
    const auto& after = ways_[t + 1];
    for (int s = 0; s <= largest_; ++s) {
      std::uint64_t ways = 0;
      forEachFitting(s, lowest_[t], [&](int v) { ways += after[static_cast<size_t>(s + v)]; });
      ways_[t][static_cast<size_t>(s)] = ways;
    }
  }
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
    if (v >= lowest && v <= largest_) visit(v);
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
  for (size_t t = 0; t < lowest_.size() && t < terms.size(); ++t) {
    const std::uint64_t total = ways_[t][static_cast<size_t>(sum)];
    const auto& after = ways_[t + 1];
    // floor(u x total) names one of the choices; the walk below finds the term it starts with.
    std::uint64_t pick = static_cast<std::uint64_t>(std::floor(random.next() * static_cast<double>(total)));
    pick = std::min(pick, total > 0 ? total - 1 : 0);
    int chosen = -1;
    forEachFitting(sum, lowest_[t], [&](int v) {
      if (chosen >= 0) return;
      const std::uint64_t ways = after[static_cast<size_t>(sum + v)];
      if (pick < ways) {
        chosen = v;
      } else {
        pick -= ways;
      }
    });
    if (chosen < 0) return false;
    terms[t] = chosen;
    sum += chosen;
  }
  return true;
}

}  // namespace zorbin
