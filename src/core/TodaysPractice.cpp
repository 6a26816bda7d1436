// SPDX-License-Identifier: GPL-3.0-or-later
#include "TodaysPractice.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

#include "Settings.h"
#include "Sheet.h"

namespace zorbin {
namespace {

// Never two alike within this many problems of each other.
constexpr std::size_t kSpacing = 3;
// A sheet holds at least this many facts, new ones if need be.
constexpr std::size_t kFewestFacts = 4;
// How far under the aim the facts due may hold a sheet before some of them wait.
constexpr double kLiftBelow = 0.05;

struct Candidate {
  BasicFact fact;
  PlanReason reason;
  double chance;
  std::int64_t dueAt;
};

bool hasNewFacts(const FactModel& model, FactOperation operation) {
  const auto& order = schoolOrder(operation);
  return std::any_of(order.begin(), order.end(), [&](const BasicFact& f) { return model.memory(f).answers == 0; });
}

FactOperation operationToday(const FactModel& model, const std::vector<FactOperation>& operations, std::int64_t now) {
  if (operations.empty()) return FactOperation::Multiplication;
  int most = 0;
  std::optional<FactOperation> busiest;
  for (FactOperation operation : operations) {
    int count = 0;
    for (const BasicFact& f : gridFacts(operation)) {
      if (model.isDue(f, now) || model.status(f) == FactStatus::Learning) ++count;
    }
    if (count > most) {
      most = count;
      busiest = operation;
    }
  }
  if (busiest) return *busiest;
  for (FactOperation operation : operations) {
    if (hasNewFacts(model, operation)) return operation;
  }
  FactOperation soonest = operations.front();
  std::int64_t first = std::numeric_limits<std::int64_t>::max();
  for (FactOperation operation : operations) {
    for (const BasicFact& f : gridFacts(operation)) {
      const FactMemory& m = model.memory(f);
      if (m.answers > 0 && model.dueAt(f) < first) {
        first = model.dueAt(f);
        soonest = operation;
      }
    }
  }
  return soonest;
}

double meanChance(const std::vector<Candidate>& picked) {
  if (picked.empty()) return 0;
  return std::accumulate(picked.begin(), picked.end(), 0.0,
                         [](double sum, const Candidate& c) { return sum + c.chance; }) /
         static_cast<double>(picked.size());
}

// Every other place from the first for `first`, the rest for `second`; whichever runs out
// leaves the remaining places to the other.
std::vector<Candidate> alternate(const std::vector<Candidate>& first, const std::vector<Candidate>& second) {
  std::vector<Candidate> merged;
  for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
    if (i < first.size()) merged.push_back(first[i]);
    if (i < second.size()) merged.push_back(second[i]);
  }
  return merged;
}

bool spacedFrom(const std::vector<PlannedFact>& facts, const BasicFact& fact) {
  const std::size_t from = facts.size() > kSpacing ? facts.size() - kSpacing : 0;
  return std::none_of(facts.begin() + static_cast<std::ptrdiff_t>(from), facts.end(),
                      [&](const PlannedFact& p) { return p.fact == fact; });
}

// The answered facts of the operation, due or not, and those never answered.
struct Candidates {
  std::vector<Candidate> due;      // the most urgent first, at most a sheet of them
  std::vector<Candidate> soonest;  // not due: the soonest due first
  std::vector<Candidate> surest;   // the same: the likeliest recalled first
  std::vector<Candidate> fresh;    // never answered, in school order
};

Candidates candidatesOf(const FactModel& model, FactOperation operation, std::int64_t now, std::size_t problems) {
  Candidates c;
  for (const BasicFact& f : gridFacts(operation)) {
    if (model.memory(f).answers == 0) continue;
    const bool due = model.isDue(f, now);
    (due ? c.due : c.soonest)
        .push_back({f, due ? PlanReason::Due : PlanReason::Review, model.recallChance(f, now), model.dueAt(f)});
  }
  for (const BasicFact& f : schoolOrder(operation)) {
    if (model.memory(f).answers == 0) c.fresh.push_back({f, PlanReason::New, model.firstAnswerSuccess(), 0});
  }
  std::stable_sort(c.due.begin(), c.due.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.chance, a.dueAt) < std::tie(b.chance, b.dueAt);
  });
  if (c.due.size() > problems) c.due.resize(problems);
  std::stable_sort(c.soonest.begin(), c.soonest.end(),
                   [](const Candidate& a, const Candidate& b) { return a.dueAt < b.dueAt; });
  c.surest = c.soonest;
  std::stable_sort(c.surest.begin(), c.surest.end(),
                   [](const Candidate& a, const Candidate& b) { return a.chance > b.chance; });
  return c;
}

