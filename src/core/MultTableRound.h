// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "FinishedSheet.h"
#include "MultTable.h"

namespace zorbin {

// 九九 as a drill (やさしい表示): a round asks every line of the chosen rows once, and ends after
// the last. In table order the rows come in turn, each row's multipliers up, down or mixed as
// chosen; at random every line of the chosen rows comes in a shuffled order. A round of given
// lines (the ones missed, asked again) asks those, in their order.
class MultTableRound {
 public:
  enum class Outcome { Refused, Right, Wrong };
  struct Step {
    Outcome outcome = Outcome::Refused;
    TableLine answered;             // the line the text was typed for
    std::optional<TableLine> next;  // the question now open; none once the round is over
  };

  MultTableRound(const MultTableOptions& options, RandomSource& random);
  MultTableRound(std::vector<TableLine> lines, bool emptyAnswerRefused);

  // Marks the text typed for the open question (an exact product, as the table reads it),
  // taken `millis` after its box could take keys, and opens the next; an empty text while
  // empty answers are refused changes nothing.
  Step answer(std::string_view text, int millis);

  std::optional<TableLine> current() const;
  const std::vector<TableLine>& lines() const { return lines_; }
  int size() const { return static_cast<int>(lines_.size()); }
  int answered() const { return static_cast<int>(answers_.size()); }
  int correct() const { return correct_; }
  int rate() const { return correctRate(correct_, answered()); }
  bool finished() const { return answered() >= size(); }
  const std::vector<AnsweredProblem>& answers() const { return answers_; }
  // The lines answered wrong, in the order they were asked.
  std::vector<TableLine> missed() const;

  // The round as it leaves its window: finished once every line was answered.
  FinishedSheet finishedSheet(const SheetSettings& settings, const CivilTime& started, const CivilTime& ended) const;

 private:
  std::vector<TableLine> lines_;
  bool emptyAnswerRefused_;
  std::vector<AnsweredProblem> answers_;
  std::vector<bool> right_;
  int correct_ = 0;
};

}  // namespace zorbin
