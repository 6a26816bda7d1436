// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemPools.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "CarryFreeTerms.h"
#include "Carrying.h"

namespace zorbin {

namespace {

// The numbers an operand may be: low, low + 1, ... low + count - 1.
struct Span {
  int low = 1;
  int count = 1;
  int high() const { return low + count - 1; }
};

// The numbers of `digits` digits, or of at most that many when fewer digits are allowed.
Span digitSpan(const SheetSettings& settings, int digits) {
  const int largest = KetaMax[static_cast<size_t>(std::clamp(digits, 1, 3) - 1)];
  const int smallest = settings.fewerDigits ? 1 : std::max((largest + 1) / 10, 1);
  return {smallest, largest - smallest + 1};
}

std::int32_t draw(Span span, RandomSource& random) { return uniformDraw(span.low, span.count, random); }

// Draws that qualify for "with carrying/borrowing" come at least 39 times in 100 for every
// digit count and number of terms that allows one, so 64 draws all fail less than once in
// 10^13 sheets; the mending below covers that case without a further draw.
constexpr int kDrawsForACarry = 64;

// Makes the ones of the first two terms carry: 9 on top of a digit of 1 or more.
void mendToCarry(std::span<std::int32_t> terms) {
  terms[0] = terms[0] - terms[0] % 10 + 9;
  if (terms[1] % 10 == 0) terms[1] += 1;
}

// Makes upper - lower (upper >= lower, two digits or more) borrow in the ones: 0 over 9,
// with the upper number's tens and above made larger than the lower number's.
void mendToBorrow(std::int32_t& upper, std::int32_t& lower, int largest) {
  if (upper / 10 == lower / 10) {
    if (upper / 10 < largest / 10) {
      upper += 10;
    } else {
      lower -= 10;
    }
  }
  upper -= upper % 10;
  lower = lower - lower % 10 + 9;
}

CarryFreeTerms::Range rangeOf(Span span) {
  return span.low == 1 ? CarryFreeTerms::Range::NotZero : CarryFreeTerms::Range::FullDigits;
}

// Sums of terms of the sheet's digits, with or without carrying as chosen.
class DigitAddition : public ProblemPool {
 public:
  explicit DigitAddition(const SheetSettings& settings)
      : ProblemPool(settings.terms),
        span_(digitSpan(settings, settings.digits)),
        carry_(carryInUse(settings.practice, settings.terms)) {
    if (carry_ != CarryChoice::Without) return;
    carryFree_.emplace(span_.high(), std::vector<CarryFreeTerms::Range>(static_cast<size_t>(terms()), rangeOf(span_)));
    if (!carryFree_->possible()) {
      carryFree_.reset();
      carry_ = CarryChoice::Either;
    }
  }

  void draw(RandomSource& random, Operands& op) const override {
    const std::span<std::int32_t> terms(op.data(), static_cast<size_t>(this->terms()));
    if (carryFree_ && carryFree_->draw(random, terms)) return;
    for (int attempt = 0; attempt < kDrawsForACarry; ++attempt) {
      for (std::int32_t& term : terms) term = zorbin::draw(span_, random);
      if (carry_ != CarryChoice::With || carries(terms)) return;
    }
    mendToCarry(terms);
  }

  void forEach(const Visit& visit) const override {
    Operands op{};
    walk(0, 0, 0, op, visit);
  }

 private:
  // Each carry takes 10 from one column and gives 1 to the next, so the digits of a sum add
  // up to those of its terms less 9 for every carry: the terms so far carried somewhere
  // exactly when the two differ. False once visit asked to stop.
  bool walk(int t, int sum, int termDigits, Operands& op, const Visit& visit) const {
    if (t == terms()) return carry_ != CarryChoice::With || digitSum(sum) != termDigits ? visit(op) : true;
    for (int v = span_.low; v <= span_.high(); ++v) {
      const int digits = termDigits + digitSum(v);
      // A carry among the first terms stays, whatever the others add.
      if (carry_ == CarryChoice::Without && digitSum(sum + v) != digits) continue;
      op[t] = v;
      if (!walk(t + 1, sum + v, digits, op, visit)) return false;
    }
    return true;
  }

  static int digitSum(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
  }

