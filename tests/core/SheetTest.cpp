// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/Sheet.h"

using namespace zorbin;

namespace {

SheetSettings sheetSettings(int problems, int digits, bool fewer = false, int terms = 2, bool negative = false) {
  SheetSettings s;
  s.problems = problems;
  s.digits = digits;
  s.fewerDigits = fewer;
  s.terms = terms;
  s.negativeAllowed = negative;
  return s;
}

int digitCount(int value) { return static_cast<int>(std::to_string(std::abs(value)).size()); }

struct DigitCase {
  int digits;
  bool fewer;
  int low, high;
};

void PrintTo(const DigitCase& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.digits) << ", " << testing::PrintToString(c.fewer) << "}";
}

class OperandRange : public testing::TestWithParam<DigitCase> {};

TEST_P(OperandRange, EveryKindKeepsTheDigitRule) {
  const DigitCase c = GetParam();
  const SheetSettings s = sheetSettings(100, c.digits, c.fewer, 8);
  bool seenLow = false, seenHigh = false;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    for (DrillKind kind : {DrillKind::Subtraction, DrillKind::Multiplication, DrillKind::Tax, DrillKind::Addition,
                           DrillKind::Division}) {
      SeededRandom random(seed);
      const Sheet sheet = startSheet(kind, s, random);
      for (int i = 0; i < 100; ++i) {
        std::vector<int> drawn;
        if (kind == DrillKind::Addition) drawn.assign(sheet.operand[i].begin(), sheet.operand[i].begin() + 8);
        if (kind == DrillKind::Subtraction || kind == DrillKind::Multiplication) {
          drawn = {sheet.operand[i][0], sheet.operand[i][1]};
        }
        if (kind == DrillKind::Tax) drawn = {sheet.operand[i][1]};
        if (kind == DrillKind::Division) drawn = {sheet.answer[i]};
        for (int x : drawn) {
          ASSERT_GE(x, c.low);
          ASSERT_LE(x, c.high);
          seenLow |= x == c.low;
          seenHigh |= x == c.high;
        }
      }
    }
  }
  EXPECT_TRUE(seenLow && seenHigh) << "the whole range is drawn";
}

INSTANTIATE_TEST_SUITE_P(Digits, OperandRange,
                         testing::Values(DigitCase{1, false, 1, 9}, DigitCase{2, false, 10, 99},
                                         DigitCase{3, false, 100, 999}, DigitCase{1, true, 1, 9},
                                         DigitCase{2, true, 1, 99}, DigitCase{3, true, 1, 999}));

TEST(FewerDigits, AllowsShortOperands) {
  SeededRandom random(7);
  const Sheet sheet = startSheet(DrillKind::Multiplication, sheetSettings(100, 2, true), random);
  int oneDigit = 0;
  for (int i = 0; i < 100; ++i) oneDigit += digitCount(sheet.operand[i][0]) == 1;
  EXPECT_GT(oneDigit, 0);
}

TEST(Subtraction, NeverNegativeUnlessAllowed) {
  int negatives = 0, zeros = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SeededRandom strict(seed), loose(seed);
    const Sheet a = startSheet(DrillKind::Subtraction, sheetSettings(100, 1), strict);
    const Sheet b = startSheet(DrillKind::Subtraction, sheetSettings(100, 1, false, 2, true), loose);
    for (int i = 0; i < 100; ++i) {
      ASSERT_GE(a.answer[i], 0);
      ASSERT_EQ(a.answer[i], a.operand[i][1] - a.operand[i][0]);
      ASSERT_EQ(b.answer[i], b.operand[i][1] - b.operand[i][0]);
      zeros += a.answer[i] == 0;
      negatives += b.answer[i] < 0;
    }
  }
  EXPECT_GT(zeros, 0) << "equal operands stay and give 0";
  EXPECT_GT(negatives, 0);
}

TEST(KindRules, AnswersFollowTheOperands) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    for (int digits = 1; digits <= 3; ++digits) {
      SeededRandom r1(seed), r2(seed), r3(seed), r4(seed);
      const Sheet mult = startSheet(DrillKind::Multiplication, sheetSettings(100, digits), r1);
      const Sheet tax = startSheet(DrillKind::Tax, sheetSettings(100, digits), r2);
      const Sheet add = startSheet(DrillKind::Addition, sheetSettings(100, digits, false, 5), r3);
      const Sheet div = startSheet(DrillKind::Division, sheetSettings(100, digits), r4);
      for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(mult.answer[i], mult.operand[i][1] * mult.operand[i][0]);
        ASSERT_EQ(tax.operand[i][0], 5);
        ASSERT_EQ(tax.answer[i], tax.operand[i][1] * 5);
        int sum = 0;
        for (int t = 0; t < 5; ++t) sum += add.operand[i][t];
        ASSERT_EQ(add.answer[i], sum);
        ASSERT_EQ(add.operand[i][5], 0) << "only the chosen number of terms";
        ASSERT_GE(div.operand[i][1], 1);
        ASSERT_LE(div.operand[i][1], KetaMax[digits - 1]);
        ASSERT_EQ(div.operand[i][0], div.operand[i][1] * div.answer[i]) << "division is exact";
      }
    }
  }
}

TEST(Division, DivisorIgnoresTheDigitRule) {
  SeededRandom random(3);
  const Sheet sheet = startSheet(DrillKind::Division, sheetSettings(100, 3), random);
  int shortDivisors = 0;
  for (int i = 0; i < 100; ++i) shortDivisors += sheet.operand[i][1] < 100;
  EXPECT_GT(shortDivisors, 0);
}