// The facts due, then reviews up to the length of the sheet.
std::vector<Candidate> withReviews(const std::vector<Candidate>& due, const std::vector<Candidate>& reviews,
                                   std::size_t problems) {
  std::vector<Candidate> picked = due;
  const std::size_t seats = problems - std::min(problems, picked.size());
  picked.insert(picked.end(), reviews.begin(),
                reviews.begin() + static_cast<std::ptrdiff_t>(std::min(seats, reviews.size())));
  return picked;
}

// Facts due that would hold the sheet well under the aim: the more urgent half of them stays,
// the others wait while the surest known facts take their places. True when some waited or
// the surest facts are to fill the sheet.
bool liftTheSheet(Candidates& c, std::size_t problems, double aim) {
  const std::size_t keep = (problems + 1) / 2;
  const double floor = aim - kLiftBelow;
  if (meanChance(withReviews(c.due, c.soonest, problems)) >= floor || c.due.size() <= keep || c.surest.empty())
    return false;
  while (c.due.size() > keep && meanChance(withReviews(c.due, c.surest, problems)) < floor) {
    const std::size_t filled = problems - c.due.size();
    if (filled >= c.surest.size() || c.surest[filled].chance <= c.due[keep].chance) break;
    c.due.erase(c.due.begin() + static_cast<std::ptrdiff_t>(keep));
  }
  return true;
}

// How many new facts the sheet takes: as many as the misses they are expected to bring (by
// the learner's success on facts met for the first time) leave within the misses the aim
// allows, the more of those the higher recent success stands above its threshold.
std::size_t newFactCount(const FactModel& model, const PracticePlanSettings& settings, std::size_t problems) {
  const double room = std::clamp(
      (model.recentSuccess() - settings.newFactsFrom) / (settings.allNewFrom - settings.newFactsFrom), 0.0, 1.0);
  const double misses = room * static_cast<double>(problems) * (1.0 - settings.targetSuccess);
  const double perFact = std::max(1.0 - model.firstAnswerSuccess(), 0.05);
  return std::min(static_cast<std::size_t>(misses / perFact + 1e-9), problems / 2);
}

// Too few facts to fill the sheet: the least known of them again, in turn.
void repeatToFill(PracticePlan& plan, std::vector<Candidate> facts, std::size_t problems) {
  std::stable_sort(facts.begin(), facts.end(),
                   [](const Candidate& a, const Candidate& b) { return a.chance < b.chance; });
  for (bool added = true; added && plan.facts.size() < problems;) {
    added = false;
    for (const Candidate& c : facts) {
      if (plan.facts.size() >= problems) break;
      if (!spacedFrom(plan.facts, c.fact)) continue;
      plan.facts.push_back({c.fact, PlanReason::Repeat});
      added = true;
    }
  }
}

}  // namespace

PracticePlanSettings practicePlanSettings(const Settings& settings) {
  PracticePlanSettings plan;
  const std::string& size = settings.value(keys::OptPracticeSize);
  const bool digits = !size.empty() && size.size() <= 3 &&
                      std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int problems = digits ? std::stoi(size) : 0;
  plan.problems = problems >= 1 && problems <= kMaxProblems ? problems : kDefaultPracticeProblems;
  plan.operations = operationsForGrade(gradeOf(settings.value(keys::OptGrade)));
  return plan;
}

