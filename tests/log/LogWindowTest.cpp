// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "common/AppState.h"
#include "log/LogWindow.h"
#include "log/SaveResult.h"
#include "support/FakePlatform.h"
#include "support/LogRows.h"
#include "support/MemoryStore.h"
#include "support/PlainTextCheck.h"
#include "support/RecordingOpener.h"

using namespace zorbin;

namespace {
constexpr int kLogSlot = 7;  // the log window in the OptDEnd/OptCenter map
}  // namespace

namespace {

class LogFixture : public testing::Test {
 protected:
  LogFixture() {
    state.settings.change(keys::OptCol, "0");
    state.settings.change(keys::OptStat, "0");
    state.settings.change(keys::OptDEnd(kLogSlot), "0");
    state.settings.holdForThisRun(keys::OptCenter(kLogSlot), "0");
    state.settings.holdForThisRun("L_Left", "1680");
    state.settings.holdForThisRun("L_Top", "1260");
    state.settings.holdForThisRun(keys::OptSol, "山田");
  }
  // The rows in the store and in the table, as start-up leaves them.
  void fill(std::initializer_list<int> rows) {
    ResultsLog log;
    for (int n : rows) log.row(n) = numberedLogRow(n);
    writeResultsLog(log, store);
    state.resultsLog.load();
  }
  void fillAll() {
    ResultsLog log;
    for (int n = 1; n <= kLogRows; ++n) log.row(n) = numberedLogRow(n);
    writeResultsLog(log, store);
    state.resultsLog.load();
  }
  std::unique_ptr<LogWindow> open() {
    auto window = std::make_unique<LogWindow>(state, platform, opener);
    opener.expectedParent = window.get();
    window->show();
    return window;
  }
  std::string stored(int row) const { return store.read(Section::Position, keys::LogData(row)); }

  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  RecordingOpener opener;
};

QLabel* label(QWidget& window, int column, int index) {
  return window.findChild<QLabel*>(QStringLiteral("Label%1(%2)").arg(column).arg(index));
}
QAction* action(QWidget& window, const QString& name) { return window.findChild<QAction*>(name); }
QAction* button(QWidget& window, int n) { return action(window, QStringLiteral("Toolbar1.Button(%1)").arg(n)); }
void click(QWidget& window, int column, int index) { QTest::mouseClick(label(window, column, index), Qt::LeftButton); }
// A real double-click: press and release, then the second press as a double-click.
void doubleClick(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::mouseDClick(widget, Qt::LeftButton);
  QTest::mouseRelease(widget, Qt::LeftButton);
}

// A finished sheet of the kind: the first `correct` problems right in 4 seconds each, the
// others wrong in 9.
FinishedSheet sheetOf(DrillKind kind, int problems, int correct) {
  FinishedSheet sheet;
  sheet.kind = sheetKindOf(kind);
  sheet.settings.problems = problems;
  sheet.settings.digits = 3;
  sheet.settings.terms = 4;
  sheet.ending = SheetEnding::Finished;
  for (int i = 0; i < problems; ++i) {
    const bool right = i < correct;
    sheet.problems.push_back({i + 1, {3, 4}, 7, right ? "7" : "8", right, right ? 4 : 9});
  }
  return sheet;
}

// --- saving a result -------------------------------------------------------------------

using SaveResultTest = LogFixture;

TEST_F(SaveResultTest, AppendsTheRowWritesTheStoreAndConfirms) {
  fill({1, 2});
  state.settings.holdForThisRun(keys::OptToi, "100");  // changed in the settings dialog meanwhile
  platform.clock = {2005, 4, 24, 15, 7};
  ASSERT_TRUE(saveResult(state, platform, nullptr, sheetOf(DrillKind::Addition, 10, 7)));
  EXPECT_EQ(stored(3), "2005/04/24,午後 03:07,10,4,3,4,70,＋,");
  EXPECT_EQ(state.resultsLog.rows().row(3)[LogToi], "10") << "the row describes the sheet that was worked";
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].text, QStringLiteral("成績を保存しました。"));
  EXPECT_EQ(platform.calls[0].title, QStringLiteral("保存確認"));
  EXPECT_EQ(platform.calls[0].number, static_cast<int>(MessageIcon::Information));
  // The free rows as read from the store: eight commas read by the seven-field rule, so
  // they go back with the addition mark until the log window closes the gaps.
  for (int n = 4; n <= kLogRows; ++n) EXPECT_EQ(stored(n), ",,,,,,,＋,");
}

