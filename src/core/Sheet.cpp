// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "NumericText.h"
#include "ProblemPools.h"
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

int largestOperand(const SheetSettings& settings) { return KetaMax[static_cast<size_t>(settings.digits - 1)]; }

// Drawing from the full-digit numbers directly gives the same uniform distribution as
// drawing 1..M again until the digit count fits, and always ends.
int smallestOperand(const SheetSettings& settings) {
  return settings.fewerDigits ? 1 : std::max((largestOperand(settings) + 1) / 10, 1);
}

bool sameProblem(const Operands& a, const Operands& b, int terms) {
  return std::equal(a.begin(), a.begin() + terms, b.begin());
}

// Pools of at most this many problems are written out and asked in a shuffled order; in a
// larger one a sheet of at most 100 problems meets one already asked less than once in 20
// draws.
constexpr std::size_t kListedProblems = 2000;
// So 32 draws in a row all meet problems already asked less than once in 10^41 sheets; the
// sheet then takes the last of them, as it must end.
constexpr int kDrawsForANewProblem = 32;

// The problems of a sheet that asks none twice while the pool has others: a small pool is
// written out and drawn from without putting back, starting again once it is used up; a
// large one is drawn from as usual, drawing again over a problem already asked.
class UniqueDraws {
 public:
  explicit UniqueDraws(const ProblemPool& pool) : pool_(pool) {
    pool.forEach([this](const Operands& op) {
      listed_.push_back(op);
      return listed_.size() <= kListedProblems;
    });
    if (listed_.size() > kListedProblems) listed_.clear();
  }

  void next(RandomSource& random, Operands& op) {
    if (!listed_.empty()) {
      if (left_ == 0) left_ = listed_.size();
      const auto pick = static_cast<std::size_t>(uniformDraw(0, static_cast<int>(left_), random));
      std::swap(listed_[pick], listed_[left_ - 1]);
      op = listed_[--left_];
      return;
    }
    for (int attempt = 0; attempt < kDrawsForANewProblem; ++attempt) {
      pool_.draw(random, op);
      const auto asked = [&](const Operands& a) { return sameProblem(a, op, pool_.terms()); };
      if (std::none_of(asked_.begin(), asked_.end(), asked)) break;
    }
    asked_.push_back(op);
  }

 private:
  const ProblemPool& pool_;
  std::vector<Operands> listed_;  // every problem of a small pool
  std::size_t left_ = 0;          // listed_[0..left_) are not yet asked in this round
  std::vector<Operands> asked_;   // a large pool: what the sheet asked so far
};

void fillAnswer(Sheet& sheet, int i) {
  const auto& op = sheet.operand[static_cast<size_t>(i)];
  std::int32_t& answer = sheet.answer[static_cast<size_t>(i)];
  switch (sheet.kind) {
    case DrillKind::Subtraction:
      answer = op[1] - op[0];
      break;
    case DrillKind::Multiplication:
      answer = op[1] * op[0];
      break;
    case DrillKind::Tax:
      answer = taxAnswer(op[1], sheet.settings.practice.taxRate, sheet.settings.practice.taxMode);
      break;
    case DrillKind::Addition:
      answer = 0;
      for (int t = 0; t < sheet.settings.terms; ++t) answer += op[static_cast<size_t>(t)];
      break;
    case DrillKind::Division:
      answer = op[1] != 0 ? op[0] / op[1] : 0;
      sheet.remainder[static_cast<size_t>(i)] = op[1] != 0 ? op[0] % op[1] : 0;
      break;
  }
}

}  // namespace

std::int32_t drawOperand(const SheetSettings& settings, RandomSource& random) {
  const int smallest = smallestOperand(settings);
  return uniformDraw(smallest, largestOperand(settings) - smallest + 1, random);
}

Pages cutPagesOfSize(int size, int problems) {
  size = std::max(size, 1);
  Pages pages;
  for (int p = 1; p <= kMaxPages; ++p) {
    pages.top[p] = size * (p - 1);
    pages.end[p] = size * p - 1;
  }
  pages.count = std::clamp((problems + size - 1) / size, 1, kMaxPages);
  pages.end[pages.count] = problems - 1;
  return pages;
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
  const int maxPages = window == DrillWindowType::Subtract ? 2 : 4;
  pages.count = std::clamp(static_cast<int>(std::floor(static_cast<double>(problems) / size + rounding)), 1, maxPages);
  pages.end[pages.count] = problems - 1;
  pages.current = 1;
  return pages;
}

