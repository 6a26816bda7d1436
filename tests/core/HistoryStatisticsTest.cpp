// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/HistoryStatistics.h"

using namespace zorbin;

namespace {

struct MedianCase {
  std::vector<double> values;
  std::optional<double> median;
};

void PrintTo(const MedianCase& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.values) << "}"; }

class Medians : public testing::TestWithParam<MedianCase> {};

TEST_P(Medians, MiddleValueOrMeanOfTheTwo) {
  EXPECT_EQ(median(GetParam().values), GetParam().median) << testing::PrintToString(GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Values, Medians,
                         testing::Values(MedianCase{{}, std::nullopt}, MedianCase{{4}, 4}, MedianCase{{1, 3}, 2},
                                         MedianCase{{9, 1, 5}, 5}, MedianCase{{7, 1, 100, 3}, 5},
                                         MedianCase{{2, 2, 2, 90}, 2}));

struct MovingCase {
  std::vector<double> values;
  int window;
  std::vector<double> medians;
};

void PrintTo(const MovingCase& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.values) << ", " << static_cast<int>(c.window) << "}";
}

class MovingMedians : public testing::TestWithParam<MovingCase> {};

TEST_P(MovingMedians, OverTheLastValues) {
  EXPECT_EQ(movingMedian(GetParam().values, GetParam().window), GetParam().medians);
}

INSTANTIATE_TEST_SUITE_P(Series, MovingMedians,
                         testing::Values(MovingCase{{}, 5, {}}, MovingCase{{80}, 5, {80}},
                                         // one bad day (10) among good ones does not drag the line down
                                         MovingCase{{90, 80, 10, 85, 95}, 3, {90, 85, 80, 80, 85}},
                                         MovingCase{{1, 2, 3, 4}, 1, {1, 2, 3, 4}},
                                         MovingCase{{1, 2, 3, 4}, 0, {1, 2, 3, 4}},
                                         MovingCase{{4, 8, 6}, 10, {4, 6, 6}}));

AnswerRecord answer(std::vector<std::int32_t> operands, std::int32_t right, const char* typed, int millis = 0) {
  AnswerRecord a;
  a.operands = std::move(operands);
  a.answer = right;
  a.typed = typed;
  a.correct = std::to_string(right) == typed;
  a.millis = millis;
  return a;
}

struct FactCase {
  const char* name;
  SheetKind kind;
  std::vector<std::int32_t> operands;
  std::optional<std::pair<int, int>> fact;  // multiplicand, multiplier
};

void PrintTo(const FactCase& c, std::ostream* out) { *out << c.name; }

class Facts : public testing::TestWithParam<FactCase> {};

