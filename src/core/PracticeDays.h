// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "History.h"
#include "LocalCalendar.h"
#include "Translatable.h"

namespace zorbin {

// How much was practised, day by day and week by week, as a parent asks first. A sheet
// counts on the local day it started, and only once an answer was given on it.

struct PracticeTotals {
  int sheets = 0;
  int daysPractised = 0;
  std::int64_t practiceMillis = 0;
  int answered = 0;
  int correct = 0;

  int rate() const;  // floor(correct / answered * 100), 0 without answers
};

// A local day, or a week from Monday to Sunday.
struct PracticeSpan {
  CivilTime firstDay;  // at midnight
  int days = 1;        // 1 or 7
  std::int64_t start = 0;
  std::int64_t end = 0;  // the midnight after its last day
  PracticeTotals totals;
};

enum class SpanLength { Day, Week };

// Every day (or week) from the one holding `from` to the one holding `to`, newest first,
// those without practice among them.
std::vector<PracticeSpan> practiceSpans(std::span<const SheetRecord> sheets, SpanLength length, std::int64_t from,
                                        std::int64_t to, const LocalCalendar& calendar);

// The totals of the sheets, days practised counted in local days.
PracticeTotals practiceTotals(std::span<const SheetRecord> sheets, const LocalCalendar& calendar);

// Days in a row with practice: the run that reaches today, or yesterday while today has
// none yet (the run is not broken before the day is over); and the longest run.
struct PracticeStreak {
  int current = 0;
  int longest = 0;
};
PracticeStreak practiceStreak(std::span<const SheetRecord> sheets, std::int64_t now, const LocalCalendar& calendar);

// A time practised as a parent reads it, to the nearest second: "45秒", "2分05秒",
// "1時間03分" (from an hour on, to the nearest minute).
ShownText durationText(std::int64_t millis);

}  // namespace zorbin