PracticePlan planPractice(const FactModel& model, const PracticePlanSettings& settings, std::int64_t now) {
  PracticePlan plan;
  plan.operation = operationToday(model, settings.operations, now);
  const auto problems = static_cast<std::size_t>(std::clamp(settings.problems, 1, kMaxProblems));
  Candidates c = candidatesOf(model, plan.operation, now, problems);

  const bool lifted = liftTheSheet(c, problems, settings.targetSuccess);
  const std::size_t seats = problems - c.due.size();
  std::size_t newCount = lifted ? 0 : newFactCount(model, settings, problems);
  const std::size_t begun = c.due.size() + c.soonest.size();
  if (begun < kFewestFacts) newCount = std::max(newCount, kFewestFacts - begun);
  newCount = std::min({newCount, c.fresh.size(), seats});
  c.fresh.resize(newCount);
  const std::vector<Candidate> reviews = withReviews({}, lifted ? c.surest : c.soonest, seats - newCount);

  const std::vector<Candidate> ordered = alternate(alternate(c.due, c.fresh), reviews);
  for (const Candidate& o : ordered) plan.facts.push_back({o.fact, o.reason});
  plan.expectedSuccess = meanChance(ordered);
  repeatToFill(plan, ordered, problems);
  return plan;
}

PracticeRound::PracticeRound(std::vector<PlannedFact> facts) : facts_(std::move(facts)) {}

std::optional<std::size_t> PracticeRound::answer(bool correct) {
  if (finished()) return std::nullopt;
  const std::size_t missedAt = next_++;
  if (correct) return std::nullopt;
  const BasicFact missed = facts_[missedAt].fact;
  const std::size_t last = facts_.size() - 1;
  // Asked again soon anyway: nothing to change.
  for (std::size_t k = next_; k <= std::min(missedAt + 6, last); ++k) {
    if (facts_[k].fact == missed) return std::nullopt;
  }
  // After four others, or three, or five; a planned problem after it makes way.
  for (std::size_t others : {4u, 3u, 5u}) {
    const std::size_t place = missedAt + 1 + others;
    if (place > last) continue;
    std::optional<std::size_t> makesWay;
    for (std::size_t k = last + 1; k-- > place;) {
      if (facts_[k].reason != PlanReason::Again) {
        makesWay = k;
        break;
      }
    }
    if (!makesWay) continue;
    facts_.erase(facts_.begin() + static_cast<std::ptrdiff_t>(*makesWay));
    facts_.insert(facts_.begin() + static_cast<std::ptrdiff_t>(place), {missed, PlanReason::Again});
    return place;
  }
  return std::nullopt;
}

bool isTodaysPractice(const SheetRecord& sheet) {
  std::string_view options = sheet.options;
  while (!options.empty()) {
    const std::size_t end = std::min(options.find('\n'), options.size());
    if (options.substr(0, end) == kTodaysPracticeOption) return true;
    options.remove_prefix(std::min(end + 1, options.size()));
  }
  return false;
}

std::vector<ShownText> newlySureText(const std::vector<BasicFact>& facts) {
  std::vector<ShownText> lines;
  for (FactOperation operation : {FactOperation::Multiplication, FactOperation::Addition, FactOperation::Subtraction}) {
    std::string line;
    for (const BasicFact& f : facts) {
      if (f.operation != operation) continue;
      line += line.empty() ? "" : ", ";
      line += factText(f);
    }
    if (line.empty()) continue;
    const char* source = translatable("core", "きょう できるようになった 九九: %1");
    if (operation == FactOperation::Addition) source = translatable("core", "きょう できるようになった 足し算: %1");
    if (operation == FactOperation::Subtraction) source = translatable("core", "きょう できるようになった 引き算: %1");
    lines.push_back({source, {line}});
  }
  return lines;
}

}  // namespace zorbin
