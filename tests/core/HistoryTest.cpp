// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Csv.h"
#include "core/History.h"
#include "core/HistoryCsv.h"
#include "core/PracticeSheet.h"

using namespace zorbin;

namespace {

TEST(SheetKinds, CodesAndNamesReadBack) {
  for (SheetKind kind : kSheetKinds) {
    EXPECT_EQ(kindFromCode(kindCode(kind)), kind);
    EXPECT_FALSE(kindName(kind).empty());
  }
  EXPECT_EQ(kindFromCode("Addition"), std::nullopt);
  EXPECT_EQ(drillKindOf(SheetKind::MultTable), std::nullopt);
  EXPECT_EQ(drillKindOf(sheetKindOf(DrillKind::Tax)), DrillKind::Tax);
  for (SheetEnding ending :
       {SheetEnding::Open, SheetEnding::Finished, SheetEnding::ClosedPartWay, SheetEnding::TimeLimit}) {
    EXPECT_EQ(endingFromCode(endingCode(ending)), ending);
  }
  EXPECT_EQ(endingName(SheetEnding::Open, SheetKind::Addition), "中断");
  EXPECT_EQ(endingName(SheetEnding::ClosedPartWay, SheetKind::MultTable), "終了");
  EXPECT_EQ(learnerDisplayName(""), "（名前なし）");
}

struct ProblemCase {
  SheetKind kind;
  std::vector<std::int32_t> operands;
  const char* text;
};

void PrintTo(const ProblemCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.operands) << "}";
}

class ProblemTexts : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemTexts, AsTheProblemReads) {
  EXPECT_EQ(problemText(GetParam().kind, GetParam().operands), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProblemTexts,
                         testing::Values(ProblemCase{SheetKind::Subtraction, {12, 34}, "34 － 12"},
                                         ProblemCase{SheetKind::Multiplication, {7, 6}, "6 × 7"},
                                         ProblemCase{SheetKind::Tax, {5, 123}, "123 × 5"},
                                         ProblemCase{SheetKind::MultTable, {9, 8}, "9 × 8"},
                                         ProblemCase{SheetKind::Division, {84, 7}, "84 ÷ 7"},
                                         ProblemCase{SheetKind::Addition, {9, 5, 12}, "12 ＋ 5 ＋ 9"},
                                         ProblemCase{SheetKind::Division, {84}, "84 ÷ ?"}));

struct LogTimeCase {
  const char* date;
  const char* time;
  std::optional<CivilTime> read;
};

void PrintTo(const LogTimeCase& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.date) << ", " << testing::PrintToString(c.time) << "}";
}

class LogRowTimes : public testing::TestWithParam<LogTimeCase> {};

TEST_P(LogRowTimes, ReadAsLocalTime) {
  const auto read = logRowTime(GetParam().date, GetParam().time);
  ASSERT_EQ(read.has_value(), GetParam().read.has_value()) << GetParam().date << " " << GetParam().time;
  if (!read) return;
  const CivilTime& want = *GetParam().read;
  EXPECT_EQ(std::tie(read->year, read->month, read->day, read->hour, read->minute),
            std::tie(want.year, want.month, want.day, want.hour, want.minute));
}

INSTANTIATE_TEST_SUITE_P(Rows, LogRowTimes,
                         testing::Values(LogTimeCase{"2005/04/24", "午前 09:05", CivilTime{2005, 4, 24, 9, 5}},
                                         LogTimeCase{"2005/04/24", "午後 03:25", CivilTime{2005, 4, 24, 15, 25}},
                                         LogTimeCase{"2026/12/31", "午前 12:10", CivilTime{2026, 12, 31, 0, 10}},
                                         LogTimeCase{"2026/12/31", "午後 12:10", CivilTime{2026, 12, 31, 12, 10}},
                                         LogTimeCase{"2026/1/2", "夜", CivilTime{2026, 1, 2, 0, 0}},
                                         LogTimeCase{"2026/01/02", "午後 13:00", CivilTime{2026, 1, 2, 0, 0}},
                                         LogTimeCase{"2026-01-02", "午前 09:05", std::nullopt},
                                         LogTimeCase{"2026/13/02", "午前 09:05", std::nullopt},
                                         LogTimeCase{"", "", std::nullopt}));

