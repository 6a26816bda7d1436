#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "common/WindowOpener.h"
#include "core/AppState.h"
#include "drills/DrillWindow.h"
#include "history/HistoryRecorder.h"
#include "support/FakePlatform.h"
#include "support/MemoryBackend.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// The machine the benchmarks run on is shared; the fastest repetition shows our own work.
double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The program-wide state of a run with 100 problems, no feedback and timing on.
struct Run {
  MemoryBackend store;
  AppState app{store};
  FakePlatform platform;
  NoWindowOpener opener;
  SeededRandom random{99};

  Run() {
    app.programDir = QCoreApplication::applicationDirPath().toStdString();
    app.settings = startSettings(store);
    app.settings.set(keys::OptToi, "100");
    app.settings.set(keys::OptKou, "8");
    app.settings.set(keys::OptMsg0, "2");
  }
  std::unique_ptr<DrillWindow> open(DrillKind kind) {
    auto window = std::make_unique<DrillWindow>(app, platform, opener, kind, random);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QCoreApplication::processEvents();
    return window;
  }
};

// From Enter in the active box to the next box having the focus (the page turns included),
// over whole 100-problem sheets; a new window is opened, untimed, when a sheet ends.
void EnterToNextBox(benchmark::State& state) {
  const auto kind = static_cast<DrillKind>(state.range(0));
  Run run;
  std::unique_ptr<DrillWindow> window;
  for (auto _ : state) {
    state.PauseTiming();
    if (!window || window->sheet().finished()) window = run.open(kind);
    auto* box = qobject_cast<QLineEdit*>(window->focusWidget());
    const int i = window->sheet().answeredCount;
    box->setText(QString::number(window->sheet().answer[i] + (i % 3 == 0 ? 1 : 0)));
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Return);
    benchmark::DoNotOptimize(window->focusWidget());
  }
}
BENCHMARK(EnterToNextBox)
    ->ArgName("kind")
    ->Arg(static_cast<int>(DrillKind::Subtraction))
    ->Arg(static_cast<int>(DrillKind::Addition))
    ->Arg(static_cast<int>(DrillKind::Division))
    ->ComputeStatistics("min", fastest)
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
    auto* box = qobject_cast<QLineEdit*>(window->focusWidget());
    const int i = window->sheet().answeredCount;
    box->setText(QString::number(window->sheet().answer[i] + (i % 3 == 0 ? 1 : 0)));
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Return);
    benchmark::DoNotOptimize(window->focusWidget());
  }
  history.flush(60000);
}
BENCHMARK(EnterToNextBoxWithHistory)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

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
  }
}
BENCHMARK(EnterToNextBoxPainted)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// Opening a drill window on a 100-problem sheet: generation, the controls, the first page
// shown and painted.
void OpenDrillWindow(benchmark::State& state) {
  const auto kind = static_cast<DrillKind>(state.range(0));
  Run run;
  for (auto _ : state) {
    auto window = run.open(kind);
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenDrillWindow)
    ->ArgName("kind")
    ->Arg(static_cast<int>(DrillKind::Subtraction))
    ->Arg(static_cast<int>(DrillKind::Addition))
    ->Arg(static_cast<int>(DrillKind::Division))
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
