// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "FinishedSheet.h"
#include "PracticeSheet.h"
#include "Sheet.h"
#include "Translatable.h"

namespace zorbin {

class Settings;

// The index of the drill window of the kind in the OptDEnd(n)/OptCenter(n) map, which also
// names its position keys (windowSlot).
int windowSlotOf(DrillKind kind);

enum class FeedbackKind { Message, Sound, None };

// How an answer is taken and acknowledged. Read anew at each Enter, so that a change made in
// the settings dialog reaches the open sheet at its next answer; what shapes the sheet
// (SheetSettings) and whether it is timed stay as they were when it started.
struct AnswerSwitches {
  bool emptyAccepted = false;                   // OptPer other than "0": empty answers are wrong
  FeedbackKind feedback = FeedbackKind::Sound;  // OptMsg0: "0" message, "1" sound, other none
  bool markCorrect = true;                      // OptMsg1 "1": circle and feedback for a right answer
  bool markWrong = true;                        // OptMsg2 "1": check mark and feedback for a wrong one

  static AnswerSwitches fromSettings(const Settings& settings);
};

enum class NoticeIcon { Stop, Information };

// A message box to show: text, title and icon.
struct Notice {
  ShownText text;
  std::string title;
  NoticeIcon icon = NoticeIcon::Information;
};

enum class Verdict {
  Closed,        // not taken: the sheet is finished or ended by the time limit
  RefusedEmpty,  // an empty answer while empty answers are refused; nothing changed
  Correct,
  Wrong,
};

// What one Enter in the active box did, and what the window has to show, in order: first
// the feedback (a message or a sound), then the mark, then the move to the next box.
struct Outcome {
  Verdict verdict = Verdict::Closed;
  int problem = -1;  // 0-based index of the problem answered
  int box = -1;      // its box on the page
  FeedbackKind feedback = FeedbackKind::None;
  Notice message;           // the feedback message, or the refusal of an empty answer
  bool showMark = false;    // show the circle (Correct) or the check mark (Wrong)
  int nextBox = -1;         // the box to activate next, on the page now current; -1 none
  bool pageTurned = false;  // the answered box was the last of its page; the next page is current
  bool sheetEnded = false;  // the answered problem was the last of the sheet

  bool answered() const { return verdict == Verdict::Correct || verdict == Verdict::Wrong; }
  int number() const { return problem + 1; }
};

enum class TickResult { Ignored, Counted, LimitReached };

// How a sheet is worked in its window, fixed when the sheet opens.
struct SessionRules {
  bool timed = true;      // the seconds on each problem are counted (OptLim "1")
  bool timeLimit = true;  // 999 seconds on one problem end the program (not in やさしい表示)
  // The problems a page of the window's board holds where it is not the window's own page
  // size (the larger frames of やさしい表示); the sheet's pages are cut anew to it. 0: the
  // window's own.
  int boardPageSize = 0;
};

// The marking, timing, statistics and paging of one sheet in a drill window, without any
// window: the window feeds it Enter presses and timer ticks and shows what it returns.
// Answers are taken strictly in problem order, each problem exactly once; nothing is taken
// after the last problem or after the time limit.
class DrillSession {
 public:
  static constexpr int kTimeLimit = 999;

  // timed: the seconds on each problem count towards the time limit (OptLim "1" when the
  // sheet starts).
  DrillSession(Sheet sheet, bool timed) : DrillSession(std::move(sheet), SessionRules{timed}) {}
  DrillSession(Sheet sheet, const SessionRules& rules);
  // A fresh sheet of the kind under the current settings, read once here; the rules' timing
  // follows OptLim.
  static DrillSession start(DrillKind kind, const Settings& settings, RandomSource& random, SessionRules rules = {});

  const Sheet& sheet() const { return sheet_; }
  bool timed() const { return timed_; }
  int pageSize() const { return pageSize_; }

  // Answers are still taken: the sheet is not finished and the time limit was not reached.
  bool open() const { return !sheet_.finished() && !timedOut_; }
  bool finished() const { return sheet_.finished(); }
  // The box of the current problem on the current page; -1 when no answer is taken.
  int activeBox() const;
  bool isActiveBox(int box) const { return open() && box == activeBox(); }

  // The learner pressed Enter in the active box with this text, under these switches.
  Outcome accept(std::string_view text, const AnswerSwitches& switches);
  // The same on a sheet that asks remainders (Sheet::asksRemainder), with the texts of the
  // two boxes: right when the quotient is and the remainder is too, an empty remainder box
  // standing for "nothing remains". An empty quotient is an empty answer, whatever the
  // remainder box holds.
  Outcome accept(std::string_view quotient, std::string_view remainder, const AnswerSwitches& switches);
  // Puts these problems (operands in the sheet's order, and answers) in place of those from
  // `first` on (0-based), none of them answered yet; the sheet keeps its length and pages.
  // False, changing nothing, when `first` is answered already or the problems run past the
  // sheet's end.
  bool askFrom(int first, std::span<const ChosenProblem> problems);
  // The refusal shown when the limit is reached.
  static Notice timeLimitNotice();
  // One second of the window's timer. Ignored when not timed, once the sheet is finished or
  // after the limit; LimitReached exactly once, when the current problem reaches 999 seconds.
  TickResult tick();

  std::string elapsedText() const;  // seconds on the current problem
  std::string averageText() const;  // floor(correct seconds / correct answers)
  std::string rateText() const;     // floor(correct / answered * 100)
  int rate() const { return correctRate(sheet_.correct, sheet_.answeredCount); }

  // Paging. While answering, the page follows the answers; on a finished sheet the
  // learner pages back and forth over the marked pages.
  int page() const { return sheet_.pages.current; }
  int pageCount() const { return sheet_.pages.count; }
  int pageTop(int page) const { return sheet_.pages.top[page]; }
  int pageEnd(int page) const { return sheet_.pages.end[page]; }
  int framesOnPage(int page) const { return pageEnd(page) - pageTop(page) + 1; }
  bool canSave() const { return finished(); }
  bool canGoBack() const { return finished() && page() > 1; }
  bool canGoNext() const { return finished() && page() < pageCount(); }
  bool goBack();
  bool goNext();

  // The measured time of an answered problem (AnswerTime.h), kept with its answer.
  void recordMillis(int problem, int millis) { sheet_.millis[static_cast<std::size_t>(problem)] = millis; }

  // The right answer of a problem as the messages and lists show it ("23 あまり 4").
  ShownText answerText(int problem) const;

  // Problem `problem` (0-based) as it was answered; valid below sheet().answeredCount. On a
  // sheet that asks remainders, what was typed is the two boxes joined ("23 あまり 4").
  AnsweredProblem answeredProblem(int problem) const;
  // The sheet as it leaves its window, with every answer given so far; not saved.
  FinishedSheet finishedSheet(const CivilTime& started, const CivilTime& ended) const;

  // The operator written left of the lowest term in 筆算 form: "＋", "−" or "×"; empty where
  // the written form has none (division's bracket, the price with tax).
  std::string operatorSign() const;
  // The caption of a problem's frame: "7/20".
  std::string frameCaption(int problem) const;
  // The problem as a screen reader reads it: its caption and the operands as written, top
  // to bottom, with the sign of the kind ("3/10 42 + 17", "5/10 161 ÷ 7"), or in words for
  // 消費税's price and amount in yen.
  ShownText problemReading(int problem) const;

 private:
  Sheet sheet_;
  bool timed_;
  bool timeLimit_;
  int pageSize_;
  bool timedOut_ = false;
};

}  // namespace zorbin
