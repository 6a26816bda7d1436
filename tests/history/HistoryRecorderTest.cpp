// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <map>

#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"

using namespace zorbin;

namespace {

AnsweredProblem problem(int number, bool correct, int seconds, int millis) {
  return {number, {3, 4}, 7, correct ? "7" : "8", correct, seconds, millis};
}

ResultsLog logOf(std::initializer_list<const char*> records) {
  ResultsLog log;
  int n = 0;
  for (const char* record : records) log.row(++n) = decodeRecord(record);
  return log;
}

class HistoryRecorderTest : public testing::Test {
 protected:
  QString path() const { return dir_.filePath(QStringLiteral("history.sqlite")); }
  std::vector<SheetRecord> sheets() {
    SqliteHistoryStore reader(path());
    EXPECT_TRUE(reader.open()) << reader.status().detail;
    return reader.sheets({});
  }

  QTemporaryDir dir_;
  std::int64_t now_ = 1'800'000'000'000;
  std::function<std::int64_t()> clock_ = [this] { return now_; };
};

TEST_F(HistoryRecorderTest, TheFiguresOfEachAnswerGoWithIt) {
  HistoryRecorder recorder(path(), {}, clock_);
  SheetSettings settings;
  settings.practice.taxRate = 8;
  const std::string sheet = recorder.beginSheet(SheetKind::Tax, settings, "けん");
  now_ += 5000;
  recorder.recordAnswer(sheet, problem(1, true, 4, 4200));
  recorder.recordAnswer(sheet, problem(2, false, 9, 9100));
  recorder.recordAnswer(sheet, problem(3, true, 7, 6900));
  ASSERT_TRUE(recorder.flush(10000));
  EXPECT_EQ(recorder.openSheets(), std::vector<std::string>{sheet});

  const std::vector<SheetRecord> found = sheets();
  ASSERT_EQ(found.size(), 1u);
  const SheetRecord& s = found[0];
  EXPECT_EQ(s.uuid, sheet);
  EXPECT_EQ(s.ending, SheetEnding::Open) << "a sheet not ended shows as cut short";
  EXPECT_EQ(s.startedAt, 1'800'000'000'000);
  EXPECT_EQ(s.answered, 3);
  EXPECT_EQ(s.correct, 2);
  EXPECT_EQ(s.correctSeconds, 11);
  EXPECT_EQ(s.correctMillis, 11100);
  EXPECT_EQ(s.averageSeconds, 5);
  EXPECT_EQ(s.rate, 66);
  EXPECT_EQ(s.answerMillis, 20200) << "the time of every answer, right or wrong";
  EXPECT_NE(s.options.find("OptTaxRate=8\n"), std::string::npos) << s.options;

  recorder.endSheet(sheet, SheetEnding::Finished, true);
  recorder.recordAnswer(sheet, problem(4, true, 1, 1000));
  ASSERT_TRUE(recorder.flush(10000));
  EXPECT_TRUE(recorder.openSheets().empty());
  const SheetRecord ended = sheets()[0];
  EXPECT_EQ(ended.ending, SheetEnding::Finished);
  EXPECT_TRUE(ended.saved);
  EXPECT_EQ(ended.answered, 3) << "nothing is recorded after the end";
}

// A learner renamed or merged in 学習の記録 while the program runs: the next sheet of the
// name goes to the learner who has that name now, never to the one it had before.
// The wall clock set back three hours while a sheet is worked, and a duration measured
// across a clock that went back: no answer or end is dated before the sheet began, and no
// duration is less than none.
TEST_F(HistoryRecorderTest, AClockSetBackDatesNothingBeforeTheSheetBeganAndNoDurationBelowZero) {
  HistoryRecorder recorder(path(), {}, clock_);
  const std::string sheet = recorder.beginSheet(SheetKind::Subtraction, {}, "けん");
  const std::int64_t began = now_;
  now_ += 2000;
  recorder.recordAnswer(sheet, problem(1, true, 2, 2000));
  now_ -= 3 * 3600 * 1000;
  recorder.recordAnswer(sheet, problem(2, true, 1, -10'798'468));
  recorder.recordAnswer(sheet, problem(3, false, 1, 900));
  recorder.endSheet(sheet, SheetEnding::ClosedPartWay, false);
  ASSERT_TRUE(recorder.flush(10000));

  SqliteHistoryStore reader(path());
  ASSERT_TRUE(reader.open());
  const std::vector<AnswerRecord> answers = reader.answers(sheet);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].answeredAt, began + 2000);
  EXPECT_EQ(answers[1].answeredAt, began);
  EXPECT_EQ(answers[2].answeredAt, began);
  EXPECT_EQ(answers[1].millis, 0);
  const std::optional<SheetRecord> s = reader.sheet(sheet);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->startedAt, began);
  EXPECT_EQ(s->endedAt, began);
  EXPECT_EQ(s->correctMillis, 2000);
}

