// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/History.h"
#include "core/LocalCalendar.h"

namespace testsupport {

// Four weeks of one learner's practice with every answer known, ending on Sunday 2026/12/20
// (now: 18:00), placed in whatever local calendar is given. The two weeks to 12/06 and the two
// weeks from 12/07 differ as a parent would hope: 7 × 8 and 6 × 7 are learnt, 9 × 4 is
// answered faster, 8 × 6 is still missed; the table, addition and subtraction get better,
// division worse, and tax is only practised in the later weeks.
//
//    1 11/24 17:00 九九    6 answers, 7×8, 8×6 wrong    8 12/12 15:00 割り算  2, 84÷7 wrong
//    2 11/26 17:10 足し算  3, 7＋7 wrong                9 12/13 11:00 消費税  1
//    3 11/29 10:00 九九    4, 6×7 wrong              10 12/15 17:00 九九    4, 8×6 wrong
//    4 11/30 15:00 割り算  2                         11 12/18 16:00 引き算  4, 1 wrong
//    5 12/02 17:00 引き算  4, 2 wrong                12 12/19 09:00 足し算  3
//    6 12/08 17:00 九九    5, 8×6 wrong              13 12/20 08:30 九九    3
//    7 12/10 17:00 足し算  4, 1 wrong
//
// Sheet N has the id fixtureSheetId(N), so that tables of expected figures can name it.
// With `gap`, sheet 10 keeps only its first and last answers: the history could not write
// the middle two (6 × 7 and 9 × 4), though the sheet's figures count them.
struct FixtureSheet {
  zorbin::SheetRecord sheet;
  std::vector<zorbin::AnswerRecord> answers;
};

std::string fixtureSheetId(int number);
std::string fixtureLearnerId();
// 2026/12/20 18:00 in the calendar.
std::int64_t fixtureNow(const zorbin::LocalCalendar& calendar);
// The sheets, oldest first.
std::vector<FixtureSheet> learningWeeks(const zorbin::LocalCalendar& calendar, bool gap = false);

// The whole 9x9 table on each of the four days before `now` (milliseconds since 1970), one
// sheet a day closed part way, oldest first: every fact right within two seconds, but 6×7
// missed every time and 7×8 missed on the first three days and right on the last.
std::vector<FixtureSheet> tableDaysWithTwoMisses(const std::string& learnerUuid, std::int64_t now);

}  // namespace testsupport
