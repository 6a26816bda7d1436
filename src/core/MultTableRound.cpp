// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultTableRound.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace zorbin {

namespace {

int pickBelow(RandomSource& random, int n) { return std::min(static_cast<int>(random.next() * n), n - 1); }

template <class T>
void shuffle(std::vector<T>& items, RandomSource& random) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(pickBelow(random, i + 1))]);
  }
}

std::vector<int> chosenRows(const MultTableOptions& options) {
  std::vector<int> rows;
  for (int row : options.rows) {
    if (row >= 1 && row <= kTableSize) rows.push_back(row - 1);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) {
    rows.resize(kTableSize);
    std::iota(rows.begin(), rows.end(), 0);
  }
  return rows;
}

std::vector<TableLine> roundLines(const MultTableOptions& options, RandomSource& random) {
  std::vector<TableLine> lines;
  for (int row : chosenRows(options)) {
    std::vector<int> columns(kTableSize);
    std::iota(columns.begin(), columns.end(), 0);
    if (options.order == QuestionOrder::TableOrder) {
      if (options.multipliers == MultiplierOrder::Down) std::reverse(columns.begin(), columns.end());
      if (options.multipliers == MultiplierOrder::Mixed) shuffle(columns, random);
    }
    for (int column : columns) lines.push_back({row, column});
  }
  if (options.order == QuestionOrder::AtRandom) shuffle(lines, random);
  return lines;
}

}  // namespace

MultTableRound::MultTableRound(const MultTableOptions& options, RandomSource& random)
    : MultTableRound(roundLines(options, random), options.emptyAnswerRefused) {}

MultTableRound::MultTableRound(std::vector<TableLine> lines, bool emptyAnswerRefused)
    : lines_(std::move(lines)), emptyAnswerRefused_(emptyAnswerRefused) {}

std::optional<TableLine> MultTableRound::current() const {
  if (finished()) return std::nullopt;
  return lines_[static_cast<size_t>(answered())];
}

MultTableRound::Step MultTableRound::answer(std::string_view text, int millis) {
  Step step;
  const std::optional<TableLine> line = current();
  if (!line) return step;
  step.answered = *line;
  if (text.empty() && emptyAnswerRefused_) {
    step.next = line;
    return step;
  }
  const bool right = isExactProduct(text, line->product());
  if (right) ++correct_;
  right_.push_back(right);
  answers_.push_back({answered() + 1,
                      {line->multiplicand(), line->multiplier()},
                      line->product(),
                      std::string(text),
                      right,
                      millis / 1000,
                      millis});
  step.outcome = right ? Outcome::Right : Outcome::Wrong;
  step.next = current();
  return step;
}

std::vector<TableLine> MultTableRound::missed() const {
  std::vector<TableLine> lines;
  for (size_t i = 0; i < right_.size(); ++i) {
    if (!right_[i]) lines.push_back(lines_[i]);
  }
  return lines;
}

FinishedSheet MultTableRound::finishedSheet(const SheetSettings& settings, const CivilTime& started,
                                            const CivilTime& ended) const {
  FinishedSheet sheet;
  sheet.kind = SheetKind::MultTable;
  sheet.settings = settings;
  sheet.started = started;
  sheet.ended = ended;
  sheet.problems = answers_;
  sheet.ending = finished() ? SheetEnding::Finished : SheetEnding::ClosedPartWay;
  return sheet;
}

}  // namespace zorbin