TEST_F(SaveResultTest, KindsRecordTheirMarkAndTwoTerms) {
  ASSERT_TRUE(saveResult(state, platform, nullptr, sheetOf(DrillKind::Tax, 10, 10)));
  ASSERT_TRUE(saveResult(state, platform, nullptr, sheetOf(DrillKind::Division, 3, 2)));
  EXPECT_EQ(stored(1), "2026/12/20,午前 09:05,10,2,3,4,100,税,");
  EXPECT_EQ(stored(2), "2026/12/20,午前 09:05,3,2,3,4,66,÷,");
}

TEST_F(SaveResultTest, AStoreThatCannotKeepItLeavesEverythingAsItWas) {
  fillAll();
  const ResultsLog before = state.resultsLog.rows();
  store.setReadOnly(true);
  const FinishedSheet sheet = sheetOf(DrillKind::Subtraction, 10, 9);

  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(saveResult(state, platform, nullptr, sheet));
    EXPECT_EQ(state.resultsLog.rows(), before);
  }
  ASSERT_EQ(platform.calls.size(), 2);
  EXPECT_EQ(platform.calls[0].number, static_cast<int>(MessageIcon::Stop));
  EXPECT_TRUE(platform.calls[0].text.startsWith(QStringLiteral("成績を保存できませんでした。")));

  store.setReadOnly(false);
  ASSERT_TRUE(saveResult(state, platform, nullptr, sheet));
  for (int n = 1; n < kLogRows; ++n)
    EXPECT_EQ(state.resultsLog.rows().row(n), numberedLogRow(n + 1)) << "only the oldest row goes";
  EXPECT_EQ(state.resultsLog.rows().row(kLogRows)[LogKind], "－");
  EXPECT_EQ(readResultsLog(store), state.resultsLog.rows());
}

// Two copies of the program, each with the log it read at its start, save in turn: every
// saved row is in the store, in the order of saving.
TEST_F(SaveResultTest, TwoCopiesOnOneStoreKeepEachOthersRows) {
  fill({1, 2});
  AppState other(store);
  other.resultsLog.load();
  ASSERT_TRUE(saveResult(state, platform, nullptr, sheetOf(DrillKind::Addition, 10, 7)));
  ASSERT_TRUE(saveResult(other, platform, nullptr, sheetOf(DrillKind::Division, 10, 8)));
  ASSERT_TRUE(saveResult(state, platform, nullptr, sheetOf(DrillKind::Tax, 10, 9)));
  const ResultsLog log = readResultsLog(store);
  EXPECT_EQ(log.filledCount(), 5);
  EXPECT_EQ(log.row(3)[LogKind] + log.row(4)[LogKind] + log.row(5)[LogKind], "＋÷税");
  EXPECT_EQ(log.row(4)[LogRate], "80");
  EXPECT_EQ(state.resultsLog.rows(), log) << "a save leaves the table as the store holds it";
}

// --- the window ------------------------------------------------------------------------

using LogWindowTest = LogFixture;

TEST_F(LogWindowTest, GridHasItsCaptionsPlacesAndTitle) {
  auto window = open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("成績一覧"));
  const QStringList captions = {QStringLiteral("練習年月日"),   QStringLiteral("時\u3000間"),
                                QStringLiteral("問題数"),       QStringLiteral("項\u3000数"),
                                QStringLiteral("桁\u3000数"),   QStringLiteral("平均解答時間（秒）"),
                                QStringLiteral("正解率（％）"), QStringLiteral("＋/－/÷/×/税")};
  for (int column = 1; column <= kLogColumns; ++column) {
    EXPECT_EQ(label(*window, column, 0)->text(), captions[column - 1]);
    for (int index = 1; index <= kLogRows; ++index) ASSERT_NE(label(*window, column, index), nullptr);
  }
  // The first column's row 1 at 645, 840 twips in the client area; the last column's row 25
  // at 9450, 840 + 24 * 285.
  QWidget* area = window->printedGrid()->parentWidget();
  EXPECT_EQ(label(*window, 1, 1)->mapTo(area, QPoint(0, 0)), QPoint(43, 56));
  EXPECT_EQ(label(*window, 8, 25)->mapTo(area, QPoint(0, 0)), QPoint(630, 512));
  EXPECT_EQ(label(*window, 6, 0)->size(), QSize(137, 21));
  EXPECT_EQ(window->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))
                ->findChild<QLabel*>(QStringLiteral("StatusBar1.Panel2"))
                ->text(),
            QStringLiteral("解答者：山田"));
}