TEST_F(HistoryRecorderTest, ANewSheetFindsItsLearnerByTheNameTheyHaveNow) {
  HistoryRecorder recorder(path(), {}, clock_);
  const std::string first = recorder.beginSheet(SheetKind::Addition, {}, "たろ");
  recorder.endSheet(first, SheetEnding::Finished, false);
  ASSERT_TRUE(recorder.flush(10000));
  {
    SqliteHistoryStore window(path());
    ASSERT_TRUE(window.open());
    const auto typo = window.learner("たろ");
    const auto right = window.learner("たろう");
    ASSERT_TRUE(typo && right);
    ASSERT_TRUE(window.mergeLearner(typo->uuid, right->uuid));
  }
  const std::string second = recorder.beginSheet(SheetKind::Addition, {}, "たろ");
  recorder.endSheet(second, SheetEnding::Finished, false);
  ASSERT_TRUE(recorder.flush(10000));
  SqliteHistoryStore reader(path());
  ASSERT_TRUE(reader.open());
  std::map<std::string, std::string> learnerOf;
  for (const SheetRecord& s : reader.sheets({})) learnerOf[s.uuid] = s.learnerUuid;
  ASSERT_EQ(learnerOf.size(), 2u) << "the second sheet was kept";
  EXPECT_EQ(learnerOf[first], reader.learner("たろう")->uuid);
  EXPECT_EQ(learnerOf[second], reader.learner("たろ")->uuid) << "たろ is a learner again, not たろう";
}

// When the program ends normally, history.sqlite alone holds everything: a parent who
// copies that one file (as the help says) has the whole history.
TEST_F(HistoryRecorderTest, WhenTheRecorderGoesTheFileAloneHoldsEveryAnswer) {
  std::string sheet;
  {
    HistoryRecorder recorder(path(), {}, clock_);
    sheet = recorder.beginSheet(SheetKind::Addition, {}, "けん");
    for (int n = 1; n <= 30; ++n) recorder.recordAnswer(sheet, problem(n, true, 1, 1000));
    recorder.endSheet(sheet, SheetEnding::Finished, false);
  }
  const QString copy = dir_.filePath(QStringLiteral("copy.sqlite"));
  ASSERT_TRUE(QFile::copy(path(), copy));
  SqliteHistoryStore copied(copy);
  ASSERT_TRUE(copied.open());
  EXPECT_EQ(copied.answers(sheet).size(), 30u);
  EXPECT_EQ(copied.sheet(sheet)->ending, SheetEnding::Finished);
}

TEST_F(HistoryRecorderTest, NothingIsOpenedBeforeTheFirstUseAndTheLogIsTakenInOnce) {
  const ResultsLog log = logOf({"2026/12/01,午前 09:01,10,2,2,4,90,－,", "2026/12/02,午後 01:30,20,3,1,6,75,＋,"});
  {
    HistoryRecorder recorder(
        path(), [&log] { return log; }, clock_);
    EXPECT_TRUE(recorder.flush(1000));
    EXPECT_FALSE(QFile::exists(path())) << "the file is made on the first use only";
    recorder.prepare("");
    ASSERT_TRUE(recorder.flush(10000));
  }
  {
    HistoryRecorder again(
        path(), [&log] { return log; }, clock_);
    again.beginSheet(SheetKind::Division, {}, "");
    ASSERT_TRUE(again.flush(10000));
  }
  const std::vector<SheetRecord> found = sheets();
  ASSERT_EQ(found.size(), 3u) << "two rows of the log, once, and the new sheet";
  EXPECT_EQ(found[0].kind, SheetKind::Division);
  EXPECT_TRUE(found[1].imported);
  EXPECT_EQ(found[1].kind, SheetKind::Addition) << "the newer row, saved at 13:30 on the 2nd";
  EXPECT_EQ(found[2].rate, 90);
  EXPECT_LT(found[2].startedAt, found[1].startedAt);
}

TEST_F(HistoryRecorderTest, ADamagedFileIsSetAsideAndTheRecordingGoesOn) {
  {
    QFile damaged(path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
  }
  HistoryRecorder recorder(path(), {}, clock_);
  QSignalSpy setAside(&recorder, &HistoryRecorder::damagedFileSetAside);
  QSignalSpy faulted(&recorder, &HistoryRecorder::faulted);
  const std::string sheet = recorder.beginSheet(SheetKind::Addition, {}, "");
  recorder.recordAnswer(sheet, problem(1, true, 1, 1000));
  ASSERT_TRUE(recorder.flush(10000));
  ASSERT_TRUE(setAside.wait(5000) || setAside.size() == 1);
  const QString aside = setAside.front().front().toString();
  EXPECT_TRUE(QFile::exists(aside));
  EXPECT_EQ(QFile(aside).size(), 8192);
  EXPECT_TRUE(faulted.isEmpty());
  ASSERT_EQ(sheets().size(), 1u);
  EXPECT_EQ(sheets()[0].answered, 1);
}

TEST_F(HistoryRecorderTest, AFaultIsToldOnceAndNeverStopsTheCalls) {
  QFile(dir_.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
  HistoryRecorder recorder(dir_.filePath(QStringLiteral("file/history.sqlite")), {}, clock_);
  QSignalSpy faulted(&recorder, &HistoryRecorder::faulted);
  for (int n = 0; n < 5; ++n) {
    const std::string sheet = recorder.beginSheet(SheetKind::Addition, {}, "");
    recorder.recordAnswer(sheet, problem(1, true, 1, 1000));
    recorder.endSheet(sheet, SheetEnding::ClosedPartWay, false);
  }
  ASSERT_TRUE(recorder.flush(10000));
  ASSERT_TRUE(faulted.wait(5000) || faulted.size() == 1);
  QCoreApplication::processEvents();
  ASSERT_EQ(faulted.size(), 1);
  EXPECT_EQ(faulted.front().front().toString(), faultReason({StoreFault::CannotOpen, ""}));
}

}  // namespace
