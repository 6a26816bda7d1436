// SPDX-License-Identifier: GPL-3.0-or-later
// Sheets drawn under the practice choices: every problem meets its choice, checked column by
// column; every value the choice allows can come; every combination of settings ends.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "core/CarryFreeTerms.h"
#include "core/Carrying.h"
#include "core/Sheet.h"

using namespace zorbin;

namespace {

// Draws practice sheets with startSheet and works out each problem again from its operands, so the
// generator is judged by its results. The shape and choice tests build settings with settingsFor,
// draw from a seeded or a stuck source, and pass each problem to expectProblemMeetsItsChoice. The
// coverage test collects the operand values that came and compares them with the set allowedValues
// finds by trying every problem. The CarryFreeTerms tests call that class directly, and the last
// tests cover multiplication rows, tax, and choices that must not affect other kinds. Seeds are
// fixed, so a run draws the same numbers each time.
struct Shape {
  int digits;
  bool fewer;
  int terms;
  bool negative;
};

// Sets the carry and the borrow choice together, so one settings value serves both an addition and
// a subtraction sheet. Fields not set here keep their defaults.
SheetSettings settingsFor(const Shape& shape, CarryChoice carry, CarryChoice borrow) {
  SheetSettings s;
  s.problems = 100;
  s.digits = shape.digits;
  s.fewerDigits = shape.fewer;
  s.terms = shape.terms;
  s.negativeAllowed = shape.negative;
  s.practice.carry = carry;
  s.practice.borrow = borrow;
  return s;
}

// Without fewer digits, the lowest operand is one more than the largest number that is a digit
// shorter. One digit is tested first, because digits - 2 would then index before the start of
// KetaMax.
int lowest(const Shape& shape) { return shape.fewer || shape.digits == 1 ? 1 : KetaMax[shape.digits - 2] + 1; }
int largest(const Shape& shape) { return KetaMax[shape.digits - 1]; }

// Views the sheet's own storage and copies nothing, so the sheet must outlive the span. It is cut
// to the term count, which applies to additions; a subtraction uses operands 0 and 1 whatever the
// count says.
std::span<const std::int32_t> termsOf(const Sheet& sheet, int i) {
  return {sheet.operand[i].data(), static_cast<size_t>(sheet.settings.terms)};
}

// What a problem of the sheet must be: its operands in range, its answer right, and its
// carries or borrows as chosen.
void expectProblemMeetsItsChoice(const Sheet& sheet, int i, CarryChoice choice) {
  const Shape shape{sheet.settings.digits, sheet.settings.fewerDigits, sheet.settings.terms,
                    sheet.settings.negativeAllowed};
  const bool addition = sheet.kind == DrillKind::Addition;
  const auto& op = sheet.operand[i];
  const int operands = addition ? shape.terms : 2;
  // A failed ASSERT returns from this helper only, so the caller's loop goes on to the next
  // problem.
  for (int t = 0; t < operands; ++t) {
    ASSERT_GE(op[t], lowest(shape)) << "problem " << i << " term " << t;
    ASSERT_LE(op[t], largest(shape)) << "problem " << i << " term " << t;
  }
  std::uint32_t columns = 0;
  if (addition) {
    int sum = 0;
    for (std::int32_t term : termsOf(sheet, i)) sum += term;
    ASSERT_EQ(sheet.answer[i], sum);
    columns = carryColumns(termsOf(sheet, i));
  } else {
    // Operand 0 is the lower number, the one taken away, and operand 1 the upper. Swapping them
    // would turn 9 - 4 into 4 - 9.
    ASSERT_EQ(sheet.answer[i], op[1] - op[0]);
    if (!shape.negative) {
      ASSERT_GE(sheet.answer[i], 0) << "problem " << i;
    }
    columns = borrowColumns(op[1], op[0]);
  }
  // A column result of zero means that no column carries or borrows. Under Either neither test
  // applies, and only range, answer and sign are checked.
  if (choice == CarryChoice::Without) {
    ASSERT_EQ(columns, 0u) << op[1] << (addition ? " + " : " - ") << op[0];
  }
  if (choice == CarryChoice::With) {
    ASSERT_NE(columns, 0u) << op[1] << (addition ? " + " : " - ") << op[0];
  }
}

// Gives 3 x 2 x 8 x 2 = 96 shapes. A single term is among them: it has nothing to carry with, so
// it exercises the fallback from With.
std::vector<Shape> everyShape() {
  std::vector<Shape> shapes;
  for (int digits = 1; digits <= 3; ++digits)
    for (bool fewer : {false, true})
      for (int terms = 1; terms <= 8; ++terms)
        for (bool negative : {false, true}) shapes.push_back({digits, fewer, terms, negative});
  return shapes;
}

// Random sources that misbehave: always the same value, at the edges of [0, 1) and past them.
class Stuck : public RandomSource {
 public:
  explicit Stuck(double value) : value_(value) {}
  double next() override { return value_; }

