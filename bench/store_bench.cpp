#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/Settings.h"
#include "platform/QSettingsBackend.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// Start-up's loading of every key from the real INI store, full: every key written and all
// 25 log rows present, so nothing is written during the load.
void LoadSettingsFromAFullIniStore(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  {
    auto store = QSettingsBackend::atFile(path);
    startSettings(*store, {15360, 11520});
    for (const KeyDefinition& d : keyTable()) {
      if (d.rule == DefaultRule::Position) store->write(d.section, d.key, "1680");
    }
    std::map<std::string, std::string> rows;
    for (int n = 1; n <= 25; ++n) rows[keys::LogData(n)] = "2026/12/20,午後 01:05,10,2,2,4,80,－,";
    store->writeAll(Section::Position, rows);
  }
  for (auto _ : state) {
    auto store = QSettingsBackend::atFile(path);
    Settings settings;
    loadSplashSwitch(*store, settings);
    loadRemainingSettings(*store, settings, {15360, 11520});
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(LoadSettingsFromAFullIniStore)->Unit(benchmark::kMillisecond);

}  // namespace
