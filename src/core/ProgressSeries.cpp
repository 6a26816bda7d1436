// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressSeries.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "HistoryStatistics.h"

namespace zorbin {
namespace {

void addMedians(std::vector<ProgressLine>& lines, int window) {
  for (ProgressLine& line : lines) {
    std::vector<double> values;
    values.reserve(line.points.size());
    for (const ProgressPoint& p : line.points) values.push_back(p.value);
    line.median = movingMedian(values, window);
  }
}

constexpr int kMostSpans = 14;

std::string dayLabel(const CivilTime& t, bool withYear) {
  std::string label = monthDayText(t);
  return withYear ? std::to_string(t.year) + "/" + label : label;
}

ShownText monthLabel(const CivilTime& t, bool withYear) {
  if (withYear) return {translatable("core", "%1年%2月"), {std::to_string(t.year), std::to_string(t.month)}};
  return {translatable("core", "%1月"), {std::to_string(t.month)}};
}

// The local days from `first` to `last`, both included.
std::int64_t daysBetween(const CivilTime& first, const CivilTime& last) {
  return dayNumber(last) - dayNumber(first) + 1;
}

int monthsBetween(const CivilTime& first, const CivilTime& last) {
  return (last.year - first.year) * 12 + last.month - first.month + 1;
}

CivilTime monthStart(int year, int month) {
  CivilTime t;
  t.year = year + (month - 1) / 12;
  t.month = (month - 1) % 12 + 1;
  return t;
}

// Spans of whole local days, `daysPerSpan` each, from the day numbered `firstDay` until one
// ends after `latest`.
std::vector<std::pair<std::int64_t, CivilTime>> dayTicks(const LocalCalendar& calendar, std::int64_t firstDay,
                                                         int daysPerSpan, std::int64_t latest) {
  std::vector<std::pair<std::int64_t, CivilTime>> ticks;
  for (std::int64_t day = firstDay;; day += daysPerSpan) {
    const std::int64_t at = midnightOf(calendar, day);
    ticks.emplace_back(at, dateOfDay(day));
    if (at > latest) break;
  }
  return ticks;
}

}  // namespace

ProgressSeries progressSeries(std::span<const SheetRecord> sheets, int medianWindow) {
  std::vector<const SheetRecord*> oldestFirst;
  oldestFirst.reserve(sheets.size());
  for (const SheetRecord& s : sheets) oldestFirst.push_back(&s);
  std::sort(oldestFirst.begin(), oldestFirst.end(), [](const SheetRecord* a, const SheetRecord* b) {
    return std::tie(a->startedAt, a->uuid) < std::tie(b->startedAt, b->uuid);
  });
  ProgressSeries series;
  for (SheetKind kind : kSheetKinds) {
    series.rate.push_back({kind, {}, {}});
    series.seconds.push_back({kind, {}, {}});
  }
  const auto lineOf = [](std::vector<ProgressLine>& lines, SheetKind kind) -> ProgressLine& {
    return *std::find_if(lines.begin(), lines.end(), [kind](const ProgressLine& l) { return l.kind == kind; });
  };
  for (const SheetRecord* s : oldestFirst) {
    if (s->answered == 0) continue;
    lineOf(series.rate, s->kind).points.push_back({s->startedAt, static_cast<double>(s->rate), s->uuid});
    if (s->correct > 0) {
      lineOf(series.seconds, s->kind).points.push_back({s->startedAt, s->secondsPerProblem(), s->uuid});
    }
  }
  addMedians(series.rate, medianWindow);
  addMedians(series.seconds, medianWindow);
  return series;
}

TimeAxis timeAxis(std::int64_t earliest, std::int64_t latest, const LocalCalendar& calendar) {
  if (latest < earliest) std::swap(earliest, latest);
  const CivilTime first = calendar.civil(earliest);
  const CivilTime last = calendar.civil(latest);
  const bool crossesYears = first.year != last.year;
  TimeAxis axis;
  // Where the year goes into a label: the first span, and the first of each new year.
  int labelledYear = crossesYears ? first.year - 1 : first.year;
  const auto yearShown = [&labelledYear](int year) {
    if (year == labelledYear) return false;
    labelledYear = year;
    return true;
  };
  const auto addSpans = [&axis](const std::vector<std::pair<std::int64_t, CivilTime>>& ticks, const auto& label) {
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
      axis.spans.push_back({ticks[i].first, ticks[i + 1].first, label(ticks[i].second)});
    }
  };

  const std::int64_t days = daysBetween(first, last);
  if (days == 1) {
    axis.unit = TimeUnit::Hour;
    const int hours = last.hour - first.hour + 1;
    for (int step : {1, 2, 3, 4, 6, 12}) {
      axis.hoursPerSpan = step;
      if ((hours + step - 1) / step <= kMostSpans) break;
    }
    const int step = axis.hoursPerSpan;
    std::vector<std::pair<std::int64_t, CivilTime>> ticks;
    CivilTime t = first;
    t.minute = 0;
    t.hour = first.hour / step * step;
    for (;; t.hour += step) {
      // The end of the last span is the next midnight when the hours run past the day.
      const std::int64_t at = t.hour >= 24 ? midnightOf(calendar, dayNumber(first) + 1) : calendar.moment(t);
      ticks.emplace_back(at, t);
      if (at > latest || t.hour >= 24) break;
    }
    bool firstSpan = true;
    addSpans(ticks, [&](const CivilTime& at) -> ShownText {
      if (std::exchange(firstSpan, false)) {
        return {translatable("core", "%1 %2時"), {dayLabel(at, false), std::to_string(at.hour)}};
      }
      return {translatable("core", "%1時"), {std::to_string(at.hour)}};
    });
  } else if (days <= kMostSpans) {
    axis.unit = TimeUnit::Day;
    addSpans(dayTicks(calendar, dayNumber(first), 1, latest), [&](const CivilTime& at) {
      return ShownText{"%1", {dayLabel(at, yearShown(at.year))}};
    });
  } else if (days <= 7 * kMostSpans) {
    axis.unit = TimeUnit::Week;
    const std::int64_t monday = dayNumber(first) - weekday(dayNumber(first));
    addSpans(dayTicks(calendar, monday, 7, latest), [&](const CivilTime& at) {
      return ShownText{translatable("core", "%1〜"), {dayLabel(at, yearShown(at.year))}};
    });
  } else {
    const int months = monthsBetween(first, last);
    const int monthsPerSpan = months <= 12 ? 1 : months <= 42 ? 3 : 12;
    axis.unit = monthsPerSpan == 1 ? TimeUnit::Month : monthsPerSpan == 3 ? TimeUnit::Quarter : TimeUnit::Year;
    std::vector<std::pair<std::int64_t, CivilTime>> ticks;
    // Months from the first's, quarters from January, April, July and October, years from January.
    for (int m = (first.month - 1) / monthsPerSpan * monthsPerSpan + 1;; m += monthsPerSpan) {
      const CivilTime start = monthStart(first.year, m);
      const std::int64_t at = calendar.moment(start);
      ticks.emplace_back(at, start);
      if (at > latest) break;
    }
    addSpans(ticks, [&](const CivilTime& at) {
      if (axis.unit == TimeUnit::Year) return ShownText{translatable("core", "%1年"), {std::to_string(at.year)}};
      return monthLabel(at, axis.unit == TimeUnit::Quarter || yearShown(at.year));
    });
  }
  return axis;
}

}  // namespace zorbin
