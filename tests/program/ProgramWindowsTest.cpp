// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ProgramWindows.h"
#include "common/AppState.h"
#include "common/PlainText.h"
#include "core/ResultsLog.h"
#include "drills/AnswerListWindow.h"
#include "drills/DrillWindow.h"
#include "drills/MultTableWindow.h"
#include "log/LogWindow.h"
#include "log/SaveResult.h"
#include "settings/SettingsDialog.h"
#include "shell/HelpViewer.h"
#include "shell/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/HostileTexts.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/PlainTextCheck.h"
#include "support/StartSettings.h"

namespace zorbin {
namespace {

using Kind = FakePlatform::Kind;

// The whole program offscreen: every window as the program wires them, against the fake
// platform, an in-memory store and a learning history in a folder of its own that goes
// with the test (never the user's).
class ProgramWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    state.programDir = QCoreApplication::applicationDirPath().toStdString();
    store.write(Section::Position, "SE_Left", "-75");
    loadAsAtStart(state.settings);
    windows.showMainWindow();
  }
  void TearDown() override {
    if (windows.drillWindow()) delete windows.drillWindow();
  }

  // Answers the open drill's current problem by typing into its focused box.
  void answer(const QString& text) {
    DrillWindow* drill = windows.drillWindow();
    const int box = drill->sheet().answeredCount - drill->sheet().pages.top[drill->sheet().pages.current];
    auto* edit = drill->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(box));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void answerWholeSheet(int wrongEvery) {
    const Sheet& sheet = windows.drillWindow()->sheet();
    for (int i = 0; i < sheet.settings.problems; ++i) {
      answer(QString::number(sheet.answer[i] + (i % wrongEvery == 0 ? 1 : 0)));
    }
  }

  MemoryStore store;
  FakePlatform platform;
  AppState state{store};
  QTemporaryDir historyDir;
  ProgramWindows windows{state, platform, historyDir.filePath(QStringLiteral("history.sqlite"))};
};

// The sound module loads while the learner looks at the main window: not before it is drawn,
// and once.
TEST_F(ProgramWindowsTest, SoundIsPreparedOnceAfterTheMainWindowIsDrawn) {
  EXPECT_EQ(platform.soundPrepared, 0) << "not before the first paint";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.mainWindow()));
  EXPECT_TRUE(QTest::qWaitFor([this] { return platform.soundPrepared > 0; }));
  windows.mainWindow()->repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(platform.soundPrepared, 1);
}

TEST_F(ProgramWindowsTest, OneSheetAtATimeEachDrillKeepsItsKind) {
  windows.openDrill(DrillKind::Multiplication);
  DrillWindow* first = windows.drillWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("掛け算"));
  windows.openDrill(DrillKind::Addition);
  windows.openDrill(DrillKind::Tax);
  EXPECT_EQ(windows.drillWindow(), first);
  EXPECT_EQ(first->kind(), DrillKind::Multiplication);
  const QWidgetList windowsShown = QApplication::topLevelWidgets();
  EXPECT_EQ(std::count_if(windowsShown.begin(), windowsShown.end(),
                          [](QWidget* w) { return qobject_cast<DrillWindow*>(w) != nullptr; }),
            1);
}

TEST_F(ProgramWindowsTest, TheListRevealsAnswersAndClosesWithTheDrill) {
  windows.openDrill(DrillKind::Subtraction);
  AnswerListWindow* list = windows.answerList();
  ASSERT_NE(list, nullptr);
  answer(QString::number(windows.drillWindow()->sheet().answer[0]));
  EXPECT_EQ(list->answerLabel(0)->text(), QString::number(windows.drillWindow()->sheet().answer[0]));
  EXPECT_TRUE(list->answerLabel(1)->text().isEmpty());
  list->move(100, 60);  // the learner moved it
  windows.drillWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(windows.answerList(), nullptr);
  EXPECT_EQ(windows.drillWindow(), nullptr);
  EXPECT_EQ(store.read(Section::Position, "SE_Left"), "1500") << "the shown list stores where it stood";
  EXPECT_EQ(store.read(Section::Position, "SE_Top"), "900");
  EXPECT_EQ(windows.exitSoundFigures().lastRate, 100);
  EXPECT_TRUE(windows.exitSoundFigures().drillLeftResult);
}

TEST_F(ProgramWindowsTest, WithoutTheListItsStoredPlaceIsKept) {
  state.settings.holdForThisRun(keys::OptSeiDisp, "0");
  windows.openDrill(DrillKind::Division);
  EXPECT_EQ(windows.answerList(), nullptr);
  windows.drillWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(store.read(Section::Position, "SE_Left"), "-75");
  EXPECT_FALSE(windows.exitSoundFigures().drillLeftResult) << "closed without an answer";
}

