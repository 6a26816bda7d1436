// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFixture.h"

#include <cstdio>

namespace testsupport {
namespace {

using zorbin::SheetKind;

struct Given {
  std::vector<std::int32_t> operands;
  std::int32_t right;
  std::int32_t typed;
  std::int64_t millis;
};

struct Planned {
  int number;
  int month;
  int day;
  int hour;
  int minute;
  SheetKind kind;
  std::vector<Given> answers;
};

// 九九 operands are multiplicand, multiplier; the other kinds as the sheet holds them.
std::vector<Planned> plan() {
  return {
      {1,
       11,
       24,
       17,
       0,
       SheetKind::MultTable,
       {{{7, 8}, 56, 54, 4000},
        {{6, 7}, 42, 42, 3000},
        {{8, 6}, 48, 46, 5000},
        {{9, 4}, 36, 36, 3000},
        {{9, 4}, 36, 36, 3200},
        {{3, 3}, 9, 9, 1000}}},
      {2,
       11,
       26,
       17,
       10,
       SheetKind::Addition,
       {{{5, 8}, 13, 13, 3000}, {{7, 7}, 14, 15, 4000}, {{27, 15}, 42, 42, 6000}}},
      {3,
       11,
       29,
       10,
       0,
       SheetKind::MultTable,
       {{{7, 8}, 56, 56, 6000}, {{6, 7}, 42, 48, 4000}, {{9, 4}, 36, 36, 3000}, {{8, 6}, 48, 48, 3000}}},
      {4, 11, 30, 15, 0, SheetKind::Division, {{{84, 7}, 12, 12, 4000}, {{36, 4}, 9, 9, 4000}}},
      {5,
       12,
       2,
       17,
       0,
       SheetKind::Subtraction,
       {{{15, 42}, 27, 33, 5000}, {{3, 9}, 6, 6, 3000}, {{7, 20}, 13, 13, 3000}, {{8, 31}, 23, 24, 5000}}},
      {6,
       12,
       8,
       17,
       0,
       SheetKind::MultTable,
       {{{7, 8}, 56, 56, 2000},
        {{6, 7}, 42, 42, 2000},
        {{9, 4}, 36, 36, 1400},
        {{8, 6}, 48, 42, 3000},
        {{3, 3}, 9, 9, 1000}}},
      {7,
       12,
       10,
       17,
       0,
       SheetKind::Addition,
       {{{5, 8}, 13, 13, 2000}, {{7, 7}, 14, 14, 2000}, {{27, 15}, 42, 42, 3000}, {{14, 28}, 42, 32, 4000}}},
      {8, 12, 12, 15, 0, SheetKind::Division, {{{84, 7}, 12, 11, 5000}, {{36, 4}, 9, 9, 5000}}},
      {9, 12, 13, 11, 0, SheetKind::Tax, {{{5, 120}, 600, 600, 8000}}},
      {10,
       12,
       15,
       17,
       0,
       SheetKind::MultTable,
       {{{7, 8}, 56, 56, 2000}, {{6, 7}, 42, 42, 2000}, {{9, 4}, 36, 36, 1400}, {{8, 6}, 48, 46, 3000}}},
      {11,
       12,
       18,
       16,
       0,
       SheetKind::Subtraction,
       {{{15, 42}, 27, 27, 3000}, {{3, 9}, 6, 6, 2000}, {{8, 31}, 23, 23, 3000}, {{26, 50}, 24, 34, 4000}}},
      {12, 12, 19, 9, 0, SheetKind::Addition, {{{2, 3}, 5, 5, 2000}, {{4, 4}, 8, 8, 2000}, {{6, 1}, 7, 7, 2000}}},
      {13, 12, 20, 8, 30, SheetKind::MultTable, {{{7, 8}, 56, 56, 1800}, {{9, 4}, 36, 36, 1300}, {{3, 3}, 9, 9, 900}}},
  };
}

constexpr int kGapSheet = 10;

}  // namespace

std::string fixtureSheetId(int number) {
  char id[40];
  std::snprintf(id, sizeof id, "00000000-0000-4000-8000-0000000000%02d", number);
  return id;
}

std::string fixtureLearnerId() { return "00000000-0000-4000-8000-00000000aaaa"; }

std::int64_t fixtureNow(const zorbin::LocalCalendar& calendar) { return calendar.moment({2026, 12, 20, 18, 0}); }

std::vector<FixtureSheet> learningWeeks(const zorbin::LocalCalendar& calendar, bool gap) {
  std::vector<FixtureSheet> sheets;
  for (const Planned& p : plan()) {
    FixtureSheet f;
    zorbin::SheetRecord& s = f.sheet;
    s.uuid = fixtureSheetId(p.number);
    s.learnerUuid = fixtureLearnerId();
    s.kind = p.kind;
    s.settings.problems = static_cast<int>(p.answers.size());
    s.settings.digits = p.kind == SheetKind::MultTable ? 1 : 2;
    s.startedAt = calendar.moment({2026, p.month, p.day, p.hour, p.minute});
    s.ending = zorbin::SheetEnding::Finished;
    int number = 0;
    for (const Given& g : p.answers) {
      zorbin::AnswerRecord a;
      a.number = ++number;
      a.operands = g.operands;
      a.answer = g.right;
      a.typed = std::to_string(g.typed);
      a.correct = g.typed == g.right;
      a.millis = g.millis;
      a.seconds = static_cast<int>(g.millis / 1000);
      a.answeredAt = s.startedAt + 10'000 * number;
      s.answered += 1;
      s.answerMillis += a.millis;
      if (a.correct) {
        s.correct += 1;
        s.correctMillis += a.millis;
        s.correctSeconds += a.seconds;
      }
      const bool lost = gap && p.number == kGapSheet && number != 1 && number != static_cast<int>(p.answers.size());
      if (lost) {
        s.missing += 1;
      } else {
        f.answers.push_back(std::move(a));
      }
    }
    s.rate = zorbin::correctRate(s.correct, s.answered);
    s.averageSeconds = static_cast<int>(zorbin::averageSeconds(s.correctSeconds, s.correct));
    s.endedAt = s.startedAt + 10'000 * number + 1000;
    sheets.push_back(std::move(f));
  }
  return sheets;
}

std::vector<FixtureSheet> tableDaysWithTwoMisses(const std::string& learnerUuid, std::int64_t now) {
  constexpr std::int64_t kDay = 86'400'000;
  std::vector<FixtureSheet> sheets;
  for (int daysAgo = 5; daysAgo >= 2; --daysAgo) {
    FixtureSheet f;
    zorbin::SheetRecord& s = f.sheet;
    s.uuid = fixtureSheetId(90 + daysAgo);
    s.learnerUuid = learnerUuid;
    s.kind = SheetKind::MultTable;
    s.startedAt = now - daysAgo * kDay;
    s.ending = zorbin::SheetEnding::ClosedPartWay;
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b) {
        zorbin::AnswerRecord answer;
        answer.number = static_cast<int>(f.answers.size()) + 1;
        answer.operands = {a, b};
        answer.answer = a * b;
        const bool missed = (a == 6 && b == 7) || (a == 7 && b == 8 && daysAgo > 2);
        answer.correct = !missed;
        answer.typed = std::to_string(missed ? a * b + 1 : a * b);
        answer.millis = missed ? 6000 : 1800;
        answer.seconds = static_cast<int>(answer.millis / 1000);
        answer.answeredAt = s.startedAt + answer.number * 3000;
        s.answered += 1;
        s.correct += answer.correct ? 1 : 0;
        f.answers.push_back(std::move(answer));
      }
    }
    s.endedAt = f.answers.back().answeredAt;
    s.rate = zorbin::correctRate(s.correct, s.answered);
    sheets.push_back(std::move(f));
  }
  return sheets;
}

}  // namespace testsupport
