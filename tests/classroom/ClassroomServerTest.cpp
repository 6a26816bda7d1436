// SPDX-License-Identifier: GPL-3.0-or-later
// Uploading batches of the learning history to a real classroom database: exactly once,
// sheets only brought forward, all of a batch or none of it, text as it was typed.
#include <gtest/gtest.h>

#include <QUuid>

#include "classroom/ClassroomServer.h"
#include "support/ClassroomDatabase.h"

namespace {

using classroomtest::ClassroomDatabase;
using zorbin::ClassroomServer;
using zorbin::SheetEnding;
using zorbin::UploadBatch;

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

ClassroomDatabase* classroom = nullptr;

class ClassroomUpload : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    classroom = new ClassroomDatabase;
    ASSERT_TRUE(classroom->start()) << classroom->error().toStdString();
    ASSERT_TRUE(classroom->addLearner(QStringLiteral("learner_a")));
    ASSERT_TRUE(classroom->addLearner(QStringLiteral("learner_b")));
    ASSERT_TRUE(classroom->addTeacher(QStringLiteral("sensei")));
  }
  static void TearDownTestSuite() {
    delete classroom;
    classroom = nullptr;
  }

  // A learner with an open sheet of `answers` answers, 7 + number on each.
  static UploadBatch sheetWithAnswers(int answers, SheetEnding ending = SheetEnding::Open) {
    UploadBatch batch;
    batch.learners.push_back({newUuid(), "たろう"});
    zorbin::SheetRecord sheet;
    sheet.uuid = newUuid();
    sheet.learnerUuid = batch.learners[0].uuid;
    sheet.kind = zorbin::SheetKind::Addition;
    sheet.startedAt = 1'780'000'000'123;
    sheet.ending = ending;
    sheet.endedAt = ending == SheetEnding::Open ? 0 : sheet.startedAt + 60'000;
    for (int number = 1; number <= answers; ++number) {
      zorbin::AnswerRecord answer;
      answer.uuid = newUuid();
      answer.number = number;
      answer.operands = {7, number};
      answer.answer = 7 + number;
      answer.typed = std::to_string(7 + number);
      answer.correct = true;
      answer.answeredAt = sheet.startedAt + number * 1000;
      batch.answers.push_back({sheet.uuid, answer});
    }
    std::vector<zorbin::AnswerRecord> given;
    for (const auto& [sheetUuid, answer] : batch.answers) given.push_back(answer);
    classroomtest::figuresFromAnswers(sheet, given);
    batch.sheets.push_back(sheet);
    return batch;
  }

  static QString countOf(const std::string& sheetUuid) {
    return classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.answers WHERE sheet_id = '%1'")
                                 .arg(QString::fromStdString(sheetUuid)));
  }
  static QString sheetState(const std::string& sheetUuid) {
    return classroom->scalar(QStringLiteral("SELECT answered || ' ' || ending FROM zorbin.sheets WHERE id = '%1'")
                                 .arg(QString::fromStdString(sheetUuid)));
  }
};

TEST_F(ClassroomUpload, ABatchSentTwiceArrivesOnce) {
  ClassroomServer server(classroom->configFor(QStringLiteral("learner_a")));
  const UploadBatch batch = sheetWithAnswers(3);
  ASSERT_TRUE(server.upload(batch)) << server.error().toStdString();
  ASSERT_TRUE(server.upload(batch)) << server.error().toStdString();
  EXPECT_EQ(countOf(batch.sheets[0].uuid), QStringLiteral("3"));
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.learners WHERE id = '%1'")
                                  .arg(QString::fromStdString(batch.learners[0].uuid))),
            QStringLiteral("1"));
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT account || ' ' || class_name FROM zorbin.sheets WHERE id = '%1'")
                                  .arg(QString::fromStdString(batch.sheets[0].uuid))),
            QStringLiteral("learner_a 1組"));
}

TEST_F(ClassroomUpload, RowsArriveAsTheyWereRecorded) {
  ClassroomServer server(classroom->configFor(QStringLiteral("learner_a")));
  UploadBatch batch = sheetWithAnswers(1, SheetEnding::TimeLimit);
  batch.answers[0].answer.correct = false;
  batch.answers[0].answer.typed = std::string("1'2\"3\\4 ５ 😀\0x", 18);
  batch.answers[0].answer.operands = {9, 8, 7, 6, 5, 4, 3, 2, 1, 999};
  batch.answers[0].answer.millis = 2345;
  batch.sheets[0].options = "rows=1,2\norder=random";
  classroomtest::figuresFromAnswers(batch.sheets[0], {batch.answers[0].answer});
  ASSERT_TRUE(server.upload(batch)) << server.error().toStdString();
  const QString id = QString::fromStdString(batch.answers[0].answer.uuid);
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT typed FROM zorbin.answers WHERE id = '%1'").arg(id)),
            QStringLiteral("1'2\"3\\4 ５ 😀x"));
  EXPECT_EQ(classroom->scalar(
                QStringLiteral("SELECT operands::text || ' ' || millis || ' ' || "
                               "(extract(epoch FROM answered_at) * 1000)::bigint FROM zorbin.answers WHERE id = '%1'")
                    .arg(id)),
            QStringLiteral("{9,8,7,6,5,4,3,2,1,999} 2345 1780000001123"));
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT ending || ' ' || (extract(epoch FROM ended_at) * 1000)::bigint "
                                             "|| ' ' || options FROM zorbin.sheets WHERE id = '%1'")
                                  .arg(QString::fromStdString(batch.sheets[0].uuid))),
            QStringLiteral("time-limit 1780000060123 rows=1,2\norder=random"));
}

