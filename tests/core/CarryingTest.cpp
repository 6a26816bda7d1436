// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/Carrying.h"

using namespace zorbin;

namespace {

constexpr std::uint32_t ones = 1, tens = 2, hundreds = 4, thousands = 8;

struct Sum {
  std::vector<std::int32_t> terms;
  std::uint32_t columns;
};

void PrintTo(const Sum& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.terms) << "}"; }

class Carries : public testing::TestWithParam<Sum> {};

TEST_P(Carries, ColumnByColumn) {
  const Sum& c = GetParam();
  EXPECT_EQ(carryColumns(c.terms), c.columns) << testing::PrintToString(c.terms);
  EXPECT_EQ(carries(c.terms), c.columns != 0);
}

INSTANTIATE_TEST_SUITE_P(Sums, Carries,
                         testing::Values(Sum{{12, 34}, 0}, Sum{{15, 7}, ones}, Sum{{5, 5}, ones}, Sum{{4, 5}, 0},
                                         Sum{{60, 50}, tens}, Sum{{95, 5}, ones | tens},
                                         // the carry alone makes the next column reach ten
                                         Sum{{91, 9}, ones | tens}, Sum{{999, 1}, ones | tens | hundreds},
                                         Sum{{999, 999}, ones | tens | hundreds},
                                         // eight terms of 9 carry 7 into the tens
                                         Sum{{9, 9, 9, 9, 9, 9, 9, 9}, ones},
                                         Sum{{999, 999, 999, 999, 999, 999, 999, 999}, ones | tens | hundreds},
                                         Sum{{111, 222, 333}, 0}, Sum{{0, 0}, 0}, Sum{{7}, 0}, Sum{{}, 0},
                                         Sum{{5000, 5000}, thousands}));

struct Difference {
  std::int32_t minuend, subtrahend;
  std::uint32_t columns;
};

void PrintTo(const Difference& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.minuend) << ", " << testing::PrintToString(c.subtrahend) << "}";
}

class Borrows : public testing::TestWithParam<Difference> {};

TEST_P(Borrows, ColumnByColumn) {
  const Difference& c = GetParam();
  EXPECT_EQ(borrowColumns(c.minuend, c.subtrahend), c.columns) << c.minuend << " - " << c.subtrahend;
  EXPECT_EQ(borrows(c.minuend, c.subtrahend), c.columns != 0);
}

INSTANTIATE_TEST_SUITE_P(Differences, Borrows,
                         testing::Values(Difference{45, 12, 0}, Difference{42, 15, ones}, Difference{9, 9, 0},
                                         Difference{10, 1, ones}, Difference{310, 120, tens},
                                         // a zero in the tens lends what it borrowed itself
                                         Difference{100, 1, ones | tens}, Difference{503, 7, ones | tens},
                                         Difference{1000, 999, ones | tens | hundreds}, Difference{520, 190, tens},
                                         Difference{1200, 300, hundreds}, Difference{99, 0, 0},
                                         // negative results are worked as the larger less the smaller
                                         Difference{15, 42, ones}, Difference{12, 45, 0}));

}  // namespace
