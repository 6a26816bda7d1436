// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/MultTable.h"
#include "core/MultTableRound.h"
#include "core/Settings.h"

using namespace zorbin;

namespace {

// Hands out the draws a test scripts, then 0.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<double> draws) : draws_(std::move(draws)) {}
  double next() override {
    if (draws_.empty()) return 0.0;
    const double u = draws_.front();
    draws_.pop_front();
    return u;
  }
  bool exhausted() const { return draws_.empty(); }

 private:
  std::deque<double> draws_;
};

MultTableOptions options(QuestionOrder order, bool emptyRefused = true) {
  MultTableOptions o;
  o.order = order;
  o.emptyAnswerRefused = emptyRefused;
  return o;
}

TEST(MultTableAnswer, OnlyTheExactDigitsOfTheProductAreRight) {
  struct Case {
    const char* text;
    int product;
    bool right;
  };
  const Case cases[] = {
      {"8", 8, true},   {"08", 8, false}, {"8 ", 8, false}, {" 8", 8, false},   {"+8", 8, false},
      {"8.", 8, false}, {"", 8, false},   {"81", 81, true}, {"18", 81, false},  {"1", 1, true},
      {"0", 0, true},   {"-8", 8, false}, {"８", 8, true},  {"８１", 81, true}, {"０８", 8, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isExactProduct(c.text, c.product), c.right) << '"' << c.text << '"';
}

TEST(MultTableOrder, TableOrderWalksEveryLineAndStartsAgainInsideTheTable) {
  ScriptedRandom random({});
  MultTableDrill table(options(QuestionOrder::TableOrder), random);
  for (int r = 0; r < kTableSize; ++r) {
    for (int c = 0; c < kTableSize; ++c) {
      ASSERT_EQ(table.current(), (TableLine{r, c}));
      EXPECT_NE(table.current().index() % 10, 9);
      EXPECT_EQ(table.current().product(), (r + 1) * (c + 1));
      table.answer(std::to_string(table.current().product()), 0);
    }
  }
  // 9 x 9 is both the end of a row and the end of the table: back to 1 x 1, never row 9.
  EXPECT_EQ(table.current(), (TableLine{0, 0}));
  EXPECT_EQ(table.current().index(), 0);
  EXPECT_EQ(table.correct(), 81);
  EXPECT_EQ(table.questions(), 82) << "1 x 1 has been put again";
  EXPECT_EQ(table.rate(), 100);
  EXPECT_TRUE(random.exhausted()) << "table order draws nothing";
}

TEST(MultTableOrder, RandomLinesComeFromTwoFreshDrawsAndMayRepeat) {
  // Row first, then column; the same line twice in a row; edge draws stay in the table.
  ScriptedRandom random({0.0, 0.5, 0.0, 0.5, 0.999999, 0.12, 1.0, 1.0, 0.34, 0.0});
  MultTableDrill table(options(QuestionOrder::AtRandom), random);
  EXPECT_EQ(table.current(), (TableLine{0, 4}));
  EXPECT_EQ(table.answer("5", 0).next, (TableLine{0, 4}));
  EXPECT_EQ(table.answer("5", 0).next, (TableLine{8, 1}));
  EXPECT_EQ(table.answer("18", 0).next, (TableLine{8, 8})) << "a source returning 1 still names 9 x 9";
  const MultTableDrill::Step last = table.answer("80", 0);
  EXPECT_EQ(last.answered, (TableLine{8, 8}));
  EXPECT_EQ(last.outcome, MultTableDrill::Outcome::Wrong);
  EXPECT_EQ(last.next, (TableLine{3, 0}));
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(table.correct(), 3);
  EXPECT_EQ(table.answered(), 4);
  EXPECT_EQ(table.rate(), 75);
}

TEST(MultTableOrder, SeededRunsRepeatAndCoverTheTable) {
  SeededRandom first(2026), second(2026);
  MultTableDrill a(options(QuestionOrder::AtRandom), first);
  MultTableDrill b(options(QuestionOrder::AtRandom), second);
  bool seen[kTableSize][kTableSize] = {};
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(a.current(), b.current());
    const TableLine line = a.current();
    ASSERT_GE(line.row, 0);
    ASSERT_LT(line.row, kTableSize);
    ASSERT_GE(line.column, 0);
    ASSERT_LT(line.column, kTableSize);
    seen[line.row][line.column] = true;
    a.answer("1", 0);
    b.answer("1", 0);
  }
  for (auto& row : seen)
    for (bool s : row) EXPECT_TRUE(s);
}

