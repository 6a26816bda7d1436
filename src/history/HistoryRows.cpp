// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryRows.h"

#include <QSqlQuery>
#include <QVariant>
#include <charconv>

namespace zorbin {
namespace {

std::string text(const QSqlQuery& q, int column) { return q.value(column).toString().toStdString(); }

}  // namespace

SheetRow sheetFromRow(const QSqlQuery& q, int first, IdOfColumn idOf) {
  const auto kind = kindFromCode(text(q, first + 2));
  const auto ending = endingFromCode(text(q, first + 14));
  SheetRow row;
  row.known = kind && ending;
  SheetRecord& s = row.sheet;
  s.uuid = idOf(q.value(first));
  s.learnerUuid = idOf(q.value(first + 1));
  s.kind = kind.value_or(SheetKind::Addition);
  s.settings.problems = q.value(first + 3).toInt();
  s.settings.digits = q.value(first + 4).toInt();
  s.settings.fewerDigits = q.value(first + 5).toBool();
  s.settings.terms = q.value(first + 6).toInt();
  s.settings.negativeAllowed = q.value(first + 7).toBool();
  s.options = text(q, first + 8);
  s.practice = q.value(first + 9).toBool();
  s.practiceOf = idOf(q.value(first + 10));
  s.imported = q.value(first + 11).toBool();
  s.startedAt = q.value(first + 12).toLongLong();
  s.endedAt = q.value(first + 13).toLongLong();
  s.ending = ending.value_or(SheetEnding::Open);
  s.saved = q.value(first + 15).toBool();
  s.answered = q.value(first + 16).toInt();
  s.correct = q.value(first + 17).toInt();
  s.correctSeconds = q.value(first + 18).toLongLong();
  s.correctMillis = q.value(first + 19).toLongLong();
  s.averageSeconds = q.value(first + 20).toInt();
  s.rate = q.value(first + 21).toInt();
  return row;
}

AnswerRecord answerFromRow(const QSqlQuery& q, int first, IdOfColumn idOf) {
  AnswerRecord a;
  a.number = q.value(first).toInt();
  a.uuid = idOf(q.value(first + 1));
  a.operands = operandsOf(text(q, first + 2));
  a.answer = q.value(first + 3).toInt();
  a.typed = text(q, first + 4);
  a.correct = q.value(first + 5).toBool();
  a.seconds = q.value(first + 6).toInt();
  a.millis = q.value(first + 7).toLongLong();
  a.answeredAt = q.value(first + 8).toLongLong();
  return a;
}

std::vector<std::int32_t> operandsOf(std::string_view text) {
  std::vector<std::int32_t> operands;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    std::int32_t value = 0;
    if (!part.empty() && std::from_chars(part.data(), part.data() + part.size(), value).ec == std::errc()) {
      operands.push_back(value);
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return operands;
}

}  // namespace zorbin