TEST_F(LogWindowTest, OpeningClosesGapsAndRewritesTheStore) {
  fill({2, 5, 9});
  auto window = open();
  EXPECT_EQ(label(*window, 1, 1)->text(), QStringLiteral("2026/12/2"));
  EXPECT_EQ(label(*window, 6, 2)->text(), QStringLiteral("5"));
  EXPECT_EQ(label(*window, 6, 3)->text(), QStringLiteral("9"));
  EXPECT_TRUE(label(*window, 1, 4)->text().isEmpty());
  EXPECT_EQ(stored(1), encodeRecord(numberedLogRow(2)));
  EXPECT_EQ(stored(3), encodeRecord(numberedLogRow(9)));
  EXPECT_EQ(stored(4), ",,,,,,,,");
  EXPECT_EQ(stored(25), ",,,,,,,,");
  EXPECT_TRUE(platform.calls.isEmpty());
}

TEST_F(LogWindowTest, CommandsThatNeedRowsFollowTheLog) {
  const QStringList needRows = {QStringLiteral("mnuFilePrint"), QStringLiteral("mnuEditShiteiDelete"),
                                QStringLiteral("mnuEditDelete")};
  auto rowCommandsEnabled = [&](LogWindow& w) {
    QList<bool> states;
    for (const QString& name : needRows) states << action(w, name)->isEnabled();
    for (int n : {2, 4, 5}) states << button(w, n)->isEnabled();
    return states;
  };
  {
    auto empty = open();
    EXPECT_EQ(rowCommandsEnabled(*empty), QList<bool>(6, false));
    EXPECT_TRUE(action(*empty, QStringLiteral("mnuEditRun"))->isEnabled());
    EXPECT_TRUE(button(*empty, 7)->isEnabled());
  }
  fill({1, 2});
  auto window = open();
  EXPECT_EQ(rowCommandsEnabled(*window), QList<bool>(6, true));
  platform.messageAnswers = {MessageAnswer::Ok};
  action(*window, QStringLiteral("mnuEditDelete"))->trigger();
  EXPECT_EQ(rowCommandsEnabled(*window), QList<bool>(6, false));
  EXPECT_EQ(button(*window, 2)->toolTip(), QStringLiteral(" 印刷 "));
  EXPECT_EQ(button(*window, 12)->toolTip(), QStringLiteral(" 当該ﾍﾙﾌﾟ "));
}

TEST_F(LogWindowTest, ClickingARowTogglesItsDesignation) {
  fill({1, 2});
  auto window = open();
  click(*window, 3, 2);
  EXPECT_TRUE(window->isDesignated(2));
  click(*window, 8, 2);
  EXPECT_FALSE(window->isDesignated(2));
  click(*window, 1, 0);  // a header
  click(*window, 1, 3);  // a blank row
  for (int n = 1; n <= kLogRows; ++n) EXPECT_FALSE(window->isDesignated(n)) << n;
  window->setDesignated(7, true);  // a free row is never designated
  EXPECT_FALSE(window->isDesignated(7));
}