Sheet startSheet(DrillKind kind, const SheetSettings& settings, RandomSource& random) {
  Sheet sheet;
  sheet.kind = kind;
  sheet.settings = settings;
  const std::unique_ptr<ProblemPool> pool = problemPool(kind, settings);
  std::optional<UniqueDraws> unique;
  if (settings.practice.unique) unique.emplace(*pool);
  for (int i = 0; i < settings.problems; ++i) {
    auto& op = sheet.operand[static_cast<size_t>(i)];
    if (unique) {
      unique->next(random, op);
    } else {
      pool->draw(random, op);
    }
    fillAnswer(sheet, i);
  }
  sheet.pages = cutPages(windowFor(kind), settings.problems);
  return sheet;
}

std::uint64_t distinctProblems(DrillKind kind, const SheetSettings& settings, std::uint64_t atMost) {
  std::uint64_t count = 0;
  problemPool(kind, settings)->forEach([&](const Operands&) { return ++count < atMost; });
  return count;
}

namespace {

bool choiceNarrows(DrillKind kind, const SheetSettings& settings) {
  const PracticeChoices& c = settings.practice;
  switch (kind) {
    case DrillKind::Addition:
      return c.carry != CarryChoice::Either || c.additionRange != AdditionRange::Digits;
    case DrillKind::Subtraction:
      return c.borrow != CarryChoice::Either || c.subtractionRange != SubtractionRange::Digits;
    case DrillKind::Multiplication:
      // The rows of the table are there to be asked over and over; only the factors' own
      // sizes narrow a sheet.
      return c.factorDigits != std::array<int, 2>{0, 0};
    case DrillKind::Tax:
      return c.taxRate != PracticeChoices{}.taxRate || c.taxMode != TaxMode::Amount;
    case DrillKind::Division:
      break;
  }
  return c.divisorDigits != 0 || c.quotientDigits != 0 || c.remainder != RemainderChoice::None;
}

// The line of the question that tells how many different problems a kind has left.
const char* poolLine(DrillKind kind) {
  switch (kind) {
    case DrillKind::Addition:
      return translatable("core", "・足し算：%1 通り\n");
    case DrillKind::Subtraction:
      return translatable("core", "・引き算：%1 通り\n");
    case DrillKind::Multiplication:
      return translatable("core", "・掛け算：%1 通り\n");
    case DrillKind::Tax:
      return translatable("core", "・消費税：%1 通り\n");
    case DrillKind::Division:
      break;
  }
  return translatable("core", "・割り算：%1 通り\n");
}

}  // namespace

std::vector<ShortPool> shortPools(const SheetSettings& settings) {
  std::vector<ShortPool> pools;
  const auto wanted = static_cast<std::uint64_t>(settings.problems);
  for (DrillKind kind :
       {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Division, DrillKind::Multiplication, DrillKind::Tax}) {
    if (!choiceNarrows(kind, settings)) continue;
    const std::uint64_t count = distinctProblems(kind, settings, wanted);
    if (count < wanted) pools.push_back({kind, count});
  }
  return pools;
}

std::vector<ShownText> shortPoolQuestion(const std::vector<ShortPool>& pools, int problems) {
  if (pools.empty()) return {};
  std::vector<ShownText> lines{
      {translatable("core", "この設定では、出せる問題が問題数（%1 問）より少なくなります。\n\n"),
       {std::to_string(problems)}}};
  for (const ShortPool& pool : pools) lines.push_back({poolLine(pool.kind), {std::to_string(pool.problems)}});
  lines.push_back({translatable("core", "\n同じ問題がくり返し出ます。このまま保存しますか？")});
  return lines;
}

ShownText answerText(std::int32_t quotient, std::int32_t remainder) {
  if (remainder == 0) return {"%1", {std::to_string(quotient)}};
  return {translatable("core", "%1 あまり %2"), {std::to_string(quotient), std::to_string(remainder)}};
}

std::string joinedReply(std::string_view quotient, std::string_view remainder) {
  std::string text(quotient);
  if (!remainder.empty()) text += " あまり " + std::string(remainder);
  return text;
}

int correctRate(int correct, int answered) {
  if (answered <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<double>(correct) / answered * 100));
}

std::int64_t averageSeconds(std::int64_t correctSeconds, int correct) {
  return correct > 0 ? correctSeconds / correct : 0;
}

}  // namespace zorbin
