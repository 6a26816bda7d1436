// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <iterator>

#include "core/Settings.h"
#include "core/Sheet.h"
#include "support/MemoryStore.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// 100 problems of three digits, additions of eight terms.
SheetSettings largeSheet() {
  SheetSettings settings;
  settings.problems = 100;
  settings.digits = 3;
  settings.terms = 8;
  return settings;
}

void GenerateSheet(benchmark::State& state) {
  SheetSettings settings = largeSheet();
  const auto kind = static_cast<DrillKind>(state.range(0));
  SeededRandom random(42);
  for (auto _ : state) {
    Sheet sheet = startSheet(kind, settings, random);
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK(GenerateSheet)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The practice choices at their dearest: three-digit numbers, an addition of eight terms
// without carrying (the table of carry-free choices is made for every sheet) or with it,
// a subtraction without or with borrowing. Arguments: kind, choice (1 without, 2 with).
void GenerateSheetWithAChoice(benchmark::State& state) {
  SheetSettings settings = largeSheet();
  const auto kind = static_cast<DrillKind>(state.range(0));
  const auto choice = static_cast<CarryChoice>(state.range(1));
  settings.practice.carry = choice;
  settings.practice.borrow = choice;
  SeededRandom random(42);
  for (auto _ : state) {
    Sheet sheet = startSheet(kind, settings, random);
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK(GenerateSheetWithAChoice)
    ->ArgsProduct({{static_cast<int>(DrillKind::Addition), static_cast<int>(DrillKind::Subtraction)}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

// The sizes, ranges and remainders of this program's own choices at their dearest, each on a
// sheet of 100 problems that asks none twice (the pool is walked to find out whether it is
// small enough to be written out, then drawn from without repeats). Argument: the row of
// the table below.
struct NamedChoice {
  const char* name;
  DrillKind kind;
  void (*choose)(SheetSettings&);
};
const NamedChoice kHardChoices[] = {
    {"division 3 digits by 2 digits, remainder either", DrillKind::Division,
     [](SheetSettings& s) {
       s.practice.quotientDigits = 3;
       s.practice.divisorDigits = 2;
       s.practice.remainder = RemainderChoice::Either;
     }},
    {"division 1 digit by 1 digit, remainder always", DrillKind::Division,
     [](SheetSettings& s) {
       s.practice.quotientDigits = 1;
       s.practice.divisorDigits = 1;
       s.practice.remainder = RemainderChoice::Always;
     }},
    {"8 one-digit terms past 10", DrillKind::Addition,
     [](SheetSettings& s) { s.practice.additionRange = AdditionRange::PastTen; }},
    {"8 one-digit terms up to 10", DrillKind::Addition,
     [](SheetSettings& s) { s.practice.additionRange = AdditionRange::UpToTen; }},
    {"teens less one digit", DrillKind::Subtraction,
     [](SheetSettings& s) { s.practice.subtractionRange = SubtractionRange::FromTeens; }},
    {"3 digits x 3 digits", DrillKind::Multiplication,
     [](SheetSettings& s) {
       s.practice.factorDigits = {3, 3};
     }},
    {"3-digit subtraction with borrowing", DrillKind::Subtraction,
     [](SheetSettings& s) { s.practice.borrow = CarryChoice::With; }},
    {"8 three-digit terms without carrying", DrillKind::Addition,
     [](SheetSettings& s) { s.practice.carry = CarryChoice::Without; }},
    {"8 three-digit terms with carrying", DrillKind::Addition,
     [](SheetSettings& s) { s.practice.carry = CarryChoice::With; }},
    {"8 one-digit terms without carrying", DrillKind::Addition,
     [](SheetSettings& s) {
       s.digits = 1;
       s.practice.carry = CarryChoice::Without;
     }},
    {"tax in yen", DrillKind::Tax, [](SheetSettings& s) { s.practice.taxMode = TaxMode::AmountInYen; }},
};

void GenerateSheetUnderTheHardestNewChoices(benchmark::State& state) {
  const NamedChoice& choice = kHardChoices[state.range(0)];
  SheetSettings settings = largeSheet();
  choice.choose(settings);
  settings.practice.unique = true;
  SeededRandom random(42);
  for (auto _ : state) {
    Sheet sheet = startSheet(choice.kind, settings, random);
    benchmark::DoNotOptimize(sheet);
  }
  state.SetLabel(choice.name);
}
BENCHMARK(GenerateSheetUnderTheHardestNewChoices)
    ->DenseRange(0, static_cast<int>(std::size(kHardChoices)) - 1)
    ->Unit(benchmark::kMicrosecond);

void LoadSettingsFromAFullStore(benchmark::State& state) {
  MemoryStore store;
  startSettings(store, {15360, 11520});
  for (int n = 1; n <= 25; ++n)
    store.write(Section::Position, keys::LogData(n), "2026/12/20,午後 01:05,10,2,2,4,80,－,");
  for (auto _ : state) {
    Settings settings;
    loadSplashSwitch(store, settings);
    loadRemainingSettings(store, settings, {15360, 11520});
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(LoadSettingsFromAFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
