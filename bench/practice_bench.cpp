// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/FactModel.h"
#include "core/TodaysPractice.h"

using namespace zorbin;

namespace {

constexpr std::int64_t kJapan = 9LL * 60 * 60 * 1000;
constexpr std::int64_t kStart = 1806908400000LL;  // 5 April 2027, 16:00 in Japan

// 500 000 answers to the basic facts: 50 a day, every day for 10 000 days, each fact drawn at
// random, right four times in five, in one to six seconds.
const std::vector<FactTrial>& longHistory() {
  static const std::vector<FactTrial> trials = [] {
    std::vector<FactTrial> t;
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> fact(0, kFactCount - 1), millis(1000, 6000), right(0, 4);
    for (int n = 0; n < 500'000; ++n) {
      const std::int64_t at = kStart + (n / 50) * kDayMillis + (n % 50) * 6'000;
      t.push_back({factAt(fact(random)), right(random) != 0, millis(random), at});
    }
    return t;
  }();
  return trials;
}

FactModel modelOf(const std::vector<FactTrial>& trials) {
  FactModel model({kJapan});
  for (const FactTrial& t : trials) model.record(t);
  return model;
}

PracticePlanSettings everyOperation() {
  PracticePlanSettings settings;
  settings.operations = operationsForGrade(2);
  return settings;
}

// きょうの練習 from scratch: every answer of the history taken into a fresh model, then the
// sheet planned.
void PlanASheetFromTheWholeHistory(benchmark::State& state) {
  const auto& trials = longHistory();
  const std::int64_t now = trials.back().at + kDayMillis;
  for (auto _ : state) {
    const FactModel model = modelOf(trials);
    benchmark::DoNotOptimize(planPractice(model, everyOperation(), now));
  }
  state.counters["answers"] = static_cast<double>(trials.size());
}
BENCHMARK(PlanASheetFromTheWholeHistory)->Unit(benchmark::kMillisecond);

// The sheet alone, from a model that is up to date.
void PlanASheet(benchmark::State& state) {
  const auto& trials = longHistory();
  const FactModel model = modelOf(trials);
  const std::int64_t now = trials.back().at + kDayMillis;
  for (auto _ : state) benchmark::DoNotOptimize(planPractice(model, everyOperation(), now));
}
BENCHMARK(PlanASheet)->Unit(benchmark::kMicrosecond);

// One more answer taken into a model that holds the whole history.
void TakeOneAnswerIn(benchmark::State& state) {
  const auto& trials = longHistory();
  FactModel model = modelOf(trials);
  std::size_t n = 0;
  std::int64_t at = trials.back().at;
  for (auto _ : state) {
    FactTrial trial = trials[n++ % trials.size()];
    at += 6'000;
    trial.at = at;
    model.record(trial);
  }
  benchmark::DoNotOptimize(model);
}
BENCHMARK(TakeOneAnswerIn)->Unit(benchmark::kNanosecond);

}  // namespace
