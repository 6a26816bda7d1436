// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "core/BasicFacts.h"
#include "support/FactPrinters.h"

using namespace zorbin;

namespace {

constexpr auto Add = FactOperation::Addition;
constexpr auto Sub = FactOperation::Subtraction;
constexpr auto Mul = FactOperation::Multiplication;

struct AnswerCase {
  const char* name;
  SheetKind kind;
  std::vector<std::int32_t> operands;  // as the sheet keeps them
  std::optional<BasicFact> fact;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class FactOfAnAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(FactOfAnAnswer, OneDigitFactsOfEveryDrill) {
  EXPECT_EQ(basicFactOf(GetParam().kind, GetParam().operands), GetParam().fact);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FactOfAnAnswer,
    testing::Values(AnswerCase{"table", SheetKind::MultTable, {7, 8}, BasicFact{Mul, 7, 8}},
                    // a 掛け算 sheet keeps the lower number (the multiplier) first
                    AnswerCase{"multiplication", SheetKind::Multiplication, {8, 7}, BasicFact{Mul, 7, 8}},
                    AnswerCase{"two_digit_multiplication", SheetKind::Multiplication, {3, 12}, std::nullopt},
                    AnswerCase{"sum", SheetKind::Addition, {4, 3}, BasicFact{Add, 3, 4}},
                    AnswerCase{"sum_of_three_terms", SheetKind::Addition, {1, 2, 3}, std::nullopt},
                    AnswerCase{"two_digit_sum", SheetKind::Addition, {10, 3}, std::nullopt},
                    AnswerCase{"difference", SheetKind::Subtraction, {5, 12}, BasicFact{Sub, 12, 5}},
                    AnswerCase{"difference_of_ten", SheetKind::Subtraction, {5, 15}, std::nullopt},
                    AnswerCase{"difference_of_nothing", SheetKind::Subtraction, {5, 5}, std::nullopt},
                    AnswerCase{"negative_difference", SheetKind::Subtraction, {7, 3}, std::nullopt},
                    AnswerCase{"tax", SheetKind::Tax, {5, 3}, std::nullopt},
                    AnswerCase{"division", SheetKind::Division, {56, 7}, std::nullopt},
                    AnswerCase{"zero", SheetKind::MultTable, {0, 7}, std::nullopt},
                    AnswerCase{"one_operand", SheetKind::MultTable, {7}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BasicFacts, EveryFactHasItsOwnIndexAndComesBackFromItsProblem) {
  std::set<int> indexes;
  for (int i = 0; i < kFactCount; ++i) {
    const BasicFact fact = factAt(i);
    EXPECT_EQ(fact.index(), i) << factText(fact);
    indexes.insert(fact.index());
    // Asked on a sheet of its drill, its answer reads back as the same fact.
    const ChosenProblem problem = problemOf(fact);
    EXPECT_EQ(problem.answer, fact.answer()) << factText(fact);
    EXPECT_EQ(basicFactOf(sheetKindOf(drillKindFor(fact.operation)), problem.operands), fact) << factText(fact);
  }
  EXPECT_EQ(indexes.size(), static_cast<std::size_t>(kFactCount));
}

TEST(BasicFacts, DifferencesUndoTheSumsOfTheirPlace) {
  for (int row = 1; row <= 9; ++row) {
    for (int column = 1; column <= 9; ++column) {
      const BasicFact sum = factInGrid(Add, row, column);
      const BasicFact difference = factInGrid(Sub, row, column);
      EXPECT_EQ(difference.left, sum.answer());
      EXPECT_EQ(difference.right, sum.right);
      EXPECT_EQ(difference.answer(), row);
    }
  }
}

TEST(BasicFacts, TextsAsTheProblemsRead) {
  EXPECT_EQ(factText({Mul, 7, 8}), "7×8");
  EXPECT_EQ(factText({Add, 3, 4}), "3＋4");
  EXPECT_EQ(factText({Sub, 12, 5}), "12－5");
  EXPECT_EQ(operationName(Mul), "九九");
}

std::vector<BasicFact> firstOf(FactOperation operation, std::size_t count) {
  const auto& order = schoolOrder(operation);
  return {order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(SchoolOrder, TheTableByRowsTwoFiveThreeFourAndOnLast) {
  const auto& order = schoolOrder(Mul);
  ASSERT_EQ(order.size(), 81u);
  EXPECT_EQ(firstOf(Mul, 3), (std::vector<BasicFact>{{Mul, 2, 1}, {Mul, 2, 2}, {Mul, 2, 3}}));
  std::vector<int> rows;
  for (std::size_t i = 0; i < order.size(); i += 9) rows.push_back(order[i].left);
  EXPECT_EQ(rows, (std::vector<int>{2, 5, 3, 4, 6, 7, 8, 9, 1}));
}

TEST(SchoolOrder, SumsAndDifferencesWithoutCarryOrBorrowFirst) {
  EXPECT_EQ(firstOf(Add, 4), (std::vector<BasicFact>{{Add, 1, 1}, {Add, 1, 2}, {Add, 2, 1}, {Add, 1, 3}}));
  EXPECT_EQ(firstOf(Sub, 3), (std::vector<BasicFact>{{Sub, 2, 1}, {Sub, 3, 1}, {Sub, 3, 2}}));
  for (FactOperation operation : {Add, Sub}) {
    const auto& order = schoolOrder(operation);
    ASSERT_EQ(order.size(), 81u);
    std::set<int> distinct;
    bool carried = false;
    for (const BasicFact& f : order) {
      distinct.insert(f.index());
      const int start = operation == Add ? f.answer() : f.left;
      if (start > 10) carried = true;
      EXPECT_FALSE(carried && start <= 10) << factText(f) << " comes after a fact that carries or borrows";
    }
    EXPECT_EQ(distinct.size(), 81u);
  }
}

TEST(SchoolOrder, OperationsOfEachGrade) {
  EXPECT_EQ(operationsForGrade(1), (std::vector<FactOperation>{Add, Sub}));
  EXPECT_EQ(operationsForGrade(2), (std::vector<FactOperation>{Mul, Add, Sub}));
  EXPECT_EQ(operationsForGrade(6), (std::vector<FactOperation>{Mul, Add, Sub}));
  EXPECT_EQ(operationsForGrade(0), (std::vector<FactOperation>{Add, Sub, Mul}));
  EXPECT_EQ(operationsForGrade(9), (std::vector<FactOperation>{Add, Sub, Mul}));
}

}  // namespace
