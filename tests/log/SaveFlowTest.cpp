// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "drills/DrillWindow.h"
#include "log/LogWindow.h"
#include "log/SaveResult.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// A learner works whole sheets in drill windows and saves them, the program starts again
// from the same store, and the log window shows every saved row.
class SaveFlow : public testing::Test {
 protected:
  void SetUp() override { startProgram(); }
  void startProgram() {
    state = std::make_unique<AppState>(store);
    loadAsAtStart(state->settings);
    state->resultsLog.load();
  }

  void TearDown() override {
    for (const QPointer<DrillWindow>& window : windows) delete window.data();
  }
  static bool closed(const QPointer<DrillWindow>& window) { return window.isNull() || !window->isVisible(); }

  // Opens the drill, answers every problem (the first one wrong), and asks to save the way
  // the program's composition does: SaveResult with the sheet handed over, close on success.
  QPointer<DrillWindow> workAndSave(DrillKind kind) {
    SeededRandom random(static_cast<std::uint64_t>(kind) + 3);
    QPointer<DrillWindow> window = new DrillWindow(*state, platform, opener, kind, random);
    windows.push_back(window);
    QObject::connect(window, &DrillWindow::saveRequested, window,
                     [this, w = window.data()](const FinishedSheet& sheet) {
                       if (saveResult(*state, platform, w, sheet)) w->closeAfterSave();
                     });
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    for (int i = 0; i < window->sheet().settings.problems; ++i) {
      QWidget* box = window->focusWidget();
      if (!box) break;
      const int answer = window->sheet().answer[i] + (i == 0 ? 1 : 0);
      QTest::keyClicks(box, QString::number(answer));
      QTest::keyClick(box, Qt::Key_Return);
    }
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    return window;
  }

  MemoryStore store;
  std::unique_ptr<AppState> state;
  std::vector<QPointer<DrillWindow>> windows;  // a drill window may delete itself on closing
  FakePlatform platform;
  NoWindowOpener opener;
};

TEST_F(SaveFlow, SavedSheetsAreInTheLogAfterARestart) {
  platform.clock = {2026, 12, 20, 14, 30};
  EXPECT_TRUE(closed(workAndSave(DrillKind::Subtraction))) << "closed after saving";
  state->settings.holdForThisRun(keys::OptKou, "3");
  state->settings.holdForThisRun(keys::OptToi, "20");
  EXPECT_TRUE(closed(workAndSave(DrillKind::Addition)));

  startProgram();
  LogWindow log(*state, platform, opener);
  log.show();
  auto cell = [&](int column, int row) {
    return log.findChild<QLabel*>(QStringLiteral("Label%1(%2)").arg(column).arg(row))->text();
  };
  EXPECT_EQ(cell(1, 1), QStringLiteral("2026/12/20"));
  EXPECT_EQ(cell(2, 1), QStringLiteral("午後 02:30"));
  EXPECT_EQ(cell(3, 1), QStringLiteral("10"));
  EXPECT_EQ(cell(4, 1), QStringLiteral("2"));
  EXPECT_EQ(cell(7, 1), QStringLiteral("90"));
  EXPECT_EQ(cell(8, 1), QStringLiteral("－"));
  EXPECT_EQ(cell(3, 2), QStringLiteral("20"));
  EXPECT_EQ(cell(4, 2), QStringLiteral("3"));
  EXPECT_EQ(cell(7, 2), QStringLiteral("95"));
  EXPECT_EQ(cell(8, 2), QStringLiteral("＋"));
  EXPECT_TRUE(cell(1, 3).isEmpty());
  EXPECT_FALSE(store.read(Section::Position, "S_Left").empty()) << "the drill window's position was stored";
}

TEST_F(SaveFlow, AFailedSaveKeepsTheDrillWindowAndItsSheet) {
  store.setReadOnly(true);
  QPointer<DrillWindow> window = workAndSave(DrillKind::Division);
  ASSERT_FALSE(closed(window)) << "the sheet stays open to be saved again";
  EXPECT_EQ(state->resultsLog.rows().filledCount(), 0);
  EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Message).last().number, static_cast<int>(MessageIcon::Stop));

  store.setReadOnly(false);
  window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
  EXPECT_TRUE(closed(window));
  EXPECT_EQ(state->resultsLog.rows().filledCount(), 1);
  EXPECT_EQ(state->resultsLog.rows().row(1)[LogKind], "÷");
}

}  // namespace
