// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryGenerator.h"

#include <QUuid>
#include <algorithm>
#include <random>

#include "core/Sheet.h"
#include "history/SqliteHistoryStore.h"

namespace zorbin {
namespace {

constexpr std::int64_t kDay = 86'400'000;

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

// The operands and right answer of one generated problem of the kind.
AnswerRecord problemOf(SheetKind kind, int digits, SeededRandom& random) {
  SheetSettings settings;
  settings.digits = digits;
  AnswerRecord a;
  const auto draw = [&] { return drawOperand(settings, random); };
  switch (kind) {
    case SheetKind::Addition:
      a.operands = {draw(), draw(), draw()};
      a.answer = a.operands[0] + a.operands[1] + a.operands[2];
      break;
    case SheetKind::Subtraction:
      a.operands = {draw(), draw()};
      if (a.operands[1] < a.operands[0]) std::swap(a.operands[0], a.operands[1]);
      a.answer = a.operands[1] - a.operands[0];
      break;
    case SheetKind::Division: {
      const int quotient = draw(), divisor = draw();
      a.operands = {quotient * divisor, divisor};
      a.answer = quotient;
      break;
    }
    case SheetKind::Multiplication:
      a.operands = {draw(), draw()};
      a.answer = a.operands[0] * a.operands[1];
      break;
    case SheetKind::Tax:
      a.operands = {5, draw()};
      a.answer = a.operands[1] * 5;
      break;
    case SheetKind::MultTable: {
      settings.digits = 1;
      a.operands = {draw(), draw()};
      a.answer = a.operands[0] * a.operands[1];
      break;
    }
  }
  return a;
}

}  // namespace

bool generateHistory(const QString& path, int sheets, int answersPerSheet, std::int64_t now, int days,
                     std::uint64_t seed) {
  SqliteHistoryStore store(path);
  if (!store.open()) return false;
  const auto taro = store.learner("たろう");
  const auto hanako = store.learner("はなこ");
  if (!taro || !hanako) return false;
  SeededRandom random(seed);
  std::mt19937_64 engine(seed);
  const std::int64_t first = now - static_cast<std::int64_t>(days) * kDay;
  const std::int64_t step = std::max<std::int64_t>(1, (now - first) / std::max(sheets, 1));
  std::vector<SheetWithAnswers> batch;
  for (int n = 0; n < sheets; ++n) {
    SheetWithAnswers s;
    SheetRecord& sheet = s.sheet;
    sheet.uuid = newUuid();
    sheet.learnerUuid = n % 4 == 3 ? hanako->uuid : taro->uuid;
    sheet.kind = kSheetKinds[engine() % std::size(kSheetKinds)];
    sheet.settings.digits = sheet.kind == SheetKind::MultTable ? 1 : static_cast<int>(engine() % 2) + 1;
    sheet.settings.problems = sheet.kind == SheetKind::MultTable ? 0 : std::min(answersPerSheet, kMaxProblems);
    sheet.settings.terms = sheet.kind == SheetKind::Addition ? 3 : 2;
    sheet.startedAt = first + n * step;
    // Later sheets go better: from about 70 % right to about 95 %.
    const double skill = 0.7 + 0.25 * n / std::max(sheets - 1, 1);
    std::int64_t at = sheet.startedAt;
    for (int number = 1; number <= answersPerSheet; ++number) {
      AnswerRecord a = problemOf(sheet.kind, sheet.settings.digits, random);
      a.uuid = newUuid();
      a.number = number;
      a.correct = random.next() < skill;
      a.typed = std::to_string(a.correct ? a.answer : a.answer + 1 + static_cast<int>(engine() % 9));
      a.millis = 1500 + static_cast<int>(engine() % 6000);
      a.seconds = a.millis / 1000;
      at += a.millis;
      a.answeredAt = at;
      sheet.answered += 1;
      if (a.correct) {
        sheet.correct += 1;
        sheet.correctSeconds += a.seconds;
        sheet.correctMillis += a.millis;
      }
      s.answers.push_back(std::move(a));
    }
    sheet.endedAt = at;
    sheet.ending = SheetEnding::Finished;
    sheet.saved = engine() % 2 == 0;
    sheet.rate = correctRate(sheet.correct, sheet.answered);
    sheet.averageSeconds = static_cast<int>(averageSeconds(sheet.correctSeconds, sheet.correct));
    batch.push_back(std::move(s));
    if (batch.size() == 200 || n + 1 == sheets) {
      if (!store.addSheets(batch)) return false;
      batch.clear();
    }
  }
  return true;
}

}  // namespace zorbin
