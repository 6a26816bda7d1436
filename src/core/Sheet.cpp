#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

std::int32_t drawOperand(const SheetSettings& settings, RandomSource& random) {
  const int largest = KetaMax[static_cast<size_t>(settings.digits - 1)];
  // Drawing from the full-digit numbers directly gives the same uniform distribution as
  // drawing 1..M again until the digit count fits, and always ends.
  const int smallest = settings.fewerDigits ? 1 : (largest + 1) / 10;
  return uniform(std::max(smallest, 1), largest - std::max(smallest, 1) + 1, random);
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
  const int largest = KetaMax[static_cast<size_t>(settings.digits - 1)];
  for (int i = 0; i < settings.problems; ++i) {
    auto& op = sheet.operand[i];
    switch (kind) {
      case DrillKind::Subtraction:
      case DrillKind::Multiplication:
      case DrillKind::Tax:
        op[0] = drawOperand(settings, random);
        op[1] = drawOperand(settings, random);
        if (kind == DrillKind::Subtraction) {
          if (!settings.negativeAllowed && op[1] < op[0]) std::swap(op[0], op[1]);
          sheet.answer[i] = op[1] - op[0];
        } else if (kind == DrillKind::Multiplication) {
          sheet.answer[i] = op[1] * op[0];
        } else {
          op[0] = 5;
          sheet.answer[i] = op[1] * 5;
        }
        break;
      case DrillKind::Addition: {
        std::int32_t sum = 0;
        for (int t = 0; t < settings.terms; ++t) {
          op[t] = drawOperand(settings, random);
          sum += op[t];
        }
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
