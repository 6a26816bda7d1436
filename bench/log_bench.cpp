// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "log/LogWindow.h"
#include "log/SaveResult.h"
#include "platform/QSettingsStore.h"
#include "support/FakePlatform.h"

using namespace zorbin;

namespace {

ResultsLog fullLog() {
  ResultsLog log;
  for (int n = 1; n <= kLogRows; ++n) log.row(n) = decodeRecord("2026/12/20,午後 01:05,10,2,2,4,80,－,");
  return log;
}

// The save path of a finished sheet on a full log: the oldest row dropped, the new row
// filled, the rate, and the 25 records written into an INI file as one change.
void SaveOnAFullLogIntoAnIniFile(benchmark::State& state) {
  QTemporaryDir dir;
  auto store = QSettingsStore::atFile(dir.filePath(QStringLiteral("ZORBIN.ini")));
  ResultsLog log = fullLog();
  SheetSettings settings;
  const CivilTime now{2026, 12, 20, 13, 5};
  for (auto _ : state) {
    log.add(resultRow(DrillKind::Subtraction, settings, now, "4", "80"));
    benchmark::DoNotOptimize(savedRate(8, settings));
    if (!writeResultsLog(log, *store)) state.SkipWithError("the store refused the write");
  }
}
BENCHMARK(SaveOnAFullLogIntoAnIniFile)->Unit(benchmark::kMillisecond);

// saveResult itself, with the confirmation answered at once.
void SaveResultOnAFullLog(benchmark::State& state) {
  QTemporaryDir dir;
  auto store = QSettingsStore::atFile(dir.filePath(QStringLiteral("ZORBIN.ini")));
  writeResultsLog(fullLog(), *store);
  AppState app(*store);
  app.resultsLog.load();
  FakePlatform platform;
  FinishedSheet sheet;  // 8 of 10 right in 4 seconds each
  for (int i = 0; i < 10; ++i) sheet.problems.push_back({i + 1, {12, 34}, 22, i < 8 ? "22" : "0", i < 8, 4});
  for (auto _ : state) {
    if (!saveResult(app, platform, nullptr, sheet)) state.SkipWithError("the store refused the write");
    platform.clear();
  }
}
BENCHMARK(SaveResultOnAFullLog)->Unit(benchmark::kMillisecond);

// Opening the log window on a full log: built, compacted, written to the store and shown.
void OpenTheLogWindow(benchmark::State& state) {
  QTemporaryDir dir;
  auto store = QSettingsStore::atFile(dir.filePath(QStringLiteral("ZORBIN.ini")));
  writeResultsLog(fullLog(), *store);
  AppState app(*store);
  app.resultsLog.load();
  FakePlatform platform;
  NoWindowOpener opener;
  for (auto _ : state) {
    LogWindow window(app, platform, opener);
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(OpenTheLogWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
