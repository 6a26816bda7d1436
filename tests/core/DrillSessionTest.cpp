// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/DrillSession.h"
#include "core/Settings.h"

using namespace zorbin;

namespace {

// A sheet of `problems` problems of the kind whose answers are all `answer`.
Sheet sheetOf(DrillKind kind, int problems, std::int32_t answer = 12) {
  SheetSettings settings;
  settings.problems = problems;
  SeededRandom random(1);
  Sheet sheet = startSheet(kind, settings, random);
  for (int i = 0; i < problems; ++i) sheet.answer[i] = answer;
  return sheet;
}

AnswerSwitches switches(bool emptyAccepted = false, FeedbackKind feedback = FeedbackKind::Message,
                        bool markCorrect = true, bool markWrong = true) {
  return {emptyAccepted, feedback, markCorrect, markWrong};
}
const AnswerSwitches messages = switches();
constexpr bool kTimed = true;

struct Typed {
  const char* text;
  std::int32_t answer;
  bool emptyAccepted;
  Verdict verdict;
};

void PrintTo(const Typed& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.text) << ", " << testing::PrintToString(c.answer) << ", "
       << testing::PrintToString(c.emptyAccepted) << "}";
}

class Reading : public testing::TestWithParam<Typed> {};

TEST_P(Reading, MarksTheTypedTextByItsLeadingNumber) {
  const Typed& c = GetParam();
  DrillSession session(sheetOf(DrillKind::Subtraction, 10, c.answer), kTimed);
  const Outcome outcome = session.accept(c.text, switches(c.emptyAccepted));
  EXPECT_EQ(outcome.verdict, c.verdict) << "text [" << c.text << "] for " << c.answer;
  if (outcome.answered()) {
    EXPECT_EQ(session.sheet().reply[0], c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Reading,
    testing::Values(Typed{"12", 12, false, Verdict::Correct}, Typed{"012", 12, false, Verdict::Correct},
                    Typed{"0012", 12, false, Verdict::Correct}, Typed{"12abc", 12, false, Verdict::Correct},
                    Typed{"12.0", 12, false, Verdict::Correct}, Typed{"1.2E1", 12, false, Verdict::Correct},
                    Typed{" 12", 12, false, Verdict::Correct}, Typed{"1 2", 12, false, Verdict::Correct},
                    Typed{" 1 2", 12, false, Verdict::Correct}, Typed{"\t1\n2 ", 12, false, Verdict::Correct},
                    Typed{"12.5", 12, false, Verdict::Wrong}, Typed{"-3", -3, false, Verdict::Correct},
                    Typed{"3", -3, false, Verdict::Wrong}, Typed{"&H1F", 31, false, Verdict::Correct},
                    Typed{"&O17", 15, false, Verdict::Correct}, Typed{"", 12, false, Verdict::RefusedEmpty},
                    Typed{"", 12, true, Verdict::Wrong}, Typed{"", 0, true, Verdict::Wrong},
                    Typed{"   ", 0, false, Verdict::Wrong}, Typed{"abc", 0, false, Verdict::Wrong},
                    Typed{"-", 0, false, Verdict::Wrong}, Typed{"&H", 0, false, Verdict::Wrong},
                    Typed{"&Hxyz", 0, false, Verdict::Wrong}, Typed{"0", 0, false, Verdict::Correct},
                    Typed{"-0", 0, false, Verdict::Correct}, Typed{"0abc", 0, false, Verdict::Correct},
                    // Full-width digits and signs, as an input method sends them, read as ASCII.
                    Typed{"１２", 12, false, Verdict::Correct}, Typed{"０", 0, false, Verdict::Correct},
                    Typed{"１６１", 160, false, Verdict::Wrong}, Typed{"－３", -3, false, Verdict::Correct},
                    Typed{"−3", -3, false, Verdict::Correct}, Typed{"１\u3000２", 12, false, Verdict::Correct},
                    Typed{"ー３", -3, false, Verdict::Wrong} /* a long vowel mark is no minus */,
                    Typed{"\x01"
                          "12",
                          12, false, Verdict::Wrong},
                    Typed{"9E999", 12, false, Verdict::Wrong}, Typed{"-9E999", -3, false, Verdict::Wrong}));

TEST(ReadingLimits, HugeTextsAreWrongNotFatal) {
  DrillSession session(sheetOf(DrillKind::Addition, 10, 7992), kTimed);
  EXPECT_EQ(session.accept(std::string(20000, '9'), messages).verdict, Verdict::Wrong);
  EXPECT_EQ(session.accept("&H" + std::string(5000, 'F'), messages).verdict, Verdict::Wrong);
  EXPECT_EQ(session.accept("&O" + std::string(5000, '7'), messages).verdict, Verdict::Wrong);
  EXPECT_EQ(session.sheet().reply[0].size(), 20000u);
  EXPECT_EQ(session.sheet().missCount, 3);
}

struct FeedbackCase {
  FeedbackKind kind;
  bool markCorrect, markWrong;
  const char* typed;  // "12" is right, "5" wrong
  FeedbackKind expectedFeedback;
  bool expectedMark;
  const char* title;
  const char* text;
};

void PrintTo(const FeedbackCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.markCorrect) << ", "
       << testing::PrintToString(c.markWrong) << ", " << testing::PrintToString(c.typed) << "}";
}

class Feedback : public testing::TestWithParam<FeedbackCase> {};

TEST_P(Feedback, FollowsTheSwitchesOfTheSheet) {
  const FeedbackCase& c = GetParam();
  DrillSession session(sheetOf(DrillKind::Subtraction, 10), kTimed);
  const Outcome outcome = session.accept(c.typed, switches(false, c.kind, c.markCorrect, c.markWrong));
  EXPECT_EQ(outcome.feedback, c.expectedFeedback);
  EXPECT_EQ(outcome.showMark, c.expectedMark);
  EXPECT_EQ(outcome.message.title, c.title);
  EXPECT_EQ(outcome.message.text.filled(), c.text);
  if (outcome.feedback == FeedbackKind::Message) {
    EXPECT_EQ(outcome.message.icon, outcome.verdict == Verdict::Correct ? NoticeIcon::Information : NoticeIcon::Stop);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, Feedback,
    testing::Values(FeedbackCase{FeedbackKind::Message, true, true, "12", FeedbackKind::Message, true, "正解確認",
                                 "正解です。"},
                    FeedbackCase{FeedbackKind::Message, true, true, "5", FeedbackKind::Message, true, "誤り確認",
                                 "誤りです。正解は 12 です。"},
                    FeedbackCase{FeedbackKind::Sound, true, true, "12", FeedbackKind::Sound, true, "", ""},
                    FeedbackCase{FeedbackKind::Sound, true, true, "5", FeedbackKind::Sound, true, "", ""},
                    FeedbackCase{FeedbackKind::None, true, true, "12", FeedbackKind::None, true, "", ""},
                    FeedbackCase{FeedbackKind::None, true, true, "5", FeedbackKind::None, true, "", ""},
                    FeedbackCase{FeedbackKind::Message, false, true, "12", FeedbackKind::None, false, "", ""},
                    FeedbackCase{FeedbackKind::Message, false, true, "5", FeedbackKind::Message, true, "誤り確認",
                                 "誤りです。正解は 12 です。"},
                    FeedbackCase{FeedbackKind::Sound, true, false, "5", FeedbackKind::None, false, "", ""},
                    FeedbackCase{FeedbackKind::Sound, false, false, "12", FeedbackKind::None, false, "", ""}));

TEST(SheetStart, FreezesTheSheetsShapeAndItsTiming) {
  Settings settings;
  for (auto [key, value] : {std::pair{keys::OptToi, "10"}, {keys::OptKeta, "1"}, {keys::OptLim, "1"}})
    settings.set(key, value);
  SeededRandom random(3);
  DrillSession session = DrillSession::start(DrillKind::Subtraction, settings, random);
  settings.set(keys::OptToi, "100");
  settings.set(keys::OptLim, "0");

  EXPECT_TRUE(session.timed());
  EXPECT_EQ(session.tick(), TickResult::Counted);
  EXPECT_EQ(session.frameCaption(0), "1/10");
  for (int i = 0; i < 10; ++i) session.accept("x", messages);
  EXPECT_TRUE(session.finished());

  DrillSession untimed = DrillSession::start(DrillKind::Subtraction, settings, random);
  EXPECT_FALSE(untimed.timed());
  EXPECT_EQ(untimed.tick(), TickResult::Ignored);
  EXPECT_EQ(untimed.frameCaption(0), "1/100");
}

TEST(AnswerSwitchesOfEachEnter, DecideHowThatAnswerIsTaken) {
  DrillSession session(sheetOf(DrillKind::Subtraction, 10), kTimed);
  EXPECT_EQ(session.accept("", switches(false)).verdict, Verdict::RefusedEmpty);
  EXPECT_EQ(session.accept("", switches(true, FeedbackKind::None)).feedback, FeedbackKind::None);
  const Outcome second = session.accept("5", switches(false, FeedbackKind::Message));
  EXPECT_EQ(second.feedback, FeedbackKind::Message);
  EXPECT_EQ(second.message.text.filled(), "誤りです。正解は 12 です。");
  EXPECT_FALSE(session.accept("12", switches(false, FeedbackKind::Sound, false, true)).showMark);
  EXPECT_EQ(session.sheet().answeredCount, 3);
  EXPECT_EQ(session.sheet().missCount, 2);
}

struct ReadingCase {
  DrillKind kind;
  int terms;
  std::vector<std::int32_t> operands;  // term 0 first
  TaxMode taxMode;
  const char* read;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.terms) << ", "
       << testing::PrintToString(c.operands) << ", " << static_cast<int>(c.taxMode) << "}";
}

class ProblemReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(ProblemReading, ReadsTheOperandsTopToBottomWithTheSignOfTheKind) {
  const ReadingCase& c = GetParam();
  Sheet sheet = sheetOf(c.kind, 10);
  sheet.settings.terms = c.terms;
  sheet.settings.practice.taxMode = c.taxMode;
  for (size_t t = 0; t < c.operands.size(); ++t) sheet.operand[2][t] = c.operands[t];
  DrillSession session(std::move(sheet), kTimed);
  EXPECT_EQ(session.problemReading(2).filled(), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProblemReading,
    testing::Values(ReadingCase{DrillKind::Addition, 2, {17, 42}, TaxMode::Amount, "3/10 42 + 17"},
                    ReadingCase{DrillKind::Addition, 4, {1, 2, 3, 4}, TaxMode::Amount, "3/10 4 + 3 + 2 + 1"},
                    ReadingCase{DrillKind::Subtraction, 2, {58, 23}, TaxMode::Amount, "3/10 23 − 58"},
                    ReadingCase{DrillKind::Multiplication, 2, {9, 123}, TaxMode::Amount, "3/10 123 × 9"},
                    ReadingCase{DrillKind::Tax, 2, {5, 123}, TaxMode::Amount, "3/10 123 × 5"},
                    ReadingCase{
                        DrillKind::Tax, 2, {10, 123}, TaxMode::PriceWithTax, "3/10 123 の税込価格（税率 10％）"},
                    ReadingCase{DrillKind::Tax, 2, {8, 123}, TaxMode::AmountInYen, "3/10 123 の税額（税率 8％、円）"},
                    ReadingCase{DrillKind::Division, 2, {161, 7}, TaxMode::Amount, "3/10 161 ÷ 7"}));

TEST(SwitchTexts, OnlyTheDocumentedValuesSwitch) {
  Settings settings;
  settings.set(keys::OptPer, "2");
  settings.set(keys::OptMsg0, "7");
  settings.set(keys::OptMsg1, "0");
  settings.set(keys::OptMsg2, "yes");
  const AnswerSwitches s = AnswerSwitches::fromSettings(settings);
  EXPECT_TRUE(s.emptyAccepted);
  EXPECT_EQ(s.feedback, FeedbackKind::None);
  EXPECT_FALSE(s.markCorrect);
  EXPECT_FALSE(s.markWrong);
  settings.set(keys::OptMsg0, "1");
  EXPECT_EQ(AnswerSwitches::fromSettings(settings).feedback, FeedbackKind::Sound);
}

void ticks(DrillSession& session, int count) {
  for (int i = 0; i < count; ++i) session.tick();
}

TEST(Statistics, AverageCoversOnlyCorrectAnswersAndRateEveryAnswer) {
  DrillSession session(sheetOf(DrillKind::Subtraction, 10), kTimed);
  EXPECT_EQ(session.averageText(), "0");
  EXPECT_EQ(session.rateText(), "0");
  ticks(session, 4);
  EXPECT_EQ(session.elapsedText(), "4");
  session.accept("12", messages);
  EXPECT_EQ(session.elapsedText(), "0");
  ticks(session, 60);
  session.accept("13", messages);
  EXPECT_EQ(session.averageText(), "4");
  EXPECT_EQ(session.rateText(), "50");
  ticks(session, 5);
  session.accept("12", messages);
  ticks(session, 9);
  session.accept("12", messages);
  EXPECT_EQ(session.averageText(), "6");
  EXPECT_EQ(session.rateText(), "75");
  EXPECT_EQ(session.sheet().correct, 3);
  EXPECT_EQ(session.sheet().missCount, 1);
  EXPECT_EQ(session.sheet().answeredCount, 4);
  EXPECT_EQ(session.sheet().correctSeconds, 18);
  EXPECT_EQ(std::vector<bool>(session.sheet().judge.begin(), session.sheet().judge.begin() + 4),
            (std::vector<bool>{true, false, true, true}));
}

struct FinishedCase {
  DrillKind kind;
  int terms;     // OptKou of the sheet
  int expected;  // operands recorded per problem
};

void PrintTo(const FinishedCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.terms) << "}";
}

class Finished : public testing::TestWithParam<FinishedCase> {};

TEST_P(Finished, TheSheetLeavesWithEveryAnswerItsOperandsAndSeconds) {
  const FinishedCase& c = GetParam();
  SheetSettings settings;
  settings.problems = 10;
  settings.terms = c.terms;
  SeededRandom random(5);
  DrillSession session(startSheet(c.kind, settings, random), kTimed);
  const Sheet& sheet = session.sheet();
  const char* typed[] = {"x", ""};
  const AnswerSwitches emptyAccepted = switches(true);
  ticks(session, 4);
  session.accept(std::to_string(sheet.answer[0]), emptyAccepted);
  ticks(session, 2);
  session.accept(typed[0], emptyAccepted);
  session.accept(typed[1], emptyAccepted);
  ticks(session, 6);
  session.accept(std::to_string(sheet.answer[3]), emptyAccepted);

  const FinishedSheet finished = session.finishedSheet({2026, 1, 2, 3, 4}, {2026, 1, 2, 3, 9});
  EXPECT_EQ(finished.kind, sheetKindOf(c.kind));
  EXPECT_EQ(static_cast<int>(finished.kind), static_cast<int>(c.kind));
  EXPECT_EQ(finished.settings, sheet.settings);
  EXPECT_EQ(finished.started, (CivilTime{2026, 1, 2, 3, 4}));
  EXPECT_EQ(finished.ended, (CivilTime{2026, 1, 2, 3, 9}));
  EXPECT_EQ(finished.ending, SheetEnding::ClosedPartWay);
  EXPECT_FALSE(finished.saved);
  ASSERT_EQ(finished.answered(), 4) << "only the answers given, not the whole sheet";
  const int seconds[] = {4, 2, 0, 6};
  for (int i = 0; i < 4; ++i) {
    const AnsweredProblem& p = finished.problems[static_cast<size_t>(i)];
    EXPECT_EQ(p, session.answeredProblem(i));
    EXPECT_EQ(p.number, i + 1);
    ASSERT_EQ(p.operands.size(), static_cast<size_t>(c.expected));
    for (int t = 0; t < c.expected; ++t) EXPECT_EQ(p.operands[static_cast<size_t>(t)], sheet.operand[i][t]);
    EXPECT_EQ(p.answer, sheet.answer[i]);
    EXPECT_EQ(p.typed, sheet.reply[i]);
    EXPECT_EQ(p.correct, sheet.judge[i]) << i;
    EXPECT_EQ(p.seconds, seconds[i]) << i;
  }
  EXPECT_EQ(finished.correct(), sheet.correct);
  EXPECT_EQ(finished.wrong(), sheet.missCount);
  EXPECT_EQ(std::to_string(finished.rate()), session.rateText());
  EXPECT_EQ(std::to_string(finished.averageSeconds()), session.averageText());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Finished,
                         testing::Values(FinishedCase{DrillKind::Subtraction, 5, 2},
                                         FinishedCase{DrillKind::Multiplication, 5, 2},
                                         FinishedCase{DrillKind::Tax, 5, 2}, FinishedCase{DrillKind::Addition, 5, 5},
                                         FinishedCase{DrillKind::Addition, 8, 8},
                                         FinishedCase{DrillKind::Division, 5, 2}));

TEST(Statistics, ARefusedEmptyAnswerKeepsTheClockRunning) {
  DrillSession session(sheetOf(DrillKind::Subtraction, 10), kTimed);
  ticks(session, 3);
  const Outcome refused = session.accept("", messages);
  EXPECT_EQ(refused.verdict, Verdict::RefusedEmpty);
  EXPECT_EQ(refused.message.text.filled(), "答えを入力して Enter ｷｰ を押して下さい。");
  EXPECT_EQ(refused.message.title, "入力確認");
  EXPECT_EQ(refused.message.icon, NoticeIcon::Stop);
  EXPECT_EQ(session.sheet().answeredCount, 0);
  EXPECT_EQ(session.activeBox(), 0);
  ticks(session, 2);
  session.accept("12", messages);
  EXPECT_EQ(session.averageText(), "5");
}

TEST(Statistics, UntimedSheetsNeverTick) {
  DrillSession session(sheetOf(DrillKind::Division, 10), !kTimed);
  EXPECT_EQ(session.tick(), TickResult::Ignored);
  session.accept("12", messages);
  EXPECT_EQ(session.elapsedText(), "0");
  EXPECT_EQ(session.averageText(), "0");
  EXPECT_EQ(session.rateText(), "100");
}

TEST(TimeLimit, The999thSecondEndsTheSheetOnce) {
  DrillSession session(sheetOf(DrillKind::Addition, 10), kTimed);
  session.accept("12", messages);
  for (int i = 1; i < 999; ++i) ASSERT_EQ(session.tick(), TickResult::Counted) << i;
  EXPECT_EQ(session.tick(), TickResult::LimitReached);
  EXPECT_EQ(session.elapsedText(), "999");
  EXPECT_EQ(session.tick(), TickResult::Ignored);
  EXPECT_EQ(session.elapsedText(), "999");
  EXPECT_FALSE(session.open());
  EXPECT_EQ(session.activeBox(), -1);
  EXPECT_EQ(session.accept("12", messages).verdict, Verdict::Closed);
  EXPECT_EQ(session.sheet().answeredCount, 1);
  EXPECT_EQ(DrillSession::timeLimitNotice().text.filled(), "経過時間が 999秒 に達しました。ぞるびんを強制終了します。");
  EXPECT_EQ(DrillSession::timeLimitNotice().title, "強制終了確認");
}

TEST(TimeLimit, WithoutTheLimitTheSecondsGoOnCounting) {
  DrillSession session(sheetOf(DrillKind::Subtraction, 10), SessionRules{kTimed, false});
  for (int i = 1; i <= 1200; ++i) ASSERT_EQ(session.tick(), TickResult::Counted) << i;
  EXPECT_EQ(session.elapsedText(), "1200");
  EXPECT_TRUE(session.open());
  EXPECT_EQ(session.accept("12", messages).verdict, Verdict::Correct);
}

struct PageCase {
  DrillKind kind;
  int problems;
  std::vector<int> turnsAfter;  // 0-based problems whose answer turns the page
  int pages;
  int boardPageSize = 0;  // the window's own page size when 0
};

void PrintTo(const PageCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.problems) << ", "
       << testing::PrintToString(c.boardPageSize) << "}";
}

