// SPDX-License-Identifier: GPL-3.0-or-later
#include "TodaysPracticeRun.h"

#include <QDateTime>

#include "DrillCoordinator.h"
#include "common/AppState.h"
#include "common/CoreText.h"
#include "drills/DrillWindow.h"
#include "history/FactHistory.h"
#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"

namespace zorbin {
namespace {

std::vector<ChosenProblem> problemsOf(const std::vector<PlannedFact>& facts, std::size_t from = 0) {
  std::vector<ChosenProblem> problems;
  for (std::size_t i = from; i < facts.size(); ++i) problems.push_back(problemOf(facts[i].fact));
  return problems;
}

}  // namespace

TodaysPracticeRun::TodaysPracticeRun(AppState& state, Platform& platform, WindowOpener& opener,
                                     HistoryRecorder& history, DrillCoordinator& drills,
                                     std::function<std::int64_t()> clock)
    : state_(state),
      platform_(platform),
      opener_(opener),
      history_(history),
      drills_(drills),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); }) {}

FactModel TodaysPracticeRun::readModel() {
  // Every answer handed to the recorder is in the file before it is read.
  history_.prepare(state_.settings.learner());
  history_.flush(5000);
  SqliteHistoryStore store(history_.path());
  if (store.open()) {
    if (const auto learner = store.learner(state_.settings.learner())) {
      if (auto model = factModelOf(store, learner->uuid)) return std::move(*model);
    }
  }
  // A history that cannot be read: the sheet starts as for a learner without one; the
  // recorder tells what is wrong with the file.
  return FactModel(localFactModelSettings());
}

void TodaysPracticeRun::open() {
  if (DrillWindow* open = drills_.drill()) {
    open->showNormal();
    open->raise();
    open->activateWindow();
    return;
  }
  model_ = readModel();
  before_ = model_->statuses();
  const PracticePlan plan = planPractice(*model_, practicePlanSettings(state_.settings.values()), clock_());
  round_.emplace(plan.facts);
  const DrillKind kind = drillKindFor(plan.operation);
  auto* drill = new DrillWindow(
      state_, platform_, opener_,
      practiceSheet(kind, SheetSettings::fromSettings(state_.settings.values()), problemsOf(plan.facts)));
  drill_ = drill;
  PracticeOrigin origin;
  origin.today = true;
  drills_.show(drill, origin);
  connect(drill, &DrillWindow::problemAnswered, this, &TodaysPracticeRun::answered);
  connect(drill, &DrillWindow::sheetFinished, this, [this] {
    const QString words = newlySure();
    if (drill_) drill_->showEndWords(words);
    emit finished(words);
  });
}

void TodaysPracticeRun::answered(const AnsweredProblem& problem) {
  if (!drill_ || !model_ || !round_) return;
  if (const auto fact = basicFactOf(sheetKindOf(drill_->kind()), problem.operands)) {
    model_->record({*fact, problem.correct, problem.millis, clock_()});
  }
  if (const auto place = round_->answer(problem.correct))
    drill_->askFrom(static_cast<int>(*place), problemsOf(round_->facts(), *place));
}

QString TodaysPracticeRun::newlySure() const {
  if (!model_) return {};
  QStringList lines;
  for (const ShownText& line : newlySureText(factsNowSure(before_, *model_))) lines << coreText(line);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zorbin