  Span span_;
  CarryChoice carry_;
  std::optional<CarryFreeTerms> carryFree_;
};

// Sums of one-digit terms whose total lies in low..high: たして 10 まで, 20 までのくり上がり.
class RangeAddition : public ProblemPool {
 public:
  RangeAddition(int terms, int low, int high) : ProblemPool(terms), ways_(static_cast<size_t>(terms) + 1) {
    // ways_[t][s]: the choices of terms t.. that bring a sum of s so far into low..high.
    for (int s = 0; s <= kMaxSum; ++s)
      ways_[static_cast<size_t>(terms)][static_cast<size_t>(s)] = s >= low && s <= high;
    for (int t = terms - 1; t >= 0; --t) {
      for (int s = 0; s + 9 <= kMaxSum; ++s) {
        std::uint64_t ways = 0;
        for (int v = 1; v <= 9; ++v) ways += ways_[static_cast<size_t>(t + 1)][static_cast<size_t>(s + v)];
        ways_[static_cast<size_t>(t)][static_cast<size_t>(s)] = ways;
      }
    }
  }

  // One draw names one of all the choices; the terms are read off it one after the other.
  void draw(RandomSource& random, Operands& op) const override {
    const std::uint64_t total = ways_[0][0];
    std::uint64_t pick = static_cast<std::uint64_t>(uniformDraw(0, static_cast<int>(total), random));
    int sum = 0;
    for (int t = 0; t < terms(); ++t) {
      int v = 1;
      for (; v < 9; ++v) {
        const std::uint64_t ways = ways_[static_cast<size_t>(t + 1)][static_cast<size_t>(sum + v)];
        if (pick < ways) break;
        pick -= ways;
      }
      op[t] = v;
      sum += v;
    }
  }

  void forEach(const Visit& visit) const override {
    Operands op{};
    walk(0, 0, op, visit);
  }

 private:
  static constexpr int kMaxSum = 9 * kMaxTerms + 9;

  bool walk(int t, int sum, Operands& op, const Visit& visit) const {
    if (t == terms()) return visit(op);
    for (int v = 1; v <= 9; ++v) {
      if (ways_[static_cast<size_t>(t + 1)][static_cast<size_t>(sum + v)] == 0) continue;
      op[t] = v;
      if (!walk(t + 1, sum + v, op, visit)) return false;
    }
    return true;
  }

  std::vector<std::array<std::uint64_t, kMaxSum + 1>> ways_;
};

// Differences of numbers of the sheet's digits, with or without borrowing as chosen; the
// larger number on top unless negative answers are allowed.
class DigitSubtraction : public ProblemPool {
 public:
  explicit DigitSubtraction(const SheetSettings& settings)
      : ProblemPool(2),
        span_(digitSpan(settings, settings.digits)),
        negativeAllowed_(settings.negativeAllowed),
        borrow_(borrowInUse(settings.practice, settings.digits)) {
    if (borrow_ != CarryChoice::Without) return;
    borrowFree_.emplace(span_.high(),
                        std::vector<CarryFreeTerms::Range>{rangeOf(span_), CarryFreeTerms::Range::AnyNumber});
  }

  void draw(RandomSource& random, Operands& op) const override {
    if (borrowFree_) {
      std::array<std::int32_t, 2> lowerAndDifference{};
      if (borrowFree_->draw(random, lowerAndDifference)) {
        op[0] = lowerAndDifference[0];
        op[1] = lowerAndDifference[0] + lowerAndDifference[1];
        if (negativeAllowed_ && random.next() < 0.5) std::swap(op[0], op[1]);
        return;
      }
    }
    for (int attempt = 0; attempt < kDrawsForACarry; ++attempt) {
      op[0] = zorbin::draw(span_, random);
      op[1] = zorbin::draw(span_, random);
      if (!negativeAllowed_ && op[1] < op[0]) std::swap(op[0], op[1]);
      if (borrow_ != CarryChoice::With || borrows(op[1], op[0])) return;
    }
    const bool upperIsLarger = op[1] >= op[0];
    std::int32_t& larger = upperIsLarger ? op[1] : op[0];
    std::int32_t& smaller = upperIsLarger ? op[0] : op[1];
    mendToBorrow(larger, smaller, span_.high());
  }