TEST(Addition, LargestSumFitsItsField) {
  struct Top : RandomSource {
    double next() override { return 0.999999999; }
  } top;
  const Sheet sheet = startSheet(DrillKind::Addition, sheetSettings(10, 3, false, 8), top);
  EXPECT_EQ(sheet.answer[0], 7992);
}

TEST(RandomEdges, ASourceAtItsBoundsStillEnds) {
  struct Stuck : RandomSource {
    double value;
    explicit Stuck(double v) : value(v) {}
    double next() override { return value; }
  };
  for (double v : {0.0, 0.0999, 1.0}) {
    Stuck stuck(v);
    const Sheet sheet = startSheet(DrillKind::Subtraction, sheetSettings(100, 3), stuck);
    EXPECT_GE(sheet.operand[99][0], 100);
    EXPECT_LE(sheet.operand[99][0], 999);
  }
}

struct PageCase {
  DrillWindowType window;
  int problems;
  int pages;
  int lastTop, lastEnd;
  int firstEnd;
};

void PrintTo(const PageCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.window) << ", " << testing::PrintToString(c.problems) << "}";
}

class PageCut : public testing::TestWithParam<PageCase> {};

TEST_P(PageCut, LastPageHoldsTheRemainder) {
  const PageCase c = GetParam();
  const Pages pages = cutPages(c.window, c.problems);
  EXPECT_EQ(pages.count, c.pages);
  EXPECT_EQ(pages.current, 1);
  EXPECT_EQ(pages.top[1], 0);
  EXPECT_EQ(pages.end[1], c.firstEnd);
  EXPECT_EQ(pages.top[pages.count], c.lastTop);
  EXPECT_EQ(pages.end[pages.count], c.lastEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PageCut,
    testing::Values(
        PageCase{DrillWindowType::Subtract, 10, 1, 0, 9, 9}, PageCase{DrillWindowType::Subtract, 50, 1, 0, 49, 49},
        PageCase{DrillWindowType::Subtract, 51, 2, 50, 50, 49}, PageCase{DrillWindowType::Subtract, 100, 2, 50, 99, 49},
        PageCase{DrillWindowType::Add, 30, 1, 0, 29, 29}, PageCase{DrillWindowType::Add, 31, 2, 30, 30, 29},
        PageCase{DrillWindowType::Add, 61, 3, 60, 60, 29}, PageCase{DrillWindowType::Add, 100, 4, 90, 99, 29},
        PageCase{DrillWindowType::Division, 30, 1, 0, 29, 29}, PageCase{DrillWindowType::Division, 31, 2, 30, 30, 29},
        PageCase{DrillWindowType::Division, 100, 4, 90, 99, 29}, PageCase{DrillWindowType::Division, 1, 1, 0, 0, 0}));

struct ClampCase {
  const char *toi, *keta, *kou;
  int problems, digits, terms;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.toi) << ", " << testing::PrintToString(c.keta) << ", "
       << testing::PrintToString(c.kou) << "}";
}

class OutOfDomain : public testing::TestWithParam<ClampCase> {};

TEST_P(OutOfDomain, StoredTextsAreClampedAtTheirPointOfUse) {
  const ClampCase c = GetParam();
  Settings settings;
  settings.set(keys::OptToi, c.toi);
  settings.set(keys::OptKeta, c.keta);
  settings.set(keys::OptKou, c.kou);
  settings.set(keys::OptKeta2, "0");
  settings.set(keys::OptMin, "0");
  const SheetSettings s = SheetSettings::fromSettings(settings);
  EXPECT_EQ(s.problems, c.problems);
  EXPECT_EQ(s.digits, c.digits);
  EXPECT_EQ(s.terms, c.terms);
  for (DrillKind kind : {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Division}) {
    SeededRandom random(1);
    const Sheet sheet = startSheet(kind, s, random);
    const Pages& pages = sheet.pages;
    EXPECT_EQ(pages.end[pages.count], s.problems - 1);
    EXPECT_LE(pages.count, kMaxPages);
  }
  EXPECT_EQ(settings.value(keys::OptToi), c.toi) << "the copy keeps its text";
}

INSTANTIATE_TEST_SUITE_P(Values, OutOfDomain,
                         testing::Values(ClampCase{"0", "0", "1", 1, 1, 1}, ClampCase{"5", "4", "12", 5, 3, 8},
                                         ClampCase{"150", "2", "9", 100, 2, 8}, ClampCase{"50.5", "3", "2", 50, 3, 2},
                                         ClampCase{"abc", "", "", 1, 1, 1}, ClampCase{"10", "2", "2", 10, 2, 2}));

TEST(Rates, DivideFirstThenMultiplyAndRoundDown) {
  EXPECT_EQ(correctRate(29, 50), 57);
  EXPECT_EQ(correctRate(29, 100), 28);
  EXPECT_EQ(correctRate(57, 100), 56);
  EXPECT_EQ(correctRate(58, 100), 57);
  EXPECT_EQ(correctRate(2, 3), 66);
  EXPECT_EQ(correctRate(1, 3), 33);
  EXPECT_EQ(correctRate(10, 10), 100);
  EXPECT_EQ(correctRate(0, 5), 0);
  EXPECT_EQ(averageSeconds(18, 3), 6);
  EXPECT_EQ(averageSeconds(0, 0), 0);
}

}  // namespace