TEST(MultTableCount, RightWrongAndEmptyAnswersMoveSeiMondAndTheRate) {
  ScriptedRandom random({});
  MultTableDrill table(options(QuestionOrder::TableOrder, /*emptyRefused=*/false), random);
  EXPECT_EQ(table.questions(), 1) << "the first question is put at once";
  EXPECT_EQ(table.rate(), 0);
  EXPECT_EQ(table.answered(), 0);

  struct Entry {
    const char* text;
    int seconds;
    MultTableDrill::Outcome outcome;
    int sei, mond, rate;
  };
  // 1x1, 1x2, 1x3, 1x4, 1x5, 1x6
  const Entry run[] = {
      {"1", 3, MultTableDrill::Outcome::Right, 1, 2, 100}, {"3", 0, MultTableDrill::Outcome::Wrong, 1, 3, 50},
      {"", 7, MultTableDrill::Outcome::Wrong, 1, 4, 33},   {"4", 4, MultTableDrill::Outcome::Right, 2, 5, 50},
      {"05", 1, MultTableDrill::Outcome::Wrong, 2, 6, 40}, {"6", 9, MultTableDrill::Outcome::Right, 3, 7, 50},
  };
  for (const Entry& e : run) {
    const MultTableDrill::Step step = table.answer(e.text, e.seconds);
    EXPECT_EQ(step.outcome, e.outcome) << e.text;
    EXPECT_EQ(table.correct(), e.sei);
    EXPECT_EQ(table.questions(), e.mond);
    EXPECT_EQ(table.rate(), e.rate);
  }

  // Every answer leaves the table as a value: operands, product, text, judgement, seconds.
  SheetSettings settings;
  settings.problems = 30;
  const FinishedSheet sheet = table.finishedSheet(settings, {2026, 12, 20, 9, 5}, {2026, 12, 20, 9, 7});
  EXPECT_EQ(sheet.kind, SheetKind::MultTable);
  EXPECT_EQ(sheet.ending, SheetEnding::ClosedPartWay);
  EXPECT_FALSE(sheet.saved);
  EXPECT_EQ(sheet.settings, settings);
  EXPECT_EQ(sheet.started, (CivilTime{2026, 12, 20, 9, 5}));
  EXPECT_EQ(sheet.ended, (CivilTime{2026, 12, 20, 9, 7}));
  ASSERT_EQ(sheet.answered(), 6);
  for (int i = 0; i < 6; ++i) {
    const AnsweredProblem& p = sheet.problems[static_cast<size_t>(i)];
    EXPECT_EQ(p.number, i + 1);
    EXPECT_EQ(p.operands, (std::vector<std::int32_t>{1, i + 1}));
    EXPECT_EQ(p.answer, i + 1);
    EXPECT_EQ(p.typed, run[i].text);
    EXPECT_EQ(p.correct, run[i].outcome == MultTableDrill::Outcome::Right);
    EXPECT_EQ(p.seconds, run[i].seconds);
  }
  EXPECT_EQ(sheet.rate(), table.rate());
  EXPECT_EQ(sheet.averageSeconds(), (3 + 4 + 9) / 3);
}

TEST(MultTableCount, ARefusedEmptyAnswerChangesNothing) {
  ScriptedRandom random({});
  MultTableDrill table(options(QuestionOrder::TableOrder), random);
  table.answer("1", 0);
  table.answer("9", 0);
  for (int i = 0; i < 3; ++i) {
    const MultTableDrill::Step step = table.answer("", 0);
    EXPECT_EQ(step.outcome, MultTableDrill::Outcome::Refused);
    EXPECT_EQ(step.next, (TableLine{0, 2}));
  }
  EXPECT_EQ(table.current(), (TableLine{0, 2}));
  EXPECT_EQ(table.questions(), 3);
  EXPECT_EQ(table.answered(), 2);
  EXPECT_EQ(table.rate(), 50);
  EXPECT_EQ(table.finishedSheet({}, {}, {}).answered(), 2) << "a refused answer is not recorded";
}

TEST(MultTableCount, TheRateDividesFirst) {
  ScriptedRandom random({});
  MultTableDrill table(options(QuestionOrder::TableOrder), random);
  for (int i = 0; i < 50; ++i) table.answer(i < 29 ? std::to_string(table.current().product()) : "x", 0);
  EXPECT_EQ(table.rate(), 57) << "29 of 50: exact arithmetic would give 58";
}

TEST(MultTableOptionsTest, ReadFromTheSettings) {
  struct Case {
    const char* qmod;
    const char* per;
    QuestionOrder order;
    bool refused;
  };
  const Case cases[] = {
      {"0", "0", QuestionOrder::AtRandom, true},
      {"1", "1", QuestionOrder::TableOrder, false},
      {"", "", QuestionOrder::TableOrder, false},
      {"2", "0", QuestionOrder::TableOrder, true},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.set(keys::OptQmod, c.qmod);
    settings.set(keys::OptPer, c.per);
    const MultTableOptions o = MultTableOptions::fromSettings(settings);
    EXPECT_EQ(o.order, c.order) << c.qmod;
    EXPECT_EQ(o.emptyAnswerRefused, c.refused) << c.per;
  }
}

