// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "core/ExitSound.h"
#include "core/FinishedSheet.h"
#include "drills/AnswerListWindow.h"
#include "drills/DrillWindow.h"
#include "history/HistoryRecorder.h"

namespace zorbin {

struct AppState;
class MultTableRoundWindow;
class MultTableWindow;
class Platform;

// Wires the sheet being worked to what follows it: a drill window to its correct-answer list,
// the learning history's recorder and the results log's save command; the 9×9 table to the
// recorder. It is the one writer of what the drills leave for the exit sound. One drill
// window at a time.
class DrillCoordinator : public QObject {
  Q_OBJECT
 public:
  DrillCoordinator(AppState& state, Platform& platform, HistoryRecorder& history);

  // Shows a new drill window (deleted when it closes) with its list when OptSeiDisp is "1",
  // and records its sheet in the history.
  void show(DrillWindow* drill, const PracticeOrigin& origin);
  // Records the 9×9 table's sheet while the caller runs the window; multTableClosed() once it
  // has closed.
  void attach(MultTableWindow& window);
  // The same for a round of 九九 as a drill (やさしい表示).
  void attach(MultTableRoundWindow& window);
  void multTableClosed();

  DrillWindow* drill() const { return drill_; }
  AnswerListWindow* answerList() const { return list_; }
  // A sheet is being worked: the 9×9 table is open, or a drill whose sheet is unfinished.
  bool working() const;
  const ExitSoundFigures& exitSoundFigures() const { return figures_; }

  // Just before the process ends: the sheets still open are ended in the history and
  // everything handed to it is written.
  void finishHistory();

 signals:
  // A sheet was finished or its window closed, so a message held back for it may be shown.
  void sheetDone();
  // やさしい表示's summary asked, and its drill window has closed: a new sheet of the kind, or
  // the sheet of the missed problems, practised as the history's もう一度 practises them.
  void drillWanted(DrillKind kind);
  // The same for a sheet of きょうの練習: the next one is planned anew.
  void todaysPracticeWanted();
  void practiceWanted(const Sheet& sheet, const PracticeOrigin& origin);

 private:
  void drillClosing(const FinishedSheet& sheet);
  void saveRequested(DrillWindow* drill, const FinishedSheet& sheet);
  void keepRequested(DrillWindow* drill, const FinishedSheet& sheet);
  void missedAgainRequested(DrillWindow* drill, const FinishedSheet& sheet);
  // What a sheet closed after an answer leaves for the exit sound: its rate.
  void leaveResult(const FinishedSheet& sheet);

  AppState& state_;
  Platform& platform_;
  HistoryRecorder& history_;
  QPointer<DrillWindow> drill_;
  QPointer<AnswerListWindow> list_;
  bool todaysPractice_ = false;  // the drill is a sheet of きょうの練習
  std::string drillSheet_;       // the drill's sheet in the history; empty when none is open
  bool multTableOpen_ = false;
  ExitSoundFigures figures_;
};

}  // namespace zorbin
