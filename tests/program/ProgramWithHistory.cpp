// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWithHistory.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "drills/DrillWindow.h"
#include "support/LoadedSettings.h"

namespace zorbin {

ProgramWithHistory::ProgramWithHistory() {
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  loadAsAtStart(state.settings);
  state.settings.holdForThisRun(keys::OptMsg0, "2");  // no feedback between the answers
  state.settings.holdForThisRun(keys::OptSol, "さくら");
}

void ProgramWithHistory::SetUp() { windows.showMainWindow(); }

void ProgramWithHistory::TearDown() {
  if (windows.drillWindow()) delete windows.drillWindow();
}

void ProgramWithHistory::answer(const QString& text) {
  auto* box = qobject_cast<QLineEdit*>(windows.drillWindow()->focusWidget());
  ASSERT_NE(box, nullptr);
  box->setText(text);
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace zorbin
