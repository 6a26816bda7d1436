// SPDX-License-Identifier: GPL-3.0-or-later
#include "BasicFacts.h"

#include <algorithm>
#include <tuple>

#include "Translatable.h"

namespace zorbin {
namespace {

bool oneDigit(std::int32_t n) { return n >= 1 && n <= 9; }

std::vector<BasicFact> tableInSchoolOrder() {
  std::vector<BasicFact> facts;
  for (int row : {2, 5, 3, 4, 6, 7, 8, 9, 1}) {
    for (int multiplier = 1; multiplier <= 9; ++multiplier)
      facts.push_back({FactOperation::Multiplication, row, multiplier});
  }
  return facts;
}

// The facts of the operation by the number the child starts from (the sum, the minuend), so
// those without a carry or borrow (up to 10) come first, then by the first number.
std::vector<BasicFact> sumsOrDifferencesInSchoolOrder(FactOperation operation) {
  std::vector<BasicFact> facts = gridFacts(operation);
  const auto key = [](const BasicFact& f) {
    const int start = f.operation == FactOperation::Addition ? f.left + f.right : f.left;
    return std::tuple(start, f.left, f.right);
  };
  std::sort(facts.begin(), facts.end(), [&](const BasicFact& a, const BasicFact& b) { return key(a) < key(b); });
  return facts;
}

}  // namespace

std::int32_t BasicFact::answer() const {
  switch (operation) {
    case FactOperation::Addition:
      return left + right;
    case FactOperation::Subtraction:
      return left - right;
    case FactOperation::Multiplication:
      break;
  }
  return left * right;
}

int BasicFact::row() const { return operation == FactOperation::Subtraction ? left - right : left; }

int BasicFact::column() const { return right; }

int BasicFact::index() const {
  return static_cast<int>(operation) * kFactsPerOperation + (row() - 1) * 9 + (column() - 1);
}

std::vector<BasicFact> gridFacts(FactOperation operation) {
  std::vector<BasicFact> facts;
  for (int row = 1; row <= 9; ++row) {
    for (int column = 1; column <= 9; ++column) facts.push_back(factInGrid(operation, row, column));
  }
  return facts;
}

BasicFact factAt(int index) {
  const int clamped = std::clamp(index, 0, kFactCount - 1);
  const auto operation = static_cast<FactOperation>(clamped / kFactsPerOperation);
  const int place = clamped % kFactsPerOperation;
  return factInGrid(operation, place / 9 + 1, place % 9 + 1);
}

BasicFact factInGrid(FactOperation operation, int row, int column) {
  if (operation == FactOperation::Subtraction) return {operation, row + column, column};
  return {operation, row, column};
}

std::string factText(const BasicFact& fact) {
  std::string_view sign = "×";
  if (fact.operation == FactOperation::Addition) sign = "＋";
  if (fact.operation == FactOperation::Subtraction) sign = "－";
  return std::to_string(fact.left) + std::string(sign) + std::to_string(fact.right);
}

std::string_view operationName(FactOperation operation) {
  switch (operation) {
    case FactOperation::Addition:
      return translatable("core", "足し算");
    case FactOperation::Subtraction:
      return translatable("core", "引き算");
    case FactOperation::Multiplication:
      break;
  }
  return translatable("core", "九九");
}

std::optional<BasicFact> basicFactOf(SheetKind kind, std::span<const std::int32_t> operands) {
  if (operands.size() < 2) return std::nullopt;
  // The table keeps multiplicand and multiplier; the drills keep the lower number first and
  // the upper one second.
  if (kind == SheetKind::MultTable) {
    if (!oneDigit(operands[0]) || !oneDigit(operands[1])) return std::nullopt;
    return BasicFact{FactOperation::Multiplication, operands[0], operands[1]};
  }
  if (operands.size() != 2) return std::nullopt;
  const std::int32_t lower = operands[0], upper = operands[1];
  switch (kind) {
    case SheetKind::Multiplication:
      if (oneDigit(upper) && oneDigit(lower)) return BasicFact{FactOperation::Multiplication, upper, lower};
      break;
    case SheetKind::Addition:
      if (oneDigit(upper) && oneDigit(lower)) return BasicFact{FactOperation::Addition, upper, lower};
      break;
    case SheetKind::Subtraction:
      if (oneDigit(lower) && oneDigit(upper - lower)) return BasicFact{FactOperation::Subtraction, upper, lower};
      break;
    case SheetKind::Tax:
    case SheetKind::Division:
    case SheetKind::MultTable:
      break;
  }
  return std::nullopt;
}

DrillKind drillKindFor(FactOperation operation) {
  switch (operation) {
    case FactOperation::Addition:
      return DrillKind::Addition;
    case FactOperation::Subtraction:
      return DrillKind::Subtraction;
    case FactOperation::Multiplication:
      break;
  }
  return DrillKind::Multiplication;
}

ChosenProblem problemOf(const BasicFact& fact) { return {{fact.right, fact.left}, fact.answer()}; }

const std::vector<BasicFact>& schoolOrder(FactOperation operation) {
  static const std::array<std::vector<BasicFact>, 3> orders{sumsOrDifferencesInSchoolOrder(FactOperation::Addition),
                                                            sumsOrDifferencesInSchoolOrder(FactOperation::Subtraction),
                                                            tableInSchoolOrder()};
  return orders[static_cast<std::size_t>(operation)];
}

std::vector<FactOperation> operationsForGrade(int grade) {
  if (grade == 1) return {FactOperation::Addition, FactOperation::Subtraction};
  if (grade >= 2 && grade <= 6)
    return {FactOperation::Multiplication, FactOperation::Addition, FactOperation::Subtraction};
  return {FactOperation::Addition, FactOperation::Subtraction, FactOperation::Multiplication};
}

}  // namespace zorbin
