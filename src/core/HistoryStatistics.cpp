// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryStatistics.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "Carrying.h"

namespace zorbin {

std::optional<double> median(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2.0;
}

std::vector<double> movingMedian(std::span<const double> values, int window) {
  const std::size_t width = static_cast<std::size_t>(std::max(window, 1));
  std::vector<double> result;
  result.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t first = i + 1 >= width ? i + 1 - width : 0;
    result.push_back(*median(std::vector<double>(values.begin() + static_cast<std::ptrdiff_t>(first),
                                                 values.begin() + static_cast<std::ptrdiff_t>(i) + 1)));
  }
  return result;
}

std::optional<FactAnswer> factOf(SheetKind kind, const AnswerRecord& answer) {
  if (kind != SheetKind::MultTable && kind != SheetKind::Multiplication) return std::nullopt;
  if (answer.operands.size() < 2) return std::nullopt;
  // The table keeps multiplicand and multiplier; a 掛け算 sheet keeps the multiplier (the
  // lower number) first and the multiplicand (the upper one) second.
  const bool table = kind == SheetKind::MultTable;
  const int multiplicand = answer.operands[table ? 0 : 1];
  const int multiplier = answer.operands[table ? 1 : 0];
  if (multiplicand < 1 || multiplicand > 9 || multiplier < 1 || multiplier > 9) return std::nullopt;
  return FactAnswer{multiplicand, multiplier, answer.correct, answer.millis};
}

FactGrid factGrid(std::span<const FactAnswer> answers) {
  FactGrid grid;
  std::array<std::array<std::vector<double>, 9>, 9> times;
  for (const FactAnswer& a : answers) {
    if (a.multiplicand < 1 || a.multiplicand > 9 || a.multiplier < 1 || a.multiplier > 9) continue;
    const auto r = static_cast<std::size_t>(a.multiplicand - 1);
    const auto c = static_cast<std::size_t>(a.multiplier - 1);
    FactCell& cell = grid.cells[r][c];
    cell.asked += 1;
    if (!a.correct) cell.wrong += 1;
    if (a.millis > 0) times[r][c].push_back(a.millis);
  }
  for (std::size_t r = 0; r < 9; ++r) {
    for (std::size_t c = 0; c < 9; ++c) grid.cells[r][c].medianMillis = median(std::move(times[r][c]));
  }
  return grid;
}

double typicalMillis(const FactGrid& grid) {
  std::vector<double> medians;
  for (const auto& row : grid.cells) {
    for (const FactCell& cell : row) {
      if (cell.medianMillis) medians.push_back(*cell.medianMillis);
    }
  }
  return median(std::move(medians)).value_or(0);
}

bool isWeak(const FactCell& cell, double typical) {
  if (cell.asked == 0) return false;
  const bool slow = typical > 0 && cell.medianMillis.value_or(0) >= 2 * typical;
  return cell.wrong > 0 || slow;
}

std::vector<WeakFact> weakFacts(const FactGrid& grid) {
  const double typical = typicalMillis(grid);
  struct Ranked {
    WeakFact fact;
    double errorRate;
    int wrong;
    double millis;
  };
  std::vector<Ranked> ranked;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const FactCell& cell = grid.cell(r, c);
      if (!isWeak(cell, typical)) continue;
      ranked.push_back({{r, c}, cell.errorRate(), cell.wrong, cell.medianMillis.value_or(0)});
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(b.errorRate, b.wrong, b.millis) < std::tie(a.errorRate, a.wrong, a.millis);
  });
  std::vector<WeakFact> facts;
  for (const Ranked& r : ranked) facts.push_back(r.fact);
  return facts;
}

std::uint32_t carryOrBorrowColumns(SheetKind kind, const std::vector<std::int32_t>& operands) {
  if (kind == SheetKind::Addition) return carryColumns(operands);
  if (kind == SheetKind::Subtraction && operands.size() >= 2) return borrowColumns(operands[1], operands[0]);
  return 0;
}

std::vector<std::string_view> columnNames(std::uint32_t columns) {
  static constexpr const char* kNames[] = {translatable("core", "一の位"), translatable("core", "十の位"),
                                           translatable("core", "百の位"), translatable("core", "千の位")};
  std::vector<std::string_view> names;
  for (std::size_t k = 0; k < std::size(kNames); ++k) {
    if ((columns & (1u << k)) != 0) names.push_back(kNames[k]);
  }
  return names;
}

std::vector<MissedProblem> mostMissed(SheetKind kind, std::span<const AnswerRecord> answers, std::size_t limit) {
  std::map<std::vector<std::int32_t>, MissedProblem> tally;
  for (const AnswerRecord& a : answers) {
    MissedProblem& p = tally[a.operands];
    p.operands = a.operands;
    p.answer = a.answer;
    p.asked += 1;
    if (!a.correct) {
      p.wrong += 1;
      p.lastWrongTyped = a.typed;
    }
  }
  std::vector<MissedProblem> missed;
  for (auto& [operands, p] : tally) {
    if (p.wrong == 0) continue;
    p.columns = carryOrBorrowColumns(kind, p.operands);
    missed.push_back(std::move(p));
  }
  // The map already orders equal counts by their operands, and the sort keeps that order.
  std::stable_sort(missed.begin(), missed.end(), [](const MissedProblem& a, const MissedProblem& b) {
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    return static_cast<double>(a.wrong) / a.asked > static_cast<double>(b.wrong) / b.asked;
  });
  if (missed.size() > limit) missed.resize(limit);
  return missed;
}

std::int64_t periodStart(Period period, std::int64_t now) {
  constexpr std::int64_t day = 24LL * 60 * 60 * 1000;
  switch (period) {
    case Period::Week:
      return now - 7 * day;
    case Period::Month:
      return now - 30 * day;
    case Period::ThreeMonths:
      return now - 90 * day;
    case Period::All:
      break;
  }
  return 0;
}

}  // namespace zorbin
