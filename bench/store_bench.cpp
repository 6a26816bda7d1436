// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "platform/QSettingsStore.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// Start-up's loading of every key from the real INI store, full: every key written and all
// 25 log rows present, so nothing is written during the load.
void LoadSettingsFromAFullIniStore(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  {
    auto store = QSettingsStore::atFile(path);
    startSettings(*store, {15360, 11520});
    std::vector<ValueToStore> values;
    for (const KeyDefinition& d : keyTable()) {
      if (d.rule == DefaultRule::Position) values.push_back({d.section, d.key, "1680"});
    }
    for (int n = 1; n <= 25; ++n)
      values.push_back({Section::Position, keys::LogData(n), "2026/12/20,午後 01:05,10,2,2,4,80,－,"});
    store->writeAll(values);
  }
  for (auto _ : state) {
    auto store = QSettingsStore::atFile(path);
    Settings settings = startSettings(*store, {15360, 11520});
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(LoadSettingsFromAFullIniStore)->Unit(benchmark::kMillisecond);

// A store file of the given size holding none of the program's keys, only keys it does not
// know (another program's, a hand-edited section), which every write must keep.
void writeUnknownKeys(const QString& path, qint64 bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write("[Elsewhere]\n");
  for (int n = 0; file.size() < bytes; ++n)
    file.write(QByteArray("Key") + QByteArray::number(n) + "=a value this program does not know, kept as it is\n");
}

constexpr qint64 kLargeStore = 50 * 1024 * 1024;

// The first start on a store of 50 MB of unknown keys: every default is written, as one
// change.
void FirstStartOnA50MbStore(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  for (auto _ : state) {
    state.PauseTiming();
    writeUnknownKeys(path, kLargeStore);
    state.ResumeTiming();
    auto store = QSettingsStore::atFile(path);
    benchmark::DoNotOptimize(startSettings(*store, {15360, 11520}));
  }
}
BENCHMARK(FirstStartOnA50MbStore)->Unit(benchmark::kMillisecond)->Iterations(1);

// A tab of the settings dialog saved into a store of 50 MB of unknown keys: its 27 keys as
// one change.
void SettingsTabSavedIntoA50MbStore(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  writeUnknownKeys(path, kLargeStore);
  auto store = QSettingsStore::atFile(path);
  Settings settings = startSettings(*store, {15360, 11520});
  std::vector<std::pair<std::string, std::string>> tab;
  for (const std::string& key :
       {std::string(keys::OptLogo), std::string(keys::OptSeiDisp), std::string(keys::OptLAct),
        std::string(keys::OptLATab), std::string(keys::OptMsg0), std::string(keys::OptMsg1), std::string(keys::OptMsg2),
        keys::OptWave(0), keys::OptWave(1), std::string(keys::OptEdit), std::string(keys::OptEdit2)})
    tab.emplace_back(key, "1");
  for (int n = 0; n < kWindowSlotCount; ++n) {
    tab.emplace_back(keys::OptDEnd(n), "1");
    tab.emplace_back(keys::OptCenter(n), "1");
  }
  for (auto _ : state) settings.storeAll(*store, tab);
}
BENCHMARK(SettingsTabSavedIntoA50MbStore)->Unit(benchmark::kMillisecond)->Iterations(1);

// A result saved into a store of 50 MB of unknown keys: the log read afresh under the store's
// guard, the row added, the 25 rows written as one change.
void ResultSavedIntoA50MbStore(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  writeUnknownKeys(path, kLargeStore);
  auto store = QSettingsStore::atFile(path);
  LogRow row;
  row.columns = {"2026/12/20", "午後 01:05", "10", "2", "2", "4", "80", "－"};
  for (auto _ : state) {
    store->update([&] {
      ResultsLog log = readResultsLog(*store);
      log.add(row);
      return writeResultsLog(log, *store);
    });
  }
}
BENCHMARK(ResultSavedIntoA50MbStore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