TEST_P(Facts, OneDigitMultiplicationsAndTheTable) {
  const FactCase& c = GetParam();
  const auto fact = factOf(c.kind, answer(c.operands, 0, ""));
  ASSERT_EQ(fact.has_value(), c.fact.has_value());
  if (fact) {
    EXPECT_EQ(fact->multiplicand, c.fact->first);
    EXPECT_EQ(fact->multiplier, c.fact->second);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Facts,
                         testing::Values(FactCase{"table", SheetKind::MultTable, {4, 7}, std::pair{4, 7}},
                                         FactCase{"one_digit_mult", SheetKind::Multiplication, {9, 1}, std::pair{1, 9}},
                                         FactCase{"two_digit_mult", SheetKind::Multiplication, {12, 3}, std::nullopt},
                                         FactCase{"tax", SheetKind::Tax, {5, 3}, std::nullopt},
                                         FactCase{"addition", SheetKind::Addition, {3, 4}, std::nullopt},
                                         FactCase{"too_few_operands", SheetKind::MultTable, {3}, std::nullopt},
                                         FactCase{"zero", SheetKind::Multiplication, {0, 3}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FactGrid, CountsAndMedianTimePerCell) {
  const std::vector<FactAnswer> answers{
      {7, 8, false, 4000}, {7, 8, true, 3000}, {7, 8, false, 9000}, {7, 8, true, 2000},
      {3, 3, true, 800},   {3, 3, true, 1200}, {8, 7, true, 0},
  };
  const FactGrid grid = factGrid(answers);
  EXPECT_EQ(grid.cell(7, 8).asked, 4);
  EXPECT_EQ(grid.cell(7, 8).wrong, 2);
  EXPECT_DOUBLE_EQ(grid.cell(7, 8).errorRate(), 0.5);
  EXPECT_EQ(grid.cell(7, 8).medianMillis, 3500);
  EXPECT_EQ(grid.cell(3, 3).medianMillis, 1000);
  // 8 x 7 is a fact of its own, and an answer without a measured time gives no median.
  EXPECT_EQ(grid.cell(8, 7).asked, 1);
  EXPECT_EQ(grid.cell(8, 7).medianMillis, std::nullopt);
  EXPECT_EQ(grid.cell(1, 1).asked, 0);
  EXPECT_DOUBLE_EQ(grid.cell(1, 1).errorRate(), 0.0);
}

TEST(WeakFacts, MissedOrSlowFactsWorstFirst) {
  std::vector<FactAnswer> answers;
  // Quick right answers everywhere in row 2 give the typical time of 1 second.
  for (int multiplier = 1; multiplier <= 9; ++multiplier) answers.push_back({2, multiplier, true, 1000});
  answers.push_back({6, 7, false, 1000});  // missed once of one: rate 1
  answers.push_back({8, 7, false, 1000});  // missed twice of three
  answers.push_back({8, 7, false, 1000});
  answers.push_back({8, 7, true, 1000});
  answers.push_back({9, 9, false, 1000});  // missed once of two
  answers.push_back({9, 9, true, 1000});
  answers.push_back({4, 6, true, 5000});  // always right, but slow
  answers.push_back({5, 5, true, 1500});  // right and not slow
  const std::vector<WeakFact> weak = weakFacts(factGrid(answers));
  std::vector<std::pair<int, int>> facts;
  for (const WeakFact& f : weak) facts.emplace_back(f.multiplicand, f.multiplier);
  EXPECT_EQ(facts, (std::vector<std::pair<int, int>>{{6, 7}, {8, 7}, {9, 9}, {4, 6}}));
}

TEST(MostMissed, ByWrongAnswersWithTheirCarries) {
  const std::vector<AnswerRecord> answers{
      answer({7, 15}, 22, "21"), answer({7, 15}, 22, "12"), answer({7, 15}, 22, "22"), answer({3, 4}, 7, "8"),
      answer({3, 4}, 7, "7"),    answer({3, 4}, 7, "7"),    answer({5, 5}, 10, "11"),  answer({20, 30}, 50, "50"),
  };
  const std::vector<MissedProblem> missed = mostMissed(SheetKind::Addition, answers, 10);
  ASSERT_EQ(missed.size(), 3u) << "a problem never missed is not listed";
  EXPECT_EQ(missed[0].operands, (std::vector<std::int32_t>{7, 15}));
  EXPECT_EQ(missed[0].wrong, 2);
  EXPECT_EQ(missed[0].asked, 3);
  EXPECT_EQ(missed[0].lastWrongTyped, "12");
  EXPECT_EQ(missed[0].columns, 1u);
  // One wrong answer each: 5 + 5 (one of one) before 3 + 4 (one of three).
  EXPECT_EQ(missed[1].operands, (std::vector<std::int32_t>{5, 5}));
  EXPECT_EQ(missed[2].operands, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(missed[2].columns, 0u);
  EXPECT_EQ(mostMissed(SheetKind::Addition, answers, 1).size(), 1u);
}

TEST(MostMissed, SubtractionBorrowsFromTheUpperNumber) {
  // Term 1 is the minuend: 42 - 15 borrows, 45 - 12 does not.
  const std::vector<AnswerRecord> answers{answer({15, 42}, 27, "33"), answer({12, 45}, 33, "32")};
  const std::vector<MissedProblem> missed = mostMissed(SheetKind::Subtraction, answers, 10);
  ASSERT_EQ(missed.size(), 2u);
  EXPECT_EQ(missed[0].operands, (std::vector<std::int32_t>{12, 45}));
  EXPECT_EQ(missed[0].columns, 0u);
  EXPECT_EQ(missed[1].columns, 1u);
}

TEST(ColumnNames, ReadFromTheOnes) {
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(columnNames(0), Names{});
  EXPECT_EQ(columnNames(1), Names{"一の位"});
  EXPECT_EQ(columnNames(2 | 4), (Names{"十の位", "百の位"}));
  EXPECT_EQ(columnNames(1 | 8), (Names{"一の位", "千の位"}));
}

TEST(Periods, EndNow) {
  constexpr std::int64_t day = 86'400'000;
  const std::int64_t now = 1'800'000'000'000;
  EXPECT_EQ(periodStart(Period::Week, now), now - 7 * day);
  EXPECT_EQ(periodStart(Period::Month, now), now - 30 * day);
  EXPECT_EQ(periodStart(Period::ThreeMonths, now), now - 90 * day);
  EXPECT_EQ(periodStart(Period::All, now), 0);
}

}  // namespace
