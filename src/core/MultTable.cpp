// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultTable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "NumericText.h"
#include "Settings.h"

namespace zorbin {

MultTableOptions MultTableOptions::fromSettings(const Settings& settings) {
  MultTableOptions options;
  options.order = settings.isOff(keys::OptQmod) ? QuestionOrder::AtRandom : QuestionOrder::TableOrder;
  options.emptyAnswerRefused = settings.isOff(keys::OptPer);
  const PracticeChoices practice = PracticeChoices::fromSettings(settings);
  options.rows = practice.chosenRows();
  options.multipliers = practice.multipliers;
  return options;
}

bool isExactProduct(std::string_view text, int product) { return asciiForm(text) == std::to_string(product); }

MultTableDrill::MultTableDrill(MultTableOptions options, RandomSource& random)
    : options_(std::move(options)), random_(random) {
  auto& rows = options_.rows;
  std::erase_if(rows, [](int row) { return row < 1 || row > kTableSize; });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) rows = MultTableOptions{}.rows;
  put(options_.order == QuestionOrder::TableOrder ? startRow(-1) : draw());
}

MultTableDrill::Step MultTableDrill::answer(std::string_view text, int seconds, int millis) {
  Step step;
  step.answered = current_;
  if (text.empty() && options_.emptyAnswerRefused) {
    step.next = current_;
    return step;
  }
  ++answered_;
  const bool right = isExactProduct(text, current_.product());
  if (right) ++correct_;
  answers_.push_back({answered_,
                      {current_.multiplicand(), current_.multiplier()},
                      current_.product(),
                      std::string(text),
                      right,
                      seconds,
                      millis});
  step.outcome = right ? Outcome::Right : Outcome::Wrong;
  put(options_.order == QuestionOrder::TableOrder ? nextInOrder() : draw());
  step.next = current_;
  return step;
}

int MultTableDrill::rate() const { return correctRate(correct_, answered_); }

FinishedSheet MultTableDrill::finishedSheet(const SheetSettings& settings, const CivilTime& started,
                                            const CivilTime& ended) const {
  FinishedSheet finished;
  finished.kind = SheetKind::MultTable;
  finished.settings = settings;
  finished.started = started;
  finished.ended = ended;
  finished.problems = answers_;
  finished.ending = SheetEnding::ClosedPartWay;
  return finished;
}

namespace {

// floor(u x count) for a fresh draw u, kept inside 0..count-1 even for u at the edge.
int pick(RandomSource& random, int count) {
  return std::clamp(static_cast<int>(std::floor(random.next() * count)), 0, count - 1);
}

}  // namespace

TableLine MultTableDrill::draw() {
  // With every row asked this is floor(9u) for the row and then for the column.
  TableLine line;
  line.row = options_.rows[static_cast<size_t>(pick(random_, static_cast<int>(options_.rows.size())))] - 1;
  line.column = pick(random_, kTableSize);
  return line;
}

TableLine MultTableDrill::startRow(int row) {
  const auto next = std::upper_bound(options_.rows.begin(), options_.rows.end(), row + 1);
  const int start = (next == options_.rows.end() ? options_.rows.front() : *next) - 1;
  for (int c = 0; c < kTableSize; ++c) {
    columns_[static_cast<size_t>(c)] = options_.multipliers == MultiplierOrder::Down ? kTableSize - 1 - c : c;
  }
  if (options_.multipliers == MultiplierOrder::Mixed) {
    for (int c = kTableSize - 1; c > 0; --c)
      std::swap(columns_[static_cast<size_t>(c)], columns_[static_cast<size_t>(pick(random_, c + 1))]);
  }
  position_ = 0;
  return TableLine{start, columns_[0]};
}

TableLine MultTableDrill::nextInOrder() {
  if (++position_ < kTableSize) return TableLine{current_.row, columns_[static_cast<size_t>(position_)]};
  return startRow(current_.row);
}

void MultTableDrill::put(TableLine line) {
  current_ = line;
  ++questions_;
}

}  // namespace zorbin