class Paging : public testing::TestWithParam<PageCase> {};

TEST_P(Paging, TurnsAfterTheLastBoxOfEachPageAndEndsOnTheLastProblem) {
  const PageCase& c = GetParam();
  DrillSession session(sheetOf(c.kind, c.problems), SessionRules{kTimed, true, c.boardPageSize});
  std::vector<int> turns;
  for (int i = 0; i < c.problems; ++i) {
    ASSERT_EQ(session.pageTop(session.page()) + session.activeBox(), i);
    const Outcome outcome = session.accept(i % 3 ? "12" : "1", messages);
    ASSERT_EQ(outcome.problem, i);
    if (outcome.pageTurned) {
      turns.push_back(i);
      EXPECT_EQ(outcome.nextBox, 0);
    }
    EXPECT_EQ(outcome.sheetEnded, i == c.problems - 1);
    EXPECT_FALSE(session.canSave() && i < c.problems - 1);
  }
  EXPECT_EQ(turns, c.turnsAfter);
  EXPECT_EQ(session.pageCount(), c.pages);
  EXPECT_EQ(session.page(), c.pages);
  EXPECT_TRUE(session.canSave());
  EXPECT_EQ(session.framesOnPage(c.pages), c.problems - session.pageSize() * (c.pages - 1));

  // Review: back to page 1 and forward again, with the enabled states of each page.
  int moves = 0;
  auto expectStates = [&] {
    EXPECT_EQ(session.canGoBack(), session.page() > 1) << "page " << session.page();
    EXPECT_EQ(session.canGoNext(), session.page() < c.pages) << "page " << session.page();
  };
  expectStates();
  while (session.goBack()) ++moves, expectStates();
  EXPECT_EQ(session.page(), 1);
  while (session.goNext()) ++moves, expectStates();
  EXPECT_EQ(session.page(), c.pages);
  EXPECT_EQ(moves, 2 * (c.pages - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Paging,
    testing::Values(
        PageCase{DrillKind::Subtraction, 50, {}, 1}, PageCase{DrillKind::Multiplication, 51, {49}, 2},
        PageCase{DrillKind::Tax, 100, {49}, 2}, PageCase{DrillKind::Addition, 30, {}, 1},
        PageCase{DrillKind::Addition, 31, {29}, 2}, PageCase{DrillKind::Addition, 100, {29, 59, 89}, 4},
        PageCase{DrillKind::Division, 60, {29}, 2}, PageCase{DrillKind::Division, 10, {}, 1},
        // The smaller pages of a board with larger frames.
        PageCase{DrillKind::Subtraction, 10, {4}, 2, 5}, PageCase{DrillKind::Division, 10, {3, 7}, 3, 4},
        PageCase{DrillKind::Addition, 5, {}, 1, 5}, PageCase{DrillKind::Multiplication, 1, {}, 1, 5},
        PageCase{
            DrillKind::Tax, 100, {4, 9, 14, 19, 24, 29, 34, 39, 44, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94}, 20, 5}));

TEST(Paging, IsClosedWhileAnswering) {
  DrillSession session(sheetOf(DrillKind::Subtraction, 60), kTimed);
  for (int i = 0; i < 55; ++i) session.accept("12", messages);
  EXPECT_EQ(session.page(), 2);
  EXPECT_FALSE(session.canGoBack());
  EXPECT_FALSE(session.goBack());
  EXPECT_FALSE(session.canSave());
  EXPECT_EQ(session.page(), 2);
}

TEST(Mends, NothingIsTakenAfterTheLastProblem) {
  DrillSession session(sheetOf(DrillKind::Subtraction, 10), kTimed);
  for (int i = 0; i < 10; ++i) session.accept("12", messages);
  const Sheet before = session.sheet();
  for (const char* text : {"12", "", "5"}) {
    const Outcome outcome = session.accept(text, messages);
    EXPECT_EQ(outcome.verdict, Verdict::Closed);
    EXPECT_EQ(outcome.problem, -1);
  }
  EXPECT_EQ(session.tick(), TickResult::Ignored);
  EXPECT_EQ(session.sheet().answeredCount, 10);
  EXPECT_EQ(session.sheet().correct, before.correct);
  EXPECT_EQ(session.activeBox(), -1);
  EXPECT_FALSE(session.isActiveBox(9));
  EXPECT_FALSE(session.isActiveBox(10));
}

TEST(Mends, OnlyTheActiveBoxIsTheCurrentProblem) {
  DrillSession session(sheetOf(DrillKind::Division, 40), kTimed);
  for (int i = 0; i < 31; ++i) session.accept("12", messages);
  EXPECT_TRUE(session.isActiveBox(1));
  EXPECT_FALSE(session.isActiveBox(0));
  EXPECT_FALSE(session.isActiveBox(31));
  EXPECT_EQ(session.frameCaption(session.pageTop(2) + session.activeBox()), "32/40");
}

TEST(Mends, AWrongAnswerOnPageTwoReportsItsOwnAnswer) {
  Sheet sheet = sheetOf(DrillKind::Subtraction, 60);
  sheet.answer[50] = 77;
  DrillSession session(std::move(sheet), kTimed);
  for (int i = 0; i < 50; ++i) session.accept("12", messages);
  const Outcome outcome = session.accept("12", messages);
  EXPECT_EQ(outcome.box, 0);
  EXPECT_EQ(outcome.problem, 50);
  EXPECT_EQ(outcome.message.text.filled(), "誤りです。正解は 77 です。");
}

// A division sheet with remainders whose problems are all 23 ÷ 4 = 5 あまり 3, or 20 ÷ 4 = 5
// when `exact`.
Sheet remainderSheet(bool exact) {
  SheetSettings settings;
  settings.problems = 10;
  settings.practice.remainder = RemainderChoice::Either;
  SeededRandom random(1);
  Sheet sheet = startSheet(DrillKind::Division, settings, random);
  for (int i = 0; i < settings.problems; ++i) {
    sheet.operand[i][0] = exact ? 20 : 23;
    sheet.operand[i][1] = 4;
    sheet.answer[i] = 5;
    sheet.remainder[i] = exact ? 0 : 3;
  }
  return sheet;
}

struct TwoBoxes {
  const char* quotient;
  const char* remainder;
  bool exact;
  bool emptyAccepted;
  Verdict verdict;
  const char* recorded;  // what the answer keeps as typed
};

void PrintTo(const TwoBoxes& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.quotient) << ", " << testing::PrintToString(c.remainder) << ", "
       << testing::PrintToString(c.exact) << ", " << testing::PrintToString(c.emptyAccepted) << "}";
}

class Remainders : public testing::TestWithParam<TwoBoxes> {};

TEST_P(Remainders, BothAnswersAreMarkedAndKept) {
  const TwoBoxes& c = GetParam();
  DrillSession session(remainderSheet(c.exact), kTimed);
  ASSERT_TRUE(session.sheet().asksRemainder());
  const Outcome outcome = session.accept(c.quotient, c.remainder, switches(c.emptyAccepted));
  EXPECT_EQ(outcome.verdict, c.verdict) << "[" << c.quotient << "] あまり [" << c.remainder << "]";
  if (!outcome.answered()) {
    EXPECT_EQ(session.sheet().answeredCount, 0);
    return;
  }
  EXPECT_EQ(session.answeredProblem(0).typed, c.recorded);
  EXPECT_EQ(session.answeredProblem(0).answer, 5);
  EXPECT_EQ(session.answeredProblem(0).operands, (std::vector<std::int32_t>{c.exact ? 20 : 23, 4}));
  if (c.verdict == Verdict::Wrong) {
    EXPECT_EQ(outcome.message.text.filled(),
              c.exact ? "誤りです。正解は 5 です。" : "誤りです。正解は 5 あまり 3 です。");
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Remainders,
                         testing::Values(TwoBoxes{"5", "3", false, false, Verdict::Correct, "5 あまり 3"},
                                         TwoBoxes{"05", " 3", false, false, Verdict::Correct, "05 あまり  3"},
                                         TwoBoxes{"5", "", false, false, Verdict::Wrong, "5"},
                                         TwoBoxes{"5", "4", false, false, Verdict::Wrong, "5 あまり 4"},
                                         TwoBoxes{"6", "3", false, false, Verdict::Wrong, "6 あまり 3"},
                                         TwoBoxes{"5", "abc", false, false, Verdict::Wrong, "5 あまり abc"},
                                         TwoBoxes{"", "3", false, false, Verdict::RefusedEmpty, ""},
                                         TwoBoxes{"", "3", false, true, Verdict::Wrong, " あまり 3"},
                                         TwoBoxes{"", "", false, true, Verdict::Wrong, ""},
                                         TwoBoxes{"5", "", true, false, Verdict::Correct, "5"},
                                         TwoBoxes{"5", "0", true, false, Verdict::Correct, "5 あまり 0"},
                                         TwoBoxes{"5", "1", true, false, Verdict::Wrong, "5 あまり 1"},
                                         TwoBoxes{"5", "-", true, false, Verdict::Wrong, "5 あまり -"}));

TEST(Remainders, ASheetWithoutThemTakesOneAnswer) {
  // An exact division sheet ignores a second text, as it has no box for it.
  DrillSession session(sheetOf(DrillKind::Division, 10, 12), kTimed);
  ASSERT_FALSE(session.sheet().asksRemainder());
  EXPECT_EQ(session.accept("12", "7", messages).verdict, Verdict::Correct);
  EXPECT_EQ(session.answeredProblem(0).typed, "12");
  EXPECT_EQ(session.sheet().remainderReply[0], "");
}

}  // namespace

namespace {

TEST(AskFrom, ProblemsNotYetAnsweredTakeNewOnesAndAreMarkedByThem) {
  const std::vector<ChosenProblem> first{{{8, 7}, 56}, {{6, 7}, 42}, {{2, 3}, 6}, {{9, 9}, 81}};
  DrillSession session(practiceSheet(DrillKind::Multiplication, {}, first), false);
  session.accept("56", messages);
  EXPECT_FALSE(session.askFrom(0, std::vector<ChosenProblem>{{{7, 8}, 56}})) << "already answered";
  EXPECT_FALSE(session.askFrom(2, std::vector<ChosenProblem>{{{7, 8}, 56}, {{7, 8}, 56}, {{7, 8}, 56}}))
      << "past the end";
  EXPECT_EQ(session.sheet().answer[2], 6) << "a refusal changes nothing";

  ASSERT_TRUE(session.askFrom(2, std::vector<ChosenProblem>{{{8, 7}, 56}, {{2, 3}, 6}}));
  EXPECT_EQ(session.sheet().settings.problems, 4);
  session.accept("42", messages);
  EXPECT_EQ(session.accept("6", messages).verdict, Verdict::Wrong) << "the third now asks 7 x 8";
  const AnsweredProblem third = session.answeredProblem(2);
  EXPECT_EQ(third.operands, (std::vector<std::int32_t>{8, 7}));
  EXPECT_EQ(third.answer, 56);
  EXPECT_EQ(session.accept("6", messages).verdict, Verdict::Correct);
  EXPECT_TRUE(session.finished());
}

}  // namespace
