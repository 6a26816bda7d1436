// SPDX-License-Identifier: GPL-3.0-or-later
// The uploader on its own thread, from a real history file to a real classroom database:
// everything arrives exactly once, also when the server goes away in the middle.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <functional>
#include <set>

#include "classroom/ClassroomOutbox.h"
#include "classroom/ClassroomServer.h"
#include "classroom/ClassroomUploader.h"
#include "history/SqliteHistoryStore.h"
#include "support/ClassroomDatabase.h"

namespace {

using classroomtest::ClassroomDatabase;
using zorbin::ClassroomStatus;
using zorbin::ClassroomUploader;

ClassroomDatabase* classroom = nullptr;

const ClassroomUploader::Timing quick{50, 100, 400, 10};

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

// Runs the event loop until the condition holds; false after the time limit.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

std::set<std::string> serverAnswers(const QString& account) {
  std::set<std::string> ids;
  QSqlQuery q(classroom->admin());
  q.prepare(QStringLiteral("SELECT id::text FROM zorbin.answers WHERE account = ?"));
  q.addBindValue(account);
  if (!q.exec()) return ids;
  while (q.next()) ids.insert(q.value(0).toString().toStdString());
  return ids;
}

class Uploader : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    classroom = new ClassroomDatabase;
    ASSERT_TRUE(classroom->start()) << classroom->error().toStdString();
    ASSERT_TRUE(classroom->addTeacher(QStringLiteral("sensei")));
  }
  static void TearDownTestSuite() {
    delete classroom;
    classroom = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // A role of its own for each test, so the server's rows of each test stay apart.
    role_ = QStringLiteral("learner_%1").arg(++roles_);
    ASSERT_TRUE(classroom->addLearner(role_)) << classroom->error().toStdString();
    history_ = std::make_unique<zorbin::SqliteHistoryStore>(historyPath());
    ASSERT_TRUE(history_->open()) << history_->status().detail;
  }

  QString historyPath() const { return dir_.filePath(QStringLiteral("history.sqlite")); }

  // Sheets of `answers` answers each, as the drills write them, all in one transaction; the
  // first starting at `startedAt`, the next ones 100 s apart.
  void addSheets(int sheets, int answers, std::int64_t startedAt = 1'780'000'000'000) {
    const zorbin::LearnerRecord learner = *history_->learner("たろう");
    std::vector<zorbin::SheetWithAnswers> written;
    for (int s = 0; s < sheets; ++s) {
      zorbin::SheetWithAnswers sheet;
      sheet.sheet.uuid = newUuid();
      sheet.sheet.learnerUuid = learner.uuid;
      sheet.sheet.startedAt = startedAt + s * 100'000;
      sheet.sheet.ending = zorbin::SheetEnding::Finished;
      for (int n = 1; n <= answers; ++n) {
        zorbin::AnswerRecord a;
        a.uuid = newUuid();
        a.number = n;
        a.operands = {n, s};
        a.answer = n + s;
        a.typed = std::to_string(n + s);
        a.correct = true;
        a.answeredAt = sheet.sheet.startedAt + n * 1000;
        sheet.answers.push_back(a);
      }
      classroomtest::figuresFromAnswers(sheet.sheet, sheet.answers);
      written.push_back(sheet);
    }
    ASSERT_TRUE(history_->addSheets(written)) << history_->status().detail;
  }

  std::set<std::string> localAnswers() {
    std::set<std::string> ids;
    history_->forEachAnswer({}, [&ids](const zorbin::SheetRecord&, const zorbin::AnswerRecord& a) {
      ids.insert(a.uuid);
      return true;
    });
    return ids;
  }

  std::unique_ptr<ClassroomUploader> startUploader(const QString& role) {
    auto uploader = std::make_unique<ClassroomUploader>(classroom->configFor(role), historyPath(), quick);
    QObject::connect(uploader.get(), &ClassroomUploader::statusChanged,
                     [this](const ClassroomStatus& status) { statuses_.push_back(status); });
    uploader->start();
    return uploader;
  }

  static bool drained(const ClassroomUploader& uploader) {
    return uploader.status().waiting == 0 && uploader.status().lastSent > 0;
  }

  QTemporaryDir dir_;
  QString role_;
  std::unique_ptr<zorbin::SqliteHistoryStore> history_;
  std::vector<ClassroomStatus> statuses_;
  static int roles_;
};