  void forEach(const Visit& visit) const override {
    Operands op{};
    for (int lower = span_.low; lower <= span_.high(); ++lower) {
      for (int upper = negativeAllowed_ ? span_.low : lower; upper <= span_.high(); ++upper) {
        const bool borrowed = borrows(upper, lower);
        if ((borrow_ == CarryChoice::Without && borrowed) || (borrow_ == CarryChoice::With && !borrowed)) continue;
        op[0] = lower;
        op[1] = upper;
        if (!visit(op)) return;
      }
    }
  }

 private:
  Span span_;
  bool negativeAllowed_;
  CarryChoice borrow_;
  std::optional<CarryFreeTerms> borrowFree_;
};

// A fixed list of differences: 10 からひく, 20 までのくり下がり.
class ListedSubtraction : public ProblemPool {
 public:
  explicit ListedSubtraction(SubtractionRange range) : ProblemPool(2) {
    if (range == SubtractionRange::FromTen) {
      for (int lower = 1; lower <= 10; ++lower) problems_.push_back({lower, 10});
    } else {
      // 11..18 less a digit larger than its ones, so that the ones borrow from the ten.
      for (int ones = 1; ones <= 8; ++ones) {
        for (int lower = ones + 1; lower <= 9; ++lower) problems_.push_back({lower, 10 + ones});
      }
    }
  }

  void draw(RandomSource& random, Operands& op) const override {
    const auto& chosen = problems_[static_cast<size_t>(uniformDraw(0, static_cast<int>(problems_.size()), random))];
    op[0] = chosen.first;
    op[1] = chosen.second;
  }

  void forEach(const Visit& visit) const override {
    Operands op{};
    for (const auto& [lower, upper] : problems_) {
      op[0] = lower;
      op[1] = upper;
      if (!visit(op)) return;
    }
  }

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> problems_;  // lower, upper
};

// Products of factors of their own digits, or of the sheet's; one digit by one digit asks
// only the chosen rows of the table as the upper number.
class Multiplication : public ProblemPool {
 public:
  explicit Multiplication(const SheetSettings& settings) : ProblemPool(2), rows_(settings.practice.chosenRows()) {
    const auto digitsOf = [&settings](int factor) {
      const int own = settings.practice.factorDigits[static_cast<size_t>(factor)];
      return own > 0 ? own : settings.digits;
    };
    upper_ = digitSpan(settings, digitsOf(0));
    lower_ = digitSpan(settings, digitsOf(1));
    tableRows_ = digitsOf(0) == 1 && digitsOf(1) == 1;
  }

  void draw(RandomSource& random, Operands& op) const override {
    op[0] = zorbin::draw(lower_, random);
    op[1] = tableRows_ ? rows_[static_cast<size_t>(uniformDraw(0, static_cast<int>(rows_.size()), random))]
                       : zorbin::draw(upper_, random);
  }

  void forEach(const Visit& visit) const override {
    std::vector<int> uppers = rows_;
    if (!tableRows_) {
      uppers.clear();
      for (int v = upper_.low; v <= upper_.high(); ++v) uppers.push_back(v);
    }
    Operands op{};
    for (int lower = lower_.low; lower <= lower_.high(); ++lower) {
      for (int upper : uppers) {
        op[0] = lower;
        op[1] = upper;
        if (!visit(op)) return;
      }
    }
  }

 private:
  Span upper_, lower_;
  bool tableRows_ = false;
  std::vector<int> rows_;
};

// Prices of the sheet's digits at the chosen rate.
class Tax : public ProblemPool {
 public:
  explicit Tax(const SheetSettings& settings)
      : ProblemPool(2), span_(digitSpan(settings, settings.digits)), rate_(settings.practice.taxRate) {}

  void draw(RandomSource& random, Operands& op) const override {
    // The lower number was drawn and then replaced by the rate; the draw stays so that a
    // seed keeps its sheet.
    zorbin::draw(span_, random);
    op[1] = zorbin::draw(span_, random);
    op[0] = rate_;
  }

  void forEach(const Visit& visit) const override {
    Operands op{};
    op[0] = rate_;
    for (op[1] = span_.low; op[1] <= span_.high(); ++op[1]) {
      if (!visit(op)) return;
    }
  }

