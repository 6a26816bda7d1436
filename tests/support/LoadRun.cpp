// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoadRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <thread>

#include "classroom/ClassroomUploader.h"
#include "history/SqliteHistoryStore.h"

namespace classroomtest {
namespace {

QString roleOf(int machine) { return QStringLiteral("load_%1").arg(machine, 2, 10, QLatin1Char('0')); }

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

}  // namespace

LoadRun::LoadRun(ClassroomDatabase& classroom, Size size) : classroom_(classroom), size_(size) {}

LoadRun::~LoadRun() = default;

QString LoadRun::historyPath(int machine) const {
  return dir_.filePath(QStringLiteral("machine-%1/history.sqlite").arg(machine));
}

bool LoadRun::prepare() {
  for (int machine = 0; machine < size_.machines; ++machine) {
    if (!classroom_.addLearner(roleOf(machine))) {
      error_ = classroom_.error();
      return false;
    }
  }
  // The histories are independent files: written four at a time.
  std::vector<QString> problems(static_cast<std::size_t>(size_.machines));
  std::vector<std::thread> writers;
  for (int first = 0; first < 4; ++first) {
    writers.emplace_back([this, first, &problems] {
      for (int machine = first; machine < size_.machines; machine += 4) {
        problems[static_cast<std::size_t>(machine)] = writeHistory(machine);
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  for (const QString& problem : problems) {
    if (!problem.isEmpty()) {
      error_ = problem;
      return false;
    }
  }
  return true;
}

QString LoadRun::writeHistory(int machine) const {
  zorbin::SqliteHistoryStore history(historyPath(machine));
  const auto learner = history.open() ? history.learner("児童" + std::to_string(machine)) : std::nullopt;
  if (!learner) return QString::fromStdString(history.status().detail);
  std::vector<zorbin::SheetWithAnswers> sheets;
  for (int s = 0; s < size_.sheets; ++s) {
    zorbin::SheetWithAnswers sheet;
    sheet.sheet.uuid = newUuid();
    sheet.sheet.learnerUuid = learner->uuid;
    sheet.sheet.kind = static_cast<zorbin::SheetKind>(s % 6);
    sheet.sheet.startedAt = 1'780'000'000'000 + s * 86'400'000LL;
    sheet.sheet.endedAt = sheet.sheet.startedAt + 600'000;
    sheet.sheet.ending = zorbin::SheetEnding::Finished;
    for (int n = 1; n <= size_.answers; ++n) {
      zorbin::AnswerRecord a;
      a.uuid = newUuid();
      a.number = n;
      a.operands = {n % 9 + 1, s % 9 + 1};
      a.answer = a.operands[0] * a.operands[1];
      a.typed = n % 7 ? std::to_string(a.answer) : "0";
      a.correct = n % 7 != 0;
      a.seconds = 2;
      a.millis = 1800 + n;
      a.answeredAt = sheet.sheet.startedAt + n * 2000;
      sheet.answers.push_back(std::move(a));
    }
    figuresFromAnswers(sheet.sheet, sheet.answers);
    sheets.push_back(std::move(sheet));
  }
  if (!history.addSheets(sheets)) return QString::fromStdString(history.status().detail);
  return {};
}

qint64 LoadRun::drain(int timeoutMs) {
  std::vector<std::unique_ptr<zorbin::ClassroomUploader>> uploaders;
  QElapsedTimer clock;
  clock.start();
  for (int machine = 0; machine < size_.machines; ++machine) {
    uploaders.push_back(std::make_unique<zorbin::ClassroomUploader>(
        classroom_.configFor(roleOf(machine), QStringLiteral("%1組").arg(machine % 3 + 1)), historyPath(machine)));
    uploaders.back()->start();
  }
  auto drained = [&uploaders] {
    for (const auto& uploader : uploaders) {
      if (uploader->status().waiting != 0 || uploader->status().lastSent == 0) return false;
    }
    return true;
  };
  while (!drained()) {
    if (clock.elapsed() > timeoutMs) return -1;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return clock.elapsed();
}

std::multiset<std::string> LoadRun::localAnswers() {
  std::multiset<std::string> ids;
  for (int machine = 0; machine < size_.machines; ++machine) {
    zorbin::SqliteHistoryStore history(historyPath(machine));
    if (!history.open()) continue;
    history.forEachAnswer({}, [&ids](const zorbin::SheetRecord&, const zorbin::AnswerRecord& a) {
      ids.insert(a.uuid);
      return true;
    });
  }
  return ids;
}

std::multiset<std::string> LoadRun::serverAnswers() {
  std::multiset<std::string> ids;
  QSqlQuery q(classroom_.admin());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT id::text FROM zorbin.answers WHERE account LIKE 'load\\_%'"))) return ids;
  while (q.next()) ids.insert(q.value(0).toString().toStdString());
  return ids;
}

}  // namespace classroomtest
