// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/ClassStatistics.h"

namespace {

using zorbin::Trend;

struct TrendCase {
  const char* name;
  std::vector<double> values;
  zorbin::TrendRule rule;
  Trend expected;
};

std::ostream& operator<<(std::ostream& out, const TrendCase& row) { return out << row.name; }

class Trends : public testing::TestWithParam<TrendCase> {};

TEST_P(Trends, CompareTheLaterHalfWithTheEarlier) {
  const TrendCase& row = GetParam();
  EXPECT_EQ(zorbin::trendOf(row.values, row.rule), row.expected);
}

const TrendCase trendCases[] = {
    {"ThreeValuesAreTooFew", {10, 50, 90}, zorbin::kRateTrend, Trend::Unknown},
    {"RateUpByFivePoints", {60, 70, 65, 75}, zorbin::kRateTrend, Trend::Better},
    {"RateUpByLessThanFive", {60, 70, 64, 70}, zorbin::kRateTrend, Trend::Same},
    {"RateDownByFivePoints", {90, 90, 85, 85}, zorbin::kRateTrend, Trend::Worse},
    {"OneBadDayDoesNotMakeATrend", {80, 80, 80, 80, 80, 10, 80, 80, 80}, zorbin::kRateTrend, Trend::Same},
    {"TheMiddleOfAnOddNumberIsLeftOut", {50, 50, 0, 60, 60}, zorbin::kRateTrend, Trend::Better},
    {"FewerSecondsAreBetter", {10, 10, 9, 9}, zorbin::kSpeedTrend, Trend::Better},
    {"SecondsWithinATenth", {10, 10, 9.5, 9.5}, zorbin::kSpeedTrend, Trend::Same},
    {"MoreSecondsAreWorse", {4, 4, 5, 5}, zorbin::kSpeedTrend, Trend::Worse},
    {"NoChangeAtZeroIsTheSame", {0, 0, 0, 0}, zorbin::kSpeedTrend, Trend::Same},
};

INSTANTIATE_TEST_SUITE_P(ClassStatistics, Trends, testing::ValuesIn(trendCases),
                         [](const testing::TestParamInfo<TrendCase>& info) { return std::string(info.param.name); });

zorbin::SheetRecord sheetAt(std::int64_t startedAt, int answered, int correct, int rate, std::int64_t correctMillis) {
  zorbin::SheetRecord sheet;
  sheet.startedAt = startedAt;
  sheet.endedAt = startedAt + 1000;
  sheet.answered = answered;
  sheet.correct = correct;
  sheet.rate = rate;
  sheet.correctMillis = correctMillis;
  return sheet;
}

TEST(ClassLearnerSummary, TakesTheSheetsInTimeOrderWhateverOrderTheyCameIn) {
  // Getting faster and more accurate over four sheets, handed over newest first, with a
  // sheet closed before its first answer.
  const std::vector<zorbin::SheetRecord> sheets{
      sheetAt(4000, 10, 10, 100, 20000), sheetAt(3000, 10, 9, 90, 27000), sheetAt(2500, 0, 0, 0, 0),
      sheetAt(2000, 10, 7, 70, 28000),   sheetAt(1000, 10, 6, 60, 30000),
  };
  const auto summary = zorbin::summarizeLearner({"u", "はな"}, "hana", sheets);
  EXPECT_EQ(summary.account, "hana");
  EXPECT_EQ(summary.learner.name, "はな");
  EXPECT_EQ(summary.sheets, 5);
  EXPECT_EQ(summary.lastActivity, 5000);
  ASSERT_TRUE(summary.rate.has_value());
  EXPECT_DOUBLE_EQ(*summary.rate, 80.0);
  EXPECT_EQ(summary.rateTrend, Trend::Better);
  ASSERT_TRUE(summary.secondsPerProblem.has_value());
  EXPECT_DOUBLE_EQ(*summary.secondsPerProblem, 3.5);  // the median of 5, 4, 3 and 2 seconds
  EXPECT_EQ(summary.speedTrend, Trend::Better);
}

TEST(ClassLearnerSummary, ALearnerWithoutSheetsHasNoFigures) {
  const auto summary = zorbin::summarizeLearner({"u", ""}, "x", {});
  EXPECT_EQ(summary.sheets, 0);
  EXPECT_EQ(summary.lastActivity, 0);
  EXPECT_FALSE(summary.rate.has_value());
  EXPECT_FALSE(summary.secondsPerProblem.has_value());
  EXPECT_EQ(summary.rateTrend, Trend::Unknown);
}

}  // namespace

namespace {

TEST(ClassListCsv, FiguresWithOneDecimalOnlyWhereNeededAndNamesGuarded) {
  EXPECT_EQ(zorbin::figureText(std::nullopt), "");
  EXPECT_EQ(zorbin::figureText(82.0), "82");
  EXPECT_EQ(zorbin::figureText(82.5), "82.5");
  EXPECT_EQ(zorbin::figureText(3.333), "3.3");
  EXPECT_EQ(zorbin::figureText(2.96), "3");

  zorbin::ClassLearnerSummary learner;
  learner.learner = {"u", "=1+1"};
  learner.account = "s01";
  learner.sheets = 4;
  learner.rate = 77.5;
  learner.rateTrend = Trend::Worse;
  learner.secondsPerProblem = 4.0;
  EXPECT_EQ(zorbin::classListCsvFields(learner, "2026/12/20 09:05"),
            (std::vector<std::string>{"'=1+1", "s01", "2026/12/20 09:05", "4", "77.5", "↓", "4", ""}));
  EXPECT_EQ(zorbin::classListCsvHeader().size(), zorbin::classListCsvFields(learner, "").size());
}

}  // namespace