 private:
  double value_;
};

TEST(SheetChoices, EveryProblemOfEveryShapeMeetsItsChoiceColumnByColumn) {
  for (const Shape& shape : everyShape()) {
    for (CarryChoice choice : {CarryChoice::Either, CarryChoice::Without, CarryChoice::With}) {
      SCOPED_TRACE(testing::Message() << "digits " << shape.digits << " fewer " << shape.fewer << " terms "
                                      << shape.terms << " negative " << shape.negative << " choice "
                                      << static_cast<int>(choice));
      const SheetSettings s = settingsFor(shape, choice, choice);
      // What the sheet can really be asked: "with" falls back to "either" where nothing qualifies.
      const CarryChoice carry = carryInUse(s.practice, shape.terms);
      // Whether a carry is possible is decided from the number of terms, whether a borrow is from
      // the number of digits. The checks below must use these results, not the raw choice.
      const CarryChoice borrow = borrowInUse(s.practice, shape.digits);
      for (std::uint64_t seed : {1, 2, 3}) {
        SeededRandom random(seed);
        const Sheet add = startSheet(DrillKind::Addition, s, random);
        // Continues the generator the addition has already advanced, so the subtraction problems
        // depend on how many numbers the addition took.
        const Sheet sub = startSheet(DrillKind::Subtraction, s, random);
        for (int i = 0; i < s.problems; ++i) {
          expectProblemMeetsItsChoice(add, i, carry);
          expectProblemMeetsItsChoice(sub, i, borrow);
        }
      }
    }
  }
}

// A generator that simply redrew until a problem qualified would loop forever on a source that
// never changes. Reaching the checks is therefore the proof that drawing ends.
TEST(SheetChoices, ASourceThatNeverQualifiesStillEndsWithProblemsThatMeetTheChoice) {
  // Stuck at 0 every operand is the smallest, so nothing carries or borrows on its own.
  for (double value : {0.0, 0.5, 0.999999, 1.0}) {
    for (const Shape& shape : everyShape()) {
      for (CarryChoice choice : {CarryChoice::Without, CarryChoice::With}) {
        SCOPED_TRACE(testing::Message() << "value " << value << " digits " << shape.digits << " fewer " << shape.fewer
                                        << " terms " << shape.terms << " choice " << static_cast<int>(choice));
        SheetSettings s = settingsFor(shape, choice, choice);
        // The loops draw 4 x 96 x 2 x 2 = 1536 sheets, so each is kept short.
        s.problems = 3;
        Stuck stuck(value);
        const Sheet add = startSheet(DrillKind::Addition, s, stuck);
        const Sheet sub = startSheet(DrillKind::Subtraction, s, stuck);
        for (int i = 0; i < s.problems; ++i) {
          expectProblemMeetsItsChoice(add, i, carryInUse(s.practice, shape.terms));
          expectProblemMeetsItsChoice(sub, i, borrowInUse(s.practice, shape.digits));
        }
      }
    }
  }
}

// Every value of one operand that some problem meeting the choice has, by brute force over
// every problem of the shape.
std::set<int> allowedValues(const Shape& shape, bool addition, CarryChoice choice) {
  // Pools the values of all operand positions in one set, so it tells which numbers may appear but
  // not in which place.
  std::set<int> allowed;
  std::vector<std::int32_t> terms(static_cast<size_t>(addition ? shape.terms : 2));
  std::function<void(size_t)> walk = [&](size_t t) {
    if (t == terms.size()) {
      const std::uint32_t columns = addition ? carryColumns(terms) : borrowColumns(terms[1], terms[0]);
      // Without keeps the problems with no column set, and any other choice keeps those with at
      // least one. Either would thus be treated as With, so callers pass only Without or With.
      if ((choice == CarryChoice::Without) == (columns == 0)) allowed.insert(terms.begin(), terms.end());
      return;
    }
    // The pruning skips one value and does not end the loop, since a larger value can fit again:
    // after 15, the value 15 carries in the ones but 20 does not. For eight one-digit terms it
    // leaves 9 complete problems out of 9^8, about 43 million.
    for (int v = lowest(shape); v <= largest(shape); ++v) {
      terms[t] = v;
      // Without carrying, a carry among the first terms can never be undone by the others.
      if (addition && choice == CarryChoice::Without && carryColumns(std::span(terms.data(), t + 1)) != 0) continue;
      walk(t + 1);
    }
  };
  walk(0);
  return allowed;
}

struct Coverage {
  DrillKind kind;
  Shape shape;
  CarryChoice choice;
  int sheets;
};

// GoogleTest finds this overload by name and uses it to print the parameter in its messages.
void PrintTo(const Coverage& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << c.shape.digits << " digits, " << c.shape.terms << " terms, "
       << static_cast<int>(c.choice) << "}";
}

class ChoiceCoverage : public testing::TestWithParam<Coverage> {};

TEST_P(ChoiceCoverage, EveryAllowedOperandValueComes) {
  const Coverage c = GetParam();
  const bool addition = c.kind == DrillKind::Addition;
  const SheetSettings s = settingsFor(c.shape, c.choice, c.choice);
  std::set<int> seen;
  for (int seed = 1; seed <= c.sheets; ++seed) {
    SeededRandom random(static_cast<std::uint64_t>(seed));
    const Sheet sheet = startSheet(c.kind, s, random);
    for (int i = 0; i < s.problems; ++i) {
      const int operands = addition ? c.shape.terms : 2;
      // Takes only the operands in use; the rest of the array is not part of the problem.
      seen.insert(sheet.operand[i].begin(), sheet.operand[i].begin() + operands);
    }
  }
  // Equality works both ways: it fails on an allowed value that never came and on a value that
  // should not have come.
  EXPECT_EQ(seen, allowedValues(c.shape, addition, c.choice));
}

// The inner braces are digits, fewer, terms, negative. The last number must be high enough for the
// rarest value to turn up. With two full two-digit terms and no carry, 89 fits only beside 10,
// which is 2 of 1980 ordered pairs, or about 10 hits in 100 sheets if pairs are equally likely.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceCoverage,
    testing::Values(Coverage{DrillKind::Addition, {1, false, 2, false}, CarryChoice::Without, 20},
                    Coverage{DrillKind::Addition, {1, false, 2, false}, CarryChoice::With, 20},
                    Coverage{DrillKind::Addition, {1, false, 8, false}, CarryChoice::Without, 20},
                    Coverage{DrillKind::Addition, {2, false, 2, false}, CarryChoice::Without, 100},
                    Coverage{DrillKind::Addition, {2, true, 2, false}, CarryChoice::Without, 300},
                    Coverage{DrillKind::Addition, {1, false, 3, false}, CarryChoice::Without, 20},
                    Coverage{DrillKind::Addition, {2, false, 2, false}, CarryChoice::With, 60},
                    Coverage{DrillKind::Subtraction, {1, false, 2, false}, CarryChoice::Without, 20},
                    Coverage{DrillKind::Subtraction, {2, false, 2, false}, CarryChoice::Without, 100},
                    Coverage{DrillKind::Subtraction, {2, true, 2, true}, CarryChoice::Without, 100},
                    Coverage{DrillKind::Subtraction, {2, false, 2, false}, CarryChoice::With, 60},
                    Coverage{DrillKind::Subtraction, {3, false, 2, false}, CarryChoice::With, 3000}));

