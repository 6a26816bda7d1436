// SPDX-License-Identifier: GPL-3.0-or-later
// Writes days of 9x9 practice into a learning history for the きょうの練習 scenario: on each
// of the four days before today, every fact answered right within two seconds, except 6×7,
// missed every time, and 7×8, missed on the first three days and right on the last.
//   practice_history_writer <file> <learner>
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "history/SqliteHistoryStore.h"
#include "support/HistoryFixture.h"

using namespace zorbin;

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fputs("usage: practice_history_writer <file> <learner>\n", stderr);
    return 2;
  }
  SqliteHistoryStore store(args[1]);
  if (!store.open()) return 1;
  const auto learner = store.learner(args[2].toStdString());
  if (!learner) return 1;
  std::vector<SheetWithAnswers> sheets;
  for (testsupport::FixtureSheet& f :
       testsupport::tableDaysWithTwoMisses(learner->uuid, QDateTime::currentMSecsSinceEpoch())) {
    sheets.push_back({std::move(f.sheet), std::move(f.answers)});
  }
  if (!store.addSheets(sheets) || !store.checkpoint()) return 1;
  return 0;
}
