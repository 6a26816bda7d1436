// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "core/Settings.h"
#include "core/TodaysPractice.h"
#include "support/FactPrinters.h"

using namespace zorbin;

namespace {

constexpr std::int64_t kJapan = 9LL * 60 * 60 * 1000;
constexpr std::int64_t kMonday = 1806908400000LL;  // 5 April 2027, 16:00 in Japan
constexpr auto Add = FactOperation::Addition;
constexpr auto Mul = FactOperation::Multiplication;

std::int64_t at(int day, int minutes = 0) { return kMonday + day * kDayMillis + minutes * 60'000LL; }

BasicFact table(int a, int b) { return {Mul, a, b}; }

std::vector<BasicFact> factsOf(const std::vector<PlannedFact>& planned) {
  std::vector<BasicFact> facts;
  for (const PlannedFact& p : planned) facts.push_back(p.fact);
  return facts;
}

int count(const PracticePlan& plan, PlanReason reason) {
  return static_cast<int>(
      std::count_if(plan.facts.begin(), plan.facts.end(), [&](const PlannedFact& p) { return p.reason == reason; }));
}

// No two alike with fewer than three others between them.
void expectSpaced(const std::vector<PlannedFact>& facts) {
  for (std::size_t i = 0; i < facts.size(); ++i) {
    for (std::size_t j = i + 1; j < std::min(facts.size(), i + 4); ++j)
      EXPECT_NE(facts[i].fact, facts[j].fact) << "places " << i << " and " << j;
  }
}

PracticePlanSettings forGrade(int grade) {
  PracticePlanSettings settings;
  settings.operations = operationsForGrade(grade);
  return settings;
}

// A learner who worked rows 2 to 5 of the table on two days, everything right and quick.
FactModel knowsRowsTwoToFive() {
  FactModel model({kJapan});
  for (int day = 0; day < 2; ++day) {
    for (int a = 2; a <= 5; ++a) {
      for (int b = 1; b <= 9; ++b) model.record({table(a, b), true, 1500, at(day, a * 10 + b)});
    }
  }
  return model;
}

struct StartCase {
  const char* name;
  int grade;
  std::vector<BasicFact> first;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class AFirstSheet : public testing::TestWithParam<StartCase> {};

TEST_P(AFirstSheet, StartsWithTheFirstNewFactsOfTheGrade) {
  const FactModel empty({kJapan});
  const PracticePlan plan = planPractice(empty, forGrade(GetParam().grade), at(0));
  EXPECT_EQ(plan.operation, GetParam().first.front().operation);
  ASSERT_EQ(plan.facts.size(), 20u);
  const std::vector<BasicFact> facts = factsOf(plan.facts);
  EXPECT_EQ(std::vector<BasicFact>(facts.begin(), facts.begin() + 4), GetParam().first);
  // The four, asked again in turn to fill the sheet.
  for (std::size_t i = 4; i < facts.size(); ++i) EXPECT_EQ(facts[i], facts[i % 4]);
  EXPECT_EQ(count(plan, PlanReason::New), 4);
  EXPECT_EQ(count(plan, PlanReason::Repeat), 16);
  expectSpaced(plan.facts);
}

INSTANTIATE_TEST_SUITE_P(
    Grades, AFirstSheet,
    testing::Values(StartCase{"second_grade", 2, {table(2, 1), table(2, 2), table(2, 3), table(2, 4)}},
                    StartCase{"first_grade", 1, {{Add, 1, 1}, {Add, 1, 2}, {Add, 2, 1}, {Add, 1, 3}}},
                    StartCase{"no_grade", 0, {{Add, 1, 1}, {Add, 1, 2}, {Add, 2, 1}, {Add, 1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TodaysPractice, FewFactsAreAskedAgainInTurnNeverTwoAlikeWithinThree) {
  // Two facts begun, one known and one missed, and two new ones.
  FactModel model({kJapan});
  model.record({table(2, 1), true, 1500, at(0)});
  model.record({table(2, 2), false, 5000, at(0, 1)});
  const PracticePlan plan = planPractice(model, forGrade(2), at(1));
  ASSERT_EQ(plan.facts.size(), 20u);
  const std::vector<BasicFact> facts = factsOf(plan.facts);
  EXPECT_EQ(std::set<BasicFact>(facts.begin(), facts.end()).size(), 4u);
  EXPECT_EQ(count(plan, PlanReason::New), 2);
  expectSpaced(plan.facts);
}

TEST(TodaysPractice, TheFactsMissedOftenComeFirst) {
  // Weeks of 九九 in which 7×8 and 6×7 were missed again and again, the rest right.
  FactModel model({kJapan});
  for (int day = 0; day < 15; ++day) {
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b) {
        const bool hard = table(a, b) == table(7, 8) || table(a, b) == table(6, 7);
        model.record({table(a, b), !hard || day % 3 == 0, hard ? 6000 : 1800, at(day, a * 10 + b)});
      }
    }
  }
  const PracticePlan plan = planPractice(model, forGrade(2), at(15));
  EXPECT_EQ(plan.operation, Mul);
  ASSERT_GE(plan.facts.size(), 3u);
  const std::vector<BasicFact> facts = factsOf(plan.facts);
  const std::vector<BasicFact> firstThree(facts.begin(), facts.begin() + 3);
  EXPECT_NE(std::find(firstThree.begin(), firstThree.end(), table(7, 8)), firstThree.end())
      << testing::PrintToString(facts);
  EXPECT_NE(std::find(firstThree.begin(), firstThree.end(), table(6, 7)), firstThree.end())
      << testing::PrintToString(facts);
  EXPECT_EQ(plan.facts[0].reason, PlanReason::Due);
}

TEST(TodaysPractice, WhatIsDueAndWhatIsNew) {
  const FactModel model = knowsRowsTwoToFive();
  // The next day rows 2 to 5 are sure and not due yet: the sheet reviews some of them and
  // brings new facts in school order, which after rows 2, 5, 3 and 4 goes on with row 6.
  const PracticePlan plan = planPractice(model, forGrade(2), at(2));
  EXPECT_EQ(count(plan, PlanReason::Due), 0);
  EXPECT_GT(count(plan, PlanReason::New), 0);
  EXPECT_GT(count(plan, PlanReason::Review), 0);
  std::vector<BasicFact> fresh;
  for (const PlannedFact& p : plan.facts) {
    if (p.reason == PlanReason::New) fresh.push_back(p.fact);
  }
  const auto& order = schoolOrder(Mul);
  ASSERT_LE(fresh.size(), order.size() - 36);
  EXPECT_EQ(fresh,
            std::vector<BasicFact>(order.begin() + 36, order.begin() + 36 + static_cast<std::ptrdiff_t>(fresh.size())));
  EXPECT_EQ(fresh.front(), table(6, 1));
  EXPECT_EQ(plan.facts.size(), 20u);

  // A week on, their recall has fallen: they are due, and come before anything new.
  const PracticePlan later = planPractice(model, forGrade(2), at(9));
  EXPECT_EQ(count(later, PlanReason::Due), 20);
}

TEST(TodaysPractice, NoNewFactsWhileRecentAnswersAreOftenWrong) {
  FactModel model = knowsRowsTwoToFive();
  for (int n = 0; n < 30; ++n) model.record({table(3 + n % 3, 1 + n % 9), n % 3 == 0, 2000, at(2, n)});
  EXPECT_LT(model.recentSuccess(), 0.75);
  const PracticePlan plan = planPractice(model, forGrade(2), at(3));
  EXPECT_EQ(count(plan, PlanReason::New), 0);
  EXPECT_EQ(plan.facts.size(), 20u);
}

TEST(TodaysPractice, MoreNewFactsTheBetterNewFactsGo) {
  // Two learners with the same sure facts and the same recent answers, all right; one knew
  // every new fact at first sight, the other missed them first.
  FactModel quick = knowsRowsTwoToFive(), struggling = knowsRowsTwoToFive();
  for (int b = 1; b <= 6; ++b) {
    quick.record({table(6, b), true, 1500, at(1, 100 + b)});
    struggling.record({table(6, b), false, 5000, at(1, 100 + b)});
  }
  for (FactModel* model : {&quick, &struggling}) {
    for (int n = 0; n < FactModel::kRecentAnswers; ++n)
      model->record({table(2 + n % 4, 1 + n / 4), true, 1500, at(1, 200 + n)});
  }
  const int forQuick = count(planPractice(quick, forGrade(2), at(2)), PlanReason::New);
  const int forStruggling = count(planPractice(struggling, forGrade(2), at(2)), PlanReason::New);
  EXPECT_GT(forStruggling, 0);
  EXPECT_GT(forQuick, forStruggling);
  EXPECT_LE(forQuick, 10) << "never more than half the sheet";
}

TEST(TodaysPractice, TheLeastLikelyRecalledFirst) {
  FactModel model({kJapan});
  // 3×3 sure, due on day 15 and a little overdue; 7×8 missed yesterday, due since.
  for (int day : {0, 1, 3, 6}) model.record({table(3, 3), true, 1500, at(day)});
  model.record({table(7, 8), true, 2500, at(14)});
  model.record({table(7, 8), false, 5000, at(16)});
  ASSERT_LT(model.dueAt(table(3, 3)), model.dueAt(table(7, 8)));
  const PracticePlan plan = planPractice(model, forGrade(2), at(17));
  ASSERT_GE(plan.facts.size(), 3u);
  EXPECT_EQ(plan.facts[0], (PlannedFact{table(7, 8), PlanReason::Due}));
  EXPECT_EQ(plan.facts[2], (PlannedFact{table(3, 3), PlanReason::Due}));
}

TEST(TodaysPractice, FactsDueThatWouldSinkTheSheetMakeRoomForKnownOnes) {
  // Rows 6 to 9 answered on one day long ago and mostly missed since; rows 2 to 5 sure and
  // fresh.
  FactModel model({kJapan});
  for (int a = 6; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      model.record({table(a, b), true, 2500, at(0, a * 10 + b)});
      model.record({table(a, b), false, 6000, at(1, a * 10 + b)});
    }
  }
  for (int day = 10; day < 13; ++day) {
    for (int a = 2; a <= 5; ++a) {
      for (int b = 1; b <= 9; ++b) model.record({table(a, b), true, 1500, at(day, a * 10 + b)});
    }
  }
  const PracticePlan plan = planPractice(model, forGrade(2), at(13));
  ASSERT_EQ(plan.facts.size(), 20u);
  EXPECT_GE(count(plan, PlanReason::Due), 10) << "the more urgent half stays";
  EXPECT_GT(count(plan, PlanReason::Review), 0);
  EXPECT_GT(plan.expectedSuccess, 0.5);
  EXPECT_EQ(count(plan, PlanReason::New), 0) << "a struggling sheet takes nothing new";
  // The hard and the easy take turns.
  EXPECT_EQ(plan.facts[0].reason, PlanReason::Due);
  EXPECT_EQ(plan.facts[1].reason, PlanReason::Review);
}

TEST(TodaysPractice, TheOperationWithTheMostToDo) {
  FactModel model({kJapan});
  model.record({table(7, 8), false, 2000, at(0)});
  for (int b = 1; b <= 3; ++b) model.record({{Add, 2, b}, false, 2000, at(0, b)});
  EXPECT_EQ(planPractice(model, forGrade(2), at(1)).operation, Add) << "three sums to learn, one product";
  model.record({table(7, 9), false, 2000, at(0, 10)});
  model.record({table(7, 7), false, 2000, at(0, 11)});
  model.record({table(7, 6), false, 2000, at(0, 12)});
  EXPECT_EQ(planPractice(model, forGrade(2), at(1)).operation, Mul) << "the table first on a tie";
  PracticePlanSettings firstGrade = forGrade(1);
  EXPECT_EQ(planPractice(model, firstGrade, at(1)).operation, Add) << "only the grade's operations";
}

TEST(TodaysPractice, SettingsOfTheLengthAndTheGrade) {
  const std::pair<const char*, int> sizes[] = {{"20", 20},  {"1", 1}, {"100", 100}, {"37", 37},  {"0", 20},
                                               {"101", 20}, {"", 20}, {"abc", 20},  {"12x", 20}, {"-5", 20}};
  for (const auto& [text, problems] : sizes) {
    Settings settings;
    settings.set(keys::OptPracticeSize, text);
    EXPECT_EQ(practicePlanSettings(settings).problems, problems) << text;
  }
  Settings second;
  second.set(keys::OptGrade, "2");
  EXPECT_EQ(practicePlanSettings(second).operations, operationsForGrade(2));
  EXPECT_EQ(practicePlanSettings(Settings{}).operations, operationsForGrade(0));
}

TEST(TodaysPractice, TheLengthIsASetting) {
  const FactModel model = knowsRowsTwoToFive();
  PracticePlanSettings settings = forGrade(2);
  for (int problems : {1, 5, 37, 100}) {
    settings.problems = problems;
    EXPECT_EQ(planPractice(model, settings, at(3)).facts.size(), static_cast<std::size_t>(problems));
  }
}

// The round of a planned sheet of 20: a, b, c, ... as facts 1×1 .. 1×9, 2×1 ...
std::vector<PlannedFact> twentyPlanned() {
  std::vector<PlannedFact> facts;
  for (int i = 0; i < 20; ++i) facts.push_back({table(1 + i / 9, 1 + i % 9), PlanReason::Due});
  return facts;
}

struct MissCase {
  const char* name;
  std::vector<int> missed;                          // the places answered wrong, in order
  std::vector<std::optional<std::size_t>> returns;  // where each comes again
};

void PrintTo(const MissCase& c, std::ostream* out) { *out << c.name; }

class MissesComeAgain : public testing::TestWithParam<MissCase> {};

TEST_P(MissesComeAgain, AfterThreeToFiveOthers) {
  const std::vector<PlannedFact> planned = twentyPlanned();
  PracticeRound round(planned);
  for (std::size_t k = 0; k < GetParam().missed.size(); ++k) {
    const auto place = static_cast<std::size_t>(GetParam().missed[k]);
    while (round.answered() < place) EXPECT_EQ(round.answer(true), std::nullopt);
    const BasicFact fact = round.current().fact;
    const auto comesAgain = round.answer(false);
    EXPECT_EQ(comesAgain, GetParam().returns[k]) << "miss at " << place;
    if (comesAgain) {
      EXPECT_EQ(round.facts()[*comesAgain].fact, fact);
      EXPECT_EQ(round.facts()[*comesAgain].reason, PlanReason::Again);
    }
  }
  EXPECT_EQ(round.facts().size(), planned.size()) << "the sheet keeps its length";
  // Every planned fact that is still on the sheet keeps its order.
  std::vector<BasicFact> kept;
  for (const PlannedFact& p : round.facts()) {
    if (p.reason != PlanReason::Again) kept.push_back(p.fact);
  }
  const std::vector<BasicFact> all = factsOf(planned);
  EXPECT_EQ(kept, std::vector<BasicFact>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept.size())));
}

INSTANTIATE_TEST_SUITE_P(Rounds, MissesComeAgain,
                         testing::Values(MissCase{"first", {0}, {5}}, MissCase{"two_in_a_row", {3, 4}, {8, 9}},
                                         // near the end: after three others, then not at all
                                         MissCase{"near_the_end", {15}, {19}},
                                         MissCase{"too_late", {17}, {std::nullopt}},
                                         // the fact asked again is missed again: once more
                                         MissCase{"missed_again", {2, 7}, {7, 12}},
                                         MissCase{"last", {19}, {std::nullopt}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PracticeRound, AMissAskedSoonAnywayChangesNothing) {
  std::vector<PlannedFact> facts = twentyPlanned();
  facts[3] = facts[0];
  PracticeRound round(facts);
  EXPECT_EQ(round.answer(false), std::nullopt);
  EXPECT_EQ(round.facts(), facts);
  for (std::size_t i = 1; i < facts.size(); ++i) round.answer(true);
  EXPECT_TRUE(round.finished());
  EXPECT_EQ(round.answer(false), std::nullopt) << "nothing after the last";
}

TEST(TodaysPractice, ItsSheetsAreToldApartByALineOfTheirOwn) {
  SheetRecord sheet;
  sheet.kind = SheetKind::Multiplication;
  EXPECT_FALSE(isTodaysPractice(sheet));
  sheet.options = "OptCarry=0\nplan=today\nOptBorrow=0\n";
  EXPECT_TRUE(isTodaysPractice(sheet));
  sheet.options = "OptCarry=0\nplan=today-not\n";
  EXPECT_FALSE(isTodaysPractice(sheet));
}

std::string joinedLines(const std::vector<ShownText>& lines) {
  std::string text;
  for (const ShownText& line : lines) text += (text.empty() ? "" : "\n") + line.filled();
  return text;
}

TEST(TodaysPractice, WhatTheLearnerCameToKnowToday) {
  EXPECT_EQ(joinedLines(newlySureText({})), "");
  EXPECT_EQ(joinedLines(newlySureText({table(7, 8), table(6, 7)})), "きょう できるようになった 九九: 7×8, 6×7");
  EXPECT_EQ(joinedLines(newlySureText({{Add, 3, 4}, table(7, 8)})),
            "きょう できるようになった 九九: 7×8\nきょう できるようになった 足し算: 3＋4");
}

}  // namespace
