// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ProgramWindows.h"
#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "drills/AnswerListWindow.h"
#include "drills/DrillWindow.h"
#include "history/HistoryRecorder.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// Each benchmark is repeated and reported by its median (and mean and spread): the machine
// is shared, and a median is what a learner meets.
constexpr int kRepetitions = 9;

// The program-wide state of a run with 100 problems, no feedback and timing on.
struct Run {
  MemoryStore store;
  AppState app{store};
  FakePlatform platform;
  NoWindowOpener opener;
  SeededRandom random{99};

  Run() {
    app.programDir = QCoreApplication::applicationDirPath().toStdString();
    loadAsAtStart(app.settings);
    app.settings.holdForThisRun(keys::OptToi, "100");
    app.settings.holdForThisRun(keys::OptKou, "8");
    app.settings.holdForThisRun(keys::OptMsg0, "2");
  }
  std::unique_ptr<DrillWindow> open(DrillKind kind) {
    auto window = std::make_unique<DrillWindow>(app, platform, opener, kind, random);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QCoreApplication::processEvents();
    return window;
  }
};

// The box that has the focus once Enter was handled in `box`: another box of the sheet,
// unless the sheet has ended. Stops the benchmark when the focus stayed where it was.
bool focusMoved(benchmark::State& state, const DrillWindow& window, const QLineEdit* box) {
  if (window.sheet().finished()) return true;
  const auto* next = qobject_cast<const QLineEdit*>(window.focusWidget());
  if (next && next != box && next->isEnabled()) return true;
  state.SkipWithError("Enter did not move the focus to the next box");
  return false;
}

// Types the answer into the box that has the focus (every third one wrong) and times Enter
// until the next box has the focus. Called with the timing paused; false (the benchmark
// stopped) when the focus stayed.
bool timeEnter(benchmark::State& state, DrillWindow& window) {
  auto* box = qobject_cast<QLineEdit*>(window.focusWidget());
  const int i = window.sheet().answeredCount;
  box->setText(QString::number(window.sheet().answer[i] + (i % 3 == 0 ? 1 : 0)));
  state.ResumeTiming();
  QTest::keyClick(box, Qt::Key_Return);
  benchmark::DoNotOptimize(window.focusWidget());
  state.PauseTiming();
  if (!focusMoved(state, window, box)) return false;
  state.ResumeTiming();
  return true;
}

// From Enter in the active box to the next box having the focus (the page turns included),
// over whole 100-problem sheets; a new window is opened, untimed, when a sheet ends.
void EnterToNextBox(benchmark::State& state) {
  const auto kind = static_cast<DrillKind>(state.range(0));
  Run run;
  std::unique_ptr<DrillWindow> window;
  for (auto _ : state) {
    state.PauseTiming();
    if (!window || window->sheet().finished()) window = run.open(kind);
    if (!timeEnter(state, *window)) break;
  }
}
BENCHMARK(EnterToNextBox)
    ->ArgName("kind")
    ->Arg(static_cast<int>(DrillKind::Subtraction))
    ->Arg(static_cast<int>(DrillKind::Addition))
    ->Arg(static_cast<int>(DrillKind::Division))
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same with the learning history on: every answer handed to the recorder, which writes
// it (durably, into a real file) on its own thread while the learner goes on.
void EnterToNextBoxWithHistory(benchmark::State& state) {
  Run run;
  QTemporaryDir dir;
  HistoryRecorder history(dir.filePath(QStringLiteral("history.sqlite")), [] { return ResultsLog{}; });
  std::unique_ptr<DrillWindow> window;
  for (auto _ : state) {
    state.PauseTiming();
    if (!window || window->sheet().finished()) {
      window = run.open(DrillKind::Subtraction);
      const std::string sheet = history.beginSheet(SheetKind::Subtraction, window->sheet().settings, "bench");
      QObject::connect(window.get(), &DrillWindow::problemAnswered, &history,
                       [&history, sheet](const AnsweredProblem& problem) { history.recordAnswer(sheet, problem); });
    }
    if (!timeEnter(state, *window)) break;
  }
  history.flush(60000);
}
BENCHMARK(EnterToNextBoxWithHistory)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same, with the repaint that follows on the screen.
void EnterToNextBoxPainted(benchmark::State& state) {
  Run run;
  std::unique_ptr<DrillWindow> window;
  for (auto _ : state) {
    state.PauseTiming();
    if (!window || window->sheet().finished()) window = run.open(DrillKind::Subtraction);
    auto* box = qobject_cast<QLineEdit*>(window->focusWidget());
    box->setText(QString::number(window->sheet().answer[window->sheet().answeredCount]));
    QCoreApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (!focusMoved(state, *window, box)) break;
    state.ResumeTiming();
  }
}
BENCHMARK(EnterToNextBoxPainted)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Opening a drill on a 100-problem sheet as the main window's command does, with the
// correct-answer list it opens beside it (the default): generation, the controls of both
// windows, the first page, until both windows are mapped and drawn on the X server.
void OpenDrillWindow(benchmark::State& state) {
  const auto kind = static_cast<DrillKind>(state.range(0));
  Run run;
  QTemporaryDir history;
  ProgramWindows windows(run.app, run.platform, history.filePath(QStringLiteral("history.sqlite")));
  for (auto _ : state) {
    windows.openDrill(kind);
    DrillWindow* drill = windows.drillWindow();
    AnswerListWindow* list = windows.answerList();
    if (!drill || !list || !QTest::qWaitForWindowExposed(drill) || !QTest::qWaitForWindowExposed(list)) {
      state.SkipWithError("the drill and its list did not both appear");
      break;
    }
    state.PauseTiming();
    drill->close();
    while (windows.drillWindow()) QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  windows.finishHistory();
}
BENCHMARK(OpenDrillWindow)
    ->ArgName("kind")
    ->Arg(static_cast<int>(DrillKind::Subtraction))
    ->Arg(static_cast<int>(DrillKind::Addition))
    ->Arg(static_cast<int>(DrillKind::Division))
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Runs on the display the environment names (opening a drill waits for real X windows: run it
// under bench/x-session.sh), else on the offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
