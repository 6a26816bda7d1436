// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "historyview/HistoryWindow.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

class QAction;

namespace testsupport {

// A history file in a folder of its own and what the 学習の記録 window over it needs: the
// settings of a first start (with the program's folder), a recording platform and no other
// window to open.
struct HistoryWindowSetting {
  HistoryWindowSetting();
  QString path() const;
  // The window over that file, shown, its clock standing at `now`.
  std::unique_ptr<zorbin::HistoryWindow> open(std::int64_t now);
  // From now on the print dialog answers with a PDF file in the folder, of that many copies:
  // the file's path.
  QString printIntoPdf(int copies);

  QTemporaryDir dir;
  zorbin::MemoryStore store;
  zorbin::AppState state{store};
  zorbin::FakePlatform platform;
  zorbin::NoWindowOpener opener;
};

// What the 学習の記録 suites do with the window as a learner or a screen reader would: its
// controls found by their object names, its tables read through the models their views show.

// The child of that name and type; a failure of the test when there is none.
template <typename Child>
Child* childNamed(const QObject& parent, const QString& name) {
  auto* child = parent.findChild<Child*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

// The texts of one column, top to bottom.
QStringList column(const QAbstractItemModel* model, int column);

// The list of sheets and the answers of the sheet chosen, as their tables show them.
const QAbstractItemModel* shownSheets(const zorbin::HistoryWindow& window);
const QAbstractItemModel* shownAnswers(const zorbin::HistoryWindow& window);

// Chooses the item of that text in one of the window's lists (learner, kind, period).
void choose(const zorbin::HistoryWindow& window, const char* list, const QString& item);
// Makes the sheet of that row the chosen one, as a click on it does.
void chooseSheet(const zorbin::HistoryWindow& window, int row);
// Brings the tab holding the page of that name to the front.
void showTab(const zorbin::HistoryWindow& window, const char* page);
QAction* action(const zorbin::HistoryWindow& window, const char* name);
// What a program (poppler's tools that read a PDF back) writes on its standard output.
QString outputOf(const QString& program, const QStringList& arguments);
// Triggers もう一度: the drill the window asked for, or nothing when it asked for none.
std::optional<zorbin::PracticeRequest> practise(zorbin::HistoryWindow& window);

}  // namespace testsupport