TEST_F(ClassroomUpload, TextsBeyondTheServersLimitsArriveShortened) {
  ClassroomServer server(classroom->configFor(QStringLiteral("learner_a"), QString(70, QChar(u'組'))));
  UploadBatch batch = sheetWithAnswers(3);
  batch.learners[0].name = std::string(30, 'x') + "😀" + std::string(40, 'y');
  batch.answers[0].answer.typed = std::string(40, '9');
  batch.answers[0].answer.correct = false;
  // Right as the drills read it, but only in full: its digits come after 36 zeros.
  batch.answers[1].answer.typed = std::string(36, '0') + std::to_string(batch.answers[1].answer.answer);
  batch.answers[2].answer.typed = std::string("  ") + std::to_string(batch.answers[2].answer.answer);
  std::vector<zorbin::AnswerRecord> given;
  for (const auto& [sheetUuid, answer] : batch.answers) given.push_back(answer);
  classroomtest::figuresFromAnswers(batch.sheets[0], given);
  ASSERT_TRUE(server.upload(batch)) << server.error().toStdString();

  const QString sheet = QString::fromStdString(batch.sheets[0].uuid);
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT string_agg(typed, '|' ORDER BY number) FROM zorbin.answers "
                                             "WHERE sheet_id = '%1'")
                                  .arg(sheet)),
            QString(31, QLatin1Char('9')) + QStringLiteral("…|9|  10"));
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT name FROM zorbin.learners WHERE id = '%1'")
                                  .arg(QString::fromStdString(batch.learners[0].uuid))),
            QString(30, QLatin1Char('x')) + QStringLiteral("😀") + QString(33, QLatin1Char('y')));
  EXPECT_EQ(
      classroom->scalar(QStringLiteral("SELECT char_length(class_name) FROM zorbin.sheets WHERE id = '%1'").arg(sheet)),
      QStringLiteral("64"));
}

TEST_F(ClassroomUpload, ASheetIsBroughtForwardButNeverBack) {
  ClassroomServer server(classroom->configFor(QStringLiteral("learner_a")));
  UploadBatch early = sheetWithAnswers(3);
  UploadBatch late = early;
  early.answers.resize(1);
  classroomtest::figuresFromAnswers(early.sheets[0], {early.answers[0].answer});
  late.sheets[0].ending = SheetEnding::Finished;
  late.sheets[0].endedAt = late.sheets[0].startedAt + 5000;
  late.sheets[0].saved = true;

  ASSERT_TRUE(server.upload(early)) << server.error().toStdString();
  EXPECT_EQ(sheetState(early.sheets[0].uuid), QStringLiteral("1 open"));
  ASSERT_TRUE(server.upload(late)) << server.error().toStdString();
  EXPECT_EQ(sheetState(early.sheets[0].uuid), QStringLiteral("3 finished"));
  ASSERT_TRUE(server.upload(early)) << server.error().toStdString();
  EXPECT_EQ(sheetState(early.sheets[0].uuid), QStringLiteral("3 finished"));
  EXPECT_EQ(countOf(early.sheets[0].uuid), QStringLiteral("3"));
}

// Two learners of one machine merged, and the one kept renamed: the server follows.
TEST_F(ClassroomUpload, ARenamedLearnerAndAMovedSheetArriveAsTheyAreNow) {
  ClassroomServer server(classroom->configFor(QStringLiteral("learner_a")));
  UploadBatch first = sheetWithAnswers(2);
  const UploadBatch second = sheetWithAnswers(1);
  ASSERT_TRUE(server.upload(first)) << server.error().toStdString();
  ASSERT_TRUE(server.upload(second)) << server.error().toStdString();
  UploadBatch merged;
  merged.learners = {{second.learners[0].uuid, "たろう（まとめ）"}};
  merged.sheets = first.sheets;
  merged.sheets[0].learnerUuid = second.learners[0].uuid;
  ASSERT_TRUE(server.upload(merged)) << server.error().toStdString();
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT l.name || ' ' || count(*) FROM zorbin.sheets s JOIN "
                                             "zorbin.learners l ON l.id = s.learner_id WHERE l.id = '%1' GROUP BY "
                                             "l.name")
                                  .arg(QString::fromStdString(second.learners[0].uuid))),
            QStringLiteral("たろう（まとめ） 2"));
  EXPECT_EQ(countOf(first.sheets[0].uuid), QStringLiteral("2"));
}

