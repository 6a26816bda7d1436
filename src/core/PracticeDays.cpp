// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeDays.h"

#include <algorithm>

#include "Sheet.h"

namespace zorbin {
namespace {

struct DatedSheet {
  const SheetRecord* sheet;
  std::int64_t day;
};

// The sheets with an answer, oldest first, each with its local day: one look-up in the
// calendar per day with practice, not one per sheet.
std::vector<DatedSheet> practisedSheets(std::span<const SheetRecord> sheets, const LocalCalendar& calendar) {
  std::vector<DatedSheet> dated;
  for (const SheetRecord& s : sheets) {
    if (s.answered > 0) dated.push_back({&s, 0});
  }
  std::sort(dated.begin(), dated.end(),
            [](const DatedSheet& a, const DatedSheet& b) { return a.sheet->startedAt < b.sheet->startedAt; });
  std::int64_t day = 0;
  std::int64_t nextMidnight = 0;
  bool known = false;
  for (DatedSheet& d : dated) {
    if (!known || d.sheet->startedAt >= nextMidnight) {
      day = dayNumber(calendar.civil(d.sheet->startedAt));
      nextMidnight = midnightOf(calendar, day + 1);
      known = true;
    }
    d.day = day;
  }
  return dated;
}

void add(PracticeTotals& totals, const SheetRecord& s) {
  totals.sheets += 1;
  totals.practiceMillis += s.practiceMillis();
  totals.answered += s.answered;
  totals.correct += s.correct;
}

// Distinct days, oldest first.
std::vector<std::int64_t> daysPractised(const std::vector<DatedSheet>& dated) {
  std::vector<std::int64_t> days;
  for (const DatedSheet& d : dated) {
    if (days.empty() || days.back() != d.day) days.push_back(d.day);
  }
  return days;
}

}  // namespace

int PracticeTotals::rate() const { return correctRate(correct, answered); }

std::vector<PracticeSpan> practiceSpans(std::span<const SheetRecord> sheets, SpanLength length, std::int64_t from,
                                        std::int64_t to, const LocalCalendar& calendar) {
  const int spanDays = length == SpanLength::Week ? 7 : 1;
  const auto spanStart = [spanDays](std::int64_t day) { return day - (spanDays == 7 ? weekday(day) : 0); };
  const std::int64_t firstDay = spanStart(dayNumber(calendar.civil(std::min(from, to))));
  const std::int64_t lastDay = spanStart(dayNumber(calendar.civil(std::max(from, to))));
  std::vector<PracticeSpan> spans;
  for (std::int64_t day = firstDay; day <= lastDay; day += spanDays) {
    PracticeSpan span;
    span.firstDay = dateOfDay(day);
    span.days = spanDays;
    span.start = spans.empty() ? midnightOf(calendar, day) : spans.back().end;
    span.end = midnightOf(calendar, day + spanDays);
    spans.push_back(span);
  }
  std::int64_t lastCounted = firstDay - 1;
  for (const DatedSheet& d : practisedSheets(sheets, calendar)) {
    if (d.day < firstDay || d.day >= lastDay + spanDays) continue;
    PracticeSpan& span = spans[static_cast<std::size_t>((d.day - firstDay) / spanDays)];
    add(span.totals, *d.sheet);
    if (d.day != lastCounted) span.totals.daysPractised += 1;
    lastCounted = d.day;
  }
  std::reverse(spans.begin(), spans.end());
  return spans;
}

PracticeTotals practiceTotals(std::span<const SheetRecord> sheets, const LocalCalendar& calendar) {
  PracticeTotals totals;
  const std::vector<DatedSheet> dated = practisedSheets(sheets, calendar);
  for (const DatedSheet& d : dated) add(totals, *d.sheet);
  totals.daysPractised = static_cast<int>(daysPractised(dated).size());
  return totals;
}

PracticeStreak practiceStreak(std::span<const SheetRecord> sheets, std::int64_t now, const LocalCalendar& calendar) {
  const std::vector<std::int64_t> days = daysPractised(practisedSheets(sheets, calendar));
  PracticeStreak streak;
  int run = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
    streak.longest = std::max(streak.longest, run);
  }
  const std::int64_t today = dayNumber(calendar.civil(now));
  if (!days.empty() && (days.back() == today || days.back() == today - 1)) streak.current = run;
  return streak;
}

ShownText durationText(std::int64_t millis) {
  const auto twoDigits = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const std::int64_t seconds = (std::max<std::int64_t>(millis, 0) + 500) / 1000;
  if (seconds < 60) return {translatable("core", "%1秒"), {std::to_string(seconds)}};
  if (seconds < 3600) {
    return {translatable("core", "%1分%2秒"), {std::to_string(seconds / 60), twoDigits(seconds % 60)}};
  }
  const std::int64_t minutes = (seconds + 30) / 60;
  return {translatable("core", "%1時間%2分"), {std::to_string(minutes / 60), twoDigits(minutes % 60)}};
}

}  // namespace zorbin
