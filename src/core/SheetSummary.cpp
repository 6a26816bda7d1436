// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetSummary.h"

namespace zorbin {

SheetSummary summaryOf(const FinishedSheet& sheet, const Settings& settings) {
  SheetSummary summary;
  summary.answered = sheet.answered();
  summary.correct = sheet.correct();
  summary.missed = sheet.wrong();
  summary.rate = sheet.rate();
  for (const AnsweredProblem& p : sheet.problems) summary.millis += p.millis;
  if (summary.answered > 0) summary.secondsPerProblem = summary.millis / 1000.0 / summary.answered;
  summary.band = gradeBand(settings, summary.rate);
  return summary;
}

}  // namespace zorbin