TEST_F(ClassroomUpload, AFailedBatchLeavesNothingBehind) {
  ClassroomServer learnerB(classroom->configFor(QStringLiteral("learner_b")));
  const UploadBatch others = sheetWithAnswers(1);
  ASSERT_TRUE(learnerB.upload(others)) << learnerB.error().toStdString();

  // A batch whose last answer names learner B's sheet: refused as a whole.
  ClassroomServer learnerA(classroom->configFor(QStringLiteral("learner_a")));
  UploadBatch batch = sheetWithAnswers(2);
  batch.answers[1].sheetUuid = others.sheets[0].uuid;
  EXPECT_FALSE(learnerA.upload(batch));
  EXPECT_TRUE(learnerA.rejected()) << learnerA.error().toStdString();
  EXPECT_EQ(sheetState(batch.sheets[0].uuid), QString());
  EXPECT_EQ(countOf(batch.sheets[0].uuid), QStringLiteral("0"));
  EXPECT_EQ(countOf(others.sheets[0].uuid), QStringLiteral("1"));

  // The same session goes on with the next batch.
  batch.answers[1].sheetUuid = batch.sheets[0].uuid;
  EXPECT_TRUE(learnerA.upload(batch)) << learnerA.error().toStdString();
  EXPECT_EQ(countOf(batch.sheets[0].uuid), QStringLiteral("2"));
}

TEST_F(ClassroomUpload, TheSessionKnowsItsRole) {
  ClassroomServer learner(classroom->configFor(QStringLiteral("learner_a")));
  ASSERT_TRUE(learner.open()) << learner.error().toStdString();
  EXPECT_EQ(learner.account(), QStringLiteral("learner_a"));
  EXPECT_TRUE(learner.isLearner());
  EXPECT_FALSE(learner.isTeacher());

  ClassroomServer teacher(classroom->configFor(QStringLiteral("sensei")));
  ASSERT_TRUE(teacher.open()) << teacher.error().toStdString();
  EXPECT_FALSE(teacher.isLearner());
  EXPECT_TRUE(teacher.isTeacher());
  EXPECT_FALSE(teacher.upload(sheetWithAnswers(1)));
  EXPECT_TRUE(teacher.rejected()) << teacher.error().toStdString();
}

TEST_F(ClassroomUpload, AConfigurationWithAProblemContactsNoServer) {
  zorbin::ClassroomConfig config = classroom->configFor(QStringLiteral("learner_a"));
  config.problem = QStringLiteral("2 行目: 知らないキー「x」です");
  ClassroomServer server(config);
  EXPECT_FALSE(server.open());
  EXPECT_EQ(server.error(), config.problem);
}

TEST_F(ClassroomUpload, AWrongPasswordOrAnUnknownSchemaIsReported) {
  zorbin::ClassroomConfig config = classroom->configFor(QStringLiteral("learner_a"));
  config.connection.append({QStringLiteral("passfile"), QStringLiteral("/nonexistent/pgpass")});
  ClassroomServer withoutPassword(config);
  EXPECT_FALSE(withoutPassword.open());
  EXPECT_TRUE(withoutPassword.error().startsWith(QStringLiteral("接続できません")))
      << withoutPassword.error().toStdString();

  classroom->scalar(QStringLiteral("UPDATE zorbin.schema_version SET version = 3 RETURNING version"));
  ClassroomServer newer(classroom->configFor(QStringLiteral("learner_a")));
  EXPECT_FALSE(newer.open());
  EXPECT_TRUE(newer.error().startsWith(QStringLiteral("学級の記録の表の版が違います"))) << newer.error().toStdString();
  classroom->scalar(QStringLiteral("UPDATE zorbin.schema_version SET version = 2 RETURNING version"));
}

TEST_F(ClassroomUpload, AServerThatWentAwayIsFoundAgainWhenItComesBack) {
  ClassroomServer server(classroom->configFor(QStringLiteral("learner_a")));
  const UploadBatch first = sheetWithAnswers(1);
  ASSERT_TRUE(server.upload(first)) << server.error().toStdString();

  ASSERT_TRUE(classroom->server().stop(pgtest::PostgresServer::StopMode::Immediate));
  const UploadBatch second = sheetWithAnswers(2);
  EXPECT_FALSE(server.upload(second));
  EXPECT_FALSE(server.isOpen());
  EXPECT_FALSE(server.rejected()) << server.error().toStdString();
  ASSERT_TRUE(classroom->server().start()) << classroom->server().error().toStdString();

  ASSERT_TRUE(server.upload(second)) << server.error().toStdString();
  EXPECT_EQ(countOf(second.sheets[0].uuid), QStringLiteral("2"));
}

}  // namespace
