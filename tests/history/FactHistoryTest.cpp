// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

#include "StoreFixtures.h"
#include "history/FactHistory.h"
#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"
#include "support/FactPrinters.h"

using namespace zorbin;

namespace {

using fixtures::kDay;
using fixtures::kNoon;
using fixtures::newUuid;

SheetWithAnswers sheetOf(const LearnerRecord& learner, SheetKind kind, std::int64_t at,
                         std::vector<std::vector<std::int32_t>> operands) {
  SheetWithAnswers s;
  s.sheet.uuid = newUuid();
  s.sheet.learnerUuid = learner.uuid;
  s.sheet.kind = kind;
  s.sheet.startedAt = at;
  int number = 0;
  for (auto& o : operands) {
    AnswerRecord a;
    a.number = ++number;
    a.operands = std::move(o);
    a.correct = number % 2 == 1;
    a.millis = 1000 + number;
    a.answeredAt = at + number * 1000;
    s.answers.push_back(a);
  }
  return s;
}

TEST(FactHistory, EveryAnswerToABasicFactOfOneLearnerOldestFirst) {
  QTemporaryDir dir;
  SqliteHistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
  ASSERT_TRUE(store.open()) << store.status().detail;
  const auto kid = store.learner("けん");
  const auto other = store.learner("ゆき");
  ASSERT_TRUE(kid && other);
  const std::vector<SheetWithAnswers> sheets{
      // begun first, answered last (another copy of the program worked in between)
      sheetOf(*kid, SheetKind::MultTable, kNoon + kDay, {{7, 8}, {6, 7}}),
      sheetOf(*kid, SheetKind::Multiplication, kNoon, {{8, 7}, {12, 3}}),
      sheetOf(*kid, SheetKind::Addition, kNoon + 10'000, {{4, 3}, {10, 20}}),
      sheetOf(*kid, SheetKind::Subtraction, kNoon + 20'000, {{5, 12}}),
      sheetOf(*kid, SheetKind::Division, kNoon + 30'000, {{56, 7}}),
      sheetOf(*other, SheetKind::MultTable, kNoon, {{2, 2}}),
  };
  ASSERT_TRUE(store.addSheets(sheets)) << store.status().detail;

  const auto trials = factTrialsOf(store, kid->uuid);
  ASSERT_TRUE(trials);
  std::vector<BasicFact> facts;
  for (const FactTrial& t : *trials) facts.push_back(t.fact);
  constexpr auto Mul = FactOperation::Multiplication;
  EXPECT_EQ(facts, (std::vector<BasicFact>{{Mul, 7, 8},
                                           {FactOperation::Addition, 3, 4},
                                           {FactOperation::Subtraction, 12, 5},
                                           {Mul, 7, 8},
                                           {Mul, 6, 7}}));
  EXPECT_EQ(trials->front().at, kNoon + 1000);
  EXPECT_TRUE(trials->front().correct);
  EXPECT_EQ(trials->front().millis, 1001);

  const auto model = factModelOf(store, kid->uuid);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->memory({Mul, 7, 8}).answers, 2);
  EXPECT_EQ(model->memory({Mul, 2, 2}).answers, 0) << "another learner's answer";
}

TEST(FactHistory, ASheetOfTodaysPracticeIsKeptAsSuch) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  HistoryRecorder recorder(path, {}, [] { return kNoon; });
  PracticeOrigin today;
  today.today = true;
  const std::string practice = recorder.beginSheet(SheetKind::Multiplication, {}, "けん", today);
  const std::string plain = recorder.beginSheet(SheetKind::Multiplication, {}, "けん");
  ASSERT_TRUE(recorder.flush(10000));
  SqliteHistoryStore store(path);
  ASSERT_TRUE(store.open());
  const auto first = store.sheet(practice);
  const auto second = store.sheet(plain);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(isTodaysPractice(*first)) << first->options;
  EXPECT_TRUE(first->practice);
  EXPECT_FALSE(isTodaysPractice(*second));
  EXPECT_FALSE(second->practice);
}

}  // namespace