LogRow logRow(const char* record) { return decodeRecord(record); }

TEST(ImportedSheet, TakesTheLogColumns) {
  const auto sheet = importedSheet(logRow("2005/04/24,午前 09:05,20,3,2,4,85,－,"), 1234);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->kind, SheetKind::Subtraction);
  EXPECT_EQ(sheet->settings.problems, 20);
  EXPECT_EQ(sheet->settings.terms, 3);
  EXPECT_EQ(sheet->settings.digits, 2);
  EXPECT_EQ(sheet->averageSeconds, 4);
  EXPECT_EQ(sheet->rate, 85);
  EXPECT_EQ(sheet->answered, 20);
  EXPECT_EQ(sheet->correct, 17) << "17 of 20 is the fewest that shows 85";
  EXPECT_TRUE(sheet->imported && sheet->saved);
  EXPECT_EQ(sheet->ending, SheetEnding::Finished);
  EXPECT_EQ(sheet->startedAt, 1234);
  // A seven-field record is an addition; odd texts clamp rather than fail.
  EXPECT_EQ(importedSheet(logRow("2005/04/24,午前 09:05,10,2,1,3,70,"), 0)->kind, SheetKind::Addition);
  const auto odd = importedSheet(logRow("2005/04/24,x,abc,,9,-4,250,÷,"), 0);
  EXPECT_EQ(odd->settings.problems, 0);
  EXPECT_EQ(odd->settings.digits, 3);
  EXPECT_EQ(odd->rate, 100);
  EXPECT_EQ(odd->averageSeconds, 0);
  EXPECT_EQ(importedSheet(LogRow{}, 0), std::nullopt);
}

TEST(HistoryCsv, SheetAndAnswerLinesMatchTheirHeaders) {
  SheetRecord sheet;
  sheet.kind = SheetKind::Subtraction;
  sheet.settings.problems = 10;
  sheet.answered = 4;
  sheet.correct = 3;
  sheet.rate = 75;
  sheet.ending = SheetEnding::Open;
  AnswerRecord answer;
  answer.number = 2;
  answer.operands = {12, 34};
  answer.answer = 22;
  answer.typed = "=1+1";
  answer.millis = 2300;
  answer.seconds = 2;
  const CivilTime started{2026, 12, 20, 15, 4};
  const auto sheetLine = sheetCsvFields(sheet, "=evil", started, std::nullopt);
  EXPECT_EQ(sheetLine.size(), sheetCsvHeader().size());
  EXPECT_EQ(sheetLine[0], "'=evil");
  EXPECT_EQ(sheetLine[1], "2026/12/20");
  EXPECT_EQ(sheetLine[2], "15:04");
  EXPECT_EQ(sheetLine[3], "");
  EXPECT_EQ(sheetLine[12], "中断");
  std::vector<std::string> answerLine = answerCsvSheetFields(sheet, "", started);
  for (const std::string& field : answerCsvOwnFields(sheet, answer)) answerLine.push_back(field);
  EXPECT_EQ(answerLine.size(), answerCsvHeader().size());
  EXPECT_EQ(csvRecord(answerLine), "（名前なし）,2026/12/20,15:04,引き算,2,34 － 12,22,'=1+1,誤り,2.3,2300\r\n");
}

// The seconds a parent reads come from the measured milliseconds, to a tenth, never from
// the drill's one-second timer (which saves 0.82 s as 0).
struct CsvSecondsCase {
  const char* name;
  std::int64_t answerMillis;
  int answerSeconds;
  const char* answerShown;
  int correct;
  std::int64_t correctMillis;
  int averageSeconds;
  bool imported;
  const char* sheetShown;
};

void PrintTo(const CsvSecondsCase& c, std::ostream* out) { *out << c.name; }

class CsvSeconds : public testing::TestWithParam<CsvSecondsCase> {};

