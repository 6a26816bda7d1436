// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodComparison.h"

#include <algorithm>
#include <map>

#include "Sheet.h"

namespace zorbin {
namespace {

constexpr double kFasterShare = 0.8;
constexpr int kAskedToBeSure = 2;

bool sure(const FactCell& cell, double typical) {
  return cell.asked >= kAskedToBeSure && cell.wrong == 0 && !isWeak(cell, typical);
}

std::map<SheetKind, KindFigures> byKind(std::span<const SheetRecord> sheets) {
  std::map<SheetKind, KindFigures> figures;
  for (const SheetRecord& s : sheets) {
    if (s.answered == 0) continue;
    KindFigures& f = figures[s.kind];
    f.sheets += 1;
    f.answered += s.answered;
    f.correct += s.correct;
    f.correctMillis += s.imported ? static_cast<std::int64_t>(s.averageSeconds) * s.correct * 1000 : s.correctMillis;
  }
  return figures;
}

Trend trendOf(const KindFigures& before, const KindFigures& after) {
  if (before.answered == 0 || after.answered == 0) return Trend::Unknown;
  const int points = after.rate() - before.rate();
  int better = points >= kRatePointsThatCount ? 1 : 0;
  int worse = points <= -kRatePointsThatCount ? 1 : 0;
  const auto earlier = before.secondsPerProblem(), later = after.secondsPerProblem();
  if (earlier && later && *earlier > 0) {
    const double change = (*later - *earlier) / *earlier;
    if (change <= -kTimeShareThatCounts) better += 1;
    if (change >= kTimeShareThatCounts) worse += 1;
  }
  if (better > 0 && worse == 0) return Trend::Better;
  if (worse > 0 && better == 0) return Trend::Worse;
  return Trend::Same;
}

}  // namespace

int KindFigures::rate() const { return correctRate(correct, answered); }

std::optional<double> KindFigures::secondsPerProblem() const {
  if (correct == 0 || correctMillis <= 0) return std::nullopt;
  return static_cast<double>(correctMillis) / correct / 1000.0;
}

PeriodComparison comparePeriods(std::span<const FactAnswer> factsBefore, std::span<const FactAnswer> factsAfter,
                                std::span<const SheetRecord> sheetsBefore, std::span<const SheetRecord> sheetsAfter) {
  const FactGrid before = factGrid(factsBefore);
  const FactGrid after = factGrid(factsAfter);
  const double typicalBefore = typicalMillis(before);
  const double typicalAfter = typicalMillis(after);
  const auto change = [&](const WeakFact& f) {
    return FactChange{f, before.cell(f.multiplicand, f.multiplier), after.cell(f.multiplicand, f.multiplier)};
  };

  PeriodComparison result;
  for (const WeakFact& f : weakFacts(before)) {
    const FactCell& later = after.cell(f.multiplicand, f.multiplier);
    if (sure(later, typicalAfter)) result.learnt.push_back(change(f));
  }
  for (const WeakFact& f : weakFacts(after)) result.stillWeak.push_back(change(f));
  for (const WeakFact& f : weakFacts(before)) {
    if (after.cell(f.multiplicand, f.multiplier).asked == 0) result.stillWeak.push_back(change(f));
  }
  struct Gain {
    FactChange change;
    double share;
  };
  std::vector<Gain> gains;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const FactCell& earlier = before.cell(r, c);
      const FactCell& later = after.cell(r, c);
      if (earlier.asked < kAskedToBeSure || later.asked < kAskedToBeSure) continue;
      if (isWeak(earlier, typicalBefore) || isWeak(later, typicalAfter)) continue;
      if (!earlier.medianMillis || !later.medianMillis || *earlier.medianMillis <= 0) continue;
      const double share = *later.medianMillis / *earlier.medianMillis;
      if (share <= kFasterShare) gains.push_back({change({r, c}), share});
    }
  }
  std::stable_sort(gains.begin(), gains.end(), [](const Gain& a, const Gain& b) { return a.share < b.share; });
  for (const Gain& g : gains) result.faster.push_back(g.change);

  const auto kindsBefore = byKind(sheetsBefore);
  const auto kindsAfter = byKind(sheetsAfter);
  for (SheetKind kind : kSheetKinds) {
    const auto b = kindsBefore.find(kind);
    const auto a = kindsAfter.find(kind);
    if (b == kindsBefore.end() && a == kindsAfter.end()) continue;
    KindChange k;
    k.kind = kind;
    if (b != kindsBefore.end()) k.before = b->second;
    if (a != kindsAfter.end()) k.after = a->second;
    k.trend = trendOf(k.before, k.after);
    result.kinds.push_back(k);
  }
  return result;
}

}  // namespace zorbin
