// SPDX-License-Identifier: GPL-3.0-or-later
// The outbox in a real history file: what is waiting to be sent after the history's own
// writes, and what a sent batch takes out.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "classroom/ClassroomOutbox.h"
#include "history/SqliteHistoryStore.h"

namespace {

using zorbin::AnswerRecord;
using zorbin::ClassroomOutbox;
using zorbin::OutboxBatch;
using zorbin::SheetRecord;
using zorbin::SqliteHistoryStore;

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

AnswerRecord answerOf(int number) {
  AnswerRecord a;
  a.number = number;
  a.operands = {number, 3};
  a.answer = number + 3;
  a.typed = std::to_string(number + 3);
  a.correct = true;
  a.answeredAt = 1'780'000'000'000 + number;
  return a;
}

class Outbox : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    history_ = std::make_unique<SqliteHistoryStore>(path());
    ASSERT_TRUE(history_->open()) << history_->status().detail;
    learner_ = *history_->learner("はな");
  }

  QString path() const { return dir_.filePath(QStringLiteral("history.sqlite")); }

  // A sheet begun, with answers 1..answers given on it.
  SheetRecord workSheet(int answers) {
    SheetRecord sheet;
    sheet.uuid = newUuid();
    sheet.learnerUuid = learner_.uuid;
    sheet.startedAt = 1'780'000'000'000;
    EXPECT_TRUE(history_->beginSheet(sheet));
    for (int n = 1; n <= answers; ++n) answer(sheet, n);
    return sheet;
  }
  void answer(const SheetRecord& sheet, int number) {
    EXPECT_TRUE(history_->addAnswer(sheet.uuid, answerOf(number), {number, number, 0, 0, 0, 100}));
  }

  std::unique_ptr<ClassroomOutbox> openedOutbox() {
    auto outbox = std::make_unique<ClassroomOutbox>(path());
    EXPECT_TRUE(outbox->open()) << outbox->error().toStdString();
    return outbox;
  }

  static std::vector<std::string> answersOf(const OutboxBatch& batch) {
    std::vector<std::string> result;
    for (const auto& [sheet, answer] : batch.upload.answers) {
      result.push_back(sheet.substr(0, 4) + ":" + std::to_string(answer.number));
    }
    return result;
  }

  QTemporaryDir dir_;
  std::unique_ptr<SqliteHistoryStore> history_;
  zorbin::LearnerRecord learner_;
};

TEST_F(Outbox, WhatTheHistoryHeldBeforeIsWaitingFromTheStart) {
  const SheetRecord first = workSheet(2);
  const SheetRecord second = workSheet(1);
  auto outbox = openedOutbox();
  EXPECT_EQ(outbox->waitingSheets(), 2);
  const auto batch = outbox->nextBatch(100);
  ASSERT_TRUE(batch);
  ASSERT_EQ(batch->upload.sheets.size(), 2u);
  EXPECT_EQ(batch->upload.sheets[0].uuid, first.uuid);
  EXPECT_EQ(batch->upload.sheets[0].answered, 2);
  ASSERT_EQ(batch->upload.learners.size(), 1u);
  EXPECT_EQ(batch->upload.learners[0].name, "はな");
  EXPECT_EQ(batch->upload.answers.size(), 3u);
  EXPECT_EQ(batch->upload.answers[1].answer.typed, "5");

  ASSERT_TRUE(outbox->markSent(*batch, 1234));
  EXPECT_EQ(outbox->waitingSheets(), 0);
  EXPECT_TRUE(outbox->nextBatch(100)->empty());
  EXPECT_EQ(outbox->lastSent(), 1234);
}

TEST_F(Outbox, AnAnswerGivenAfterASendingWaitsWithItsSheetOnly) {
  const SheetRecord sheet = workSheet(2);
  auto outbox = openedOutbox();
  ASSERT_TRUE(outbox->markSent(*outbox->nextBatch(100), 1));
  answer(sheet, 3);
  EXPECT_EQ(outbox->waitingSheets(), 1);
  const auto batch = outbox->nextBatch(100);
  ASSERT_TRUE(batch);
  EXPECT_EQ(answersOf(*batch), std::vector<std::string>{sheet.uuid.substr(0, 4) + ":3"});
  ASSERT_EQ(batch->upload.sheets.size(), 1u);
  EXPECT_EQ(batch->upload.sheets[0].answered, 3);
}

