// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BasicFacts.h"
#include "FactModel.h"
#include "Translatable.h"

namespace zorbin {

class Settings;

// きょうの練習: a sheet of the basic facts a learner needs today, chosen from what the
// learner's model knows of each fact.

inline constexpr int kDefaultPracticeProblems = 20;

struct PracticePlanSettings {
  int problems = kDefaultPracticeProblems;  // OptPracticeSize, 1..100
  // The operations practised, in the order their new facts are taken up.
  std::vector<FactOperation> operations = operationsForGrade(0);
  double targetSuccess = 0.85;  // the share of right answers a sheet aims at
  // New facts come only while the learner's recent answers are at least this often right,
  // and from `allNewFrom` on may bring all the misses the aim allows.
  double newFactsFrom = 0.75;
  double allNewFrom = 0.90;
};

// The settings a learner's sheets are planned under: OptPracticeSize problems (20 when it is
// not a number of 1 to 100), the operations of the grade of OptGrade.
PracticePlanSettings practicePlanSettings(const Settings& settings);

enum class PlanReason : std::uint8_t {
  Due,     // its review is due
  Review,  // not due yet: fills the sheet, the soonest due first
  New,     // never answered: introduced in school order
  Repeat,  // asked once more on a sheet with too few facts to fill it
  Again,   // missed on this sheet, asked again a few problems later
};

struct PlannedFact {
  BasicFact fact;
  PlanReason reason = PlanReason::Due;
  friend bool operator==(const PlannedFact&, const PlannedFact&) = default;
};

struct PracticePlan {
  FactOperation operation = FactOperation::Multiplication;
  std::vector<PlannedFact> facts;
  double expectedSuccess = 0;  // the mean predicted chance of a right answer
};

// Today's sheet of one operation at `now`, `settings.problems` long (fewer only when the
// operation has fewer facts than that and nothing to repeat).
//
// The operation is the one with the most facts due or being learned; with none anywhere, the
// first with facts still new; with none new either, the one whose next fact falls due first.
// The sheet holds the facts due, the most urgent (least likely recalled) first; new facts in
// school order; then reviews of the facts due soonest. New facts may bring as many misses,
// by the learner's success on facts met for the first time, as the aim leaves room for, and
// the more of that room the further recent success stands above `newFactsFrom`; none while
// it is below. A learner with fewer than four facts begun gets new ones regardless. When the
// facts due would hold the predicted success well under the aim, the more urgent half of
// them stays and the surest known facts take the other places, and nothing new comes. A
// sheet with too few facts asks the least known of them again, never two alike within three
// problems.
//
// The order mixes the hard with the easy: the facts due and the new ones, alternately, take
// every other place from the first, the most urgent first.
PracticePlan planPractice(const FactModel& model, const PracticePlanSettings& settings, std::int64_t now);

// One practice sheet being answered: a missed fact comes again after 3 to 5 other problems,
// taking the place of a planned one, which moves on; the last planned one drops off, so the
// sheet keeps its length. Too near the end to come back, a miss waits for another day.
class PracticeRound {
 public:
  explicit PracticeRound(std::vector<PlannedFact> facts);

  const std::vector<PlannedFact>& facts() const { return facts_; }
  std::size_t answered() const { return next_; }
  bool finished() const { return next_ >= facts_.size(); }
  const PlannedFact& current() const { return facts_[next_]; }

  // The learner answered the current problem. On a miss returns the place where its fact
  // comes again (every later place may have changed); nullopt when nothing changed.
  std::optional<std::size_t> answer(bool correct);

 private:
  std::vector<PlannedFact> facts_;
  std::size_t next_ = 0;
};

// The line a sheet of きょうの練習 carries among its options in the learning history, so that
// it can be told from the sheets of its drill; and whether a sheet is one.
inline constexpr std::string_view kTodaysPracticeOption = "plan=today";
bool isTodaysPractice(const SheetRecord& sheet);

// "きょう できるようになった 九九: 7×8, 6×7", one line per operation, operations in their
// order; none when no fact was newly sure.
std::vector<ShownText> newlySureText(const std::vector<BasicFact>& facts);

}  // namespace zorbin
