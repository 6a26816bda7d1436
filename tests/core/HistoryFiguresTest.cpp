// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/LocalCalendar.h"
#include "core/PeriodComparison.h"
#include "core/PracticeDays.h"
#include "core/ProgressSeries.h"
#include "support/HistoryFixture.h"
#include "support/TestCalendars.h"

using namespace zorbin;
using testsupport::fixtureNow;
using testsupport::fixtureSheetId;
using testsupport::kCentralEurope;
using testsupport::kJapan;
using testsupport::learningWeeks;

namespace {

constexpr std::int64_t kHour = 3'600'000;

std::vector<SheetRecord> sheetsOf(const std::vector<testsupport::FixtureSheet>& fixture) {
  std::vector<SheetRecord> sheets;
  for (const auto& f : fixture) sheets.push_back(f.sheet);
  return sheets;
}

std::int64_t at(const LocalCalendar& calendar, int year, int month, int day, int hour = 0, int minute = 0) {
  return calendar.moment({year, month, day, hour, minute});
}

TEST(LocalCalendar, DayNumbersAndWeekdays) {
  EXPECT_EQ(dayNumber(1970, 1, 1), 0);
  EXPECT_EQ(dayNumber(2026, 12, 20) - dayNumber(2026, 11, 23), 27);
  EXPECT_EQ(dayNumber(2028, 3, 1) - dayNumber(2028, 2, 28), 2) << "2028 is a leap year";
  EXPECT_EQ(dayNumber(2100, 3, 1) - dayNumber(2100, 2, 28), 1) << "2100 is not";
  for (std::int64_t day : {-800'000LL, -1LL, 0LL, 20'807LL, 60'000LL}) EXPECT_EQ(dayNumber(dateOfDay(day)), day);
  EXPECT_EQ(weekday(dayNumber(2026, 12, 20)), 6) << "a Sunday";
  EXPECT_EQ(weekday(dayNumber(2026, 12, 14)), 0) << "a Monday";
  EXPECT_EQ(weekday(dayNumber(1969, 12, 29)), 0);
  // Midnights fall where the local clock reads 0:00, summer time or not.
  EXPECT_EQ(midnightOf(kCentralEurope, dayNumber(2026, 3, 30)) - midnightOf(kCentralEurope, dayNumber(2026, 3, 29)),
            23 * kHour);
  EXPECT_EQ(startOfDay(kJapan, at(kJapan, 2026, 12, 29, 18)), at(kJapan, 2026, 12, 29));
}

// The axis of a chart: each span starts on a local midnight (or hour, Monday, month), its
// label in its middle, so that a sheet lies in the span of its own day.
struct AxisCase {
  const char* name;
  const LocalCalendar* calendar;
  CivilTime earliest;
  CivilTime latest;
  TimeUnit unit;
  std::vector<std::string> labels;
  CivilTime firstTick;
};

void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }

class TimeAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(TimeAxes, TicksOnLocalBoundaries) {
  const AxisCase& c = GetParam();
  const std::int64_t earliest = c.calendar->moment(c.earliest), latest = c.calendar->moment(c.latest);
  const TimeAxis axis = timeAxis(earliest, latest, *c.calendar);
  EXPECT_EQ(axis.unit, c.unit);
  std::vector<std::string> labels;
  for (const TimeSpan& span : axis.spans) labels.push_back(span.label.filled());
  EXPECT_EQ(labels, c.labels);
  ASSERT_FALSE(axis.spans.empty());
  EXPECT_EQ(axis.first(), c.calendar->moment(c.firstTick));
  EXPECT_LE(axis.first(), earliest);
  EXPECT_GT(axis.last(), latest);
  for (std::size_t i = 1; i < axis.spans.size(); ++i) EXPECT_EQ(axis.spans[i].start, axis.spans[i - 1].end);
  if (c.unit == TimeUnit::Day || c.unit == TimeUnit::Week) {
    for (const TimeSpan& span : axis.spans) {
      const CivilTime tick = c.calendar->civil(span.start);
      EXPECT_EQ(tick.hour * 60 + tick.minute, 0) << span.label.filled() << " starts on a local midnight";
    }
  }
  std::vector<std::string> sorted = labels;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no label twice";
}

INSTANTIATE_TEST_SUITE_P(Periods, TimeAxes,
                         testing::Values(AxisCase{"one_sheet_a_day",
                                                  &kJapan,
                                                  {2026, 12, 25, 18, 0},
                                                  {2026, 12, 29, 18, 0},
                                                  TimeUnit::Day,
                                                  {"12/25", "12/26", "12/27", "12/28", "12/29"},
                                                  {2026, 12, 25}},
                                         AxisCase{"one_afternoon",
                                                  &kJapan,
                                                  {2026, 12, 29, 9, 10},
                                                  {2026, 12, 29, 11, 40},
                                                  TimeUnit::Hour,
                                                  {"12/29 9時", "10時", "11時"},
                                                  {2026, 12, 29, 9}},
                                         AxisCase{"one_whole_day",
                                                  &kJapan,
                                                  {2026, 12, 29, 0, 30},
                                                  {2026, 12, 29, 23, 30},
                                                  TimeUnit::Hour,
                                                  {"12/29 0時", "2時", "4時", "6時", "8時", "10時", "12時", "14時",
                                                   "16時", "18時", "20時", "22時"},
                                                  {2026, 12, 29}},
                                         AxisCase{"evening_to_morning",
                                                  &kJapan,
                                                  {2026, 12, 28, 20, 0},
                                                  {2026, 12, 29, 7, 0},
                                                  TimeUnit::Day,
                                                  {"12/28", "12/29"},
                                                  {2026, 12, 28}},
                                         AxisCase{"across_new_year",
                                                  &kJapan,
                                                  {2026, 12, 29, 18, 0},
                                                  {2027, 1, 3, 9, 0},
                                                  TimeUnit::Day,
                                                  {"2026/12/29", "12/30", "12/31", "2027/1/1", "1/2", "1/3"},
                                                  {2026, 12, 29}},
                                         AxisCase{"weeks_from_monday",
                                                  &kJapan,
                                                  {2026, 11, 24, 17, 0},
                                                  {2026, 12, 20, 8, 30},
                                                  TimeUnit::Week,
                                                  {"11/23〜", "11/30〜", "12/7〜", "12/14〜"},
                                                  {2026, 11, 23}},
                                         AxisCase{"months",
                                                  &kJapan,
                                                  {2026, 4, 10, 9, 0},
                                                  {2026, 9, 2, 9, 0},
                                                  TimeUnit::Month,
                                                  {"4月", "5月", "6月", "7月", "8月", "9月"},
                                                  {2026, 4, 1}},
                                         AxisCase{"months_across_a_year",
                                                  &kJapan,
                                                  {2026, 10, 10, 9, 0},
                                                  {2027, 2, 2, 9, 0},
                                                  TimeUnit::Month,
                                                  {"2026年10月", "11月", "12月", "2027年1月", "2月"},
                                                  {2026, 10, 1}},
                                         AxisCase{"quarters",
                                                  &kJapan,
                                                  {2025, 5, 10, 9, 0},
                                                  {2026, 8, 2, 9, 0},
                                                  TimeUnit::Quarter,
                                                  {"2025年4月", "2025年7月", "2025年10月", "2026年1月", "2026年4月",
                                                   "2026年7月"},
                                                  {2025, 4, 1}},
                                         AxisCase{"years",
                                                  &kJapan,
                                                  {2021, 5, 10, 9, 0},
                                                  {2026, 8, 2, 9, 0},
                                                  TimeUnit::Year,
                                                  {"2021年", "2022年", "2023年", "2024年", "2025年", "2026年"},
                                                  {2021, 1, 1}},
                                         AxisCase{"days_over_the_spring_clock_change",
                                                  &kCentralEurope,
                                                  {2026, 3, 27, 18, 0},
                                                  {2026, 3, 31, 18, 0},
                                                  TimeUnit::Day,
                                                  {"3/27", "3/28", "3/29", "3/30", "3/31"},
                                                  {2026, 3, 27}},
                                         AxisCase{"days_over_the_autumn_clock_change",
                                                  &kCentralEurope,
                                                  {2026, 10, 24, 18, 0},
                                                  {2026, 10, 26, 18, 0},
                                                  TimeUnit::Day,
                                                  {"10/24", "10/25", "10/26"},
                                                  {2026, 10, 24}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeAxes, ASheetLiesInTheSpanOfItsOwnDay) {
  // One sheet a day at 18:00: the sheet of 12/29 is in the span labelled 12/29, not 12/28.
  const TimeAxis axis = timeAxis(at(kJapan, 2026, 12, 25, 18), at(kJapan, 2026, 12, 29, 18), kJapan);
  for (int day = 25; day <= 29; ++day) {
    const std::int64_t sheet = at(kJapan, 2026, 12, day, 18);
    const auto span = std::find_if(axis.spans.begin(), axis.spans.end(),
                                   [sheet](const TimeSpan& s) { return s.start <= sheet && sheet < s.end; });
    ASSERT_NE(span, axis.spans.end());
    EXPECT_EQ(span->label.filled(), "12/" + std::to_string(day));
    EXPECT_EQ(span->end - span->start, 24 * kHour);
  }
}

// The points name their sheets, whatever order the sheets come in.
TEST(ProgressSeries, PointsAreKeyedByTheirSheets) {
  const std::vector<SheetRecord> sheets = sheetsOf(learningWeeks(kJapan));
  std::vector<SheetRecord> shuffled = sheets;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  const ProgressSeries series = progressSeries(shuffled, 5);
  ASSERT_EQ(series.rate.size(), std::size(kSheetKinds));
  const auto line = [](const std::vector<ProgressLine>& lines, SheetKind kind) {
    return *std::find_if(lines.begin(), lines.end(), [kind](const ProgressLine& l) { return l.kind == kind; });
  };
  const ProgressLine table = line(series.rate, SheetKind::MultTable);
  std::vector<std::string> ids;
  std::vector<double> rates;
  for (const ProgressPoint& p : table.points) {
    ids.push_back(p.sheetUuid);
    rates.push_back(p.value);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{fixtureSheetId(1), fixtureSheetId(3), fixtureSheetId(6), fixtureSheetId(10),
                                           fixtureSheetId(13)}));
  EXPECT_EQ(rates, (std::vector<double>{66, 75, 80, 75, 100}));
  EXPECT_EQ(table.median, (std::vector<double>{66, 70.5, 75, 75, 75}));
  const ProgressLine seconds = line(series.seconds, SheetKind::Division);
  ASSERT_EQ(seconds.points.size(), 2u);
  EXPECT_EQ(seconds.points[1].sheetUuid, fixtureSheetId(8));
  EXPECT_DOUBLE_EQ(seconds.points[1].value, 5.0) << "its one right answer, measured";
  for (const ProgressLine& l : series.rate) {
    for (const ProgressPoint& p : l.points) {
      const auto sheet =
          std::find_if(sheets.begin(), sheets.end(), [&p](const SheetRecord& s) { return s.uuid == p.sheetUuid; });
      ASSERT_NE(sheet, sheets.end());
      EXPECT_EQ(sheet->kind, l.kind);
      EXPECT_EQ(sheet->startedAt, p.time);
      EXPECT_EQ(sheet->rate, p.value);
    }
  }
  EXPECT_TRUE(line(series.rate, SheetKind::Multiplication).points.empty()) << "a kind without sheets keeps its line";
}

TEST(ProgressSeries, SheetsWithoutAnswersOrRightAnswersAreLeftOut) {
  SheetRecord empty, allWrong;
  empty.uuid = "empty";
  allWrong.uuid = "wrong";
  allWrong.answered = 2;
  const ProgressSeries series = progressSeries(std::vector<SheetRecord>{empty, allWrong}, 5);
  EXPECT_EQ(series.rate.front().points.size(), 1u);
  EXPECT_EQ(series.rate.front().points[0].sheetUuid, "wrong");
  EXPECT_TRUE(series.seconds.front().points.empty());
}

// The day and week panel of the fixture, newest first.
struct SpanRow {
  const char* first;  // its first day
  int sheets;
  int days;
  const char* time;
  int answered;
  int rate;
};

void expectSpans(const std::vector<PracticeSpan>& spans, const std::vector<SpanRow>& expected) {
  ASSERT_EQ(spans.size(), expected.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const PracticeSpan& s = spans[i];
    const SpanRow& e = expected[i];
    const std::string first = std::to_string(s.firstDay.month) + "/" + std::to_string(s.firstDay.day);
    SCOPED_TRACE(first);
    EXPECT_EQ(first, e.first);
    EXPECT_EQ(s.totals.sheets, e.sheets);
    EXPECT_EQ(s.totals.daysPractised, e.days);
    EXPECT_EQ(durationText(s.totals.practiceMillis).filled(), e.time);
    EXPECT_EQ(s.totals.answered, e.answered);
    EXPECT_EQ(s.totals.rate(), e.rate);
  }
}

const std::vector<SpanRow> kLaterDays = {
    {"12/20", 1, 1, "4秒", 3, 100}, {"12/19", 1, 1, "6秒", 3, 100}, {"12/18", 1, 1, "12秒", 4, 75},
    {"12/17", 0, 0, "0秒", 0, 0},   {"12/16", 0, 0, "0秒", 0, 0},   {"12/15", 1, 1, "8秒", 4, 75},
    {"12/14", 0, 0, "0秒", 0, 0},   {"12/13", 1, 1, "8秒", 1, 100}, {"12/12", 1, 1, "10秒", 2, 50},
    {"12/11", 0, 0, "0秒", 0, 0},   {"12/10", 1, 1, "11秒", 4, 75}, {"12/9", 0, 0, "0秒", 0, 0},
    {"12/8", 1, 1, "9秒", 5, 80},   {"12/7", 0, 0, "0秒", 0, 0},
};
const std::vector<SpanRow> kWeeks = {
    {"12/14", 4, 4, "30秒", 14, 85},
    {"12/7", 4, 4, "38秒", 12, 75},
    {"11/30", 2, 2, "24秒", 6, 66},
    {"11/23", 3, 3, "48秒", 13, 69},
};

class PracticePanels : public testing::TestWithParam<bool> {};

TEST_P(PracticePanels, DaysAndWeeksOfTheFixture) {
  for (const LocalCalendar* calendar : std::initializer_list<const LocalCalendar*>{&kJapan, &kCentralEurope}) {
    const std::vector<SheetRecord> sheets = sheetsOf(learningWeeks(*calendar, GetParam()));
    const std::int64_t now = fixtureNow(*calendar);
    expectSpans(practiceSpans(sheets, SpanLength::Day, at(*calendar, 2026, 12, 7), now, *calendar), kLaterDays);
    expectSpans(practiceSpans(sheets, SpanLength::Week, sheets.front().startedAt, now, *calendar), kWeeks);
    const PracticeTotals totals = practiceTotals(sheets, *calendar);
    EXPECT_EQ(totals.sheets, 13);
    EXPECT_EQ(totals.daysPractised, 13);
    EXPECT_EQ(durationText(totals.practiceMillis).filled(), "2分21秒");
    EXPECT_EQ(totals.answered, 45);
    EXPECT_EQ(totals.rate(), 75);
  }
}

// The gap changes no figure of a day: the sheet counts the answers the history lost.
INSTANTIATE_TEST_SUITE_P(Fixture, PracticePanels, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "with_a_gap" : "whole"; });

TEST(PracticePanels, ADayIsCountedInLocalTime) {
  // 23:30 in Japan is 14:30 UTC, still the same day in Japan and in UTC: a sheet at 00:30 in
  // Japan (15:30 UTC the day before) counts on the Japanese day.
  SheetRecord late, early;
  late.answered = early.answered = 1;
  late.startedAt = at(kJapan, 2026, 12, 19, 23, 30);
  early.startedAt = at(kJapan, 2026, 12, 20, 0, 30);
  const auto spans =
      practiceSpans(std::vector<SheetRecord>{late, early}, SpanLength::Day, late.startedAt, early.startedAt, kJapan);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].firstDay.day, 20);
  EXPECT_EQ(spans[0].totals.sheets, 1);
  EXPECT_EQ(spans[1].totals.sheets, 1);
}