TEST_F(LogWindowTest, RowsAreDesignatedByKeysToo) {
  fill({1, 2, 3});
  auto window = open();
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QLabel* first = label(*window, 1, 1);
  EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus) << "Tab reaches the first row";
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Space);
  EXPECT_TRUE(window->isDesignated(1));
  EXPECT_EQ(first->accessibleDescription(), QStringLiteral("指定中"));
  QTest::keyClick(first, Qt::Key_Down);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QLabel* third = label(*window, 1, 3);
  EXPECT_TRUE(third->hasFocus());
  EXPECT_EQ(third->focusPolicy(), Qt::StrongFocus) << "the row last visited stays in the Tab chain";
  EXPECT_EQ(first->focusPolicy(), Qt::ClickFocus);
  QTest::keyClick(third, Qt::Key_Space);
  EXPECT_TRUE(window->isDesignated(3));
  QTest::keyClick(third, Qt::Key_Space);
  EXPECT_FALSE(window->isDesignated(3));
  for (int i = 0; i < 30; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(third->hasFocus()) << "the last filled row stops the walk";
  EXPECT_EQ(label(*window, 1, 4)->focusPolicy(), Qt::NoFocus) << "free rows take no focus";
  EXPECT_TRUE(window->isDesignated(1));
}

TEST_F(LogWindowTest, DesignatedRowsAreShownRed) {
  fill({1});
  auto window = open();
  click(*window, 1, 1);
  const QImage designated = label(*window, 4, 1)->grab().toImage();
  window->setDesignated(1, false);
  const QImage plain = label(*window, 4, 1)->grab().toImage();
  const QPoint inside(5, 3);
  EXPECT_EQ(designated.pixelColor(inside), QColor(255, 0, 0));
  EXPECT_EQ(plain.pixelColor(inside), QColor(128, 128, 128));
}

TEST_F(LogWindowTest, DeletingDesignatedRowsAsksForEachAndKeepsTheCancelledOne) {
  fill({1, 2, 3, 4, 5});
  auto window = open();
  for (int row : {1, 3, 4}) click(*window, 2, row);
  platform.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Ok};
  button(*window, 4)->trigger();
  EXPECT_EQ(platform.trace(), QStringList(3, QStringLiteral("message:指定データ削除確認")));
  for (const auto& call : platform.calls) {
    EXPECT_EQ(call.text, QStringLiteral("指定データは削除されます。データを削除しますか？"));
    EXPECT_EQ(call.number, static_cast<int>(MessageIcon::Question));
  }
  EXPECT_EQ(state.resultsLog.rows().row(1), numberedLogRow(2));
  EXPECT_EQ(state.resultsLog.rows().row(2), numberedLogRow(3));
  EXPECT_EQ(state.resultsLog.rows().row(3), numberedLogRow(5));
  EXPECT_TRUE(state.resultsLog.rows().row(4).isFree());
  EXPECT_TRUE(window->isDesignated(2)) << "the designation stays with its record";
  EXPECT_FALSE(window->isDesignated(1));
  EXPECT_FALSE(window->isDesignated(3));
  EXPECT_EQ(label(*window, 6, 3)->text(), QStringLiteral("5"));
  EXPECT_EQ(stored(3), encodeRecord(numberedLogRow(5)));
  EXPECT_EQ(stored(4), ",,,,,,,,");
}

// Another copy of the program saves into the same store while the window is open: its rows
// stay through a deletion and a deletion of all, which remove only the rows the learner saw
// and chose; designations stay with their records.
TEST_F(LogWindowTest, DeletionsLeaveTheRowsAnotherCopySavedMeanwhile) {
  fill({1, 2, 3});
  auto window = open();
  auto anotherCopySaves = [this](int n) {
    ResultsLog theirs;  // what the other copy read at its start
    ASSERT_TRUE(changeResultsLog(store, theirs, [n](ResultsLog& log) { log.add(numberedLogRow(n)); }));
  };
  click(*window, 2, 1);
  click(*window, 2, 3);
  anotherCopySaves(4);
  platform.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Cancel};
  button(*window, 4)->trigger();
  const std::vector<LogRow> expected{numberedLogRow(2), numberedLogRow(3), numberedLogRow(4)};
  EXPECT_EQ(filledRows(readResultsLog(store)), expected);
  EXPECT_EQ(filledRows(state.resultsLog.rows()), expected) << "the window shows the store's rows";
  EXPECT_TRUE(window->isDesignated(2)) << "the cancelled row's designation moved with it";
  EXPECT_EQ(label(*window, 6, 3)->text(), QStringLiteral("4"));

  click(*window, 2, 2);
  anotherCopySaves(5);
  platform.messageAnswers = {MessageAnswer::Ok};
  button(*window, 5)->trigger();
  EXPECT_EQ(filledRows(readResultsLog(store)), std::vector<LogRow>{numberedLogRow(5)})
      << "the row the window never showed stays";
  EXPECT_EQ(filledRows(state.resultsLog.rows()), std::vector<LogRow>{numberedLogRow(5)});
  EXPECT_TRUE(action(*window, QStringLiteral("mnuEditDelete"))->isEnabled());
}

