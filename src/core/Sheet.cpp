#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "CarryFreeTerms.h"
#include "Carrying.h"
#include "NumericText.h"
#include "Settings.h"

namespace zorbin {

DrillWindowType windowFor(DrillKind kind) {
  switch (kind) {
    case DrillKind::Addition:
      return DrillWindowType::Add;
    case DrillKind::Division:
      return DrillWindowType::Division;
    default:
      return DrillWindowType::Subtract;
  }
}

SheetSettings SheetSettings::fromSettings(const Settings& settings) {
  SheetSettings s;
  s.problems = clampedInt(settings.value(keys::OptToi), 1, kMaxProblems);
  s.digits = clampedInt(settings.value(keys::OptKeta), 1, 3);
  s.fewerDigits = !settings.isOff(keys::OptKeta2);
  s.terms = clampedInt(settings.value(keys::OptKou), 1, 8);
  s.negativeAllowed = !settings.isOff(keys::OptMin);
  s.practice = PracticeChoices::fromSettings(settings);
  return s;
}

namespace {

// floor(count * r + low): uniform over low..low+count-1 for 0 <= r < 1, kept inside it even
// for a source that misbehaves at the edges.
std::int32_t uniform(int low, int count, RandomSource& random) {
  const auto k = static_cast<int>(std::floor(count * random.next()));
  return low + std::clamp(k, 0, count - 1);
}

}  // namespace

namespace {

int largestOperand(const SheetSettings& settings) { return KetaMax[static_cast<size_t>(settings.digits - 1)]; }

// Drawing from the full-digit numbers directly gives the same uniform distribution as
// drawing 1..M again until the digit count fits, and always ends.
int smallestOperand(const SheetSettings& settings) {
  return settings.fewerDigits ? 1 : std::max((largestOperand(settings) + 1) / 10, 1);
}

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

using Operands = std::array<std::int32_t, kMaxTerms>;

void drawAddition(const SheetSettings& settings, CarryChoice carry, const CarryFreeTerms* carryFree,
                  RandomSource& random, Operands& op) {
  const std::span<std::int32_t> terms(op.data(), static_cast<size_t>(settings.terms));
  if (carry == CarryChoice::Without && carryFree && carryFree->draw(random, terms)) return;
  for (int attempt = 0; attempt < kDrawsForACarry; ++attempt) {
    for (std::int32_t& term : terms) term = drawOperand(settings, random);
    if (carry != CarryChoice::With || carries(terms)) return;
  }
  mendToCarry(terms);
}

void drawSubtraction(const SheetSettings& settings, CarryChoice borrow, const CarryFreeTerms* borrowFree,
                     RandomSource& random, Operands& op) {
  if (borrow == CarryChoice::Without && borrowFree) {
    std::array<std::int32_t, 2> lowerAndDifference{};
    if (borrowFree->draw(random, lowerAndDifference)) {
      op[0] = lowerAndDifference[0];
      op[1] = lowerAndDifference[0] + lowerAndDifference[1];
      if (settings.negativeAllowed && random.next() < 0.5) std::swap(op[0], op[1]);
      return;
    }
  }
  for (int attempt = 0; attempt < kDrawsForACarry; ++attempt) {
    op[0] = drawOperand(settings, random);
    op[1] = drawOperand(settings, random);
    if (!settings.negativeAllowed && op[1] < op[0]) std::swap(op[0], op[1]);
    if (borrow != CarryChoice::With || borrows(op[1], op[0])) return;
  }
  const bool upperIsLarger = op[1] >= op[0];
  std::int32_t& larger = upperIsLarger ? op[1] : op[0];
  std::int32_t& smaller = upperIsLarger ? op[0] : op[1];
  mendToBorrow(larger, smaller, largestOperand(settings));
}

// The upper number of a one-digit multiplication: one of the chosen rows of the table.
std::int32_t drawRow(const std::vector<int>& rows, RandomSource& random) {
  return rows[static_cast<size_t>(uniform(0, static_cast<int>(rows.size()), random))];
}

}  // namespace

std::int32_t drawOperand(const SheetSettings& settings, RandomSource& random) {
  const int smallest = smallestOperand(settings);
  return uniform(smallest, largestOperand(settings) - smallest + 1, random);
}

int pageSize(DrillWindowType window) { return window == DrillWindowType::Subtract ? 50 : 30; }

Pages cutPages(DrillWindowType window, int problems) {
  const int size = pageSize(window);
  const double rounding = window == DrillWindowType::Add ? 0.99 : 0.999;
  Pages pages;
  for (int p = 1; p <= kMaxPages; ++p) {
    pages.top[p] = size * (p - 1);
    pages.end[p] = size * p - 1;
  }
  const int maxPages = window == DrillWindowType::Subtract ? 2 : kMaxPages;
  pages.count = std::clamp(static_cast<int>(std::floor(static_cast<double>(problems) / size + rounding)), 1, maxPages);
  pages.end[pages.count] = problems - 1;
  pages.current = 1;
  return pages;
}

Sheet startSheet(DrillKind kind, const SheetSettings& settings, RandomSource& random) {
  Sheet sheet;
  sheet.kind = kind;
  sheet.settings = settings;
  const int largest = largestOperand(settings);
  const int smallest = smallestOperand(settings);
  const CarryChoice carry =
      kind == DrillKind::Addition ? carryInUse(settings.practice, settings.terms) : CarryChoice::Either;
  const CarryChoice borrow =
      kind == DrillKind::Subtraction ? borrowInUse(settings.practice, settings.digits) : CarryChoice::Either;
  // The table of carry-free choices is made once per sheet, and only when it is needed.
  std::optional<CarryFreeTerms> carryFree;
  using Range = CarryFreeTerms::Range;
  const Range operands = smallest == 1 ? Range::NotZero : Range::FullDigits;
  if (carry == CarryChoice::Without) {
    carryFree.emplace(largest, std::vector<Range>(static_cast<size_t>(settings.terms), operands));
  } else if (borrow == CarryChoice::Without) {
    carryFree.emplace(largest, std::vector<Range>{operands, Range::AnyNumber});
  }
  if (carryFree && !carryFree->possible()) carryFree.reset();
  const bool tableRows = kind == DrillKind::Multiplication && settings.digits == 1;
  const std::vector<int> rows = settings.practice.chosenRows();

  for (int i = 0; i < settings.problems; ++i) {
    auto& op = sheet.operand[i];
    switch (kind) {
      case DrillKind::Subtraction:
        drawSubtraction(settings, borrow, carryFree ? &*carryFree : nullptr, random, op);
        sheet.answer[i] = op[1] - op[0];
        break;
      case DrillKind::Multiplication:
        op[0] = drawOperand(settings, random);
        op[1] = tableRows ? drawRow(rows, random) : drawOperand(settings, random);
        sheet.answer[i] = op[1] * op[0];
        break;
      case DrillKind::Tax:
        op[0] = drawOperand(settings, random);
        op[1] = drawOperand(settings, random);
        op[0] = settings.practice.taxRate;
        sheet.answer[i] = taxAnswer(op[1], settings.practice.taxRate, settings.practice.taxMode);
        break;
      case DrillKind::Addition: {
        drawAddition(settings, carry, carryFree ? &*carryFree : nullptr, random, op);
        std::int32_t sum = 0;
        for (int t = 0; t < settings.terms; ++t) sum += op[t];
        sheet.answer[i] = sum;
        break;
      }
      case DrillKind::Division:
        sheet.answer[i] = drawOperand(settings, random);
        op[1] = uniform(1, largest, random);
        op[0] = op[1] * sheet.answer[i];
        break;
    }
  }
  sheet.pages = cutPages(windowFor(kind), settings.problems);
  return sheet;
}

int correctRate(int correct, int answered) {
  if (answered <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<double>(correct) / answered * 100));
}

std::int64_t averageSeconds(std::int64_t correctSeconds, int correct) {
  return correct > 0 ? correctSeconds / correct : 0;
}

}  // namespace zorbin
