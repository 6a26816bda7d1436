// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/FactModel.h"
#include "support/FactPrinters.h"

using namespace zorbin;

namespace {

constexpr std::int64_t kJapan = 9LL * 60 * 60 * 1000;
// Monday 5 April 2027, 16:00 in Japan.
constexpr std::int64_t kMonday = 1806908400000LL;
constexpr BasicFact k7x8{FactOperation::Multiplication, 7, 8};
constexpr BasicFact k6x7{FactOperation::Multiplication, 6, 7};

std::int64_t at(int day, int minutes = 0) { return kMonday + day * kDayMillis + minutes * 60'000LL; }

// One answer to 7×8: right or wrong, how long it took, on which day, how many minutes from 16:00.
struct Answer {
  bool correct;
  int millis;
  int day;
  int minutes = 0;
};

FactModel modelOf(const std::vector<Answer>& answers, BasicFact fact = k7x8) {
  FactModel model({kJapan});
  for (const Answer& a : answers) model.record({fact, a.correct, a.millis, at(a.day, a.minutes)});
  return model;
}

struct StatusCase {
  const char* name;
  std::vector<Answer> answers;
  FactStatus status;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class FactStatuses : public testing::TestWithParam<StatusCase> {};

TEST_P(FactStatuses, SureWhenRightWithinThreeSecondsOnTwoDaysSinceTheLastMiss) {
  EXPECT_EQ(modelOf(GetParam().answers).status(k7x8), GetParam().status);
}

constexpr auto NotYet = FactStatus::NotYet;
constexpr auto Learning = FactStatus::Learning;
constexpr auto Sure = FactStatus::Sure;

INSTANTIATE_TEST_SUITE_P(
    Histories, FactStatuses,
    testing::Values(StatusCase{"never_answered", {}, NotYet}, StatusCase{"once_right", {{true, 2000, 0}}, Learning},
                    StatusCase{"twice_on_one_day", {{true, 2000, 0}, {true, 1500, 0, 10}}, Learning},
                    StatusCase{"on_two_days", {{true, 2000, 0}, {true, 3000, 1}}, Sure},
                    StatusCase{"missed_since", {{true, 2000, 0}, {true, 2000, 1}, {false, 2000, 2}}, Learning},
                    StatusCase{"sure_again_after_a_miss",
                               {{true, 2000, 0}, {false, 2000, 1}, {true, 2000, 2}, {true, 2000, 3}},
                               Sure},
                    StatusCase{"the_day_of_the_miss_counts",
                               {{true, 2000, 0}, {false, 2000, 1}, {true, 2000, 1, 5}, {true, 2000, 2}},
                               Sure},
                    StatusCase{"one_day_since_the_miss",
                               {{true, 2000, 0}, {true, 2000, 1}, {false, 2000, 2}, {true, 2000, 2, 5}},
                               Learning},
                    StatusCase{"too_slow", {{true, 3001, 0}, {true, 4000, 1}}, Learning},
                    StatusCase{"slow_between_does_not_undo", {{true, 2000, 0}, {true, 5000, 1}, {true, 2000, 2}}, Sure},
                    StatusCase{"time_not_measured", {{true, 0, 0}, {true, 0, 1}}, Learning},
                    StatusCase{"wrong_twice", {{false, 2000, 0}, {false, 2000, 1}}, Learning}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FactModel, DaysAreTheLearnersLocalDays) {
  // 23:30 and 00:30 in Japan are two days, though in UTC they are one.
  const FactModel acrossMidnight = modelOf({{true, 2000, 0, 7 * 60 + 30}, {true, 2000, 0, 8 * 60 + 30}});
  EXPECT_EQ(acrossMidnight.status(k7x8), Sure);
  // 00:30 and 23:30 of one day in Japan are one day, though in UTC they are two.
  const FactModel oneDay = modelOf({{true, 2000, 0, -15 * 60 - 30}, {true, 2000, 0, 7 * 60 + 30}});
  EXPECT_EQ(oneDay.status(k7x8), Learning);
}

struct DueCase {
  const char* name;
  std::vector<Answer> answers;
  int firstDueDay;  // the first day it is due, counted as `at` counts
};

void PrintTo(const DueCase& c, std::ostream* out) { *out << c.name; }

class DueDays : public testing::TestWithParam<DueCase> {};

TEST_P(DueDays, FirstDayDue) {
  const FactModel model = modelOf(GetParam().answers);
  const int due = GetParam().firstDueDay;
  if (due > GetParam().answers.back().day) {
    EXPECT_FALSE(model.isDue(k7x8, at(due - 1, 5 * 60))) << "the day before";
  }
  EXPECT_TRUE(model.isDue(k7x8, at(due, -15 * 60))) << "not from the start of its day";
  EXPECT_EQ(model.dayOf(model.dueAt(k7x8)), model.dayOf(at(due)));
}

INSTANTIATE_TEST_SUITE_P(
    Histories, DueDays,
    testing::Values(
        // a miss is due again within hours; a fact not yet sure at most a day later
        DueCase{"missed", {{false, 4000, 0}}, 0}, DueCase{"right_once", {{true, 2000, 0}}, 1},
        // sure: its recall takes days to fall to the aim, the longer the more it was practised
        DueCase{"sure", {{true, 2000, 0}, {true, 2000, 1}}, 4},
        DueCase{"sure_on_four_days", {{true, 2000, 0}, {true, 2000, 1}, {true, 2000, 3}, {true, 2000, 6}}, 15},
        DueCase{"missed_when_sure", {{true, 2000, 0}, {true, 2000, 1}, {true, 2000, 3}, {false, 3000, 6}}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FactModel, NeverAnsweredIsNeverDue) {
  const FactModel model = modelOf({{false, 2000, 0}});
  EXPECT_FALSE(model.isDue(k6x7, at(100)));
  EXPECT_EQ(model.memory(k6x7).answers, 0);
}

TEST(FactModel, RecallFallsWithTimeAndRisesWithPractice) {
  const FactModel once = modelOf({{true, 2000, 0}});
  const FactModel often = modelOf({{true, 2000, 0}, {true, 2000, 1}, {true, 2000, 3}});
  EXPECT_GT(once.recallChance(k7x8, at(0, 10)), once.recallChance(k7x8, at(2)));
  EXPECT_GT(once.recallChance(k7x8, at(2)), once.recallChance(k7x8, at(20)));
  EXPECT_GT(often.recallChance(k7x8, at(10)), once.recallChance(k7x8, at(10)));
  // A miss makes the fact harder and its memory weaker than a right answer does.
  const FactModel missed = modelOf({{true, 2000, 0}, {true, 2000, 1}, {false, 2000, 3}});
  EXPECT_LT(missed.recallChance(k7x8, at(10)), often.recallChance(k7x8, at(10)));
  EXPECT_GT(missed.memory(k7x8).difficulty, often.memory(k7x8).difficulty);
}

TEST(FactModel, SlowRightAnswersStrengthenLessThanQuickOnes) {
  const FactModel quick = modelOf({{true, 2000, 0}, {true, 2000, 2}});
  const FactModel slow = modelOf({{true, 2000, 0}, {true, 6000, 2}});
  EXPECT_GT(quick.memory(k7x8).stability, slow.memory(k7x8).stability);
}

TEST(FactModel, AnswerGivenBeforeTheLastCountsAsGivenAtTheSameTime) {
  FactModel model({kJapan});
  model.record({k7x8, true, 2000, at(3)});
  model.record({k7x8, true, 2000, at(1)});
  EXPECT_EQ(model.memory(k7x8).lastAt, at(3));
  EXPECT_EQ(model.status(k7x8), Learning) << "both on the fourth day";
}

TEST(FactModel, TheLearnersRecentAndFirstAnswerSuccess) {
  FactModel model({kJapan});
  EXPECT_DOUBLE_EQ(model.recentSuccess(), 0) << "no answer yet";
  EXPECT_DOUBLE_EQ(model.firstAnswerSuccess(), 0.5);
  model.record({k7x8, false, 2000, at(0)});
  const double afterAMiss = model.firstAnswerSuccess();
  EXPECT_LT(afterAMiss, 0.5);
  model.record({k7x8, true, 2000, at(0, 1)});
  EXPECT_DOUBLE_EQ(model.firstAnswerSuccess(), afterAMiss) << "only the first answer to a fact counts";
  EXPECT_DOUBLE_EQ(model.recentSuccess(), 0.5);
  // The last 30 answers, the older ones forgotten: of 40 more, the first 11 missed, the last
  // of them among the last 30.
  for (int n = 0; n < 40; ++n) model.record({k6x7, n >= 11, 2000, at(1, n)});
  EXPECT_DOUBLE_EQ(model.recentSuccess(), 29.0 / 30);
  EXPECT_EQ(model.recallChance({FactOperation::Addition, 1, 1}, at(2)), model.firstAnswerSuccess());
}

TEST(FactModel, ALearnerWhoForgetsFasterThanPredictedGetsShorterReviews) {
  // Two learners answer the same facts on the same days; the second misses reviews the first
  // gets right, so the first one's sure fact waits longer.
  FactModel steady({kJapan}), forgetful({kJapan});
  for (int day = 0; day < 40; ++day) {
    const BasicFact fact{FactOperation::Addition, 1 + day % 9, 1 + day / 9};
    steady.record({fact, true, 2000, at(day)});
    steady.record({fact, true, 2000, at(day + 3)});
    forgetful.record({fact, true, 2000, at(day)});
    forgetful.record({fact, day % 2 == 0, 2000, at(day + 3)});
  }
  for (FactModel* m : {&steady, &forgetful}) {
    m->record({k7x8, true, 2000, at(50)});
    m->record({k7x8, true, 2000, at(51)});
  }
  EXPECT_LT(forgetful.recallChance(k7x8, at(53)), steady.recallChance(k7x8, at(53))) << "the same answers to 7×8";
  EXPECT_LT(forgetful.dueAt(k7x8), steady.dueAt(k7x8));
}

TEST(FactModel, FactsNowSure) {
  FactModel model({kJapan});
  model.record({k7x8, true, 2000, at(0)});
  model.record({k6x7, true, 2000, at(0)});
  model.record({k6x7, true, 2000, at(1)});
  const auto before = model.statuses();
  model.record({k7x8, true, 2000, at(2)});
  model.record({k6x7, true, 2000, at(2)});
  EXPECT_EQ(factsNowSure(before, model), (std::vector<BasicFact>{k7x8})) << "6×7 was sure before";
}

}  // namespace

namespace {

TEST(FactModel, AnswersOfSheetsAsAnswersToFacts) {
  AnswerRecord answer;
  answer.operands = {8, 7};  // a 掛け算 sheet: the lower number first
  answer.correct = true;
  answer.millis = 2100;
  answer.answeredAt = at(3);
  const auto trial = factTrialOf(SheetKind::Multiplication, answer);
  ASSERT_TRUE(trial);
  EXPECT_EQ(trial->fact, k7x8);
  EXPECT_TRUE(trial->correct);
  EXPECT_EQ(trial->millis, 2100);
  EXPECT_EQ(trial->at, at(3));
  EXPECT_EQ(factTrialOf(SheetKind::Division, answer), std::nullopt);
}

TEST(FactModel, MasteryCountsEachStatus) {
  FactModel model({kJapan});
  model.record({k7x8, true, 2000, at(0)});
  model.record({k7x8, true, 2000, at(1)});
  model.record({k6x7, false, 2000, at(1)});
  model.record({{FactOperation::Addition, 3, 4}, true, 2000, at(1)});
  const Mastery table = masteryOf(model.statuses(), FactOperation::Multiplication);
  EXPECT_EQ(table, (Mastery{79, 1, 1}));
  EXPECT_EQ(masteryText(FactOperation::Multiplication, table).filled(), "九九 できた 1/81");
  EXPECT_EQ(masteryOf(model.statuses(), FactOperation::Addition), (Mastery{80, 1, 0}));
  EXPECT_EQ(masteryText(FactOperation::Subtraction, masteryOf(model.statuses(), FactOperation::Subtraction)).filled(),
            "引き算 できた 0/81");
}

}  // namespace
