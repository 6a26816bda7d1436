// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ProgramWithHistory.h"
#include "common/AppState.h"
#include "drills/DrillWindow.h"
#include "drills/MultTableWindow.h"
#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"
#include "shell/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/StartSettings.h"

namespace zorbin {
namespace {

using Kind = FakePlatform::Kind;

class ProgramHistoryTest : public ProgramWithHistory {
 protected:
  QString right(int i) const { return QString::number(windows.drillWindow()->sheet().answer[i]); }
  QString wrong(int i) const { return QString::number(windows.drillWindow()->sheet().answer[i] + 1); }
  void closeDrill() {
    windows.drillWindow()->close();
    QCoreApplication::processEvents();
  }
  std::vector<SheetRecord> recorded() {
    EXPECT_TRUE(windows.history().flush(10000));
    SqliteHistoryStore reader(path);
    EXPECT_TRUE(reader.open()) << reader.status().detail;
    return reader.sheets({});
  }
  std::vector<AnswerRecord> answersOf(const SheetRecord& sheet) {
    SqliteHistoryStore reader(path);
    EXPECT_TRUE(reader.open());
    return reader.answers(sheet.uuid);
  }
  // The first sheet of the kind among the recorded ones.
  static const SheetRecord* find(const std::vector<SheetRecord>& sheets, SheetKind kind, bool imported = false) {
    for (const SheetRecord& s : sheets) {
      if (s.kind == kind && s.imported == imported) return &s;
    }
    return nullptr;
  }
};

TEST_F(ProgramHistoryTest, EverySheetIsRecordedWithItsAnswersAndHowItEnded) {
  store.write(Section::Position, keys::LogData(1), "2026/12/01,午前 09:01,10,2,2,4,90,－,");
  state.resultsLog.load();

  // Closed part way after two answers, one of them wrong.
  windows.openDrill(DrillKind::Subtraction);
  const std::vector<std::int32_t> firstOperands{windows.drillWindow()->sheet().operand[0][0],
                                                windows.drillWindow()->sheet().operand[0][1]};
  answer(right(0));
  answer(QStringLiteral("<i>") + wrong(1));
  closeDrill();
  // Finished and saved.
  windows.openDrill(DrillKind::Addition);
  for (int i = 0; i < 10; ++i) answer(i == 3 ? wrong(i) : right(i));
  windows.drillWindow()->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(windows.drillWindow(), nullptr);
  // Ended by the time limit on its second problem.
  windows.openDrill(DrillKind::Division);
  answer(right(0));
  for (int second = 0; second < 999; ++second) windows.drillWindow()->countSecond();
  ASSERT_EQ(platform.callsOf(Kind::EndProgram).size(), 1);
  // Two questions of the 9x9 table, the second one wrong.
  QObject::connect(&windows, &ProgramWindows::modalWindowOpened, [](QWidget* window) {
    QTimer::singleShot(0, window, [window] {
      auto* table = static_cast<MultTableWindow*>(window);
      for (int n = 0; n < 2; ++n) {
        QLineEdit* box = table->answerBox(table->table().current().index());
        QTest::keyClicks(box, QString::number(table->table().current().product() + n));
        QTest::keyClick(box, Qt::Key_Return);
      }
      table->close();
    });
  });
  windows.openMultTable(windows.mainWindow());

  const std::vector<SheetRecord> sheets = recorded();
  ASSERT_EQ(sheets.size(), 5u);
  const SheetRecord* imported = find(sheets, SheetKind::Subtraction, true);
  ASSERT_NE(imported, nullptr) << "the results log was taken in";
  EXPECT_EQ(imported->rate, 90);

  const SheetRecord* partWay = find(sheets, SheetKind::Subtraction);
  ASSERT_NE(partWay, nullptr);
  EXPECT_EQ(partWay->ending, SheetEnding::ClosedPartWay);
  EXPECT_FALSE(partWay->saved);
  EXPECT_EQ(partWay->answered, 2);
  EXPECT_EQ(partWay->correct, 1);
  EXPECT_EQ(partWay->rate, 50);
  EXPECT_GT(partWay->endedAt, 0);
  const std::vector<AnswerRecord> partWayAnswers = answersOf(*partWay);
  ASSERT_EQ(partWayAnswers.size(), 2u);
  EXPECT_EQ(partWayAnswers[0].operands, firstOperands);
  EXPECT_TRUE(partWayAnswers[0].correct);
  EXPECT_FALSE(partWayAnswers[1].correct);
  EXPECT_EQ(QString::fromStdString(partWayAnswers[1].typed),
            QStringLiteral("<i>") + QString::number(partWayAnswers[1].answer + 1));

  const SheetRecord* saved = find(sheets, SheetKind::Addition);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->ending, SheetEnding::Finished);
  EXPECT_TRUE(saved->saved);
  EXPECT_EQ(saved->rate, 90);
  EXPECT_EQ(answersOf(*saved).size(), 10u);

  const SheetRecord* timedOut = find(sheets, SheetKind::Division);
  ASSERT_NE(timedOut, nullptr);
  EXPECT_EQ(timedOut->ending, SheetEnding::TimeLimit);
  EXPECT_EQ(timedOut->answered, 1);

