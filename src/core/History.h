// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DateTime.h"
#include "ResultsLog.h"
#include "Sheet.h"
#include "Translatable.h"

namespace zorbin {

// What the learning history keeps: learners, their sheets and every answer accepted on
// them. Plain values, shared by the stores (SQLite on this machine, a classroom server)
// and the statistics. Times are milliseconds since 1970-01-01 UTC.

// The kinds of sheet: the five drills, numbered as DrillKind, and the 9x9 table.
enum class SheetKind : std::uint8_t {
  Subtraction = 0,
  Multiplication = 1,
  Tax = 2,
  Addition = 3,
  Division = 4,
  MultTable = 5,
};
inline constexpr SheetKind kSheetKinds[] = {SheetKind::Addition,       SheetKind::Subtraction, SheetKind::Division,
                                            SheetKind::Multiplication, SheetKind::Tax,         SheetKind::MultTable};

SheetKind sheetKindOf(DrillKind kind);
std::optional<DrillKind> drillKindOf(SheetKind kind);
// The stable code a kind is stored under ("addition", "multtable"...), and back.
std::string_view kindCode(SheetKind kind);
std::optional<SheetKind> kindFromCode(std::string_view code);
// The name the program shows: 足し算, 引き算, 割り算, 掛け算, 消費税, 九九.
std::string_view kindName(SheetKind kind);
// The kind of a results-log mark (＋ － × 税 ÷); nullopt for any other text.
std::optional<SheetKind> kindOfMark(std::string_view mark);

// How a sheet ended.
enum class SheetEnding : std::uint8_t {
  Open,           // still being worked, or cut short by a crash or a kill (shown as 中断)
  Finished,       // every problem answered
  ClosedPartWay,  // the window closed before the last problem; for 九九 its normal end
  TimeLimit,      // 999 seconds on one problem ended the program
};
std::string_view endingCode(SheetEnding ending);
std::optional<SheetEnding> endingFromCode(std::string_view code);
// What the history window shows for it: 中断, 完了, 途中で終了 (九九: 終了), 999秒で終了.
std::string_view endingName(SheetEnding ending, SheetKind kind);

// A learner, known by the name of OptSol; the empty name is shown as "（名前なし）".
inline constexpr const char* kUnnamedLearner = translatable("core", "（名前なし）");
struct LearnerRecord {
  std::string uuid;
  std::string name;
};
std::string learnerDisplayName(std::string_view name);

struct SheetRecord {
  std::string uuid;
  std::string learnerUuid;
  SheetKind kind = SheetKind::Addition;
  SheetSettings settings;  // the settings the sheet was generated under
  std::string options;     // further choices of the sheet, "key=value" lines; empty if none
  bool practice = false;   // a sheet of missed problems or weak facts, practised again
  std::string practiceOf;  // the sheet whose missed problems it asks again; empty if none
  bool imported = false;   // taken from the 25-row results log: no answers, no end time
  std::int64_t startedAt = 0;
  std::int64_t endedAt = 0;  // 0 while open
  SheetEnding ending = SheetEnding::Open;
  bool saved = false;  // saved to the 25-row results log
  int answered = 0;
  int correct = 0;
  std::int64_t correctSeconds = 0;  // the seconds the drill counted on its right answers
  std::int64_t correctMillis = 0;   // the same, measured in milliseconds
  int averageSeconds = 0;           // what the drill showed: correct seconds / right answers
  int rate = 0;                     // floor(correct / answered * 100)
  std::int64_t answerMillis = 0;    // the time spent on every answer, right or wrong
  int missing = 0;                  // answers the drill took that the history could not keep

  // Seconds per right answer as measured; the shown average where nothing was measured.
  double secondsPerProblem() const;
  // The time practised on the sheet: the answers' time as measured; for a row of the
  // results log, its average times its problems.
  std::int64_t practiceMillis() const;
};

struct AnswerRecord {
  std::string uuid;
  int number = 1;                      // the problem's number on its sheet, from 1
  std::vector<std::int32_t> operands;  // in the order the sheet holds them (Sheet::operand);
                                       // 九九: multiplicand, multiplier
  std::int32_t answer = 0;             // the right answer
  std::string typed;                   // exactly as typed, possibly empty
  bool correct = false;
  int seconds = 0;          // as the drill counted them (0 when not timed)
  std::int64_t millis = 0;  // measured from the question put to the answer taken
  std::int64_t answeredAt = 0;
};

// The operands shown as the problem reads: "34 － 12", "6 × 7", "12 ＋ 5 ＋ 9", "84 ÷ 7".
std::string problemText(SheetKind kind, const std::vector<std::int32_t>& operands);
// The right answer of a problem as the program shows it: a division that leaves a remainder
// "23 あまり 4" (the remainder is what the dividend keeps beyond divisor x quotient), every
// other answer as its number.
ShownText rightAnswerText(SheetKind kind, const std::vector<std::int32_t>& operands, std::int32_t answer);

// A row of the 25-row results log taken into the history as a sheet without answers:
// kind from its mark, problems, terms and digits from its columns, the shown average and
// rate, saved at its date and time read as local time (epoch milliseconds passed in by the
// caller, which knows the time zone). nullopt for a free row.
std::optional<SheetRecord> importedSheet(const LogRow& row, std::int64_t savedAt);
// The local time a results-log row was saved at, read from its date ("2005/04/24") and
// time ("午後 03:25") texts; nullopt when the date does not read.
std::optional<CivilTime> logRowTime(std::string_view date, std::string_view time);

}  // namespace zorbin