MultTableOptions rowsInOrder(std::vector<int> rows, MultiplierOrder multipliers) {
  MultTableOptions o = options(QuestionOrder::TableOrder);
  o.rows = std::move(rows);
  o.multipliers = multipliers;
  return o;
}

// The questions put, one per answer, as "7x1" texts.
std::vector<std::string> asked(MultTableDrill& table, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    lines.push_back(std::to_string(table.current().multiplicand()) + "x" +
                    std::to_string(table.current().multiplier()));
    table.answer(std::to_string(table.current().product()), 0);
  }
  return lines;
}

TEST(MultTableRows, InOrderOnlyTheChosenRowsComeUpOrDownAndRoundAgain) {
  struct Case {
    std::vector<int> rows;
    MultiplierOrder multipliers;
    std::vector<std::string> first;  // the first questions
  };
  const Case cases[] = {
      {{3, 7}, MultiplierOrder::Up, {"3x1", "3x2", "3x3", "3x4", "3x5", "3x6", "3x7", "3x8", "3x9", "7x1", "7x2"}},
      {{7}, MultiplierOrder::Down, {"7x9", "7x8", "7x7", "7x6", "7x5", "7x4", "7x3", "7x2", "7x1", "7x9"}},
      {{9, 2}, MultiplierOrder::Down, {"2x9", "2x8", "2x7", "2x6", "2x5", "2x4", "2x3", "2x2", "2x1", "9x9", "9x8"}},
  };
  for (const Case& c : cases) {
    ScriptedRandom random({});
    MultTableDrill table(rowsInOrder(c.rows, c.multipliers), random);
    EXPECT_EQ(asked(table, static_cast<int>(c.first.size())), c.first);
    EXPECT_TRUE(random.exhausted()) << "up and down draw nothing";
  }
  // After the last chosen row the first comes again.
  ScriptedRandom random({});
  MultTableDrill table(rowsInOrder({3, 7}, MultiplierOrder::Up), random);
  const std::vector<std::string> lines = asked(table, 19);
  EXPECT_EQ(lines[18], "3x1");
}

TEST(MultTableRows, MixedAsksEachMultiplierOfTheRowOnceAndShufflesEveryRound) {
  SeededRandom random(5);
  MultTableDrill table(rowsInOrder({4, 6}, MultiplierOrder::Mixed), random);
  std::set<std::vector<std::string>> rounds;
  for (int round = 0; round < 6; ++round) {
    for (const char* row : {"4", "6"}) {
      const std::vector<std::string> lines = asked(table, 9);
      std::set<std::string> distinct(lines.begin(), lines.end());
      EXPECT_EQ(distinct.size(), 9u) << "every multiplier once";
      for (const std::string& line : lines) EXPECT_EQ(line.substr(0, 1), row);
      rounds.insert(lines);
    }
  }
  EXPECT_GT(rounds.size(), 6u) << "a fresh order each time the row comes";
}

TEST(MultTableRows, AtRandomOnlyTheChosenRowsComeAndEveryMultiplierOfThem) {
  MultTableOptions o = options(QuestionOrder::AtRandom);
  o.rows = {2, 8};
  SeededRandom random(3);
  MultTableDrill table(o, random);
  std::set<std::string> lines;
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(table.current().multiplicand() == 2 || table.current().multiplicand() == 8);
    lines.insert(asked(table, 1).front());
  }
  EXPECT_EQ(lines.size(), 18u);
}

TEST(MultTableRows, RowsAreReadFromTheSettingsAndNeverLeftEmpty) {
  struct Case {
    const char* dan;
    const char* order;
    std::vector<int> rows;
    MultiplierOrder multipliers;
  };
  const Case cases[] = {
      {"111111111", "0", {1, 2, 3, 4, 5, 6, 7, 8, 9}, MultiplierOrder::Up},
      {"000000100", "1", {7}, MultiplierOrder::Down},
      {"000000000", "2", {1, 2, 3, 4, 5, 6, 7, 8, 9}, MultiplierOrder::Mixed},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.set(keys::OptQmod, "1");
    settings.set(keys::OptDan, c.dan);
    settings.set(keys::OptDanOrder, c.order);
    const MultTableOptions o = MultTableOptions::fromSettings(settings);
    EXPECT_EQ(o.rows, c.rows) << c.dan;
    EXPECT_EQ(o.multipliers, c.multipliers) << c.order;
  }
  // Rows handed in out of range or unsorted are kept inside the table.
  ScriptedRandom random({});
  MultTableDrill table(rowsInOrder({12, 5, 0, 5}, MultiplierOrder::Up), random);
  EXPECT_EQ(asked(table, 10).back(), "5x1");
}

}  // namespace