TEST_F(LogWindowTest, DeletingDesignatedRowsWithNoneDesignatedIsRefused) {
  fill({1, 2});
  auto window = open();
  const ResultsLog before = state.resultsLog.rows();
  action(*window, QStringLiteral("mnuEditShiteiDelete"))->trigger();
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].text, QStringLiteral("削除するデータを指定して下さい。"));
  EXPECT_EQ(platform.calls[0].title, QStringLiteral("削除データ指定確認"));
  EXPECT_EQ(platform.calls[0].number, static_cast<int>(MessageIcon::Stop));
  EXPECT_EQ(state.resultsLog.rows(), before);
}

TEST_F(LogWindowTest, DeletingTheLastRowsDisablesTheRowCommands) {
  fill({1});
  auto window = open();
  click(*window, 5, 1);
  platform.messageAnswers = {MessageAnswer::Ok};
  action(*window, QStringLiteral("mnuEditShiteiDelete"))->trigger();
  EXPECT_FALSE(action(*window, QStringLiteral("mnuEditShiteiDelete"))->isEnabled());
  EXPECT_FALSE(button(*window, 5)->isEnabled());
  EXPECT_EQ(stored(1), ",,,,,,,,");
}

TEST_F(LogWindowTest, DeleteAllIsRefusedWhileRowsAreDesignatedThenAsks) {
  fill({1, 2, 3});
  auto window = open();
  click(*window, 1, 2);
  button(*window, 5)->trigger();
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].text,
            QStringLiteral("データの削除を指定中です。\n\n指定を解除してから全データの削除を実行して下さい。"));
  EXPECT_EQ(platform.calls[0].title, QStringLiteral("削除指定中確認"));
  EXPECT_EQ(platform.calls[0].number, static_cast<int>(MessageIcon::Stop));
  EXPECT_EQ(state.resultsLog.rows().filledCount(), 3);

  click(*window, 1, 2);
  platform.clear();
  platform.messageAnswers = {MessageAnswer::Cancel};
  button(*window, 5)->trigger();
  EXPECT_EQ(state.resultsLog.rows().filledCount(), 3);
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].text, QStringLiteral("全データは削除されます。データを削除しますか？"));
  EXPECT_EQ(platform.calls[0].title, QStringLiteral("全データ削除確認"));

  platform.messageAnswers = {MessageAnswer::Ok};
  button(*window, 5)->trigger();
  EXPECT_EQ(state.resultsLog.rows().filledCount(), 0);
  for (int n = 1; n <= kLogRows; ++n) EXPECT_EQ(stored(n), ",,,,,,,,");
  EXPECT_TRUE(label(*window, 1, 1)->text().isEmpty());
}

TEST_F(LogWindowTest, PrintOptionsAreCheckedFromTheSettingsAndWrittenAtOnce) {
  state.settings.change(keys::OptCol, "1");
  auto window = open();
  QAction* colour = action(*window, QStringLiteral("mnuOptColorPrt"));
  QAction* status = action(*window, QStringLiteral("mnuOptPrtStatus"));
  EXPECT_TRUE(colour->isChecked());
  EXPECT_FALSE(status->isChecked());
  colour->trigger();
  EXPECT_EQ(store.read(Section::Config, keys::OptCol), "0");
  EXPECT_EQ(state.settings.text(keys::OptCol), "0");
  colour->trigger();
  EXPECT_EQ(store.read(Section::Config, keys::OptCol), "1");
  status->trigger();
  EXPECT_EQ(store.read(Section::Config, keys::OptStat), "1");
  EXPECT_TRUE(status->isChecked());
}

