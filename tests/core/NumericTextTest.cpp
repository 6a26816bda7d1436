// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/NumericText.h"

using zorbin::clampedInt;
using zorbin::numericValue;

struct Reading {
  const char* text;
  double value;
};

void PrintTo(const Reading& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.text) << "}"; }

class NumericValue : public testing::TestWithParam<Reading> {};

TEST_P(NumericValue, ReadsTheLeadingNumber) {
  EXPECT_EQ(numericValue(GetParam().text), GetParam().value) << "text: [" << GetParam().text << "]";
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericValue,
                         testing::Values(Reading{"12", 12}, Reading{"012", 12}, Reading{"0012", 12},
                                         Reading{"12abc", 12}, Reading{"12.0", 12}, Reading{"1.2E1", 12},
                                         Reading{"1.2e1", 12}, Reading{" 12", 12}, Reading{" 1 2", 12},
                                         Reading{"1\t2\n", 12}, Reading{"12.5", 12.5}, Reading{"-3", -3},
                                         Reading{"- 3", -3}, Reading{"+7", 7}, Reading{"&H1F", 31}, Reading{"&h1f", 31},
                                         Reading{"&O17", 15}, Reading{"&O19", 1}, Reading{"&Hxyz", 0}, Reading{"", 0},
                                         Reading{"   ", 0}, Reading{"abc", 0}, Reading{".5", 0.5}, Reading{"5.", 5},
                                         Reading{"1E", 1}, Reading{"1E+", 1}, Reading{"2E-1", 0.2}, Reading{"1..2", 1},
                                         Reading{"--1", 0}, Reading{"1e-400", 0},
                                         Reading{"\xEF\xBC\x91\xEF\xBC\x92", 0} /* full-width １２ */,
                                         Reading{"\x01\x02"
                                                 "5",
                                                 0},
                                         Reading{"50.5", 50.5}));

TEST(AsciiForm, FullWidthCharactersBecomeTheirAsciiFormsAndTheRestStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"１６１", "161"}, {"－３", "-3"},       {"＋７", "+7"},          {"１．５", "1.5"}, {"１　２", "1 2"},
      {"−3", "-3"},      {"＆Ｈ１Ｆ", "&H1F"}, {"あ１", "あ1"},         {"ー3", "ー3"},    {"161", "161"},
      {"", ""},          {"～", "~"},          {"\xEF\xBC", "\xEF\xBC"} /* cut short */};
  for (const auto& [text, ascii] : cases) EXPECT_EQ(zorbin::asciiForm(text), ascii) << text;
}

TEST(NumericValueOverflow, HugeNumbersBecomeInfiniteNeverNaN) {
  EXPECT_TRUE(std::isinf(numericValue("9E999")));
  EXPECT_GT(numericValue("9E999"), 0);
  EXPECT_LT(numericValue("-9E999"), 0);
  EXPECT_TRUE(std::isinf(numericValue(std::string(5000, '9'))));
  EXPECT_FALSE(std::isnan(numericValue("&H" + std::string(2000, 'F'))));
  EXPECT_EQ(numericValue("0." + std::string(400, '0') + "1"), 0);
}

TEST(ClampedInt, KeepsStoredValuesInsideTheTables) {
  EXPECT_EQ(clampedInt("0", 1, 100), 1);
  EXPECT_EQ(clampedInt("5", 1, 100), 5);
  EXPECT_EQ(clampedInt("150", 1, 100), 100);
  EXPECT_EQ(clampedInt("50.5", 1, 100), 50);
  EXPECT_EQ(clampedInt("abc", 1, 100), 1);
  EXPECT_EQ(clampedInt("9E999", 1, 3), 3);
  EXPECT_EQ(clampedInt("-9E999", 1, 3), 1);
  EXPECT_EQ(clampedInt("4", 1, 3), 3);
}