int Uploader::roles_ = 0;

TEST_F(Uploader, SendsTheWholeHistoryExactlyOnceAndSaysWhen) {
  addSheets(12, 7);
  auto uploader = startUploader(role_);
  ASSERT_TRUE(waitFor([&] { return drained(*uploader); })) << uploader->status().problem.toStdString();
  EXPECT_EQ(serverAnswers(role_), localAnswers());
  EXPECT_EQ(serverAnswers(role_).size(), 84u);
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets WHERE account = '%1'").arg(role_)),
            QStringLiteral("12"));
  EXPECT_TRUE(uploader->status().reached);
  EXPECT_TRUE(uploader->status().learner);
  EXPECT_EQ(uploader->status().account, role_);
  EXPECT_TRUE(uploader->status().problem.isEmpty());
  // It counted down as the batches went.
  ASSERT_GE(statuses_.size(), 3u);
  EXPECT_GT(statuses_.front().waiting, 0);
}

TEST_F(Uploader, WhatIsWrittenLaterFollows) {
  addSheets(2, 3);
  auto uploader = startUploader(role_);
  ASSERT_TRUE(waitFor([&] { return drained(*uploader); })) << uploader->status().problem.toStdString();
  const std::int64_t firstSending = uploader->status().lastSent;
  QThread::msleep(5);
  addSheets(3, 4);
  // The status tells of the second sending once it is done.
  ASSERT_TRUE(waitFor([&] { return uploader->status().lastSent > firstSending && drained(*uploader); }));
  EXPECT_EQ(serverAnswers(role_), localAnswers());
  EXPECT_EQ(serverAnswers(role_).size(), 18u);
}

TEST_F(Uploader, AServerStoppedInTheMiddleGetsTheRestWhenItIsBack) {
  addSheets(60, 30);
  // Each batch takes a while on the server, so that the upload is still going when the server
  // stops, however fast this machine is.
  classroom->scalar(
      QStringLiteral("CREATE FUNCTION zorbin.slow_batch() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$ BEGIN PERFORM pg_sleep(0.005); RETURN NULL; END $$; CREATE TRIGGER slow_batch AFTER INSERT ON "
                     "zorbin.answers FOR EACH STATEMENT EXECUTE FUNCTION zorbin.slow_batch(); SELECT 1"));
  auto uploader = startUploader(role_);
  // Stopped as soon as the first batches have gone.
  ASSERT_TRUE(waitFor([&] { return uploader->status().lastSent > 0; }));
  ASSERT_TRUE(classroom->server().stop(pgtest::PostgresServer::StopMode::Immediate));
  ASSERT_TRUE(waitFor([&] { return !uploader->status().problem.isEmpty(); }));
  EXPECT_GT(uploader->status().waiting, 0) << "the upload ended before the server was stopped";
  EXPECT_FALSE(uploader->status().reached);
  const int waitingWhileAway = uploader->status().waiting;

  ASSERT_TRUE(classroom->server().start()) << classroom->server().error().toStdString();
  ASSERT_TRUE(waitFor([&] { return drained(*uploader); })) << uploader->status().problem.toStdString();
  EXPECT_GT(waitingWhileAway, 0);
  EXPECT_EQ(serverAnswers(role_).size(), 1800u);
  EXPECT_EQ(serverAnswers(role_), localAnswers());
  EXPECT_TRUE(uploader->status().problem.isEmpty());
  classroom->scalar(
      QStringLiteral("DROP TRIGGER slow_batch ON zorbin.answers; DROP FUNCTION zorbin.slow_batch(); SELECT 1"));
}

