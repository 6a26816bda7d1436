// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace zorbin {

// Which columns of a written sum or difference carry or borrow, as a bit mask: bit k stands
// for column k, counted from the ones (bit 0 ones, bit 1 tens, bit 2 hundreds...). Shared by
// the generator (sheets with or without carrying) and the learning history (which missed
// problems carried).

// Bit k is set when column k of the terms, with what came in from column k - 1, makes 10 or
// more and so carries into column k + 1. Terms are read without their sign.
std::uint32_t carryColumns(std::span<const std::int32_t> terms);
std::uint32_t carryColumns(std::int32_t a, std::int32_t b);

// Bit k is set when the minuend's digit in column k, less what it lent to column k - 1, is
// smaller than the subtrahend's digit, so column k borrows from column k + 1. A difference
// that comes out negative is worked on paper as the larger number less the smaller one, and
// so it is here.
std::uint32_t borrowColumns(std::int32_t minuend, std::int32_t subtrahend);

inline bool carries(std::span<const std::int32_t> terms) { return carryColumns(terms) != 0; }
inline bool borrows(std::int32_t minuend, std::int32_t subtrahend) { return borrowColumns(minuend, subtrahend) != 0; }

}  // namespace zorbin
