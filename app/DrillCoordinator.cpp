// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillCoordinator.h"

#include <functional>

#include "common/AppState.h"
#include "core/PracticeSheet.h"
#include "drills/AnswerListWindow.h"
#include "drills/DrillWindow.h"
#include "drills/MultTableRoundWindow.h"
#include "drills/MultTableWindow.h"
#include "history/HistoryRecorder.h"
#include "log/SaveResult.h"

namespace zorbin {

DrillCoordinator::DrillCoordinator(AppState& state, Platform& platform, HistoryRecorder& history)
    : state_(state), platform_(platform), history_(history) {}

void DrillCoordinator::show(DrillWindow* drill, const PracticeOrigin& origin) {
  const DrillKind kind = drill->kind();
  drill->setAttribute(Qt::WA_DeleteOnClose);
  drill_ = drill;
  todaysPractice_ = origin.today;
  drillSheet_ = history_.beginSheet(sheetKindOf(kind), drill->sheet().settings, state_.settings.learner(), origin);
  connect(drill, &DrillWindow::problemAnswered, this,
          [this](const AnsweredProblem& problem) { history_.recordAnswer(drillSheet_, problem); });
  connect(drill, &DrillWindow::sheetFinished, this, &DrillCoordinator::sheetDone, Qt::QueuedConnection);
  connect(drill, &DrillWindow::timeLimitReached, this, [this](const FinishedSheet&) {
    history_.endSheet(drillSheet_, SheetEnding::TimeLimit, false);
    drillSheet_.clear();
  });
  // The exit sound counts the wrong answers of the drill opened most recently.
  figures_.missCount = 0;
  connect(drill, &DrillWindow::problemAnswered, this, [this](const AnsweredProblem& problem) {
    if (!problem.correct) figures_.missCount += 1;
  });
  if (state_.settings.showsAnswerList()) {
    // A child of the drill: it stays above it, its sheet lives as long as it does, and it
    // goes with the drill.
    auto* list = new AnswerListWindow(state_, platform_, drill->sheet(), windowFor(kind), drill);
    list_ = list;
    connect(drill, &DrillWindow::problemAnswered, list,
            [list](const AnsweredProblem& problem) { list->reveal(problem.number); });
    connect(drill, &DrillWindow::sheetFinished, list, &AnswerListWindow::sheetFinished);
    list->show();
  }
  connect(drill, &DrillWindow::saveRequested, this,
          [this, drill](const FinishedSheet& sheet) { saveRequested(drill, sheet); });
  connect(drill, &DrillWindow::keepRequested, this,
          [this, drill](const FinishedSheet& sheet) { keepRequested(drill, sheet); });
  connect(drill, &DrillWindow::missedAgainRequested, this,
          [this, drill](const FinishedSheet& sheet) { missedAgainRequested(drill, sheet); });
  connect(drill, &DrillWindow::nextSheetRequested, this, [this, drill](DrillKind next) {
    const bool today = todaysPractice_;
    if (!drill->close()) return;
    if (today) {
      emit todaysPracticeWanted();
    } else {
      emit drillWanted(next);
    }
  });
  connect(drill, &DrillWindow::closing, this, &DrillCoordinator::drillClosing);
  drill->show();
  drill->activateWindow();
}

void DrillCoordinator::saveRequested(DrillWindow* drill, const FinishedSheet& sheet) {
  if (!saveResult(state_, platform_, drill, sheet)) return;
  figures_.leaveResult(savedRate(sheet.correct(), sheet.settings));
  drill->closeAfterSave();
}

void DrillCoordinator::keepRequested(DrillWindow* drill, const FinishedSheet& sheet) {
  if (!saveResult(state_, platform_, drill, sheet, SaveConfirmation::Quiet)) return;
  figures_.leaveResult(savedRate(sheet.correct(), sheet.settings));
  drill->keptInLog();
}

void DrillCoordinator::missedAgainRequested(DrillWindow* drill, const FinishedSheet& sheet) {
  const PracticeOrigin origin{true, drillSheet_, false};
  const DrillKind kind = drill->kind();
  if (!drill->close()) return;
  emit practiceWanted(practiceSheet(kind, sheet.settings, missedProblems(sheet.problems)), origin);
}

void DrillCoordinator::drillClosing(const FinishedSheet& sheet) {
  leaveResult(sheet);
  history_.endSheet(drillSheet_, sheet.ending, sheet.saved);
  drillSheet_.clear();
  // Closed for good: a drill opened from here on is a new one (the window goes once the
  // event loop deletes it).
  drill_.clear();
  QMetaObject::invokeMethod(this, &DrillCoordinator::sheetDone, Qt::QueuedConnection);
  if (list_) {
    list_->storePositionAndClose();
  } else {
    AnswerListWindow::keepStoredPosition(state_);
  }
}

void DrillCoordinator::leaveResult(const FinishedSheet& sheet) {
  if (sheet.answered() > 0) figures_.leaveResult(sheet.rate());
}

namespace {

// Records the answers and the end of a 9×9 window, classic or a round.
template <class Window>
void recordMultTable(HistoryRecorder& history, Window& window, const std::string& sheet, QObject* context,
                     const std::function<void(const FinishedSheet&)>& leave) {
  QObject::connect(&window, &Window::problemAnswered, context,
                   [&history, sheet](const AnsweredProblem& problem) { history.recordAnswer(sheet, problem); });
  QObject::connect(&window, &Window::closing, context, [&history, sheet, leave](const FinishedSheet& finished) {
    leave(finished);
    history.endSheet(sheet, finished.ending, false);
  });
}

}  // namespace

void DrillCoordinator::attach(MultTableWindow& window) {
  const std::string sheet = history_.beginSheet(
      SheetKind::MultTable, SheetSettings::fromSettings(state_.settings.values()), state_.settings.learner());
  recordMultTable(history_, window, sheet, this, [this](const FinishedSheet& finished) { leaveResult(finished); });
  multTableOpen_ = true;
}

void DrillCoordinator::attach(MultTableRoundWindow& window) {
  const std::string sheet = history_.beginSheet(
      SheetKind::MultTable, SheetSettings::fromSettings(state_.settings.values()), state_.settings.learner());
  recordMultTable(history_, window, sheet, this, [this](const FinishedSheet& finished) { leaveResult(finished); });
  multTableOpen_ = true;
}

void DrillCoordinator::multTableClosed() {
  multTableOpen_ = false;
  emit sheetDone();
}

bool DrillCoordinator::working() const {
  return multTableOpen_ || (!drillSheet_.empty() && drill_ && !drill_->sheet().finished());
}

void DrillCoordinator::finishHistory() {
  for (const std::string& sheet : history_.openSheets()) {
    const bool finished = sheet == drillSheet_ && drill_ && drill_->sheet().finished();
    history_.endSheet(sheet, finished ? SheetEnding::Finished : SheetEnding::ClosedPartWay, false);
  }
  history_.checkpoint(3000);
}

}  // namespace zorbin
