// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "common/Wording.h"
#include "core/DateTime.h"
#include "core/FinishedSheet.h"
#include "core/MultTableRound.h"
#include "drills/AnswerTimer.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolBar;

namespace zorbin {

struct AppState;
class Balloon;
class CaptionFrame;
class ClockStatusBar;
class NumberGlyphs;
class Platform;
class PlainLabel;
class RestingNote;
class SummaryPanel;
class WindowOpener;

// 九九 in やさしい表示: one round of the chosen rows, each line asked once. The question stands
// large in a card of its own with the answer box, a bar shows how far the round has come
// ("12/27"), and the table beside it is the round's map: lines not yet answered show "?", the
// answered ones their mark, a wrong one the right product. The window can be resized and
// maximised; the table's places are those of MULTABLE, scaled. After the last line the
// summary says how the round went; its buttons may ask for another round.
class MultTableRoundWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLines = 89;  // line indexes 0..88, as MULTABLE numbers them

  // What the learner chose in the summary, for the caller once the window has closed.
  enum class Next { Nothing, AnotherRound, MissedAgain };

  // A round of the chosen rows; or of these lines when given (the ones missed, asked again).
  MultTableRoundWindow(AppState& state, Platform& platform, WindowOpener& opener, RandomSource& random,
                       std::vector<TableLine> lines = {}, QWidget* parent = nullptr);
  ~MultTableRoundWindow() override;

  const MultTableRound& round() const { return round_; }
  Next next() const { return next_; }
  QLineEdit* answerBox() const { return box_; }
  SummaryPanel* summary() const { return summary_; }
  // What the table shows for a line: "?", the reply or the right product.
  QString cellText(int line) const;
  QString cellMark(int line) const;  // "正解", "誤り" or empty

 signals:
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
  struct Line {
    std::array<PlainLabel*, 4> labels{};  // the multiplicand, "×", the multiplier, "="
    QLabel* cell = nullptr;
    PlainLabel* mark = nullptr;
    bool asked = false;
  };

  void buildMenu();
  QToolBar* buildToolbar();
  QWidget* buildBoard();
  void place();
  void answerEntered(std::int64_t enterAt);
  void openQuestion();
  void showCell(const TableLine& line, bool right, const QString& typed);
  void endRound();
  void rest();
  void keyPressed();

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  const Wording wording_;
  MultTableRound round_;
  const SheetSettings sheetSettings_;
  const CivilTime started_;
  AnswerTimer answerTimer_;
  QWidget* board_ = nullptr;
  std::array<CaptionFrame*, kTableSize> frames_{};
  std::array<Line, kLines> lines_{};
  CaptionFrame* card_ = nullptr;
  std::array<PlainLabel*, 4> question_{};
  QLineEdit* box_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* rate_ = nullptr;
  std::unique_ptr<NumberGlyphs> tableGlyphs_;
  std::unique_ptr<NumberGlyphs> questionGlyphs_;
  ClockStatusBar* status_ = nullptr;
  Balloon* balloon_ = nullptr;
  RestingNote* resting_ = nullptr;
  SummaryPanel* summary_ = nullptr;
  QTimer* restTimer_ = nullptr;
  Next next_ = Next::Nothing;
  bool closed_ = false;
};

}  // namespace zorbin
