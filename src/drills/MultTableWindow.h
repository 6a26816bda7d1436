// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "core/DateTime.h"
#include "core/FinishedSheet.h"
#include "core/MultTable.h"
#include "drills/AnswerTimer.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zorbin {

struct AppState;
class ClockStatusBar;
class Platform;
class WindowOpener;

// MULTABLE, the 9x9 drill: the whole table on screen, one line at a time emptied as the
// question, in table order or at random, with the correct rate beside it. Modal; it runs
// until the learner closes it, and then hands over what was answered.
class MultTableWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLines = 89;  // line indexes 0..88

  MultTableWindow(AppState& state, Platform& platform, WindowOpener& opener, RandomSource& random,
                  QWidget* parent = nullptr);

  const MultTableDrill& table() const { return table_; }
  QLineEdit* answerBox(int line) const { return boxes_[static_cast<size_t>(line)]; }  // where a line's product is typed
  QWidget* rowFrame(int row) const { return frames_[static_cast<size_t>(row)]; }  // the frame of one row of the table
  QString rateText() const;                                                       // the 正解率 panel

  // The colours of a question line, of the rest of the table and of the rows the practice
  // choices leave out, dimmed so that the rows asked stand out.
  static QColor questionColour() { return {0xFF, 0xFF, 0x00}; }
  static QColor tableColour() { return {0xFF, 0xFF, 0xFF}; }
  static QColor notAskedColour() { return {0xB8, 0xB8, 0xB8}; }

 signals:
  // A question was answered, right or wrong; the next one is open.
  void problemAnswered(const AnsweredProblem& problem);
  // The window is closing, after its position was stored: every answer given.
  void closing(const FinishedSheet& sheet);

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();
  QWidget* buildBoard();
  void buildToolbar(QWidget* board);
  void buildTable(QWidget* board);
  void buildSidePanel(QWidget* board);
  // Enter in the box of the line, typed at enterAt (the answer timer's clock).
  void answerEntered(int line, std::int64_t enterAt);
  void setLineColour(TableLine line, const QColor& colour);
  void setRowColour(int row, const QColor& colour);
  QColor restingColour(int row) const;  // of the row's lines while none of them is asked
  void openQuestion(TableLine line);

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  MultTableDrill table_;
  const SheetSettings sheetSettings_;
  const CivilTime started_;
  AnswerTimer answerTimer_;  // from when the open question's box could take keys
  std::array<QWidget*, kTableSize> frames_{};
  std::array<std::array<QLabel*, 4>, kLines> lineLabels_{};  // each line's two factors, "×" and "="
  std::array<QLineEdit*, kLines> boxes_{};
  QLabel* rate_ = nullptr;
  ClockStatusBar* status_ = nullptr;
  bool closed_ = false;
};

}  // namespace zorbin