TEST_F(ProgramWindowsTest, TheDrillsLeaveTheirRateAndMissesForTheExitSound) {
  state.settings.holdForThisRun(keys::OptMsg0, "2");
  state.settings.holdForThisRun(keys::OptSeiDisp, "0");
  windows.openDrill(DrillKind::Subtraction);
  const Sheet& sheet = windows.drillWindow()->sheet();
  answer(QString::number(sheet.answer[0] + 1));
  answer(QString::number(sheet.answer[1]));
  answer(QString::number(sheet.answer[2] + 1));
  EXPECT_EQ(windows.exitSoundFigures().missCount, 2) << "counted while the drill is open";
  EXPECT_FALSE(windows.exitSoundFigures().drillLeftResult) << "nothing is left before the drill closes";
  windows.drillWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(windows.exitSoundFigures().lastRate, 33);
  EXPECT_TRUE(windows.exitSoundFigures().drillLeftResult);

  // The next drill starts its own count; closed unanswered, it leaves the rate as it was.
  windows.openDrill(DrillKind::Division);
  EXPECT_EQ(windows.exitSoundFigures().missCount, 0);
  answer(QString::number(windows.drillWindow()->sheet().answer[0] + 1));
  windows.drillWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(windows.exitSoundFigures().lastRate, 0);
  windows.openDrill(DrillKind::Addition);
  windows.drillWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(windows.exitSoundFigures().lastRate, 0);
  EXPECT_EQ(windows.exitSoundFigures().missCount, 0);

  // The 9x9 table leaves its rate but not the drills' miss count.
  windows.openDrill(DrillKind::Tax);
  answer(QString::number(windows.drillWindow()->sheet().answer[0] + 1));
  windows.drillWindow()->close();
  QCoreApplication::processEvents();
  QObject::connect(&windows, &ProgramWindows::modalWindowOpened, [](QWidget* window) {
    QTimer::singleShot(0, window, [window] {
      auto* table = static_cast<MultTableWindow*>(window);
      QLineEdit* box = table->answerBox(table->table().current().index());
      QTest::keyClicks(box, QString::number(table->table().current().product()));
      QTest::keyClick(box, Qt::Key_Return);
      table->close();
    });
  });
  windows.openMultTable(windows.mainWindow());
  EXPECT_EQ(windows.exitSoundFigures().lastRate, 100);
  EXPECT_EQ(windows.exitSoundFigures().missCount, 1);
}

TEST_F(ProgramWindowsTest, EveryWindowsHelpOpensTheOneViewer) {
  auto viewers = [] {
    QList<HelpViewer*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* viewer = qobject_cast<HelpViewer*>(w); viewer && viewer->isVisible()) shown << viewer;
    }
    return shown;
  };
  windows.mainWindow()->findChild<QAction*>(QStringLiteral("mnuHelpContext_KeyWord(1)"))->trigger();
  ASSERT_EQ(viewers().size(), 1);
  windows.openDrill(DrillKind::Division);
  windows.drillWindow()->findChild<QAction*>(QStringLiteral("mnuHelpContext_KeyWord(1)"))->trigger();
  ASSERT_EQ(viewers().size(), 1) << "the same viewer turns to the drill's topic";
  const QString drillTopic = viewers().front()->shownFile();
  EXPECT_FALSE(drillTopic.isEmpty());
  windows.mainWindow()->findChild<QAction*>(QStringLiteral("mnuHelpContext_KeyWord(1)"))->trigger();
  EXPECT_NE(viewers().front()->shownFile(), drillTopic);
}

TEST_F(ProgramWindowsTest, ASavedSheetAppearsInTheLogWindow) {
  state.settings.holdForThisRun(keys::OptMsg0, "2");
  windows.openDrill(DrillKind::Addition);
  answerWholeSheet(5);  // problems 0 and 5 wrong: 8 of 10
  DrillWindow* drill = windows.drillWindow();
  ASSERT_TRUE(drill->sheet().finished());
  drill->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(windows.drillWindow(), nullptr) << "the saved drill closes";
  EXPECT_TRUE(platform.trace().contains(QStringLiteral("message:保存確認")));
  EXPECT_EQ(windows.exitSoundFigures().lastRate, 80);
  const std::string stored = store.read(Section::Position, "LogData(1)");
  EXPECT_EQ(stored, "2026/12/20,午前 09:05,10,2,2,0,80,＋,");

  // Reopened, the log window shows the row.
  QString shownDate, shownRate, shownMark;
  QObject::connect(&windows, &ProgramWindows::modalWindowOpened, [&](QWidget* window) {
    QTimer::singleShot(0, window, [&, window] {
      shownDate = window->findChild<QLabel*>(QStringLiteral("Label1(1)"))->text();
      shownRate = window->findChild<QLabel*>(QStringLiteral("Label7(1)"))->text();
      shownMark = window->findChild<QLabel*>(QStringLiteral("Label8(1)"))->text();
      window->close();
    });
  });
  windows.openLog(windows.mainWindow());
  EXPECT_EQ(shownDate, QStringLiteral("2026/12/20"));
  EXPECT_EQ(shownRate, QStringLiteral("80"));
  EXPECT_EQ(shownMark, QStringLiteral("＋"));
}

