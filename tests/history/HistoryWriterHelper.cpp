// Writes to a learning history the way the program does, for the tests that kill it, limit
// its file size, run two of it at once or take away its rights:
//   history_writer_helper write <file> <learner> <answers>   one sheet, answers 1..n (0: no end),
//                                                             "committed <n>" after each
//   history_writer_helper try <file>                          opens and writes one sheet
// Each prints "failed <fault> <detail>" and exits with 2 when the store refuses.
#include <QCoreApplication>
#include <QUuid>
#include <cstdio>
#include <string>

#include "history/SqliteHistoryStore.h"

using namespace zorbin;

namespace {

int failed(const SqliteHistoryStore& store) {
  std::printf("failed %d %s\n", static_cast<int>(store.status().fault), store.status().detail.c_str());
  std::fflush(stdout);
  return 2;
}

SheetRecord newSheet(const LearnerRecord& learner) {
  SheetRecord sheet;
  sheet.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  sheet.learnerUuid = learner.uuid;
  sheet.kind = SheetKind::Subtraction;
  sheet.settings.problems = 100;
  sheet.startedAt = 1'800'000'000'000;
  return sheet;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) return 1;
  SqliteHistoryStore store(args[2]);
  if (!store.open()) return failed(store);
  const auto learner = store.learner(args.size() > 3 ? args[3].toStdString() : "helper");
  if (!learner) return failed(store);
  const SheetRecord sheet = newSheet(*learner);
  if (!store.beginSheet(sheet)) return failed(store);
  std::printf("began %s\n", sheet.uuid.c_str());
  std::fflush(stdout);
  if (args[1] == QLatin1String("try")) return 0;

  const int count = args.size() > 4 ? args[4].toInt() : 0;
  SheetProgress progress;
  for (int n = 1; count == 0 || n <= count; ++n) {
    AnswerRecord answer;
    answer.number = n;
    answer.operands = {n % 90 + 10, n % 900 + 100};
    answer.answer = answer.operands[1] - answer.operands[0];
    answer.typed = std::to_string(answer.answer + (n % 4 == 0 ? 1 : 0));
    answer.correct = n % 4 != 0;
    answer.millis = 1000 + n;
    answer.answeredAt = sheet.startedAt + n;
    progress.answered = n;
    progress.correct += answer.correct ? 1 : 0;
    if (!store.addAnswer(sheet.uuid, answer, progress)) return failed(store);
    std::printf("committed %d\n", n);
    std::fflush(stdout);
  }
  if (!store.endSheet(sheet.uuid, SheetEnding::Finished, sheet.startedAt + count + 1, false)) return failed(store);
  return 0;
}
