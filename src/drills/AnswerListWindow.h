// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "core/Sheet.h"

class QLabel;
class QScrollBar;

namespace zorbin {

struct AppState;
class Platform;

// SEITOU, the correct-answer list beside a drill window: the problem numbers of the sheet
// and, as each problem is answered, its correct answer. A list page holds 60 rows beside
// ADD and DIVISION and 50 beside SUBTRACT; a longer sheet turns to the second page when
// the drill reaches it, and once the sheet is finished its scroll bar turns between the
// pages.
// It stays above the other windows and never takes the keyboard from the drill.
class AnswerListWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRows = 60;

  AnswerListWindow(AppState& state, Platform& platform, const Sheet& sheet, DrillWindowType window,
                   QWidget* parent = nullptr);

  // The index of the last row of a list page: 59 or 49 (Scl).
  int lastRow() const { return lastRow_; }
  QLabel* numberLabel(int row) const { return numbers_[static_cast<size_t>(row)]; }  // the row's problem number
  QLabel* answerLabel(int row) const { return answers_[static_cast<size_t>(row)]; }  // the row's correct answer
  QScrollBar* pageScrollBar() const { return scroll_; }                              // turns between the pages
  int nextLine() const { return nextLine_; }                                         // K_Dummy

  // Fills the answer column with the answers of problems first..last (0-based).
  void showAnswers(int first, int last);

  // The drill's closing: SE_Left and SE_Top take the list's place, then the list closes.
  void storePositionAndClose();

  // When no list was shown, the stored place of the list is written back as it is held in
  // memory, so it survives unchanged.
  static void keepStoredPosition(AppState& state);

 public slots:
  // Shows the correct answer of the problem with this 1-based number, just answered. The
  // first problem of the second page turns the list to that page; nextLine() (K_Dummy)
  // follows the rows written there.
  void reveal(int problemNumber);
  // The sheet is finished: with a second page, the scroll bar is enabled and shows it.
  void sheetFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showPage(int value);
  void showNumbers(int firstProblem, int lastProblem);
  // Row `row` numbers this problem (1-based), or no problem when problemNumber is 0.
  void numberRow(int row, int problemNumber);
  void clearRows();
  // Row `row` shows the answer of problem `problem` (0-based), or nothing.
  void showAnswer(int row, int problem);
  void clearAnswer(int row);
  int problems() const { return sheet_.settings.problems; }
  bool hasSecondPage() const { return problems() > lastRow_ + 1; }

  AppState& state_;
  const Sheet& sheet_;
  int nextLine_ = 0;  // K_Dummy: the next line of the second page
  const int lastRow_;
  bool secondPageShown_ = false;
  bool closeAllowed_ = false;
  std::array<QLabel*, kRows> numbers_{};
  std::array<QLabel*, kRows> answers_{};
  QScrollBar* scroll_ = nullptr;
};

}  // namespace zorbin
