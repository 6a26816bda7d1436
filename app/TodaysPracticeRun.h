// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/FactModel.h"
#include "core/TodaysPractice.h"

class QWidget;

namespace zorbin {

struct AppState;
struct AnsweredProblem;
class DrillCoordinator;
class DrillWindow;
class HistoryRecorder;
class Platform;
class WindowOpener;

// きょうの練習 from start to end: the learner's model built from the learning history, today's
// sheet planned from it and opened in a drill window of its operation (recorded as a sheet of
// きょうの練習), then followed answer by answer: each answer taken into the model, a missed fact
// asked again a few problems later. At the end of the sheet it knows which facts became
// できた. One sheet at a time, as the drills.
class TodaysPracticeRun : public QObject {
  Q_OBJECT
 public:
  TodaysPracticeRun(AppState& state, Platform& platform, WindowOpener& opener, HistoryRecorder& history,
                    DrillCoordinator& drills, std::function<std::int64_t()> clock = {});

  // Plans today's sheet and opens it; the drill open already comes to the front instead.
  void open();

  // "きょう できるようになった 九九: 7×8, 6×7" for the sheet worked so far; empty for none.
  QString newlySure() const;

 signals:
  // The sheet was finished; newlySure() tells what it brought.
  void finished(const QString& newlySure);

 private:
  FactModel readModel();
  void answered(const AnsweredProblem& problem);

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  HistoryRecorder& history_;
  DrillCoordinator& drills_;
  std::function<std::int64_t()> clock_;
  std::optional<FactModel> model_;
  std::array<FactStatus, kFactCount> before_{};
  std::optional<PracticeRound> round_;
  QPointer<DrillWindow> drill_;
};

}  // namespace zorbin
