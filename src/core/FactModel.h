// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BasicFacts.h"
#include "Translatable.h"

namespace zorbin {

// What one learner knows of each basic fact, from every answer they gave to it, in any drill.
//
// The memory of a fact follows FSRS-5, the difficulty–stability–retrievability model of Ye,
// Su and Cao ("A Stochastic Shortest Path Algorithm for Optimizing Spaced Repetition
// Scheduling", KDD 2022) in its fifth version, with its published default weights
// (open-spaced-repetition, "The Algorithm", FSRS-5): recall falls along a power curve whose
// stability grows with each success, the more so the harder the recall was, and difficulty
// moves with every answer. An answer is graded by its time: wrong is "again", right within
// 3 s "good", right but slower "hard".
//
// Those weights were fitted to adults' flash cards. A child forgets at a rate of their own, so
// the weights' recall is corrected for each learner by a logistic regression on its logit
// (two numbers, a slope and an intercept), moved a small step after every answer by how far
// the answer differed from the prediction, as an Elo rating is moved (Klinkenberg,
// Straatemeier and van der Maas, "Computer adaptive practice of Maths ability using a new
// item response model for on the fly ability and difficulty estimation", Computers &
// Education 57, 2011). A fact falls due when the corrected recall falls to 95 %: high, so
// that a fact once sure stays sure, while the sheets themselves aim lower (TodaysPractice).
//
// Everything is a plain function of the answers in the order they were given: the same
// answers give the same state on every machine.

enum class FactStatus : std::uint8_t {
  NotYet,    // まだ: never answered
  Learning,  // れんしゅうちゅう
  Sure,      // できた: right within 3 s on two different days since the last miss
};

// One answer to a fact.
struct FactTrial {
  BasicFact fact;
  bool correct = false;
  int millis = 0;       // from the question put to the answer; 0 when not measured
  std::int64_t at = 0;  // milliseconds since 1970-01-01 UTC
};

// The answer of a sheet of this kind as an answer to a basic fact, if it asked one.
std::optional<FactTrial> factTrialOf(SheetKind kind, const AnswerRecord& answer);

inline constexpr int kSureMillis = 3000;
inline constexpr std::int64_t kDayMillis = 24LL * 60 * 60 * 1000;

struct FactMemory {
  int answers = 0;
  int wrong = 0;
  double difficulty = 0;  // 1..10
  double stability = 0;   // days until recall falls to 90 %
  std::int64_t lastAt = 0;
  int sureDays = 0;  // days with a sure answer since the last miss, counted up to two
  std::int64_t lastSureDay = std::numeric_limits<std::int64_t>::min();
};

struct FactModelSettings {
  std::int64_t utcOffsetMillis = 0;  // local time minus UTC: where the learner's days begin
  double targetRecall = 0.95;        // a fact falls due when its recall falls to this
  int learningDays = 1;              // a fact not yet sure is due again at most this many days on
};

class FactModel {
 public:
  explicit FactModel(FactModelSettings settings = {});

  // Takes one answer in: the fact's memory, its status and due time, and the learner's figures.
  // Answers are taken in the order they were given; one given earlier than the last counts as
  // given at the same time.
  void record(const FactTrial& trial);

  const FactMemory& memory(const BasicFact& fact) const { return facts_[static_cast<std::size_t>(fact.index())]; }
  FactStatus status(const BasicFact& fact) const;
  std::array<FactStatus, kFactCount> statuses() const;

  // The chance that the learner answers the fact right at `now`; for a fact never answered,
  // the learner's success on facts met for the first time.
  double recallChance(const BasicFact& fact, std::int64_t now) const;
  // When an answered fact falls due: when the learner's recall of it falls to the aim, or,
  // for a fact not yet sure, the learning days after its last answer if that is sooner.
  std::int64_t dueAt(const BasicFact& fact) const;
  // Answered at least once and due on the day of `now` or before.
  bool isDue(const BasicFact& fact, std::int64_t now) const;

  // The learner's local day (days since 1970) of a time.
  std::int64_t dayOf(std::int64_t at) const;

  // The share of right answers among the last answers (up to kRecentAnswers of them); 0 before
  // the first.
  static constexpr int kRecentAnswers = 30;
  double recentSuccess() const;
  // The learner's success on the first answer to a fact, starting at one half.
  double firstAnswerSuccess() const { return firstSuccess_; }

 private:
  FactModelSettings settings_;
  std::array<FactMemory, kFactCount> facts_{};
  std::array<bool, kRecentAnswers> recent_{};
  int recentNext_ = 0;
  int recentCount_ = 0;
  double firstSuccess_ = 0.5;
  // The correction of the weights' recall for this learner, on the logit scale: the
  // learner's chance is logistic(slope × logit(recall) + intercept).
  double slope_ = 1;
  double intercept_ = 0;
};

// How many of an operation's facts are まだ, れんしゅうちゅう and できた.
struct Mastery {
  int notYet = 0;
  int learning = 0;
  int sure = 0;
  friend bool operator==(const Mastery&, const Mastery&) = default;
};
Mastery masteryOf(const std::array<FactStatus, kFactCount>& statuses, FactOperation operation);
// "九九 できた 47/81".
ShownText masteryText(FactOperation operation, const Mastery& mastery);

// The facts sure now that were not sure before: what the learner came to know in between, in
// the order of their indexes.
std::vector<BasicFact> factsNowSure(const std::array<FactStatus, kFactCount>& before, const FactModel& model);

}  // namespace zorbin
