// SPDX-License-Identifier: GPL-3.0-or-later
#include "Carrying.h"

#include <cstdlib>
#include <utility>

namespace zorbin {

std::uint32_t carryColumns(std::span<const std::int32_t> terms) {
  std::int64_t rest[16] = {};
  const std::size_t count = terms.size() < 16 ? terms.size() : 16;
  bool digitsLeft = false;
  for (std::size_t t = 0; t < count; ++t) {
    rest[t] = std::llabs(terms[t]);
    digitsLeft |= rest[t] != 0;
  }
  std::uint32_t mask = 0;
  std::int64_t carry = 0;
  for (int column = 0; column < 32 && (digitsLeft || carry != 0); ++column) {
    std::int64_t sum = carry;
    digitsLeft = false;
    for (std::size_t t = 0; t < count; ++t) {
      sum += rest[t] % 10;
      rest[t] /= 10;
      digitsLeft |= rest[t] != 0;
    }
    carry = sum / 10;
    if (carry != 0) mask |= 1u << column;
  }
  return mask;
}

std::uint32_t carryColumns(std::int32_t a, std::int32_t b) {
  const std::int32_t terms[] = {a, b};
  return carryColumns(terms);
}

std::uint32_t borrowColumns(std::int32_t minuend, std::int32_t subtrahend) {
  std::int64_t upper = std::llabs(minuend);
  std::int64_t lower = std::llabs(subtrahend);
  if (upper < lower) std::swap(upper, lower);
  std::uint32_t mask = 0;
  int lent = 0;
  for (int column = 0; column < 32 && (lower != 0 || lent != 0); ++column) {
    const std::int64_t digit = upper % 10 - lent;
    lent = digit < lower % 10 ? 1 : 0;
    if (lent) mask |= 1u << column;
    upper /= 10;
    lower /= 10;
  }
  return mask;
}

}  // namespace zorbin
