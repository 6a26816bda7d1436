// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ProgramWithHistory.h"
#include "TodaysPracticeRun.h"
#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "core/TodaysPractice.h"
#include "drills/DrillWindow.h"
#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"
#include "shell/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/HistoryFixture.h"

namespace zorbin {
namespace {

// さくら worked the whole 9x9 table on four days: every fact right and quick, but 6×7 missed
// every time and 7×8 missed on the first three days and right on the last.
void fillHistory(const QString& path) {
  SqliteHistoryStore store(path);
  ASSERT_TRUE(store.open()) << store.status().detail;
  const LearnerRecord sakura = *store.learner("さくら");
  std::vector<SheetWithAnswers> sheets;
  for (testsupport::FixtureSheet& f :
       testsupport::tableDaysWithTwoMisses(sakura.uuid, QDateTime::currentMSecsSinceEpoch())) {
    sheets.push_back({std::move(f.sheet), std::move(f.answers)});
  }
  ASSERT_TRUE(store.addSheets(sheets)) << store.status().detail;
}

class TodaysPracticeTest : public ProgramWithHistory {
 protected:
  void SetUp() override {
    state.settings.holdForThisRun(keys::OptGrade, "2");
    fillHistory(path);
    ProgramWithHistory::SetUp();
  }

  DrillWindow& drill() const { return *windows.drillWindow(); }
  // The fact problem i of the open sheet asks (a 掛け算 sheet keeps the lower number first).
  BasicFact factAt(int i) const {
    const auto& operand = drill().sheet().operand[static_cast<std::size_t>(i)];
    return {FactOperation::Multiplication, operand[1], operand[0]};
  }
  void answer(bool right) {
    const int i = drill().sheet().answeredCount;
    const std::int32_t product = drill().sheet().answer[static_cast<std::size_t>(i)];
    QTest::qWait(5);  // a measured time, as a learner's always is
    ProgramWithHistory::answer(QString::number(right ? product : product + 1));
  }
};

TEST_F(TodaysPracticeTest, TheMissedFactsComeFirstAMissComesBackAndTheSheetIsKeptAsTodaysPractice) {
  state.settings.holdForThisRun(keys::OptPracticeSize, "12");
  windows.mainWindow()->findChild<QAction*>(QStringLiteral("mnuFileToday"))->trigger();
  ASSERT_NE(windows.drillWindow(), nullptr);
  EXPECT_EQ(drill().kind(), DrillKind::Multiplication);
  ASSERT_EQ(drill().sheet().settings.problems, 12) << "the length is the setting's";
  const std::vector<BasicFact> first{factAt(0), factAt(1), factAt(2)};
  const BasicFact k6x7{FactOperation::Multiplication, 6, 7}, k7x8{FactOperation::Multiplication, 7, 8};
  EXPECT_EQ(first[0], k6x7) << "the least known first";
  EXPECT_EQ(first[2], k7x8);

  // 6×7 missed again: it comes back after four others, in the window and in what it marks.
  answer(false);
  EXPECT_EQ(factAt(5), k6x7);
  EXPECT_EQ(drill().sheet().answer[5], 42);
  QSignalSpy finished(&windows.todaysPractice(), &TodaysPracticeRun::finished);
  while (!drill().sheet().finished()) answer(true);
  ASSERT_EQ(finished.size(), 1);
  // 7×8 was right and quick two days ago and again today, since its last miss.
  EXPECT_EQ(finished[0][0].toString(), QStringLiteral("きょう できるようになった 九九: 7×8"));
  EXPECT_EQ(drill().findChild<ClockStatusBar*>(QStringLiteral("StatusBar1"))->panel(1)->text(),
            QStringLiteral(" きょう できるようになった 九九: 7×8"))
      << "the end of the sheet says so";
  drill().close();
  QCoreApplication::processEvents();

  ASSERT_TRUE(windows.history().flush(10000));
  SqliteHistoryStore reader(path);
  ASSERT_TRUE(reader.open());
  const std::vector<SheetRecord> sheets = reader.sheets({});
  ASSERT_EQ(sheets.size(), 5u);
  const SheetRecord& today = sheets.front();
  EXPECT_EQ(today.kind, SheetKind::Multiplication);
  EXPECT_TRUE(isTodaysPractice(today)) << today.options;
  EXPECT_EQ(today.answered, 12);
  EXPECT_EQ(today.correct, 11);
  const std::vector<AnswerRecord> answers = reader.answers(today.uuid);
  ASSERT_EQ(answers.size(), 12u);
  EXPECT_EQ(answers[5].operands, (std::vector<std::int32_t>{7, 6}));
  EXPECT_TRUE(answers[5].correct);
}

TEST_F(TodaysPracticeTest, InTheEasyScreenTheSummarySaysWhatBecameSureAndTheNextSheetIsPlannedAnew) {
  state.settings.holdForThisRun(keys::OptStyle, "1");
  state.settings.holdForThisRun(keys::OptPracticeSize, "6");
  windows.openTodaysPractice();
  while (!drill().sheet().finished()) answer(true);
  const auto* extra = drill().findChild<QLabel*>(QStringLiteral("Summary.Extra"));
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->text(), QStringLiteral("きょう できるようになった 九九: 7×8"));
  EXPECT_TRUE(extra->isVisibleTo(&drill()));

  // つぎのシート: another sheet of きょうの練習, planned from the answers just given.
  DrillWindow* first = &drill();
  platform.messageAnswers.push_back(MessageAnswer::No);  // not kept in 成績一覧
  drill().findChild<QPushButton*>(QStringLiteral("Summary.NextSheet"))->click();
  QCoreApplication::processEvents();
  ASSERT_NE(windows.drillWindow(), nullptr);
  EXPECT_NE(windows.drillWindow(), first);
  EXPECT_EQ(drill().kind(), DrillKind::Multiplication);
  EXPECT_EQ(drill().sheet().settings.problems, 6);
  ASSERT_TRUE(windows.history().flush(10000));
  SqliteHistoryStore reader(path);
  ASSERT_TRUE(reader.open());
  const std::vector<SheetRecord> sheets = reader.sheets({});
  ASSERT_EQ(sheets.size(), 6u);
  EXPECT_TRUE(isTodaysPractice(sheets[0]));
  EXPECT_TRUE(isTodaysPractice(sheets[1]));
}

TEST_F(TodaysPracticeTest, WhileADrillIsOpenItComesToTheFrontInstead) {
  windows.openDrill(DrillKind::Addition);
  DrillWindow* open = windows.drillWindow();
  windows.mainWindow()->findChild<QAction*>(QStringLiteral("mnuFileToday"))->trigger();
  EXPECT_EQ(windows.drillWindow(), open);
  EXPECT_EQ(open->kind(), DrillKind::Addition);
}

}  // namespace
}  // namespace zorbin