namespace {

using zorbin::MultTableRound;

std::vector<int> indexes(const std::vector<zorbin::TableLine>& lines) {
  std::vector<int> out;
  for (const auto& line : lines) out.push_back(line.index());
  return out;
}

MultTableOptions roundOptions(QuestionOrder order, MultiplierOrder multipliers, std::vector<int> rows) {
  MultTableOptions options;
  options.order = order;
  options.multipliers = multipliers;
  options.rows = std::move(rows);
  return options;
}

// A round asks every line of the chosen rows exactly once: the rows in turn with their
// multipliers up, down or mixed in table order, every line shuffled at random.
TEST(MultTableRoundOrder, AsksEachLineOfTheChosenRowsOnce) {
  SeededRandom random(3);
  const MultTableRound up(roundOptions(QuestionOrder::TableOrder, MultiplierOrder::Up, {5, 3}), random);
  EXPECT_EQ(indexes(up.lines()),
            (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 40, 41, 42, 43, 44, 45, 46, 47, 48}));
  const MultTableRound down(roundOptions(QuestionOrder::TableOrder, MultiplierOrder::Down, {9}), random);
  EXPECT_EQ(indexes(down.lines()), (std::vector<int>{88, 87, 86, 85, 84, 83, 82, 81, 80}));

  const MultTableRound mixed(roundOptions(QuestionOrder::TableOrder, MultiplierOrder::Mixed, {2, 7}), random);
  ASSERT_EQ(mixed.size(), 18);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(mixed.lines()[static_cast<size_t>(i)].row, i < 9 ? 1 : 6) << i;
  std::vector<int> asked = indexes(mixed.lines());
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(
      asked,
      indexes(MultTableRound(roundOptions(QuestionOrder::TableOrder, MultiplierOrder::Up, {2, 7}), random).lines()));

  const MultTableRound shuffled(roundOptions(QuestionOrder::AtRandom, MultiplierOrder::Up, {}), random);
  std::vector<int> all = indexes(shuffled.lines());
  EXPECT_NE(all,
            indexes(MultTableRound(roundOptions(QuestionOrder::TableOrder, MultiplierOrder::Up, {}), random).lines()))
      << "shuffled";
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all.size(), 81u);
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "no line twice";
}

TEST(MultTableRoundAnswers, EndAfterTheLastLineWithTheMissedOnesToAskAgain) {
  MultTableRound round({{2, 3}, {6, 6}, {8, 8}}, true);
  EXPECT_EQ(round.answer("", 100).outcome, MultTableRound::Outcome::Refused);
  EXPECT_EQ(round.answered(), 0);
  const MultTableRound::Step first = round.answer("12", 1500);
  EXPECT_EQ(first.outcome, MultTableRound::Outcome::Right);
  EXPECT_EQ(first.next, (zorbin::TableLine{6, 6}));
  EXPECT_EQ(round.answer("48", 900).outcome, MultTableRound::Outcome::Wrong);
  const MultTableRound::Step last = round.answer("８１", 700);
  EXPECT_EQ(last.outcome, MultTableRound::Outcome::Right) << "full-width digits read as their ASCII forms";
  EXPECT_FALSE(last.next.has_value());
  EXPECT_TRUE(round.finished());
  EXPECT_EQ(round.answer("1", 100).outcome, MultTableRound::Outcome::Refused) << "nothing after the last line";
  EXPECT_EQ(round.rate(), 66);
  EXPECT_EQ(indexes(round.missed()), std::vector<int>{66});
  const FinishedSheet sheet = round.finishedSheet(SheetSettings{}, {}, {});
  EXPECT_EQ(sheet.ending, SheetEnding::Finished);
  ASSERT_EQ(sheet.problems.size(), 3u);
  EXPECT_EQ(sheet.problems[1].operands, (std::vector<std::int32_t>{7, 7}));
  EXPECT_EQ(sheet.problems[1].typed, "48");
  EXPECT_EQ(sheet.problems[0].millis, 1500);

  MultTableRound emptyAllowed({{0, 0}}, false);
  EXPECT_EQ(emptyAllowed.answer("", 10).outcome, MultTableRound::Outcome::Wrong);
  EXPECT_EQ(MultTableRound({{0, 0}, {0, 1}}, true).finishedSheet(SheetSettings{}, {}, {}).ending,
            SheetEnding::ClosedPartWay);
}

}  // namespace
