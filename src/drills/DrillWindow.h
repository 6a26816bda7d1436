// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <vector>

#include "common/Wording.h"
#include "core/DateTime.h"
#include "core/FinishedSheet.h"
#include "core/PracticeSheet.h"
#include "core/Sheet.h"
#include "drills/AnswerTimer.h"

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QTimer;

namespace zorbin {

struct AppState;
class DrillSession;
struct DrillLayout;
class Platform;
class WindowOpener;
class Balloon;
class RestingNote;
class SummaryPanel;
class ClockStatusBar;
class DrillBoard;
struct Outcome;
struct SessionRules;

// One drill window: ADD (addition), SUBTRACT (subtraction, multiplication, tax) or DIVISION,
// chosen by the kind it is opened with. The three share every behaviour and differ only in
// a layout table (grid, frame contents, page size, captions, keys), so one class serves all.
// The sheet is generated when the window is built and lives as long as the window.
class DrillWindow : public QMainWindow {
  Q_OBJECT
 public:
  DrillWindow(AppState& state, Platform& platform, WindowOpener& opener, DrillKind kind, RandomSource& random,
              QWidget* parent = nullptr);
  // A sheet of chosen problems (missed ones practised again), worked like any other sheet of
  // its kind.
  DrillWindow(AppState& state, Platform& platform, WindowOpener& opener, Sheet sheet, QWidget* parent = nullptr);
  ~DrillWindow() override;

  DrillKind kind() const { return kind_; }
  const Sheet& sheet() const;
  ScreenStyle style() const { return wording_.style(); }
  DrillBoard& board() const { return *board_; }

  QString elapsedText() const;  // the 経過時間 panel: seconds on the current problem
  QString averageText() const;  // the 平均所要解答時間 panel
  QString rateText() const;     // the 正解率 panel

  // The sheet as it stands, with every answer given so far; saved once closeAfterSave() ran.
  FinishedSheet finishedSheet() const;

  // The result was saved: the window closes, and its closing signal says the sheet was saved.
  void closeAfterSave();
  // The problems from `first` on (0-based, none of them answered yet) become these: a sheet
  // that follows the learner's answers (きょうの練習 asks a miss again). The frames of the
  // page shown follow at once. False, changing nothing, as DrillSession::askFrom refuses.
  bool askFrom(int first, const std::vector<ChosenProblem>& problems);
  // やさしい表示: the result was kept in 成績一覧 as keepRequested asked; the window stays, its
  // summary says so, and its closing signal says the sheet was saved.
  void keptInLog();
  // やさしい表示: the panel shown at the end of the sheet (null in クラシック).
  SummaryPanel* summary() const { return summary_; }
  // Words for the end of a finished sheet from whoever follows it ("きょう できるようになった
  // 九九: 7×8"): a line of やさしい表示's summary, in クラシック the status bar; none when empty.
  void showEndWords(const QString& words);

 signals:
  // A problem was just answered (its answer may be revealed).
  void problemAnswered(const AnsweredProblem& problem);
  // The last problem of the sheet was answered.
  void sheetFinished();
  // The learner asked to save the result of the finished sheet (menu or toolbar); the
  // window's position is already stored.
  void saveRequested(const FinishedSheet& sheet);
  // The window is closing by the learner, after its position was stored; the sheet is
  // marked saved after closeAfterSave(). Not sent when the time limit ends the program.
  void closing(const FinishedSheet& sheet);
  // 999 seconds on one problem: the program ends once the learner has read the message,
  // without closing the window.
  void timeLimitReached(const FinishedSheet& sheet);
  // やさしい表示's summary: keep the finished sheet in 成績一覧 without closing the window
  // (keptInLog() follows when it was kept; the window's position is already stored); ask
  // again the problems answered wrong, or a new sheet of the same kind and settings, in
  // place of this window, which the receiver closes first.
  void keepRequested(const FinishedSheet& sheet);
  void missedAgainRequested(const FinishedSheet& sheet);
  void nextSheetRequested(DrillKind kind);

 public slots:
  // The window's one-second timer: one more second on the current problem; 999 seconds end
  // the program.
  void countSecond();
  void showPreviousPage();
  void showNextPage();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DrillWindow(AppState& state, Platform& platform, WindowOpener& opener, DrillSession session, const Wording& wording,
              QWidget* parent);
  // The rules a sheet is worked by in this style of screen.
  static SessionRules rulesFor(const Wording& wording, DrillKind kind, bool timed);
  static DrillSession sessionOf(Sheet sheet, const Wording& wording, bool timed);
  void buildActions();
  void buildMenu();
  void buildToolbar();
  void buildBoard();
  void sizeWindow();
  // Enter in the box, typed at enterAt (the answer timer's clock).
  void answerEntered(int box, std::int64_t enterAt);
  // やさしい表示: a minute without a key pauses the answer time (rest); the next key goes on.
  void rest();
  void keyPressed();
  void moveOn(const Outcome& outcome);
  // Frame k takes keys: its boxes enabled, the first focused. closeFrame: answered or ended,
  // its boxes give way to the replies.
  void openFrame(int k);
  void closeFrame(int k);
  void showPage(int first, int last);
  // Problem i in frame k of the page shown.
  void showProblem(int i, int k);
  void showMarks(int page);
  void endSheet();
  void showSummary();
  // やさしい表示: a finished sheet not yet kept is kept, or not, as the learner answers; false
  // when the learner would rather stay.
  bool askToKeep();
  void updatePagingActions();
  void showStatistics();
  void doubleClicked();
  void finishDeferredClose();
  bool storePosition();
  // The status bar's hint: what to type and that Enter moves on.
  QString hintText() const;
  int slot() const;
  void showFocusFrame();
  int boxIndex(const QObject* object) const;

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  const DrillKind kind_;
  const DrillLayout& layout_;
  std::unique_ptr<DrillSession> session_;
  const CivilTime started_;
  AnswerTimer answerTimer_;

  const Wording wording_;  // the style of screen, and the learner's words in やさしい表示
  DrillBoard* board_ = nullptr;
  Balloon* balloon_ = nullptr;       // やさしい表示: says what to do after an empty Enter
  SummaryPanel* summary_ = nullptr;  // やさしい表示: the end of the sheet
  QTimer* restTimer_ = nullptr;      // やさしい表示: a minute without a key
  RestingNote* resting_ = nullptr;   // やさしい表示: ひとやすみちゅう, while the time stands
  ClockStatusBar* status_ = nullptr;
  QTimer* timer1_ = nullptr;
  QAction* save_ = nullptr;
  QAction* back_ = nullptr;
  QAction* next_ = nullptr;
  QAction* end_ = nullptr;

  bool answering_ = false;    // an answer is being marked; its feedback may be showing
  bool closeWanted_ = false;  // a close came while an answer was being marked
  bool closed_ = false;       // the closing steps have run
  bool saved_ = false;        // the result was saved; the window closes next
  bool terminated_ = false;   // the time limit ended the program
};

}  // namespace zorbin