struct StreakCase {
  const char* name;
  CivilTime now;
  int current;
  int longest;
};

void PrintTo(const StreakCase& c, std::ostream* out) { *out << c.name; }

class PracticeStreaks : public testing::TestWithParam<StreakCase> {};

TEST_P(PracticeStreaks, DaysInARow) {
  const std::vector<SheetRecord> sheets = sheetsOf(learningWeeks(kJapan));
  const PracticeStreak streak = practiceStreak(sheets, kJapan.moment(GetParam().now), kJapan);
  EXPECT_EQ(streak.current, GetParam().current);
  EXPECT_EQ(streak.longest, GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(Fixture, PracticeStreaks,
                         testing::Values(StreakCase{"practised_today", {2026, 12, 20, 18, 0}, 3, 3},
                                         StreakCase{"not_yet_today", {2026, 12, 21, 10, 0}, 3, 3},
                                         StreakCase{"a_day_missed", {2026, 12, 22, 10, 0}, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PracticeStreaks, NoSheetsNoStreak) {
  const PracticeStreak streak = practiceStreak({}, 0, kJapan);
  EXPECT_EQ(streak.current, 0);
  EXPECT_EQ(streak.longest, 0);
}

TEST(DurationText, AsAParentReadsIt) {
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0秒"},
                                                        {499, "0秒"},
                                                        {820, "1秒"},
                                                        {59'400, "59秒"},
                                                        {59'600, "1分00秒"},
                                                        {125'000, "2分05秒"},
                                                        {3'599'000, "59分59秒"},
                                                        {3'780'000, "1時間03分"},
                                                        {-5, "0秒"}};
  for (const auto& [millis, text] : cases) EXPECT_EQ(durationText(millis).filled(), text) << millis;
}

// What improved between the two weeks to 12/06 and the two weeks from 12/07, with the facts
// read from the answers the history kept.
struct ComparisonCase {
  const char* name;
  bool gap;
  std::vector<std::string> learnt;
  std::vector<std::string> faster;
  std::vector<std::string> stillWeak;
};

void PrintTo(const ComparisonCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> factNames(const std::vector<FactChange>& changes) {
  std::vector<std::string> names;
  for (const FactChange& c : changes) {
    names.push_back(std::to_string(c.fact.multiplicand) + "×" + std::to_string(c.fact.multiplier));
  }
  return names;
}

class PeriodComparisons : public testing::TestWithParam<ComparisonCase> {};

TEST_P(PeriodComparisons, FactsAndKindsOfTheFixture) {
  const auto fixture = learningWeeks(kJapan, GetParam().gap);
  const std::int64_t split = at(kJapan, 2026, 12, 7);
  std::vector<FactAnswer> factsBefore, factsAfter;
  std::vector<SheetRecord> sheetsBefore, sheetsAfter;
  for (const auto& f : fixture) {
    const bool later = f.sheet.startedAt >= split;
    (later ? sheetsAfter : sheetsBefore).push_back(f.sheet);
    for (const AnswerRecord& a : f.answers) {
      if (const auto fact = factOf(f.sheet.kind, a)) (later ? factsAfter : factsBefore).push_back(*fact);
    }
  }
  const PeriodComparison c = comparePeriods(factsBefore, factsAfter, sheetsBefore, sheetsAfter);
  EXPECT_EQ(factNames(c.learnt), GetParam().learnt);
  EXPECT_EQ(factNames(c.faster), GetParam().faster);
  EXPECT_EQ(factNames(c.stillWeak), GetParam().stillWeak);

  struct KindRow {
    SheetKind kind;
    int rateBefore, rateAfter;
    double secondsBefore, secondsAfter;
    Trend trend;
  };
  const std::vector<KindRow> expected = {
      {SheetKind::Addition, 66, 85, 4.5, 13.0 / 6, Trend::Better},
      {SheetKind::Subtraction, 50, 75, 3.0, 8.0 / 3, Trend::Better},
      {SheetKind::Division, 100, 50, 4.0, 5.0, Trend::Worse},
      {SheetKind::Tax, 0, 100, 0, 8.0, Trend::Unknown},
      {SheetKind::MultTable, 70, 83, 22.2 / 7, 1.58, Trend::Better},
  };
  ASSERT_EQ(c.kinds.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const KindChange& k = c.kinds[i];
    SCOPED_TRACE(std::string(kindName(k.kind)));
    EXPECT_EQ(k.kind, expected[i].kind);
    EXPECT_EQ(k.before.rate(), expected[i].rateBefore);
    EXPECT_EQ(k.after.rate(), expected[i].rateAfter);
    EXPECT_NEAR(k.before.secondsPerProblem().value_or(0), expected[i].secondsBefore, 1e-9);
    EXPECT_NEAR(k.after.secondsPerProblem().value_or(0), expected[i].secondsAfter, 1e-9);
    EXPECT_EQ(k.trend, expected[i].trend);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, PeriodComparisons,
                         testing::Values(ComparisonCase{"whole", false, {"7×8", "6×7"}, {"9×4"}, {"8×6"}},
                                         // 6 × 7 was answered once in the later weeks: too little to call it learnt.
                                         ComparisonCase{"with_a_gap", true, {"7×8"}, {"9×4"}, {"8×6"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TrendCase {
  const char* name;
  int answered[2];
  int correct[2];
  std::int64_t millis[2];
  Trend trend;
};

void PrintTo(const TrendCase& c, std::ostream* out) { *out << c.name; }

class KindTrends : public testing::TestWithParam<TrendCase> {};

TEST_P(KindTrends, RateAndTimeTogether) {
  const TrendCase& c = GetParam();
  std::vector<SheetRecord> periods[2];
  for (int p = 0; p < 2; ++p) {
    SheetRecord s;
    s.answered = c.answered[p];
    s.correct = c.correct[p];
    s.correctMillis = c.millis[p];
    if (s.answered > 0) periods[p].push_back(s);
  }
  const PeriodComparison result = comparePeriods({}, {}, periods[0], periods[1]);
  ASSERT_EQ(result.kinds.size(), 1u);
  EXPECT_EQ(result.kinds[0].trend, c.trend);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTrends,
    testing::Values(TrendCase{"rate_up_five_points", {20, 20}, {16, 17}, {32000, 34000}, Trend::Better},
                    TrendCase{"rate_up_four_points", {25, 25}, {20, 21}, {40000, 42000}, Trend::Same},
                    TrendCase{"a_tenth_faster", {10, 10}, {8, 8}, {40000, 36000}, Trend::Better},
                    TrendCase{"faster_but_less_right", {10, 10}, {9, 8}, {36000, 24000}, Trend::Same},
                    TrendCase{"a_tenth_slower", {10, 10}, {8, 8}, {40000, 44000}, Trend::Worse},
                    TrendCase{"only_in_the_later_period", {0, 10}, {0, 8}, {0, 44000}, Trend::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
