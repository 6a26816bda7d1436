// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinishedSheet.h"

#include <algorithm>

namespace zorbin {

int FinishedSheet::correct() const {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const auto& p) { return p.correct; }));
}

std::int64_t FinishedSheet::averageSeconds() const {
  std::int64_t correctSeconds = 0;
  for (const AnsweredProblem& p : problems) {
    if (p.correct) correctSeconds += p.seconds;
  }
  return zorbin::averageSeconds(correctSeconds, correct());
}

}  // namespace zorbin