TEST(CarryFreeTermsTest, EveryCarryFreePairIsEquallyLikely) {
  // One-digit pairs with a sum of at most 9: 36 of them, 1000 draws each expected.
  using Range = CarryFreeTerms::Range;
  CarryFreeTerms pairs(9, {Range::NotZero, Range::NotZero});
  ASSERT_TRUE(pairs.possible());
  SeededRandom random(11);
  std::map<std::pair<int, int>, int> counts;
  for (int n = 0; n < 36000; ++n) {
    std::array<std::int32_t, 2> terms{};
    ASSERT_TRUE(pairs.draw(random, terms));
    ++counts[{terms[0], terms[1]}];
  }
  // The first term can be 1 to 8 and leaves 8 down to 1 choices for the second, which makes 36.
  EXPECT_EQ(counts.size(), 36u);
  for (const auto& [pair, count] : counts) {
    // The spread of a count is about sqrt(36000 x 1/36 x 35/36) = 31, so a limit 200 away from
    // 1000 is over six spreads out.
    EXPECT_GT(count, 800) << pair.first << " + " << pair.second;
    EXPECT_LT(count, 1200) << pair.first << " + " << pair.second;
  }
}

TEST(CarryFreeTermsTest, TheCountsAreThoseOfEveryChoiceWrittenOut) {
  // Draws from a source stuck at the top name the last choice, at 0 the first: the largest
  // and smallest carry-free terms in order, which a count that is off would miss.
  using Range = CarryFreeTerms::Range;
  struct Stuck : RandomSource {
    double value;
    double next() override { return value; }
  };
  struct Case {
    int largest;
    std::vector<Range> ranges;
    std::vector<std::int32_t> first, last;
  };
  // In the last choice the first term takes all the room the others leave. For three full
  // three-digit terms the hundreds are 7 + 1 + 1 = 9 and the lower columns 9 + 0 + 0, giving 799,
  // 100, 100.
  const Case cases[] = {
      {99, {Range::FullDigits, Range::FullDigits}, {10, 10}, {89, 10}},
      {99, {Range::NotZero, Range::AnyNumber}, {1, 0}, {99, 0}},
      {999, {Range::FullDigits, Range::FullDigits, Range::FullDigits}, {100, 100, 100}, {799, 100, 100}},
      {9, std::vector<Range>(8, Range::NotZero), std::vector<std::int32_t>(8, 1), {2, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    CarryFreeTerms terms(c.largest, c.ranges);
    for (const auto& [value, expected] : {std::pair{0.0, c.first}, std::pair{0.9999999999, c.last}}) {
      Stuck stuck;
      stuck.value = value;
      std::vector<std::int32_t> drawn(c.ranges.size());
      ASSERT_TRUE(terms.draw(stuck, drawn));
      EXPECT_EQ(drawn, expected) << c.largest << " at " << value;
    }
  }
}

TEST(CarryFreeTermsTest, TermsThatMustCarryAreImpossible) {
  using Range = CarryFreeTerms::Range;
  // Ten one-digit terms of at least 1 cannot stay under ten; nine can, just.
  EXPECT_FALSE(CarryFreeTerms(9, std::vector<Range>(10, Range::NotZero)).possible());
  EXPECT_TRUE(CarryFreeTerms(9, std::vector<Range>(9, Range::NotZero)).possible());
  // Each full two-digit term puts at least 1 in the tens, so ten of them reach 10 there. Terms
  // that are merely not zero can use either column, and each column has room for nine.
  EXPECT_FALSE(CarryFreeTerms(99, std::vector<Range>(10, Range::FullDigits)).possible());
  EXPECT_TRUE(CarryFreeTerms(99, std::vector<Range>(10, Range::NotZero)).possible()) << "1, 10, 1, 10 ...";
}

TEST(SheetChoices, OneDigitMultiplicationAsksOnlyTheChosenRows) {
  for (const std::vector<int>& rows : {std::vector<int>{7}, std::vector<int>{2, 5, 9}}) {
    SheetSettings s;
    s.problems = 100;
    s.digits = 1;
    s.practice.rows.fill(false);
    // Row n is stored at index n - 1, so row 7 is rows[6].
    for (int row : rows) s.practice.rows[row - 1] = true;
    std::set<int> uppers, lowers;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      SeededRandom random(seed);
      const Sheet sheet = startSheet(DrillKind::Multiplication, s, random);
      for (int i = 0; i < s.problems; ++i) {
        uppers.insert(sheet.operand[i][1]);
        lowers.insert(sheet.operand[i][0]);
        ASSERT_EQ(sheet.answer[i], sheet.operand[i][1] * sheet.operand[i][0]);
      }
    }
    EXPECT_EQ(uppers, std::set<int>(rows.begin(), rows.end()));
    EXPECT_EQ(lowers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  }
  // With two digits the rows are not a multiplication of the table.
  SheetSettings two;
  two.problems = 100;
  two.practice.rows.fill(false);
  two.practice.rows[6] = true;
  SeededRandom random(1);
  const Sheet sheet = startSheet(DrillKind::Multiplication, two, random);
  std::set<int> uppers;
  for (int i = 0; i < two.problems; ++i) uppers.insert(sheet.operand[i][1]);
  // The table has only nine rows, so more than 20 different upper numbers cannot come from it.
  EXPECT_GT(uppers.size(), 20u);
}

TEST(SheetChoices, TaxIsAskedAtTheChosenRateAsTheTaxOrThePriceWithIt) {
  struct Case {
    int rate;
    TaxMode mode;
    std::int32_t price, answer;
  };
  // Amount is price times rate with no division by 100: 123 x 5 = 615. PriceWithTax drops the
  // fraction: 999 at 8 is 1078.92 and gives 1078, and 9 at 10 is 9.9 and gives 9.
  const Case cases[] = {
      {5, TaxMode::Amount, 123, 615},         {8, TaxMode::Amount, 123, 984},
      {10, TaxMode::Amount, 999, 9990},       {5, TaxMode::PriceWithTax, 123, 129},
      {8, TaxMode::PriceWithTax, 123, 132},   {10, TaxMode::PriceWithTax, 123, 135},
      {10, TaxMode::PriceWithTax, 9, 9},      {8, TaxMode::PriceWithTax, 999, 1078},
      {10, TaxMode::PriceWithTax, 999, 1098}, {8, TaxMode::PriceWithTax, 13, 14},
  };
  // Checks taxAnswer against written results first, because the sheet loop below relies on it as
  // the reference.
  for (const Case& c : cases) {
    EXPECT_EQ(taxAnswer(c.price, c.rate, c.mode), c.answer) << c.price << " at " << c.rate;
  }
  for (const Case& c : cases) {
    SheetSettings s;
    s.problems = 100;
    s.digits = 3;
    s.practice.taxRate = c.rate;
    s.practice.taxMode = c.mode;
    SeededRandom random(4);
    const Sheet sheet = startSheet(DrillKind::Tax, s, random);
    for (int i = 0; i < s.problems; ++i) {
      ASSERT_EQ(sheet.operand[i][0], c.rate) << "the rate is the lower number";
      ASSERT_EQ(sheet.answer[i], taxAnswer(sheet.operand[i][1], c.rate, c.mode));
    }
  }
}

TEST(SheetChoices, ChoicesOfOtherKindsLeaveASheetAsItWas) {
  // Carrying, borrowing and the rows belong to their own kinds; the others draw as always.
  SheetSettings plain;
  plain.problems = 100;
  SheetSettings chosen = plain;
  chosen.practice.carry = CarryChoice::Without;
  chosen.practice.borrow = CarryChoice::With;
  chosen.practice.rows.fill(false);
  chosen.practice.rows[2] = true;
  chosen.practice.multipliers = MultiplierOrder::Mixed;
  // The flag says whether the two sheets must be equal. Addition and subtraction must differ,
  // which shows that the choices do take effect where they belong.
  const std::pair<DrillKind, bool> kinds[] = {{DrillKind::Division, true},
                                              {DrillKind::Multiplication, true},
                                              {DrillKind::Addition, false},
                                              {DrillKind::Subtraction, false}};
  for (const auto& [kind, same] : kinds) {
    // Two generators with the same seed, since sharing one would start the second sheet further
    // along and make it differ anyway.
    SeededRandom a(9), b(9);
    const Sheet x = startSheet(kind, plain, a);
    const Sheet y = startSheet(kind, chosen, b);
    EXPECT_EQ(x.operand == y.operand && x.answer == y.answer, same) << static_cast<int>(kind);
  }
}

}  // namespace