 private:
  Span span_;
  int rate_;
};

// Divisions divisor x quotient + remainder ÷ divisor. Without a choice of sizes or remainders
// the quotient keeps the digit rule and the divisor is any of 1..M, as always; otherwise the
// quotient, the divisor and the remainder are drawn together, evenly over every problem.
class Division : public ProblemPool {
 public:
  explicit Division(const SheetSettings& settings)
      : ProblemPool(2),
        remainder_(settings.practice.remainder),
        asOfOld_(settings.practice.divisorDigits == 0 && settings.practice.quotientDigits == 0 &&
                 settings.practice.remainder == RemainderChoice::None) {
    const int quotientDigits = settings.practice.quotientDigits;
    quotient_ = digitSpan(settings, quotientDigits > 0 ? quotientDigits : settings.digits);
    const int divisorDigits = settings.practice.divisorDigits;
    divisor_ = divisorDigits > 0 ? digitSpan(settings, divisorDigits)
                                 : Span{1, KetaMax[static_cast<size_t>(std::clamp(settings.digits, 1, 3) - 1)]};
    for (int d = divisor_.low; d <= divisor_.high(); ++d) pairs_ += remainders(d);
  }

  void draw(RandomSource& random, Operands& op) const override {
    const std::int32_t quotient = zorbin::draw(quotient_, random);
    std::int32_t divisor = 0, remainder = 0;
    if (asOfOld_) {
      divisor = zorbin::draw(divisor_, random);
    } else {
      // One draw names a divisor and one of its remainders, evenly over all such pairs.
      int pick = uniformDraw(0, pairs_, random);
      for (divisor = divisor_.low; divisor < divisor_.high() && pick >= remainders(divisor); ++divisor) {
        pick -= remainders(divisor);
      }
      remainder = smallestRemainder() + pick;
    }
    op[1] = divisor;
    op[0] = divisor * quotient + remainder;
  }

  void forEach(const Visit& visit) const override {
    Operands op{};
    for (int q = quotient_.low; q <= quotient_.high(); ++q) {
      for (int d = divisor_.low; d <= divisor_.high(); ++d) {
        for (int r = smallestRemainder(); r < smallestRemainder() + remainders(d); ++r) {
          op[0] = d * q + r;
          op[1] = d;
          if (!visit(op)) return;
        }
      }
    }
  }

 private:
  int smallestRemainder() const { return remainder_ == RemainderChoice::Always ? 1 : 0; }
  // How many remainders a divisor can leave under the choice.
  int remainders(int divisor) const {
    switch (remainder_) {
      case RemainderChoice::Always:
        return divisor - 1;
      case RemainderChoice::Either:
        return divisor;
      case RemainderChoice::None:
        break;
    }
    return 1;
  }

  RemainderChoice remainder_;
  bool asOfOld_;
  Span quotient_, divisor_;
  int pairs_ = 0;
};

}  // namespace

std::int32_t uniformDraw(int low, int count, RandomSource& random) {
  const auto k = static_cast<int>(std::floor(count * random.next()));
  return low + std::clamp(k, 0, count - 1);
}

std::unique_ptr<ProblemPool> problemPool(DrillKind kind, const SheetSettings& settings) {
  switch (kind) {
    case DrillKind::Addition:
      switch (additionRangeInUse(settings.practice, settings.terms)) {
        case AdditionRange::UpToTen:
          return std::make_unique<RangeAddition>(settings.terms, settings.terms, 10);
        case AdditionRange::PastTen:
          return std::make_unique<RangeAddition>(settings.terms, 11, 20);
        case AdditionRange::Digits:
          break;
      }
      return std::make_unique<DigitAddition>(settings);
    case DrillKind::Subtraction:
      if (settings.practice.subtractionRange != SubtractionRange::Digits) {
        return std::make_unique<ListedSubtraction>(settings.practice.subtractionRange);
      }
      return std::make_unique<DigitSubtraction>(settings);
    case DrillKind::Multiplication:
      return std::make_unique<Multiplication>(settings);
    case DrillKind::Tax:
      return std::make_unique<Tax>(settings);
    case DrillKind::Division:
      break;
  }
  return std::make_unique<Division>(settings);
}

}  // namespace zorbin