TEST_F(LogWindowTest, APrintOptionTheStoreCannotKeepIsReportedOnce) {
  auto window = open();
  store.setReadOnly(true);
  action(*window, QStringLiteral("mnuOptColorPrt"))->trigger();
  action(*window, QStringLiteral("mnuOptPrtStatus"))->trigger();
  EXPECT_EQ(state.settings.text(keys::OptCol), "1") << "the option holds for this run";
  EXPECT_EQ(store.read(Section::Config, keys::OptCol), "0");
  const auto messages = platform.callsOf(FakePlatform::Kind::Message);
  ASSERT_EQ(messages.size(), 1) << "one message for both options";
  EXPECT_EQ(messages[0].number, static_cast<int>(MessageIcon::Stop));
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("印刷の設定を保存できませんでした。")));
}

TEST_F(LogWindowTest, PrintAndEditorEachGoToOneSignal) {
  fill({1});
  auto window = open();
  QSignalSpy print(window.get(), &LogWindow::printRequested);
  QSignalSpy editor(window.get(), &LogWindow::editorRequested);
  action(*window, QStringLiteral("mnuFilePrint"))->trigger();
  button(*window, 2)->trigger();
  action(*window, QStringLiteral("mnuEditRun"))->trigger();
  button(*window, 7)->trigger();
  EXPECT_EQ(print.count(), 2);
  EXPECT_EQ(editor.count(), 2);
  EXPECT_EQ(action(*window, QStringLiteral("mnuFilePrint"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  EXPECT_EQ(action(*window, QStringLiteral("mnuEditRun"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
}

TEST_F(LogWindowTest, HelpSettingsAndAboutCommands) {
  auto window = open();
  action(*window, QStringLiteral("mnuHelpContext_KeyWord(0)"))->trigger();
  action(*window, QStringLiteral("mnuHelpContext_KeyWord(1)"))->trigger();
  button(*window, 12)->trigger();
  state.settings.holdForThisRun(keys::OptSol, "佐藤");
  button(*window, 9)->trigger();
  action(*window, QStringLiteral("mnuHelpAbout"))->trigger();
  EXPECT_EQ(opener.calls, (QStringList{"help:261:0", "help:1:30", "help:1:30", "settings:modal", "about"}));
  EXPECT_TRUE(platform.calls.isEmpty());
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("StatusBar1.Panel2"))->text(), QStringLiteral("解答者：佐藤"));
}

TEST_F(LogWindowTest, DoubleClickClosesOnlyWhenItsSwitchIsOn) {
  fill({1});
  {
    auto window = open();
    doubleClick(label(*window, 1, 1));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isDesignated(1)) << "the click of a double-click toggles once";
  }
  state.settings.holdForThisRun(keys::OptDEnd(kLogSlot), "1");
  for (QString name : {QStringLiteral("Label2(1)"), QStringLiteral("Toolbar1"), QStringLiteral("LOG.grid")}) {
    auto window = open();
    state.settings.holdForThisRun("L_Left", "");
    doubleClick(window->findChild<QWidget*>(name));
    EXPECT_FALSE(window->isVisible()) << name.toStdString();
    EXPECT_FALSE(state.settings.text("L_Left").empty()) << "the position is stored on closing";
  }
}

TEST_F(LogWindowTest, EveryWayOfClosingStoresThePosition) {
  for (int way = 0; way < 2; ++way) {
    auto window = open();
    window->move(300, 150);
    store.write(Section::Position, "L_Left", "");
    if (way == 0) action(*window, QStringLiteral("mnuFileEnd"))->trigger();
    if (way == 1) window->close();
    EXPECT_FALSE(window->isVisible()) << way;
    EXPECT_EQ(store.read(Section::Position, "L_Left"), "4500") << way;
    EXPECT_EQ(store.read(Section::Position, "L_Top"), "2250") << way;
  }
}

TEST_F(LogWindowTest, EscapeDoesNotCloseIt) {
  fill({1});
  auto window = open();
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QTest::keyClick(label(*window, 1, 1), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->result(), 0);
  EXPECT_TRUE(store.read(Section::Position, "L_Left").empty());
}

TEST_F(LogWindowTest, AStoreThatCannotBeWrittenIsReportedOnceAndTheTableKept) {
  fill({1, 3});
  store.setReadOnly(true);
  auto window = open();
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].number, static_cast<int>(MessageIcon::Stop));
  EXPECT_EQ(state.resultsLog.rows().filledCount(), 2);
  EXPECT_EQ(label(*window, 6, 2)->text(), QStringLiteral("3"));
  click(*window, 1, 1);
  platform.messageAnswers = {MessageAnswer::Ok};
  action(*window, QStringLiteral("mnuEditShiteiDelete"))->trigger();
  EXPECT_EQ(platform.trace(),
            (QStringList{QStringLiteral("message:保存確認"), QStringLiteral("message:指定データ削除確認")}));
  EXPECT_EQ(state.resultsLog.rows().row(1), numberedLogRow(3));
}

TEST_F(LogWindowTest, StoredOddValuesAreShownAsTheyAre) {
  store.write(Section::Position, keys::LogData(1), std::string(10000, '9') + ",t,10,2,2,4,80,?,");
  store.write(Section::Position, keys::LogData(2), "\xff\xfe,午前 09:05");
  state.resultsLog.load();
  auto window = open();
  EXPECT_EQ(label(*window, 1, 1)->text().size(), 10000);
  EXPECT_EQ(testsupport::toolTipAsShown(label(*window, 1, 1)->toolTip()).size(), 10000)
      << "too wide for its cell: shown whole in the tooltip";
  EXPECT_EQ(label(*window, 8, 1)->text(), QStringLiteral("?"));
  EXPECT_EQ(label(*window, 2, 2)->text(), QStringLiteral("午前 09:05"));
  EXPECT_EQ(state.resultsLog.rows().filledCount(), 2);
  EXPECT_EQ(stored(2), "\xff\xfe,午前 09:05,,,,,,＋,");
}

TEST_F(LogWindowTest, TheClockKeepsRunningWhileOpen) {
  auto window = open();
  platform.clock = {2026, 12, 21, 13, 40};
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("StatusBar1.Panel3"))->text(), QStringLiteral("2026/12/20"));
  auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 33000);
  timer->start(1);  // the next tick now
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return window->findChild<QLabel*>(QStringLiteral("StatusBar1.Panel3"))->text() == "2026/12/21"; }));
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("StatusBar1.Panel4"))->text(), QStringLiteral("午後 01:40"));
  window->close();
  EXPECT_FALSE(timer->isActive()) << "the clock stops with the window";
}

