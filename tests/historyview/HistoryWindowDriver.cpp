// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryWindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>

namespace testsupport {

HistoryWindowSetting::HistoryWindowSetting() {
  EXPECT_TRUE(dir.isValid());
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
}

QString HistoryWindowSetting::path() const { return dir.filePath(QStringLiteral("history.sqlite")); }

std::unique_ptr<zorbin::HistoryWindow> HistoryWindowSetting::open(std::int64_t now) {
  auto window =
      std::make_unique<zorbin::HistoryWindow>(state, platform, opener, path(), nullptr, [now] { return now; });
  window->show();
  return window;
}

QString HistoryWindowSetting::printIntoPdf(int copies) {
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  platform.printDialog = [pdf, copies](int& chosen) -> std::unique_ptr<QPagedPaintDevice> {
    chosen = copies;
    return std::make_unique<QPdfWriter>(pdf);
  };
  return pdf;
}

QString outputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList column(const QAbstractItemModel* model, int column) {
  QStringList texts;
  for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
  return texts;
}

const QAbstractItemModel* shownSheets(const zorbin::HistoryWindow& window) {
  return childNamed<QTableView>(window, QStringLiteral("History.Sheets"))->model();
}

const QAbstractItemModel* shownAnswers(const zorbin::HistoryWindow& window) {
  return childNamed<QTableView>(window, QStringLiteral("History.Answers"))->model();
}

void choose(const zorbin::HistoryWindow& window, const char* list, const QString& item) {
  auto* box = childNamed<QComboBox>(window, QLatin1String(list));
  ASSERT_NE(box, nullptr);
  const int index = box->findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  box->setCurrentIndex(index);
}

void chooseSheet(const zorbin::HistoryWindow& window, int row) {
  auto* view = childNamed<QTableView>(window, QStringLiteral("History.Sheets"));
  view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void showTab(const zorbin::HistoryWindow& window, const char* page) {
  childNamed<QTabWidget>(window, QStringLiteral("History.Tabs"))
      ->setCurrentWidget(childNamed<QWidget>(window, QLatin1String(page)));
}

QAction* action(const zorbin::HistoryWindow& window, const char* name) {
  return childNamed<QAction>(window, QLatin1String(name));
}

std::optional<zorbin::PracticeRequest> practise(zorbin::HistoryWindow& window) {
  QSignalSpy asked(&window, &zorbin::HistoryWindow::practiseRequested);
  action(window, "mnuEditPractice")->trigger();
  EXPECT_LE(asked.size(), 1);
  if (asked.isEmpty()) return std::nullopt;
  return asked.front().front().value<zorbin::PracticeRequest>();
}

}  // namespace testsupport