TEST_F(Outbox, ASheetWrittenWhileItsBatchIsOnTheWayStaysWaiting) {
  const SheetRecord sheet = workSheet(1);
  auto outbox = openedOutbox();
  const auto batch = outbox->nextBatch(100);
  ASSERT_TRUE(batch);
  answer(sheet, 2);
  ASSERT_TRUE(
      history_->endSheet(sheet.uuid, zorbin::SheetEnding::Finished, 1'780'000'100'000, true, {2, 2, 0, 0, 0, 100}));
  ASSERT_TRUE(outbox->markSent(*batch, 1));
  EXPECT_EQ(outbox->waitingSheets(), 1);
  const auto next = outbox->nextBatch(100);
  ASSERT_TRUE(next);
  EXPECT_EQ(answersOf(*next), std::vector<std::string>{sheet.uuid.substr(0, 4) + ":2"});
  EXPECT_EQ(next->upload.sheets.at(0).ending, zorbin::SheetEnding::Finished);
}

TEST_F(Outbox, ASheetIsReadyWhenItEndsOrHasWaitedLongEnough) {
  const SheetRecord sheet = workSheet(2);
  auto outbox = openedOutbox();
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  EXPECT_EQ(outbox->readyToSend(now, 60'000), false);
  EXPECT_EQ(outbox->readyToSend(now + 61'000, 60'000), true);
  ASSERT_TRUE(history_->endSheet(sheet.uuid, zorbin::SheetEnding::ClosedPartWay, now, false, {2, 2, 0, 0, 0, 100}));
  EXPECT_EQ(outbox->readyToSend(now, 60'000), true);
  ASSERT_TRUE(outbox->markSent(*outbox->nextBatch(100), now));
  EXPECT_EQ(outbox->readyToSend(now + 61'000, 60'000), false);
}

// The server checks a sheet against its answers when a batch commits: a sheet is never split.
TEST_F(Outbox, ASheetGoesWholeWithItsAnswersBeyondTheBatchSize) {
  const std::string first = workSheet(5).uuid.substr(0, 4);
  const std::string second = workSheet(3).uuid.substr(0, 4);
  auto outbox = openedOutbox();
  std::vector<std::vector<std::string>> batches;
  for (int round = 0; round < 10; ++round) {
    const auto batch = outbox->nextBatch(2);
    ASSERT_TRUE(batch);
    if (batch->empty()) break;
    ASSERT_EQ(batch->upload.sheets.size(), 1u);
    EXPECT_EQ(batch->upload.sheets[0].answered, static_cast<int>(batch->upload.answers.size()));
    batches.push_back(answersOf(*batch));
    ASSERT_TRUE(outbox->markSent(*batch, 1));
  }
  EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{
                         {first + ":1", first + ":2", first + ":3", first + ":4", first + ":5"},
                         {second + ":1", second + ":2", second + ":3"}}));
  EXPECT_EQ(outbox->waitingSheets(), 0);
}

// An answer whose writing failed here is counted by the sheet but was never kept: the server
// gets the figures of the answers it gets, with times beyond a day as a day.
TEST_F(Outbox, ASheetGoesWithTheFiguresOfTheAnswersKept) {
  SheetRecord sheet = workSheet(0);
  AnswerRecord slow = answerOf(1);
  slow.seconds = 7;
  slow.millis = 90'000'000'000;
  ASSERT_TRUE(history_->addAnswer(sheet.uuid, slow, {1, 1, 7, slow.millis, 7, 100}));
  AnswerRecord wrong = answerOf(2);
  wrong.correct = false;
  ASSERT_TRUE(history_->addAnswer(sheet.uuid, wrong, {2, 1, 7, slow.millis, 7, 50}));
  ASSERT_TRUE(history_->endSheet(sheet.uuid, zorbin::SheetEnding::Finished, 1'780'000'100'000, true,
                                 {3, 2, 9, slow.millis + 2000, 4, 66}));
  auto outbox = openedOutbox();
  const auto batch = outbox->nextBatch(100);
  ASSERT_TRUE(batch);
  ASSERT_EQ(batch->upload.sheets.size(), 1u);
  const SheetRecord& sent = batch->upload.sheets[0];
  EXPECT_EQ(sent.answered, 2);
  EXPECT_EQ(sent.correct, 1);
  EXPECT_EQ(sent.correctSeconds, 7);
  EXPECT_EQ(sent.correctMillis, zorbin::kLongestAnswerMillis);
  EXPECT_EQ(sent.averageSeconds, 7);
  EXPECT_EQ(sent.rate, 50);
}

// Renaming a learner sends their latest sheet again with the new name; merging two sends the
// sheets that changed hands, with the learner they now have.
TEST_F(Outbox, ARenameOrAMergeWaitsToBeSent) {
  workSheet(1);
  const SheetRecord latest = workSheet(1);
  auto outbox = openedOutbox();
  ASSERT_TRUE(outbox->markSent(*outbox->nextBatch(100), 1));
  ASSERT_TRUE(history_->renameLearner(learner_.uuid, "たろう2"));
  auto batch = outbox->nextBatch(100);
  ASSERT_TRUE(batch);
  ASSERT_EQ(batch->upload.sheets.size(), 1u);
  EXPECT_EQ(batch->upload.sheets[0].uuid, latest.uuid);
  ASSERT_EQ(batch->upload.learners.size(), 1u);
  EXPECT_EQ(batch->upload.learners[0].name, "たろう2");
  ASSERT_TRUE(outbox->markSent(*batch, 2));

  const auto other = history_->learner("じろう");
  ASSERT_TRUE(other);
  ASSERT_TRUE(history_->mergeLearner(learner_.uuid, other->uuid));
  batch = outbox->nextBatch(100);
  ASSERT_TRUE(batch);
  EXPECT_EQ(batch->upload.sheets.size(), 2u);
  ASSERT_EQ(batch->upload.learners.size(), 1u);
  EXPECT_EQ(batch->upload.learners[0].uuid, other->uuid);
  for (const SheetRecord& sheet : batch->upload.sheets) EXPECT_EQ(sheet.learnerUuid, other->uuid);
  EXPECT_TRUE(batch->upload.answers.empty()) << "the server has their answers already";
}

TEST_F(Outbox, DeletedHistoryIsNoLongerWaiting) {
  workSheet(2);
  auto outbox = openedOutbox();
  EXPECT_EQ(outbox->waitingSheets(), 1);
  ASSERT_TRUE(history_->deleteLearner(learner_.uuid));
  EXPECT_EQ(outbox->waitingSheets(), 0);
  EXPECT_TRUE(outbox->nextBatch(100)->empty());
}

TEST_F(Outbox, LostTriggersPutEverythingInWaitingAgainAtTheNextOpening) {
  workSheet(2);
  {
    auto outbox = openedOutbox();
    ASSERT_TRUE(outbox->markSent(*outbox->nextBatch(100), 1));
  }
  {
    // As a rebuilt table would lose them.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dropper"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TRIGGER classroom_answer_added")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("dropper"));
  auto outbox = openedOutbox();
  EXPECT_EQ(outbox->waitingSheets(), 1);
  EXPECT_EQ(outbox->nextBatch(100)->upload.answers.size(), 2u);
}

TEST_F(Outbox, OpeningAgainChangesNothingWaiting) {
  workSheet(1);
  {
    auto outbox = openedOutbox();
    ASSERT_TRUE(outbox->markSent(*outbox->nextBatch(100), 7));
  }
  auto outbox = openedOutbox();
  EXPECT_EQ(outbox->waitingSheets(), 0);
  EXPECT_EQ(outbox->lastSent(), 7);
}

}  // namespace
