// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/ResultsLog.h"
#include "log/PrintableLog.h"

class QAction;
class QKeyEvent;
class QMenuBar;
class QToolBar;

namespace zorbin {

struct AppState;
class ClockStatusBar;
class LogCell;
class Platform;
class ResultsLogTable;
class WindowOpener;

// The results log window LOG (成績一覧): the 25 rows as a grid of labels over the log's table
// model (`ResultsLogTable`), designation by click, deleting designated rows or all rows, the
// two print options, and the commands that print the log and type it into an editor (handed
// on by signals). Modal over its parent. Each opening asks the results log to close its gaps
// (and write itself back); deleting asks it to remove the records the learner chose. The log
// makes each change to what the store holds at that moment, so a row another copy of the
// program saved while the window was open stays. The clock panels are refreshed every 33 seconds
// while the window is open, as in the other windows.
class LogWindow : public QDialog, public PrintableLog {
  Q_OBJECT
 public:
  LogWindow(AppState& state, Platform& platform, WindowOpener& opener, QWidget* parent = nullptr);

  // Designates or undesignates display row 1..25: its eight labels get or lose the red
  // background. A free row is never designated.
  void setDesignated(int row, bool designated);

  bool isDesignated(int row) const;
  const ResultsLog& rows() const;

  void dressForPrinting(bool inColour, bool withStatusBar) override;
  void undressAfterPrinting() override;
  QWidget* printedGrid() override;
  QWidget* printedStatusBar() override;

 signals:
  // The learner chose 印刷 (menu or toolbar).
  void printRequested();
  // The learner chose 編集ｿﾌﾄの起動 (menu or toolbar).
  void editorRequested();

 public slots:
  void endChosen();
  void deleteDesignatedChosen();
  void deleteAllChosen();
  void colourPrintingToggled(bool on);
  void statusBarPrintingToggled(bool on);
  void settingsChosen();

 protected:
  // Every way of closing ends here: the position is stored first.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void buildMenu();
  void buildToolbar();
  void buildGrid();
  void compact();
  // Shows rows 1..25, and disables print and both deletes when the log is empty.
  void refresh();
  void labelClicked(int column, int index);
  // Space and the arrow keys on a row's date cell; true when the key was used.
  bool rowKeyPressed(QObject* watched, QKeyEvent* event);
  void updateRowFocus();
  void doubleClicked();
  void setRowCommandsEnabled(bool enabled);
  // Paints the designations of model rows first..last.
  void showDesignations(int firstRow, int lastRow);
  // Tells the learner once when the store could not keep a change of the log: the window
  // goes on with the change made to what it shows.
  void reportUnsavedLog(bool kept);
  // Tells the learner once when the store could not keep a print option.
  void reportUnsavedPrintOption(bool kept);
  void paintColumns(bool forPaper, bool inColour);

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QWidget* grid_ = nullptr;
  ClockStatusBar* status_ = nullptr;

  QAction* print_ = nullptr;
  QAction* deleteDesignated_ = nullptr;
  QAction* deleteAll_ = nullptr;
  QAction* colourPrinting_ = nullptr;
  QAction* statusBarPrinting_ = nullptr;

  ResultsLogTable* table_ = nullptr;
  // The grid by column: row 0 holds the column's caption, rows 1..25 the log's rows.
  std::array<std::array<LogCell*, kLogRows + 1>, kLogColumns> labels_{};
  bool writeFailureShown_ = false;
  bool optionFailureShown_ = false;
  int keyboardRow_ = 1;  // the row whose date the Tab key reaches
};

}  // namespace zorbin
