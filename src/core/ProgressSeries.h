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

// What the two progress charts of the learning history show, as plain values: a point per
// sheet, keyed by the sheet's id, and the moving median through them, one line per kind.

struct ProgressPoint {
  std::int64_t time = 0;  // when the sheet started
  double value = 0;
  std::string sheetUuid;  // the sheet it stands for, whatever order a table shows the sheets in
};

struct ProgressLine {
  SheetKind kind = SheetKind::Addition;
  std::vector<ProgressPoint> points;  // oldest first
  std::vector<double> median;         // one value per point
};

struct ProgressSeries {
  std::vector<ProgressLine> rate;     // per cent right, of every sheet with an answer
  std::vector<ProgressLine> seconds;  // seconds per right answer, of every sheet with one
};

// The sheets as points, one line per kind in the order of kSheetKinds (kinds without sheets
// keep their line, empty); the median of each point and the `medianWindow` - 1 before it.
ProgressSeries progressSeries(std::span<const SheetRecord> sheets, int medianWindow);

// The time axis of a chart, cut at local midnights (or hours, Mondays, months, years) into
// spans, each labelled in its middle, so that a point lies within the span of its own day.
// All on one day: hours ("9時"); up to 14 days: days ("12/29"); up to 14 weeks: weeks from
// Monday ("12/28〜"); up to 12 months: months ("12月"); up to 42 months: quarters
// ("2026年4月"); longer: years ("2027年"). Where the axis crosses into another year, its
// first label and the first of each new year carry the year ("2027/1/4"). No two labels
// of an axis are the same.
enum class TimeUnit { Hour, Day, Week, Month, Quarter, Year };

struct TimeSpan {
  std::int64_t start = 0;  // a tick
  std::int64_t end = 0;    // the next tick
  ShownText label;
};

struct TimeAxis {
  TimeUnit unit = TimeUnit::Day;
  int hoursPerSpan = 1;  // hours only
  std::vector<TimeSpan> spans;

  std::int64_t first() const { return spans.empty() ? 0 : spans.front().start; }
  std::int64_t last() const { return spans.empty() ? 0 : spans.back().end; }
};

// The axis from the span that holds `earliest` to the one that holds `latest`.
TimeAxis timeAxis(std::int64_t earliest, std::int64_t latest, const LocalCalendar& calendar);

}  // namespace zorbin