TEST_F(Uploader, TwoUploadersOnOneHistorySendItOnce) {
  addSheets(30, 10);
  auto first = startUploader(role_);
  auto second = startUploader(role_);
  ASSERT_TRUE(waitFor([&] { return drained(*first) || drained(*second); }));
  ASSERT_TRUE(waitFor([&] { return first->status().waiting == 0 && second->status().waiting == 0; }));
  EXPECT_EQ(serverAnswers(role_), localAnswers());
  // Only one of them held the history's upload lock and reached the server.
  EXPECT_NE(first->status().reached, second->status().reached);
}

TEST_F(Uploader, ATeachersRoleSendsNothingAndSaysWhy) {
  addSheets(1, 2);
  auto uploader = startUploader(QStringLiteral("sensei"));
  ASSERT_TRUE(waitFor([&] { return !uploader->status().problem.isEmpty(); }));
  EXPECT_EQ(uploader->status().problem, QStringLiteral("sensei は学習者として登録されていないので送れません"));
  EXPECT_TRUE(uploader->status().teacher);
  EXPECT_EQ(uploader->status().waiting, 1);
  EXPECT_TRUE(serverAnswers(QStringLiteral("sensei")).empty());
}

// A machine whose clock stood in 1999 for one sheet: the server refuses that sheet, which is
// set aside with its reason, and everything else arrives; the machine reports it.
TEST_F(Uploader, ASheetTheServerRefusesIsSetAsideAndTheRestGoesOn) {
  addSheets(3, 4);
  addSheets(1, 4, 915'000'000'000);
  addSheets(2, 4, 1'781'000'000'000);
  auto uploader = startUploader(role_);
  ASSERT_TRUE(waitFor([&] { return drained(*uploader) && uploader->status().quarantined == 1; }))
      << uploader->status().problem.toStdString();
  EXPECT_EQ(serverAnswers(role_).size(), 20u);
  EXPECT_EQ(uploader->status().refusals, QStringList{QStringLiteral("記録の内容をサーバーが受け付けません")});
  ASSERT_EQ(uploader->status().refusalDetails.size(), 1);
  EXPECT_TRUE(uploader->status().refusalDetails[0].startsWith(QStringLiteral("23514: ")))
      << uploader->status().refusalDetails[0].toStdString();
  EXPECT_TRUE(zorbin::classroomStatusLine(uploader->status())
                  .startsWith(QStringLiteral(
                      "学級の記録: すべて送信済み・送れない記録 1 件（記録の内容をサーバーが受け付けません）")))
      << zorbin::classroomStatusLine(uploader->status()).toStdString();
  EXPECT_TRUE(uploader->status().problem.isEmpty());
  ASSERT_TRUE(waitFor([&] {
    return classroom->scalar(
               QStringLiteral("SELECT quarantined FROM zorbin.machines WHERE account = '%1'").arg(role_)) ==
           QStringLiteral("1");
  }));
  EXPECT_TRUE(classroom->scalar(QStringLiteral("SELECT reasons FROM zorbin.machines WHERE account = '%1'").arg(role_))
                  .contains(QStringLiteral("sheets_times")));
}

// A history copied from another account's home folder: the sheets the server holds under
// that account already are not sent again, and the learner, whose id is that account's,
// gets a fresh one here, under which the sheets of this account go. Every sheet is on the
// server once, and nothing waits or is held back.
TEST_F(Uploader, ACopiedHistoryEndsWithEverySheetOnTheServerOnce) {
  addSheets(3, 5);
  const QString original = role_;
  {
    auto uploader = startUploader(original);
    ASSERT_TRUE(waitFor([&] { return drained(*uploader); })) << uploader->status().problem.toStdString();
  }
  history_.reset();
  const QString copy = QStringLiteral("copy_of_%1").arg(original);
  ASSERT_TRUE(classroom->addLearner(copy)) << classroom->error().toStdString();
  {
    // The copy works on: one more sheet of the same learner.
    history_ = std::make_unique<zorbin::SqliteHistoryStore>(historyPath());
    ASSERT_TRUE(history_->open());
    addSheets(1, 6, 1'781'000'000'000);
  }
  auto uploader = startUploader(copy);
  ASSERT_TRUE(waitFor([&] { return drained(*uploader); })) << uploader->status().problem.toStdString();
  EXPECT_EQ(uploader->status().quarantined, 0);
  EXPECT_EQ(serverAnswers(original).size(), 15u);
  EXPECT_EQ(serverAnswers(copy).size(), 6u);
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets")),
            classroom->scalar(QStringLiteral("SELECT count(DISTINCT id) FROM zorbin.sheets")));
  // The learner here now has an id of its own, that of the copy's rows on the server.
  const std::string renewed = history_->learner("たろう")->uuid;
  EXPECT_EQ(
      classroom->scalar(
          QStringLiteral("SELECT account FROM zorbin.learners WHERE id = '%1'").arg(QString::fromStdString(renewed))),
      copy);
}

