// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to a learning history the way the program does, for the tests that kill it, limit
// its file size, run two of it at once or take away its rights:
//   history_writer_helper write <file> <learner> <answers>   one sheet, answers 1..n (0: no end),
//                                                             "committed <n>" after each
//   history_writer_helper try <file>                          opens and writes one sheet
//   history_writer_helper gap <file> <answers> <first> <last>  one sheet through the recorder,
//                                                             the file's size held where it is
//                                                             while answers first..last are
//                                                             written (a full disk), then freed
// Each prints "failed <fault> <detail>" and exits with 2 when the store refuses.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include "history/HistoryRecorder.h"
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

// The file and its journal may grow no further than they are now; or as far as the
// hard limit allows again.
void holdFileSize(const QString& path, bool held) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur =
      held ? static_cast<rlim_t>(std::max(QFileInfo(path).size(), QFileInfo(path + QStringLiteral("-wal")).size()))
           : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// A sheet as the program writes it, through the recorder, while the disk is full for a few
// of its answers. Prints "began <sheet>" and "faulted" once the recorder told of the fault.
int writeWithAGap(const QString& path, int answers, int first, int last) {
  std::signal(SIGXFSZ, SIG_IGN);
  bool faulted = false;
  {
    HistoryRecorder recorder(path, {});
    QObject::connect(&recorder, &HistoryRecorder::faulted, [&faulted] { faulted = true; });
    const std::string sheet = recorder.beginSheet(SheetKind::Addition, {}, "kid");
    std::printf("began %s\n", sheet.c_str());
    for (int n = 1; n <= answers; ++n) {
      if (n == first) holdFileSize(path, true);
      AnsweredProblem problem;
      problem.number = n;
      problem.operands = {n, 2};
      problem.answer = n + 2;
      problem.typed = std::to_string(n + 2);
      problem.correct = true;
      problem.seconds = 1;
      problem.millis = 1000;
      recorder.recordAnswer(sheet, problem);
      if (!recorder.flush(10000)) return 1;
      if (n == last) holdFileSize(path, false);
    }
    recorder.endSheet(sheet, SheetEnding::Finished, false);
    if (!recorder.flush(10000)) return 1;
    QCoreApplication::processEvents();
  }
  if (faulted) std::printf("faulted\n");
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) return 1;
  if (args[1] == QLatin1String("gap") && args.size() == 6) {
    return writeWithAGap(args[2], args[3].toInt(), args[4].toInt(), args[5].toInt());
  }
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
  if (!store.endSheet(sheet.uuid, SheetEnding::Finished, sheet.startedAt + count + 1, false, progress)) {
    return failed(store);
  }
  return 0;
}
