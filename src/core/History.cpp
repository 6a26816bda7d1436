// SPDX-License-Identifier: GPL-3.0-or-later
#include "History.h"

#include <algorithm>
#include <charconv>

#include "NumericText.h"
#include "Translatable.h"

namespace zorbin {
namespace {

struct KindNames {
  SheetKind kind;
  std::string_view code;
  std::string_view name;
  std::string_view mark;
};

constexpr KindNames kKinds[] = {
    {SheetKind::Subtraction, "subtraction", translatable("core", "引き算"), "－"},
    {SheetKind::Multiplication, "multiplication", translatable("core", "掛け算"), "×"},
    {SheetKind::Tax, "tax", translatable("core", "消費税"), "税"},
    {SheetKind::Addition, "addition", translatable("core", "足し算"), "＋"},
    {SheetKind::Division, "division", translatable("core", "割り算"), "÷"},
    {SheetKind::MultTable, "multtable", translatable("core", "九九"), ""},
};

const KindNames& namesOf(SheetKind kind) {
  for (const KindNames& names : kKinds) {
    if (names.kind == kind) return names;
  }
  return kKinds[3];
}

struct EndingNames {
  SheetEnding ending;
  std::string_view code;
  std::string_view name;
};

constexpr EndingNames kEndings[] = {
    {SheetEnding::Open, "open", translatable("core", "中断")},
    {SheetEnding::Finished, "finished", translatable("core", "完了")},
    {SheetEnding::ClosedPartWay, "closed", translatable("core", "途中で終了")},
    {SheetEnding::TimeLimit, "time-limit", translatable("core", "999秒で終了")},
};

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

SheetKind sheetKindOf(DrillKind kind) { return static_cast<SheetKind>(static_cast<int>(kind)); }

std::optional<DrillKind> drillKindOf(SheetKind kind) {
  if (kind == SheetKind::MultTable) return std::nullopt;
  return static_cast<DrillKind>(static_cast<int>(kind));
}

std::string_view kindCode(SheetKind kind) { return namesOf(kind).code; }

std::optional<SheetKind> kindFromCode(std::string_view code) {
  for (const KindNames& names : kKinds) {
    if (names.code == code) return names.kind;
  }
  return std::nullopt;
}

std::string_view kindName(SheetKind kind) { return namesOf(kind).name; }

std::optional<SheetKind> kindOfMark(std::string_view mark) {
  for (const KindNames& names : kKinds) {
    if (!names.mark.empty() && names.mark == mark) return names.kind;
  }
  return std::nullopt;
}

std::string_view endingCode(SheetEnding ending) {
  for (const EndingNames& names : kEndings) {
    if (names.ending == ending) return names.code;
  }
  return kEndings[0].code;
}

std::optional<SheetEnding> endingFromCode(std::string_view code) {
  for (const EndingNames& names : kEndings) {
    if (names.code == code) return names.ending;
  }
  return std::nullopt;
}

std::string_view endingName(SheetEnding ending, SheetKind kind) {
  if (ending == SheetEnding::ClosedPartWay && kind == SheetKind::MultTable) return translatable("core", "終了");
  for (const EndingNames& names : kEndings) {
    if (names.ending == ending) return names.name;
  }
  return kEndings[0].name;
}

std::string learnerDisplayName(std::string_view name) {
  return name.empty() ? std::string(kUnnamedLearner) : std::string(name);
}

double SheetRecord::secondsPerProblem() const {
  if (correct > 0 && correctMillis > 0) return static_cast<double>(correctMillis) / correct / 1000.0;
  return averageSeconds;
}

std::int64_t SheetRecord::practiceMillis() const {
  if (imported) return static_cast<std::int64_t>(averageSeconds) * answered * 1000;
  return answerMillis;
}

ShownText rightAnswerText(SheetKind kind, const std::vector<std::int32_t>& operands, std::int32_t answer) {
  if (kind != SheetKind::Division || operands.size() < 2) return {"%1", {std::to_string(answer)}};
  return answerText(answer, operands[0] - operands[1] * answer);
}

std::string problemText(SheetKind kind, const std::vector<std::int32_t>& operands) {
  const auto term = [&operands](std::size_t t) { return t < operands.size() ? std::to_string(operands[t]) : "?"; };
  switch (kind) {
    case SheetKind::Subtraction:
      return term(1) + " － " + term(0);
    case SheetKind::Multiplication:
    case SheetKind::Tax:
      return term(1) + " × " + term(0);
    case SheetKind::MultTable:
      return term(0) + " × " + term(1);
    case SheetKind::Division:
      return term(0) + " ÷ " + term(1);
    case SheetKind::Addition:
      break;
  }
  // The terms from the top line down, as the frame shows them.
  std::string text;
  for (std::size_t t = operands.size(); t-- > 0;) {
    if (!text.empty()) text += " ＋ ";
    text += std::to_string(operands[t]);
  }
  return text;
}

std::optional<CivilTime> logRowTime(std::string_view date, std::string_view time) {
  CivilTime t;
  const std::size_t first = date.find('/');
  const std::size_t second = first == std::string_view::npos ? first : date.find('/', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto year = wholeNumber(date.substr(0, first));
  const auto month = wholeNumber(date.substr(first + 1, second - first - 1));
  const auto day = wholeNumber(date.substr(second + 1));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  t.year = *year;
  t.month = *month;
  t.day = *day;

  // "午前 hh:mm" or "午後 hh:mm" on the 12-hour clock; anything else leaves midnight.
  constexpr std::string_view am = "午前 ", pm = "午後 ";
  const bool afternoon = time.starts_with(pm);
  if (!afternoon && !time.starts_with(am)) return t;
  const std::string_view clock = time.substr(am.size());
  const std::size_t colon = clock.find(':');
  if (colon == std::string_view::npos) return t;
  const auto hour = wholeNumber(clock.substr(0, colon));
  const auto minute = wholeNumber(clock.substr(colon + 1));
  if (!hour || !minute || *hour < 1 || *hour > 12 || *minute < 0 || *minute > 59) return t;
  t.hour = *hour % 12 + (afternoon ? 12 : 0);
  t.minute = *minute;
  return t;
}

std::optional<SheetRecord> importedSheet(const LogRow& row, std::int64_t savedAt) {
  if (row.isFree()) return std::nullopt;
  SheetRecord sheet;
  sheet.kind = kindOfMark(row[LogKind]).value_or(SheetKind::Addition);
  sheet.settings.problems = clampedInt(row[LogToi], 0, kMaxProblems);
  sheet.settings.terms = clampedInt(row[LogKou], 0, 8);
  sheet.settings.digits = clampedInt(row[LogKeta], 0, 3);
  sheet.imported = true;
  sheet.saved = true;
  sheet.ending = SheetEnding::Finished;
  sheet.startedAt = savedAt;
  sheet.endedAt = savedAt;
  sheet.averageSeconds = clampedInt(row[LogAve], 0, 1 << 30);
  sheet.rate = clampedInt(row[LogRate], 0, 100);
  sheet.answered = sheet.settings.problems;
  // The fewest right answers that give the saved rate.
  sheet.correct = sheet.answered;
  for (int correct = 0; correct <= sheet.answered; ++correct) {
    if (correctRate(correct, sheet.answered) >= sheet.rate) {
      sheet.correct = correct;
      break;
    }
  }
  return sheet;
}

}  // namespace zorbin