// A history copied from another account's machine while a sheet was half sent: the server
// holds the sheet under that account and keeps it so; here it is set aside as sent elsewhere,
// which is no sheet the learner is told of, and nothing is left waiting.
TEST_F(Uploader, ASheetTheServerHoldsForAnotherAccountIsLeftThereWithARecord) {
  addSheets(1, 5);
  const zorbin::SheetRecord sheet = history_->sheets({})[0];
  const std::vector<zorbin::AnswerRecord> answers = history_->answers(sheet.uuid);
  const QString original = QStringLiteral("first_of_%1").arg(role_);
  ASSERT_TRUE(classroom->addLearner(original));
  zorbin::UploadBatch half;
  half.learners.push_back(*history_->learner("たろう"));
  half.sheets.push_back(sheet);
  half.sheets[0].ending = zorbin::SheetEnding::Open;
  half.sheets[0].endedAt = 0;
  for (int n = 0; n < 2; ++n) half.answers.push_back({sheet.uuid, answers[static_cast<std::size_t>(n)]});
  classroomtest::figuresFromAnswers(half.sheets[0], {answers[0], answers[1]});
  zorbin::ClassroomServer first(classroom->configFor(original));
  ASSERT_TRUE(first.upload(half)) << first.error().toStdString();

  auto uploader = startUploader(role_);
  // Nothing goes, so nothing is ever sent: it has nothing waiting.
  ASSERT_TRUE(waitFor([&] { return uploader->status().waiting == 0; })) << uploader->status().problem.toStdString();
  EXPECT_EQ(uploader->status().quarantined, 0);
  EXPECT_EQ(serverAnswers(original).size(), 2u);
  EXPECT_TRUE(serverAnswers(role_).empty());
  QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("aside"));
  file.setDatabaseName(historyPath());
  ASSERT_TRUE(file.open());
  {
    QSqlQuery q(file);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT group_concat(kind || ' ' || code) FROM classroom_quarantine")) &&
                q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("elsewhere 42501"));
  }
  file.close();
  file = {};
  QSqlDatabase::removeDatabase(QStringLiteral("aside"));
}

