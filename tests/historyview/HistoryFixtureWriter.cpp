// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the four weeks of support/HistoryFixture into a learning history, moved by whole
// days so that their last day (2026/12/20) is today, for the suites that open 学習の記録 in
// the real program:
//   history_fixture_writer <file> <learner> [gap]
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "history/SqliteHistoryStore.h"
#include "historyview/HistoryTables.h"
#include "support/HistoryFixture.h"

using namespace zorbin;

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fputs("usage: history_fixture_writer <file> <learner> [gap]\n", stderr);
    return 2;
  }
  const SystemCalendar calendar;
  const std::int64_t today = dayNumber(calendar.civil(QDateTime::currentMSecsSinceEpoch()));
  const std::int64_t shift = midnightOf(calendar, today) - midnightOf(calendar, dayNumber(2026, 12, 20));
  SqliteHistoryStore store(args[1]);
  if (!store.open()) return 1;
  const auto learner = store.learner(args[2].toStdString());
  if (!learner) return 1;
  std::vector<SheetWithAnswers> sheets;
  for (testsupport::FixtureSheet& f : testsupport::learningWeeks(calendar, args.size() > 3)) {
    f.sheet.learnerUuid = learner->uuid;
    f.sheet.startedAt += shift;
    f.sheet.endedAt += shift;
    for (AnswerRecord& a : f.answers) a.answeredAt += shift;
    sheets.push_back({f.sheet, f.answers});
  }
  if (!store.addSheets(sheets) || !store.checkpoint()) return 1;
  return 0;
}