TEST_F(ProgramWindowsTest, AFailedSaveKeepsTheDrillOpen) {
  state.settings.holdForThisRun(keys::OptMsg0, "2");
  windows.openDrill(DrillKind::Subtraction);
  answerWholeSheet(2);
  store.setReadOnly(true);
  windows.drillWindow()->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
  QCoreApplication::processEvents();
  ASSERT_NE(windows.drillWindow(), nullptr);
  const auto messages = platform.callsOf(Kind::Message);
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_EQ(messages.last().number, static_cast<int>(MessageIcon::Stop));
  EXPECT_TRUE(state.resultsLog.rows().row(1).isFree()) << "nothing was added to the table";
  EXPECT_FALSE(windows.exitSoundFigures().drillLeftResult) << "an unsaved sheet leaves its rate when it closes";
}

// A learner's name and log fields that hold markup, many lines, thousands of characters or
// unusual characters are shown as they are in every window: never as markup, on one line.
class StoredTextInEveryWindow : public ProgramWindowsTest,
                                public testing::WithParamInterface<testsupport::HostileText> {
 protected:
  void SetUp() override {
    text = QString::fromStdString(testsupport::withoutPictures(GetParam().text));
    store.write(Section::Config, keys::OptSol, text.toStdString());
    // Row n holds the text in column n.
    ResultsLog log;
    for (int column = 0; column < kLogColumns; ++column) {
      LogRow& row = log.row(column + 1);
      row.columns = {"2026/12/20", "午前 09:05", "10", "2", "2", "4", "80", "－"};
      row[column] = text.toStdString();
    }
    ASSERT_TRUE(writeResultsLog(log, store));
    ProgramWindowsTest::SetUp();
    state.resultsLog.load();
  }

  // What the window shows of the text: every label showing it, as plain text.
  void expectPlain(const QWidget& window, int labelsAtLeast) {
    SCOPED_TRACE(window.objectName().toStdString());
    const QString line = oneLine(text);
    const QStringList markup = testsupport::markupShowing(window, text) + testsupport::markupShowing(window, line);
    EXPECT_TRUE(markup.isEmpty()) << markup.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(testsupport::labelsShowing(window, line), labelsAtLeast);
  }
  // Runs check on the modal window the program opens next, then closes it.
  void whenModal(const std::function<void(QWidget&)>& check) {
    QObject::connect(
        &windows, &ProgramWindows::modalWindowOpened, &windows,
        [check](QWidget* window) {
          QTimer::singleShot(0, window, [check, window] {
            check(*window);
            window->close();
          });
        },
        Qt::SingleShotConnection);
  }

  QString text;
};

TEST_P(StoredTextInEveryWindow, IsShownAsPlainText) {
  expectPlain(*windows.mainWindow(), 1);
  for (const DrillKind kind :
       {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Division, DrillKind::Multiplication, DrillKind::Tax}) {
    windows.openDrill(kind);
    ASSERT_NE(windows.drillWindow(), nullptr);
    expectPlain(*windows.drillWindow(), 1);
    windows.drillWindow()->close();
    QCoreApplication::processEvents();
  }
  whenModal([this](QWidget& table) { expectPlain(table, 1); });
  windows.openMultTable(windows.mainWindow());
  // Each of the eight columns shows the text in its row.
  whenModal([this](QWidget& log) { expectPlain(log, kLogColumns + 1); });
  windows.openLog(windows.mainWindow());
  windows.openSettings(nullptr, false);
  QWidget* settings = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->objectName() == QStringLiteral("SETTEI")) settings = w;
  }
  ASSERT_NE(settings, nullptr);
  expectPlain(*settings, 0);
  EXPECT_EQ(settings->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), text);
  settings->close();
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, StoredTextInEveryWindow, testing::ValuesIn(testsupport::hostileTexts()),
                         [](const testing::TestParamInfo<testsupport::HostileText>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zorbin
