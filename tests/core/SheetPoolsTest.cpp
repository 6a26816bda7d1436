// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of sizes, ranges, remainders, tax in yen and no repeats, against brute force:
// every problem of the raw space a choice is about is tested by its own rule here, written
// without the generator's pools. A sheet's problems must all qualify, every qualifying
// problem must come, the counts must fit an even draw, no problem may come twice before the
// pool is used up, and a sheet must end whatever its random source gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Carrying.h"
#include "core/Sheet.h"

using namespace zorbin;

namespace {

// A problem as the learner meets it: operands in the sheet's order, then answer, remainder.
using Problem = std::vector<std::int32_t>;

struct Choice {
  const char* name;
  DrillKind kind;
  std::function<void(SheetSettings&)> choose;
  // Every problem the choice may give, found by its own rule over a raw space of numbers.
  std::function<std::set<Problem>()> bruteForce;
  int sheets = 200;  // sheets of 100 drawn for the coverage and the chi-square
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

Problem problemOf(const Sheet& sheet, int i) {
  Problem p(sheet.operand[i].begin(), sheet.operand[i].begin() + sheet.termCount());
  p.push_back(sheet.answer[i]);
  p.push_back(sheet.remainder[i]);
  return p;
}

int digitsOf(int n) { return static_cast<int>(std::to_string(n).size()); }

// Sums of `terms` one-digit terms whose total lies in low..high.
std::set<Problem> oneDigitSums(int terms, int low, int high) {
  std::set<Problem> found;
  std::vector<std::int32_t> t(static_cast<size_t>(terms), 1);
  std::function<void(size_t)> walk = [&](size_t k) {
    if (k == t.size()) {
      int sum = 0;
      for (int v : t) sum += v;
      if (sum < low || sum > high) return;
      Problem p(t.begin(), t.end());
      p.push_back(sum);
      p.push_back(0);
      found.insert(p);
      return;
    }
    for (int v = 1; v <= 9; ++v) {
      t[k] = v;
      walk(k + 1);
    }
  };
  walk(0);
  return found;
}

// minuend - subtrahend for every minuend and subtrahend up to 20 that pass.
std::set<Problem> differences(const std::function<bool(int minuend, int subtrahend)>& passes) {
  std::set<Problem> found;
  for (int minuend = 1; minuend <= 20; ++minuend) {
    for (int subtrahend = 1; subtrahend <= 20; ++subtrahend) {
      if (passes(minuend, subtrahend)) found.insert({subtrahend, minuend, minuend - subtrahend, 0});
    }
  }
  return found;
}

// upper x lower with the upper number of `upper` digits and the lower of `lower` digits.
std::set<Problem> products(int upper, int lower) {
  std::set<Problem> found;
  for (int a = 1; a <= 999; ++a) {
    for (int b = 1; b <= 999; ++b) {
      if (digitsOf(a) == upper && digitsOf(b) == lower) found.insert({b, a, a * b, 0});
    }
  }
  return found;
}

// dividend ÷ divisor for every dividend up to `largestDividend` and divisor of `divisorDigits`
// digits (0: any of 1..9) whose quotient has `quotientDigits` digits and whose remainder is
// as asked: exact, never exact, or either.
std::set<Problem> divisions(int largestDividend, int divisorDigits, int quotientDigits, RemainderChoice remainder) {
  std::set<Problem> found;
  const int lowDivisor = divisorDigits == 2 ? 10 : 1;
  const int highDivisor = divisorDigits == 2 ? 99 : 9;
  for (int divisor = lowDivisor; divisor <= highDivisor; ++divisor) {
    for (int dividend = 1; dividend <= largestDividend; ++dividend) {
      const int q = dividend / divisor, r = dividend % divisor;
      if (q == 0 || digitsOf(q) != quotientDigits) continue;
      if (remainder == RemainderChoice::None && r != 0) continue;
      if (remainder == RemainderChoice::Always && r == 0) continue;
      found.insert({dividend, divisor, q, r});
    }
  }
  return found;
}

std::vector<Choice> everyChoice() {
  using R = RemainderChoice;
  return {
      {"たして10まで", DrillKind::Addition, [](SheetSettings& s) { s.practice.additionRange = AdditionRange::UpToTen; },
       [] { return oneDigitSums(2, 2, 10); }},
      {"たして10まで、3つのかず", DrillKind::Addition,
       [](SheetSettings& s) {
         s.practice.additionRange = AdditionRange::UpToTen;
         s.terms = 3;
       },
       [] { return oneDigitSums(3, 3, 10); }},
      {"20までのくり上がり", DrillKind::Addition,
       [](SheetSettings& s) {
         s.practice.additionRange = AdditionRange::PastTen;
         s.digits = 3;  // the range is of one-digit terms whatever the digit count
       },
       [] { return oneDigitSums(2, 11, 20); }},
      {"20までのくり上がり、3つのかず", DrillKind::Addition,
       [](SheetSettings& s) {
         s.practice.additionRange = AdditionRange::PastTen;
         s.terms = 3;
       },
       [] { return oneDigitSums(3, 11, 20); }, 400},
      {"10からひく", DrillKind::Subtraction,
       [](SheetSettings& s) {
         s.practice.subtractionRange = SubtractionRange::FromTen;
         s.negativeAllowed = true;  // the range decides; nothing comes out negative
       },
       [] { return differences([](int m, int s) { return m == 10 && s <= 10; }); }},
      {"20までのくり下がり", DrillKind::Subtraction,
       [](SheetSettings& s) { s.practice.subtractionRange = SubtractionRange::FromTeens; },
       [] { return differences([](int m, int s) { return m >= 11 && m <= 19 && s <= 9 && s > m % 10; }); }},
      {"2桁×1桁", DrillKind::Multiplication,
       [](SheetSettings& s) {
         s.practice.factorDigits = {2, 1};
       },
       [] { return products(2, 1); }},
      {"1桁×2桁（桁数 3 でも）", DrillKind::Multiplication,
       [](SheetSettings& s) {
         s.digits = 3;
         s.practice.factorDigits = {1, 2};
       },
       [] { return products(1, 2); }},
      {"3桁×1桁", DrillKind::Multiplication,
       [](SheetSettings& s) {
         s.practice.factorDigits = {3, 1};
       },
       [] { return products(3, 1); }, 2000},
      {"1桁でわる、あまりあり", DrillKind::Division,
       [](SheetSettings& s) {
         s.practice.divisorDigits = 1;
         s.practice.quotientDigits = 1;
         s.practice.remainder = R::Always;
       },
       [] { return divisions(99, 1, 1, R::Always); }},
      {"1桁でわる、あまりがあってもなくても", DrillKind::Division,
       [](SheetSettings& s) {
         s.practice.divisorDigits = 1;
         s.practice.quotientDigits = 1;
         s.practice.remainder = R::Either;
       },
       [] { return divisions(99, 1, 1, R::Either); }},
      {"わり切れる、1桁でわる", DrillKind::Division,
       [](SheetSettings& s) {
         s.digits = 3;
         s.practice.divisorDigits = 1;
         s.practice.quotientDigits = 1;
       },
       [] { return divisions(99, 1, 1, R::None); }},
      {"あまりあり、桁数 1 の割る数", DrillKind::Division,
       [](SheetSettings& s) {
         s.digits = 1;
         s.practice.remainder = R::Always;
       },
       [] { return divisions(99, 0, 1, R::Always); }},
      {"2桁でわる、商1桁", DrillKind::Division,
       [](SheetSettings& s) {
         s.practice.divisorDigits = 2;
         s.practice.quotientDigits = 1;
       },
       [] { return divisions(999, 2, 1, R::None); }},
      {"1桁でわる、商2桁、あまりあり", DrillKind::Division,
       [](SheetSettings& s) {
         s.practice.divisorDigits = 1;
         s.practice.quotientDigits = 2;
         s.practice.remainder = R::Always;
       },
       [] { return divisions(999, 1, 2, R::Always); }, 1000},
      {"税額（円）", DrillKind::Tax,
       [](SheetSettings& s) {
         s.practice.taxMode = TaxMode::AmountInYen;
         s.practice.taxRate = 8;
       },
       [] {
         std::set<Problem> found;
         for (int price = 10; price <= 99; ++price) found.insert({8, price, price * 8 / 100, 0});
         return found;
       }},
  };
}

SheetSettings settingsOf(const Choice& c) {
  SheetSettings s;
  s.problems = 100;
  c.choose(s);
  return s;
}

class EveryChoice : public testing::TestWithParam<Choice> {};

TEST_P(EveryChoice, EveryProblemQualifiesAndEveryQualifyingProblemComesEvenly) {
  const Choice& c = GetParam();
  const std::set<Problem> pool = c.bruteForce();
  ASSERT_FALSE(pool.empty());
  const SheetSettings s = settingsOf(c);
  EXPECT_EQ(distinctProblems(c.kind, s, 1'000'000), pool.size());
  std::map<Problem, int> counts;
  int drawn = 0;
  for (int seed = 1; seed <= c.sheets; ++seed) {
    SeededRandom random(static_cast<std::uint64_t>(seed));
    const Sheet sheet = startSheet(c.kind, s, random);
    for (int i = 0; i < s.problems; ++i) {
      const Problem p = problemOf(sheet, i);
      ASSERT_TRUE(pool.count(p)) << testing::PrintToString(p);
      ++counts[p];
      ++drawn;
    }
  }
  EXPECT_EQ(counts.size(), pool.size()) << "every qualifying problem comes";
  // Pearson's chi-square against the even draw, with its degrees of freedom k - 1: its mean
  // is k - 1 and its spread sqrt(2 (k - 1)); six spreads above the mean is far out.
  const double expected = static_cast<double>(drawn) / static_cast<double>(pool.size());
  double chiSquare = 0;
  for (const Problem& p : pool) {
    const double off = counts[p] - expected;
    chiSquare += off * off / expected;
  }
  const double freedom = static_cast<double>(pool.size() - 1);
  EXPECT_LT(chiSquare, freedom + 6 * std::sqrt(2 * freedom)) << "an even draw over " << pool.size() << " problems";
}

TEST_P(EveryChoice, NoProblemComesTwiceBeforeThePoolIsUsedUp) {
  const Choice& c = GetParam();
  const std::size_t poolSize = c.bruteForce().size();
  SheetSettings s = settingsOf(c);
  s.practice.unique = true;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SeededRandom random(seed);
    const Sheet sheet = startSheet(c.kind, s, random);
    // The sheet goes through the pool in rounds: each round asks every problem once.
    std::set<Problem> round;
    for (int i = 0; i < s.problems; ++i) {
      if (round.size() == poolSize) round.clear();
      ASSERT_TRUE(round.insert(problemOf(sheet, i)).second) << "problem " << i + 1 << " of a pool of " << poolSize;
    }
  }
}

TEST_P(EveryChoice, ASheetEndsWithQualifyingProblemsWhateverTheSourceGives) {
  struct Stuck : RandomSource {
    double value = 0;
    double next() override { return value; }
  };
  const Choice& c = GetParam();
  const std::set<Problem> pool = c.bruteForce();
  for (bool unique : {false, true}) {
    for (double value : {0.0, 0.5, 0.999999, 1.0}) {
      SheetSettings s = settingsOf(c);
      s.practice.unique = unique;
      Stuck stuck;
      stuck.value = value;
      const Sheet sheet = startSheet(c.kind, s, stuck);
      for (int i = 0; i < s.problems; ++i) {
        ASSERT_TRUE(pool.count(problemOf(sheet, i)))
            << "at " << value << ": " << testing::PrintToString(problemOf(sheet, i));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, EveryChoice, testing::ValuesIn(everyChoice()),
                         [](const testing::TestParamInfo<Choice>& info) { return std::to_string(info.index); });

TEST(SheetPools, InTheRangesOfTheFirstYearXLessXIsNoMoreFrequentThanAnyOtherDifference) {
  // 1 digit without borrowing asks x - x more often than any other difference; the ranges
  // of the first year ask 10 - 10 as often as 10 - 1, and 20 までのくり下がり never.
  for (SubtractionRange range : {SubtractionRange::FromTen, SubtractionRange::FromTeens}) {
    SheetSettings s;
    s.problems = 100;
    s.practice.subtractionRange = range;
    std::map<int, int> differences;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      SeededRandom random(seed);
      const Sheet sheet = startSheet(DrillKind::Subtraction, s, random);
      for (int i = 0; i < s.problems; ++i) ++differences[sheet.answer[i]];
    }
    int fewest = s.problems * 200;
    for (const auto& [difference, count] : differences) {
      if (difference != 0) fewest = std::min(fewest, count);
    }
    EXPECT_LE(differences[0], fewest * 11 / 10) << static_cast<int>(range);
  }
}

TEST(SheetPools, NoRepeatsHoldForTheChoicesOfOldToo) {
  // Small pools (one digit, eight terms without carrying: nine sums) and large ones (two-digit
  // divisions: all 100 different).
  struct Case {
    DrillKind kind;
    int digits, terms;
    CarryChoice carry;
    std::size_t pool;  // distinct problems, or 0 for more than a sheet holds
  };
  const Case cases[] = {
      {DrillKind::Addition, 1, 8, CarryChoice::Without, 9}, {DrillKind::Addition, 1, 2, CarryChoice::Either, 81},
      {DrillKind::Addition, 1, 2, CarryChoice::With, 45},   {DrillKind::Subtraction, 1, 2, CarryChoice::Either, 45},
      {DrillKind::Tax, 1, 2, CarryChoice::Either, 9},       {DrillKind::Division, 2, 2, CarryChoice::Either, 0},
      {DrillKind::Addition, 3, 8, CarryChoice::With, 0},    {DrillKind::Multiplication, 3, 2, CarryChoice::Either, 0},
  };
  for (const Case& c : cases) {
    SheetSettings s;
    s.problems = 100;
    s.digits = c.digits;
    s.terms = c.terms;
    s.practice.carry = c.carry;
    s.practice.unique = true;
    EXPECT_EQ(distinctProblems(c.kind, s, 101), c.pool ? c.pool : 101) << static_cast<int>(c.kind);
    SeededRandom random(5);
    const Sheet sheet = startSheet(c.kind, s, random);
    const std::size_t round = c.pool ? c.pool : 100;
    std::set<Problem> seen;
    for (int i = 0; i < s.problems; ++i) {
      if (seen.size() == round) seen.clear();
      ASSERT_TRUE(seen.insert(problemOf(sheet, i)).second) << static_cast<int>(c.kind) << " problem " << i + 1;
    }
  }
}

TEST(SheetPools, TheRemainderIsTheDividendLessTheDivisorTimesTheQuotient) {
  SheetSettings s;
  s.problems = 100;
  s.digits = 3;
  s.practice.remainder = RemainderChoice::Either;
  SeededRandom random(3);
  const Sheet sheet = startSheet(DrillKind::Division, s, random);
  EXPECT_TRUE(sheet.asksRemainder());
  int exact = 0;
  for (int i = 0; i < s.problems; ++i) {
    const auto& op = sheet.operand[i];
    ASSERT_EQ(op[0], op[1] * sheet.answer[i] + sheet.remainder[i]);
    ASSERT_GE(sheet.remainder[i], 0);
    ASSERT_LT(sheet.remainder[i], op[1]);
    ASSERT_GE(sheet.answer[i], 100) << "the quotient keeps the sheet's digits";
    exact += sheet.remainder[i] == 0;
  }
  EXPECT_LT(exact, 30) << "divisors up to 999 leave a remainder nearly always";
  s.practice.remainder = RemainderChoice::None;
  EXPECT_FALSE(startSheet(DrillKind::Division, s, random).asksRemainder());
}

TEST(ShortPools, OnlyKindsAChoiceNarrowsBelowTheSheetAreNamedWithTheirCounts) {
  struct Case {
    const char* name;
    std::function<void(SheetSettings&)> choose;
    std::vector<ShortPool> pools;
  };
  using K = DrillKind;
  const Case cases[] = {
      {"defaults", [](SheetSettings&) {}, {}},
      // One-digit tax has always had nine prices; no choice of the tab made it so.
      {"one digit as always", [](SheetSettings& s) { s.digits = 1; }, {}},
      {"8 one-digit terms without carrying",
       [](SheetSettings& s) {
         s.digits = 1;
         s.terms = 8;
         s.practice.carry = CarryChoice::Without;
       },
       {{K::Addition, 9}}},
      {"10 からひく on a sheet of 20",
       [](SheetSettings& s) {
         s.problems = 20;
         s.practice.subtractionRange = SubtractionRange::FromTen;
       },
       {{K::Subtraction, 10}}},
      {"10 からひく on a sheet of 10",
       [](SheetSettings& s) { s.practice.subtractionRange = SubtractionRange::FromTen; },
       {}},
      {"the seventh row alone",
       [](SheetSettings& s) {
         s.digits = 1;
         s.practice.rows.fill(false);
         s.practice.rows[6] = true;
         s.practice.taxRate = 8;
       },
       {{K::Tax, 9}}},
      {"one-digit factors of their own",
       [](SheetSettings& s) {
         s.practice.factorDigits = {1, 1};
         s.problems = 100;
       },
       {{K::Multiplication, 81}}},
      {"one-digit quotients and divisors with remainders on 100",
       [](SheetSettings& s) {
         s.problems = 100;
         s.practice.quotientDigits = 1;
         s.practice.divisorDigits = 1;
         s.practice.remainder = RemainderChoice::Always;
       },
       {}},
  };
  for (const Case& c : cases) {
    SheetSettings s;
    c.choose(s);
    EXPECT_EQ(shortPools(s), c.pools) << c.name;
    EXPECT_EQ(shortPoolQuestion(shortPools(s), s.problems).empty(), c.pools.empty()) << c.name;
  }
  std::string question;
  for (const ShownText& piece : shortPoolQuestion({{K::Addition, 9}, {K::Tax, 9}}, 10)) question += piece.filled();
  EXPECT_EQ(question,
            "この設定では、出せる問題が問題数（10 問）より少なくなります。\n\n・足し算：9 通り\n・消費税：9 通り\n\n"
            "同じ問題がくり返し出ます。このまま保存しますか？");
}

}  // namespace