  const SheetRecord* table = find(sheets, SheetKind::MultTable);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ending, SheetEnding::ClosedPartWay);
  const std::vector<AnswerRecord> tableAnswers = answersOf(*table);
  ASSERT_EQ(tableAnswers.size(), 2u);
  EXPECT_TRUE(tableAnswers[0].correct);
  EXPECT_FALSE(tableAnswers[1].correct);
  EXPECT_EQ(tableAnswers[0].answer, tableAnswers[0].operands[0] * tableAnswers[0].operands[1]);

  SqliteHistoryStore reader(path);
  ASSERT_TRUE(reader.open());
  ASSERT_EQ(reader.learners().size(), 1u);
  EXPECT_EQ(reader.learners()[0].name, "さくら");
}

// The program then ends at once, its connections to the file still open: history.sqlite
// alone, copied as the help says, already holds everything.
TEST_F(ProgramHistoryTest, TheEndOfTheProgramEndsTheOpenSheetAndLeavesTheFileWhole) {
  windows.openDrill(DrillKind::Multiplication);
  answer(right(0));
  answer(wrong(1));
  windows.finishHistory();
  const QString copy = dir.filePath(QStringLiteral("copied/history.sqlite"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
  ASSERT_TRUE(QFile::copy(path, copy));
  SqliteHistoryStore copied(copy);
  ASSERT_TRUE(copied.open());
  const std::vector<SheetRecord> sheets = copied.sheets({});
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].ending, SheetEnding::ClosedPartWay);
  EXPECT_EQ(sheets[0].answered, 2);
  EXPECT_EQ(copied.answers(sheets[0].uuid).size(), 2u);
}

// もう一度 in the history window opens a drill of the same window with exactly the missed
// problems; it is recorded as practice and saves to the 25-row log like any other sheet.
TEST_F(ProgramHistoryTest, TheMissedProblemsOfASheetArePractisedAgain) {
  windows.openDrill(DrillKind::Division);
  const Sheet& first = windows.drillWindow()->sheet();
  std::vector<std::array<std::int32_t, 2>> missed;
  for (int i = 0; i < 10; ++i) {
    const bool wrongly = i == 2 || i == 7;
    if (wrongly) missed.push_back({first.operand[i][0], first.operand[i][1]});
    answer(wrongly ? wrong(i) : right(i));
  }
  const std::string firstUuid = recorded().front().uuid;
  closeDrill();

  QObject::connect(&windows, &ProgramWindows::modalWindowOpened, [](QWidget* window) {
    QTimer::singleShot(0, window, [window] {
      auto* sheets = window->findChild<QTableView*>(QStringLiteral("History.Sheets"));
      sheets->selectionModel()->setCurrentIndex(sheets->model()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      window->findChild<QAction*>(QStringLiteral("mnuEditPractice"))->trigger();
    });
  });
  windows.mainWindow()->findChild<QAction*>(QStringLiteral("mnuLogHistory"))->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return windows.drillWindow() != nullptr; }))
      << "the drill of the missed problems opened";
  DrillWindow* practice = windows.drillWindow();
  EXPECT_EQ(practice->kind(), DrillKind::Division);
  ASSERT_EQ(practice->sheet().settings.problems, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(practice->sheet().operand[i][0], missed[static_cast<std::size_t>(i)][0]);
    EXPECT_EQ(practice->sheet().operand[i][1], missed[static_cast<std::size_t>(i)][1]);
  }
  answer(right(0));
  answer(right(1));
  practice->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(store.read(Section::Position, "LogData(1)"), "2026/12/20,午前 09:05,2,2,2,0,100,÷,");

  const std::vector<SheetRecord> sheets = recorded();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_TRUE(sheets[0].practice);
  EXPECT_EQ(sheets[0].practiceOf, firstUuid);
  EXPECT_TRUE(sheets[0].saved);
  EXPECT_EQ(sheets[0].rate, 100);
}

// The history cannot be written (its folder is a file): the drills go on, and the learner is
// told once, when the sheet is over, not in the middle of it.
TEST_F(ProgramHistoryTest, AHistoryThatCannotBeWrittenIsToldOnceAfterTheSheet) {
  QTemporaryDir blocked;
  QFile(blocked.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
  ProgramWindows program(state, platform, blocked.filePath(QStringLiteral("file/history.sqlite")));
  program.showMainWindow();
  const auto historyMessages = [this] {
    int count = 0;
    for (const auto& call : platform.callsOf(Kind::Message)) count += call.title == QStringLiteral("学習の記録確認");
    return count;
  };
  program.openDrill(DrillKind::Subtraction);
  DrillWindow* drill = program.drillWindow();
  for (int i = 0; i < 3; ++i) {
    auto* box = qobject_cast<QLineEdit*>(drill->focusWidget());
    ASSERT_NE(box, nullptr) << "the drill goes on";
    box->setText(QString::number(drill->sheet().answer[i]));
    QTest::keyClick(box, Qt::Key_Return);
    program.history().flush(10000);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(historyMessages(), 0) << "not while the sheet is being worked";
  drill->close();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(historyMessages(), 1);
  const auto told = platform.callsOf(Kind::Message).back();
  EXPECT_TRUE(told.text.startsWith(QStringLiteral("学習の記録を保存できません。"))) << told.text.toStdString();
  EXPECT_TRUE(told.text.contains(QStringLiteral("成績一覧への保存もいつもどおりできます。")));

  program.openDrill(DrillKind::Addition);
  program.drillWindow()->close();
  program.history().flush(10000);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(historyMessages(), 1) << "once per run";
}

}  // namespace
}  // namespace zorbin