// The teacher sets work for the class: the learner's uploader fetches it, keeps it for a run
// that cannot reach the server, and marks it done once a sheet of it was finished; the
// server files that sheet under the work.
TEST_F(Uploader, TheWorkTheTeacherSetIsFetchedKeptAndDone) {
  const QString className = QStringLiteral("宿題組%1").arg(role_);
  ASSERT_TRUE(classroom->addClass(className, {QStringLiteral("sensei")}, {role_}));
  zorbin::Assignment set;
  set.kind = zorbin::SheetKind::Subtraction;
  set.settings.problems = 4;
  set.settings.digits = 1;
  set.settings.practice.borrow = zorbin::CarryChoice::Without;
  set.dueOn = QDate::currentDate().addDays(3);
  zorbin::ClassroomServer teacher(classroom->configFor(QStringLiteral("sensei")));
  const qint64 classId =
      classroom->scalar(QStringLiteral("SELECT id FROM zorbin.classes WHERE name = '%1'").arg(className)).toLongLong();
  ASSERT_TRUE(teacher.setAssignment(classId, set)) << teacher.error().toStdString();

  std::vector<zorbin::Assignment> fetched;
  {
    auto uploader = startUploader(role_);
    ASSERT_TRUE(waitFor([&] { return !uploader->status().assignments.empty(); }))
        << uploader->status().problem.toStdString();
    fetched = uploader->status().assignments;
  }
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].kind, zorbin::SheetKind::Subtraction);
  EXPECT_EQ(fetched[0].settings.problems, 4);
  EXPECT_EQ(fetched[0].settings.practice.borrow, zorbin::CarryChoice::Without);
  EXPECT_EQ(fetched[0].dueOn, set.dueOn);
  EXPECT_EQ(fetched[0].className, className);
  EXPECT_FALSE(fetched[0].done);

  // Worked while the server is out of reach.
  zorbin::ClassroomConfig nowhere = classroom->configFor(role_);
  nowhere.connection.append({QStringLiteral("port"), QStringLiteral("1")});
  addSheets(1, 4);
  {
    const zorbin::LearnerRecord learner = *history_->learner("たろう");
    zorbin::SheetWithAnswers homework;
    homework.sheet.uuid = newUuid();
    homework.sheet.learnerUuid = learner.uuid;
    homework.sheet.kind = zorbin::SheetKind::Subtraction;
    homework.sheet.settings = fetched[0].settings;
    homework.sheet.options = "assignment=" + fetched[0].id.toStdString() + "\n";
    homework.sheet.startedAt = QDateTime::currentMSecsSinceEpoch() - 60'000;
    homework.sheet.endedAt = homework.sheet.startedAt + 30'000;
    homework.sheet.ending = zorbin::SheetEnding::Finished;
    for (int n = 1; n <= 4; ++n) {
      zorbin::AnswerRecord a;
      a.uuid = newUuid();
      a.number = n;
      a.operands = {n, 9};
      a.answer = 9 - n;
      a.typed = std::to_string(9 - n);
      a.correct = true;
      a.answeredAt = homework.sheet.startedAt + n * 1000;
      homework.answers.push_back(a);
    }
    classroomtest::figuresFromAnswers(homework.sheet, homework.answers);
    ASSERT_TRUE(history_->addSheets(std::vector<zorbin::SheetWithAnswers>{homework}));
  }
  {
    ClassroomUploader offline(nowhere, historyPath(), quick);
    offline.start();
    ASSERT_TRUE(waitFor([&] { return !offline.status().assignments.empty(); }));
    EXPECT_EQ(offline.status().assignments[0].id, fetched[0].id);
    EXPECT_TRUE(offline.status().assignments[0].done);
  }
  auto uploader = startUploader(role_);
  ASSERT_TRUE(waitFor([&] { return drained(*uploader); })) << uploader->status().problem.toStdString();
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets WHERE assignment_id = '%1' AND "
                                             "account = '%2'")
                                  .arg(fetched[0].id, role_)),
            QStringLiteral("1"));
}

TEST_F(Uploader, AServerThatIsNotThereLeavesTheHistoryWaiting) {
  addSheets(2, 2);
  zorbin::ClassroomConfig nowhere = classroom->configFor(role_);
  nowhere.connection.append({QStringLiteral("port"), QStringLiteral("1")});
  ClassroomUploader uploader(nowhere, historyPath(), quick);
  uploader.start();
  ASSERT_TRUE(waitFor([&] { return !uploader.status().problem.isEmpty(); }));
  EXPECT_TRUE(uploader.status().problem.startsWith(QStringLiteral("接続できません")))
      << uploader.status().problem.toStdString();
  EXPECT_EQ(uploader.status().waiting, 2);
  EXPECT_EQ(uploader.status().lastSent, 0);
  // The history stays open for the drills meanwhile.
  addSheets(1, 1);
  EXPECT_EQ(localAnswers().size(), 5u);
}

}  // namespace
