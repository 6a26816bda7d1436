#include "MultTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Settings.h"

namespace zorbin {

MultTableOptions MultTableOptions::fromSettings(const Settings& settings) {
  MultTableOptions options;
  options.order = settings.isOff(keys::OptQmod) ? QuestionOrder::AtRandom : QuestionOrder::TableOrder;
  options.emptyAnswerRefused = settings.isOff(keys::OptPer);
  return options;
}

bool isExactProduct(std::string_view text, int product) { return text == std::to_string(product); }

TableLine nextInTableOrder(TableLine line) {
  if (++line.column < kTableSize) return line;
  line.column = 0;
  if (++line.row < kTableSize) return line;
  line.row = 0;
  return line;
}

MultTableDrill::MultTableDrill(MultTableOptions options, RandomSource& random) : options_(options), random_(random) {
  put(options_.order == QuestionOrder::TableOrder ? TableLine{} : draw());
}

MultTableDrill::Step MultTableDrill::answer(std::string_view text, int seconds) {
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
                      seconds});
  step.outcome = right ? Outcome::Right : Outcome::Wrong;
  put(options_.order == QuestionOrder::TableOrder ? nextInTableOrder(current_) : draw());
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

TableLine MultTableDrill::draw() {
  // floor(9u) for each of two fresh draws; kept inside the table even for u at the edge.
  const auto pick = [this] {
    return std::clamp(static_cast<int>(std::floor(random_.next() * kTableSize)), 0, kTableSize - 1);
  };
  TableLine line;
  line.row = pick();
  line.column = pick();
  return line;
}

void MultTableDrill::put(TableLine line) {
  current_ = line;
  ++questions_;
}

}  // namespace zorbin
