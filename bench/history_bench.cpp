// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "HistoryGenerator.h"
#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "core/TodaysPractice.h"
#include "history/FactHistory.h"
#include "historyview/HistoryExport.h"
#include "historyview/HistoryWindow.h"
#include "historyview/ProgressChart.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// A history of 10 000 sheets and 500 000 answers, made once for all the benchmarks.
struct BigHistory {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("history.sqlite"));
  std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  MemoryStore store;
  AppState app{store};
  FakePlatform platform;
  NoWindowOpener opener;

  BigHistory() {
    if (!generateHistory(path, 10000, 50, now)) qFatal("the history could not be made");
    app.programDir = QCoreApplication::applicationDirPath().toStdString();
    app.settings.holdForThisRun(keys::OptSol, "たろう");
  }
  std::unique_ptr<HistoryWindow> open() {
    auto window = std::make_unique<HistoryWindow>(app, platform, opener, path, nullptr, [this] { return now; });
    window->show();
    QCoreApplication::processEvents();
    return window;
  }
  static BigHistory& get() {
    static BigHistory history;
    return history;
  }
};

// The file's size, for the record.
void HistoryFileSize(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  for (auto _ : state) benchmark::DoNotOptimize(QFileInfo(h.path).size());
  state.counters["MB"] =
      static_cast<double>(QFileInfo(h.path).size() + QFileInfo(h.path + QStringLiteral("-wal")).size()) /
      (1024.0 * 1024.0);
}
BENCHMARK(HistoryFileSize)->Iterations(1);

// Opening the 学習の記録 window on the learner with 7 500 of the sheets, all of them shown.
void OpenTheHistoryWindow(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  for (auto _ : state) {
    auto window = h.open();
    benchmark::DoNotOptimize(window->findChild<QTableView*>(QStringLiteral("History.Sheets"))->model()->rowCount());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenTheHistoryWindow)->Repetitions(5)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// Choosing another period or kind: the sheets read again and the table redrawn.
void ChangeTheFilter(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  auto window = h.open();
  auto* period = window->findChild<QComboBox*>(QStringLiteral("History.Period"));
  auto* kind = window->findChild<QComboBox*>(QStringLiteral("History.Kind"));
  int n = 0;
  for (auto _ : state) {
    ++n;
    period->setCurrentIndex(n % period->count());
    kind->setCurrentIndex(n % kind->count());
    QCoreApplication::processEvents();
  }
}
BENCHMARK(ChangeTheFilter)->Repetitions(5)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// The two progress charts of every sheet of the learner: figures, series and a drawing, at
// the size of the window's chart tab.
void DrawTheCharts(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  auto window = h.open();
  ChartMaker* maker = chartMaker(QString::fromStdString(h.app.programDir));
  if (!maker) {
    state.SkipWithError("the charts module is missing");
    return;
  }
  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))->setCurrentIndex(1);
  QCoreApplication::processEvents();
  QWidget page;
  auto* column = new QVBoxLayout(&page);
  ProgressChart* rateChart = maker->makeChart(&page);
  ProgressChart* timeChart = maker->makeChart(&page);
  column->addWidget(rateChart->widget(), 1);
  column->addWidget(timeChart->widget(), 1);
  page.resize(window->findChild<QWidget*>(QStringLiteral("History.ChartsPage"))->size());
  page.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    const auto [rate, time] = window->chartData();
    rateChart->show(rate);
    timeChart->show(time);
    benchmark::DoNotOptimize(rateChart->widget()->grab());
    benchmark::DoNotOptimize(timeChart->widget()->grab());
  }
}
BENCHMARK(DrawTheCharts)->Repetitions(3)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// The 日ごと・週ごと tab of every sheet of the learner: each day (or week) of 120 days and the
// days in a row, drawn again as the choice between days and weeks changes.
void ShowTheDaysAndWeeks(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  auto window = h.open();
  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))
      ->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("PracticeDays")));
  const QAbstractItemModel* days = window->findChild<QTableView*>(QStringLiteral("PracticeDays.Table"))->model();
  QCoreApplication::processEvents();
  auto* byDay = window->findChild<QAbstractButton*>(QStringLiteral("PracticeDays.ByDay"));
  auto* byWeek = window->findChild<QAbstractButton*>(QStringLiteral("PracticeDays.ByWeek"));
  int n = 0;
  for (auto _ : state) {
    (++n % 2 == 0 ? byDay : byWeek)->click();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(days->rowCount());
  }
}
BENCHMARK(ShowTheDaysAndWeeks)->Repetitions(5)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// できるようになったこと: the sheets and the 9x9 answers of two periods read and compared, as
// the length of the periods changes between two and four weeks.
void CompareTwoPeriods(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  auto window = h.open();
  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))
      ->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("Improvement")));
  const QTableWidget* kinds = window->findChild<QTableWidget*>(QStringLiteral("Improvement.Kinds"));
  QCoreApplication::processEvents();
  auto* length = window->findChild<QComboBox*>(QStringLiteral("Improvement.Length"));
  int n = 0;
  for (auto _ : state) {
    length->setCurrentIndex(++n % 2 == 0 ? 1 : 2);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(kinds->rowCount());
  }
}
BENCHMARK(CompareTwoPeriods)->Repetitions(5)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// Every answer of the history written as CSV.
void ExportEveryAnswer(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  SqliteHistoryStore store(h.path);
  store.open();
  std::map<std::string, std::string> names;
  for (const LearnerRecord& l : store.learners()) names[l.uuid] = l.name;
  const QString csv = h.dir.filePath(QStringLiteral("answers.csv"));
  for (auto _ : state) {
    const QString failure = HistoryExport(names).writeAnswers(csv, store, {});
    if (!failure.isEmpty()) state.SkipWithError(failure.toStdString().c_str());
  }
  state.counters["MB"] = static_cast<double>(QFileInfo(csv).size()) / (1024.0 * 1024.0);
}
BENCHMARK(ExportEveryAnswer)->Repetitions(3)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// きょうの練習 as the program plans it: every answer of the learner to a basic fact read from
// the file (those of 4 of the 6 kinds of the learner's 7 500 sheets), taken into a model, and
// the sheet planned.
void PlanTodaysPracticeFromTheFile(benchmark::State& state) {
  BigHistory& h = BigHistory::get();
  SqliteHistoryStore store(h.path);
  store.open();
  const auto learner = store.learner("たろう");
  for (auto _ : state) {
    const auto model = factModelOf(store, learner->uuid);
    if (!model) {
      state.SkipWithError("the history could not be read");
      break;
    }
    PracticePlanSettings settings;
    settings.operations = operationsForGrade(2);
    benchmark::DoNotOptimize(planPractice(*model, settings, h.now));
  }
}
BENCHMARK(PlanTodaysPracticeFromTheFile)
    ->Repetitions(3)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