// Counts the pixels of a picture close to a colour.
int pixelsNear(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) <
          30)
        ++count;
    }
  return count;
}

TEST_F(LogWindowTest, DressingForPaperAndBack) {
  fill({1});
  auto window = open();
  QWidget* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  QWidget* status = window->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
  const QColor cyan(0, 255, 255), white(255, 255, 255), grey(128, 128, 128);

  window->dressForPrinting(false, false);
  EXPECT_FALSE(toolbar->isVisible());
  EXPECT_FALSE(status->isVisible());
  QImage page = window->printedGrid()->parentWidget()->grab().toImage();
  EXPECT_EQ(page.pixelColor(5, 5), white) << "where the toolbar was";
  EXPECT_EQ(page.pixelColor(20, 100), white);
  EXPECT_EQ(pixelsNear(label(*window, 3, 0)->grab().toImage(), cyan), 0);

  window->dressForPrinting(true, true);
  EXPECT_TRUE(status->isVisible());
  EXPECT_GT(pixelsNear(label(*window, 3, 0)->grab().toImage(), QColor(0, 110, 125)), 5)
      << "problems in the cyan that reads on paper";
  QLabel* date = label(*window, 1, 0);
  const int border = 2 * (date->width() + date->height()) - 4;
  EXPECT_GT(pixelsNear(date->grab().toImage(), QColor(0, 0, 0)), border + 20) << "the date header is printed black";

  window->undressAfterPrinting();
  EXPECT_TRUE(toolbar->isVisible());
  EXPECT_TRUE(status->isVisible());
  page = window->printedGrid()->parentWidget()->grab().toImage();
  EXPECT_EQ(page.pixelColor(20, 100), grey);
  EXPECT_GT(pixelsNear(label(*window, 3, 0)->grab().toImage(), cyan), 5);
  EXPECT_GT(pixelsNear(label(*window, 1, 1)->grab().toImage(), white), 5);
  EXPECT_EQ(pixelsNear(date->grab().toImage(), QColor(0, 0, 0)), border) << "only the border is black on screen";
}

}  // namespace