TEST_P(CsvSeconds, FromTheMeasuredMilliseconds) {
  const CsvSecondsCase& c = GetParam();
  SheetRecord sheet;
  sheet.answered = 3;
  sheet.correct = c.correct;
  sheet.correctMillis = c.correctMillis;
  sheet.averageSeconds = c.averageSeconds;
  sheet.imported = c.imported;
  AnswerRecord answer;
  answer.millis = c.answerMillis;
  answer.seconds = c.answerSeconds;
  EXPECT_EQ(answerCsvOwnFields(sheet, answer)[5], c.answerShown);
  EXPECT_EQ(sheetCsvFields(sheet, "", {}, std::nullopt)[11], c.sheetShown);
}

INSTANTIATE_TEST_SUITE_P(Seconds, CsvSeconds,
                         testing::Values(CsvSecondsCase{"under_one_second", 820, 0, "0.8", 3, 2460, 0, false, "0.8"},
                                         CsvSecondsCase{"rounded_to_a_tenth", 1250, 1, "1.2", 2, 9050, 4, false, "4.5"},
                                         CsvSecondsCase{"beyond_32_bits", 5'000'000'000, 999, "5000000.0", 1,
                                                        5'000'000'000, 999, false, "5000000.0"},
                                         CsvSecondsCase{"no_right_answer", 3000, 3, "3.0", 0, 0, 0, false, ""},
                                         CsvSecondsCase{"from_the_results_log", 0, 0, "0.0", 3, 0, 4, true, "4.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryCsv, ASheetTellsTheAnswersItCouldNotKeep) {
  SheetRecord sheet;
  sheet.answered = 8;
  sheet.missing = 3;
  const auto header = sheetCsvHeader();
  const auto fields = sheetCsvFields(sheet, "", {}, std::nullopt);
  EXPECT_EQ(header.back(), "記録されていない答え");
  EXPECT_EQ(fields.back(), "3");
}

ChosenProblem chosen(std::vector<std::int32_t> operands, std::int32_t answer) { return {std::move(operands), answer}; }

TEST(PracticeSheet, AsksExactlyTheChosenProblems) {
  SheetSettings settings;
  settings.digits = 2;
  settings.terms = 2;
  const std::vector<ChosenProblem> problems{chosen({1, 2, 3}, 6), chosen({10, 20}, 30)};
  const Sheet sheet = practiceSheet(DrillKind::Addition, settings, problems);
  EXPECT_EQ(sheet.settings.problems, 2);
  EXPECT_EQ(sheet.settings.terms, 3) << "an addition shows as many terms as its longest problem";
  EXPECT_EQ(sheet.settings.digits, 2);
  EXPECT_EQ(sheet.operand[0][2], 3);
  EXPECT_EQ(sheet.operand[1][0], 10);
  EXPECT_EQ(sheet.answer[1], 30);
  EXPECT_EQ(sheet.pages.count, 1);
  EXPECT_EQ(sheet.pages.end[1], 1);
  EXPECT_EQ(sheet.answeredCount, 0);

  const std::vector<ChosenProblem> many(120, chosen({4, 5}, 20));
  const Sheet full = practiceSheet(DrillKind::Multiplication, settings, many);
  EXPECT_EQ(full.settings.problems, kMaxProblems);
  EXPECT_EQ(full.pages.count, 2);
}

TEST(PracticeSheet, WeakFactsTwiceEachInRandomOrder) {
  const std::vector<WeakFact> facts{{7, 8}, {6, 9}, {3, 4}};
  SeededRandom random(5);
  const std::vector<ChosenProblem> problems = factsTwiceShuffled(facts, random);
  ASSERT_EQ(problems.size(), 6u);
  std::map<std::pair<int, int>, int> count;
  for (const ChosenProblem& p : problems) {
    ASSERT_EQ(p.operands.size(), 2u);
    EXPECT_EQ(p.answer, p.operands[0] * p.operands[1]);
    count[{p.operands[1], p.operands[0]}] += 1;
  }
  EXPECT_EQ(count, (std::map<std::pair<int, int>, int>{{{7, 8}, 2}, {{6, 9}, 2}, {{3, 4}, 2}}));
  // Some seed puts them out of the order they were chosen in.
  bool shuffled = false;
  for (std::uint64_t seed = 1; seed < 20 && !shuffled; ++seed) {
    SeededRandom r(seed);
    const auto p = factsTwiceShuffled(facts, r);
    shuffled = p[0].operands[1] != 7 || p[1].operands[1] != 7;
  }
  EXPECT_TRUE(shuffled);
}

TEST(PracticeSheet, MissedProblemsInTheirOrder) {
  AnswerRecord right, wrong1, wrong2;
  right.correct = true;
  right.operands = {1, 2};
  wrong1.operands = {3, 4};
  wrong1.answer = 1;
  wrong2.operands = {5, 6};
  wrong2.answer = 1;
  const std::vector<AnswerRecord> answers{wrong1, right, wrong2};
  const auto missed = missedProblems(answers);
  ASSERT_EQ(missed.size(), 2u);
  EXPECT_EQ(missed[0].operands, wrong1.operands);
  EXPECT_EQ(missed[1].operands, wrong2.operands);
}

TEST(Remainders, TheRightAnswerAndWhatWasTypedShowBothAnswers) {
  struct Case {
    SheetKind kind;
    std::vector<std::int32_t> operands;
    std::int32_t answer;
    const char* shown;
  };
  const Case cases[] = {
      {SheetKind::Division, {23, 4}, 5, "5 あまり 3"},
      {SheetKind::Division, {20, 4}, 5, "5"},
      {SheetKind::Division, {98999, 99}, 999, "999 あまり 98"},
      {SheetKind::Division, {23}, 5, "5"},
      {SheetKind::Subtraction, {4, 23}, 19, "19"},
      {SheetKind::Tax, {5, 23}, 115, "115"},
  };
  for (const Case& c : cases) EXPECT_EQ(rightAnswerText(c.kind, c.operands, c.answer).filled(), c.shown);

  SheetRecord sheet;
  sheet.kind = SheetKind::Division;
  AnswerRecord answer;
  answer.number = 1;
  answer.operands = {23, 4};
  answer.answer = 5;
  answer.typed = joinedReply("5", "4");
  const std::vector<std::string> fields = answerCsvOwnFields(sheet, answer);
  EXPECT_EQ(csvRecord(fields), "1,23 ÷ 4,5 あまり 3,5 あまり 4,誤り,0.0,0\r\n");
  EXPECT_EQ(joinedReply("5", ""), "5") << "an empty remainder box adds nothing";
}

TEST(Remainders, AQuestionAskedAgainHasItsTwoBoxes) {
  const std::vector<ChosenProblem> exact{chosen({20, 4}, 5), chosen({18, 3}, 6)};
  EXPECT_FALSE(practiceSheet(DrillKind::Division, SheetSettings{}, exact).asksRemainder());
  const std::vector<ChosenProblem> mixed{chosen({20, 4}, 5), chosen({23, 4}, 5)};
  const Sheet sheet = practiceSheet(DrillKind::Division, SheetSettings{}, mixed);
  EXPECT_TRUE(sheet.asksRemainder());
  EXPECT_EQ(sheet.remainder[0], 0);
  EXPECT_EQ(sheet.remainder[1], 3);
  // A sheet that asked for remainders asks for them again, even of its exact problems.
  SheetSettings asked;
  asked.practice.remainder = RemainderChoice::Either;
  EXPECT_TRUE(practiceSheet(DrillKind::Division, asked, exact).asksRemainder());
}

TEST(SheetOptions, TheChoicesReadBackFromTheLinesTheHistoryKeeps) {
  PracticeChoices chosen;
  chosen.remainder = RemainderChoice::Always;
  chosen.factorDigits = {3, 1};
  chosen.subtractionRange = SubtractionRange::FromTeens;
  chosen.unique = true;
  chosen.taxMode = TaxMode::AmountInYen;
  EXPECT_EQ(PracticeChoices::fromOptions(chosen.optionsText()), chosen);
  EXPECT_EQ(PracticeChoices::fromOptions(""), PracticeChoices{}) << "a sheet kept before the choices existed";
  EXPECT_EQ(PracticeChoices::fromOptions("OptRem=2\nOptLogo=0\nnonsense\nOptRem"), [] {
    PracticeChoices c;
    c.remainder = RemainderChoice::Either;
    return c;
  }()) << "other keys and broken lines are passed over";
}

}  // namespace
