// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "ExitSound.h"
#include "FinishedSheet.h"

namespace zorbin {

class Settings;

// What the end of a sheet shows a young child (やさしい表示): the score, the rate, how long the
// whole sheet took and each problem on the average, and the grade band the rate lies in,
// whose sound plays and whose stamp is shown.
struct SheetSummary {
  int correct = 0;
  int answered = 0;
  int rate = 0;             // floor(correct / answered * 100), as the rate panel shows it
  std::int64_t millis = 0;  // the answers' times added up: the time spent answering
  double secondsPerProblem = 0;
  int missed = 0;
  std::optional<GradeBand> band;  // by the grading bands; none for a rate in no band
};

SheetSummary summaryOf(const FinishedSheet& sheet, const Settings& settings);

}  // namespace zorbin
