// SPDX-License-Identifier: GPL-3.0-or-later
// Compares three ways of practising the 9x9 table on a population of simulated children
// (SimulatedLearner): random sheets, random sheets with their misses asked again (もう一度),
// and きょうの練習. One sheet per school day (five a week, weekends off). Each child is
// followed until every fact is できた by the program's rule and would still be recalled with
// a chance of at least 80 % after a 7-day break, or for a school year and a half.
//
// Usage: practice_simulation [learners] [threads] [population seed]
// A simulation: its figures say how the scheduler does against a model of children, not
// how children do.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedLearner.h"
#include "core/FactModel.h"
#include "core/TodaysPractice.h"

using namespace zorbin;
using namespace zorbin::simulation;

namespace {

constexpr int kProblems = 20;
constexpr int kMostDays = 600;
constexpr double kRetainedAfterBreak = 0.8;
constexpr double kBreakDays = 7;
constexpr std::int64_t kUtcOffset = 9LL * 60 * 60 * 1000;
// Monday 5 April 2027, 16:00 in Japan.
constexpr std::int64_t kFirstSession = 1806908400000LL;
constexpr double kLowBand = 0.75, kHighBand = 0.92;

enum class Strategy { Random, RandomThenAgain, Today };
constexpr Strategy kStrategies[] = {Strategy::Random, Strategy::RandomThenAgain, Strategy::Today};

const char* nameOf(Strategy s) {
  switch (s) {
    case Strategy::Random:
      return "(a) random sheets";
    case Strategy::RandomThenAgain:
      return "(b) random + もう一度";
    case Strategy::Today:
      break;
  }
  return "(c) きょうの練習";
}

struct Outcome {
  bool reached = false;
  int problems = 0;
  int days = 0;
  std::vector<double> sheetRates;
};

// One child and the program's model of them, answering problem by problem.
class Session {
 public:
  Session(SimulatedLearner& child, FactModel& model, std::int64_t now) : child_(child), model_(model), now_(now) {}

  bool ask(const BasicFact& fact) {
    const auto reply = child_.answer((fact.left - 1) * 9 + fact.right - 1);
    const auto millis = static_cast<int>(reply.seconds * 1000);
    now_ += millis;
    model_.record({fact, reply.correct, millis, now_});
    now_ += 1000;
    return reply.correct;
  }
  std::int64_t now() const { return now_; }

 private:
  SimulatedLearner& child_;
  FactModel& model_;
  std::int64_t now_;
};

double rateOf(int correct, int answered) { return answered > 0 ? static_cast<double>(correct) / answered : 0; }

bool goalReached(const FactModel& model, const SimulatedLearner& child) {
  for (int i = 0; i < kFactsPerOperation; ++i) {
    const BasicFact fact = factInGrid(FactOperation::Multiplication, i / 9 + 1, i % 9 + 1);
    if (model.status(fact) != FactStatus::Sure) return false;
  }
  for (int i = 0; i < kFactsPerOperation; ++i) {
    if (child.recallAfter(i, kBreakDays) < kRetainedAfterBreak) return false;
  }
  return true;
}

Outcome follow(Strategy strategy, const LearnerTraits& traits, std::uint64_t seed) {
  SimulatedLearner child(traits, seed);
  child.learnAtSchool();
  FactModel model({kUtcOffset});
  PracticePlanSettings settings;
  settings.problems = kProblems;
  settings.operations = {FactOperation::Multiplication};
  std::mt19937_64 draws(seed * 7919 + 17);
  const auto randomFact = [&draws] {
    const int i = static_cast<int>(std::uniform_int_distribution<int>(0, 80)(draws));
    return factInGrid(FactOperation::Multiplication, i / 9 + 1, i % 9 + 1);
  };

  Outcome outcome;
  std::int64_t lastEnd = kFirstSession;
  for (int day = 0; day < kMostDays; ++day) {
    const std::int64_t start = kFirstSession + static_cast<std::int64_t>(day + 2 * (day / 5)) * kDayMillis;
    child.beginSession(static_cast<double>(start - lastEnd) / 1000.0);
    Session session(child, model, start);
    int answered = 0, correct = 0;
    const auto sheetEnds = [&] {
      outcome.sheetRates.push_back(rateOf(correct, answered));
      outcome.problems += answered;
      answered = correct = 0;
    };
    if (strategy == Strategy::Today) {
      const PracticePlan plan = planPractice(model, settings, start);
      PracticeRound round(plan.facts);
      while (!round.finished()) {
        const bool right = session.ask(round.current().fact);
        round.answer(right);
        ++answered;
        correct += right ? 1 : 0;
      }
      sheetEnds();
    } else {
      std::vector<BasicFact> missed;
      for (int n = 0; n < kProblems; ++n) {
        const BasicFact fact = randomFact();
        const bool right = session.ask(fact);
        ++answered;
        correct += right ? 1 : 0;
        if (!right) missed.push_back(fact);
      }
      sheetEnds();
      if (strategy == Strategy::RandomThenAgain && !missed.empty()) {
        for (const BasicFact& fact : missed) {
          ++answered;
          correct += session.ask(fact) ? 1 : 0;
        }
        sheetEnds();
      }
    }
    lastEnd = session.now();
    if (goalReached(model, child)) {
      outcome.reached = true;
      outcome.days = day + 1;
      return outcome;
    }
  }
  outcome.days = kMostDays;
  return outcome;
}

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

bool inBand(double rate) { return rate >= kLowBand - 1e-9 && rate <= kHighBand + 1e-9; }

struct Summary {
  int reached = 0;
  double medianProblems = 0;  // infinite when half or more never reached the goal
  double medianDays = 0;
  double sheetLow = 0, sheetMedian = 0, sheetHigh = 0;  // 10th, 50th, 90th percentiles of all sheets
  double sheetsInBand = 0;                              // of all sheets
  double learnersWithMedianInBand = 0;
  double learnersWithMeanInBand = 0;
  double learnersWithMostSheetsInBand = 0;  // at least 90 % of their sheets in the band
};

Summary summarise(const std::vector<Outcome>& outcomes) {
  Summary s;
  std::vector<double> problems, days, sheets;
  int medianIn = 0, meanIn = 0, mostIn = 0;
  for (const Outcome& o : outcomes) {
    s.reached += o.reached ? 1 : 0;
    problems.push_back(o.reached ? o.problems : std::numeric_limits<double>::infinity());
    days.push_back(o.reached ? o.days : std::numeric_limits<double>::infinity());
    sheets.insert(sheets.end(), o.sheetRates.begin(), o.sheetRates.end());
    double sum = 0;
    int in = 0;
    for (double r : o.sheetRates) {
      sum += r;
      in += inBand(r) ? 1 : 0;
    }
    medianIn += inBand(quantile(o.sheetRates, 0.5)) ? 1 : 0;
    meanIn += !o.sheetRates.empty() && inBand(sum / static_cast<double>(o.sheetRates.size())) ? 1 : 0;
    mostIn += !o.sheetRates.empty() && in >= 0.9 * static_cast<double>(o.sheetRates.size()) ? 1 : 0;
  }
  const double n = static_cast<double>(outcomes.size());
  s.medianProblems = quantile(problems, 0.5);
  s.medianDays = quantile(days, 0.5);
  s.sheetLow = quantile(sheets, 0.1);
  s.sheetMedian = quantile(sheets, 0.5);
  s.sheetHigh = quantile(sheets, 0.9);
  s.sheetsInBand =
      static_cast<double>(std::count_if(sheets.begin(), sheets.end(), inBand)) / static_cast<double>(sheets.size());
  s.learnersWithMedianInBand = medianIn / n;
  s.learnersWithMeanInBand = meanIn / n;
  s.learnersWithMostSheetsInBand = mostIn / n;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const int learners = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
  const std::uint64_t population = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20270405;

  std::vector<LearnerTraits> children;
  std::mt19937_64 random(population);
  for (int i = 0; i < learners; ++i) children.push_back(drawLearner(random));

  std::printf("%d simulated learners, %d problems a sheet, one sheet a school day, at most %d days\n", learners,
              kProblems, kMostDays);
  std::printf("goal: every fact できた and recalled with a chance of at least %.0f %% after a %.0f-day break\n\n",
              kRetainedAfterBreak * 100, kBreakDays);
  std::vector<Summary> summaries;
  for (Strategy strategy : kStrategies) {
    std::vector<Outcome> outcomes(static_cast<std::size_t>(learners));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        for (int i = t; i < learners; i += threads)
          outcomes[static_cast<std::size_t>(i)] =
              follow(strategy, children[static_cast<std::size_t>(i)], static_cast<std::uint64_t>(i) + 1);
      });
    }
    for (std::thread& w : workers) w.join();
    summaries.push_back(summarise(outcomes));
  }

  std::printf(
      "| Strategy | reached | median problems | median days | sheet success p10 / p50 / p90 | sheets in "
      "75–92 %% | learners: median sheet in band / mean in band / ≥ 90 %% of sheets in band |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (std::size_t k = 0; k < summaries.size(); ++k) {
    const Summary& s = summaries[k];
    std::printf("| %s | %d | %.0f | %.0f | %.0f / %.0f / %.0f %% | %.0f %% | %.0f %% / %.0f %% / %.0f %% |\n",
                nameOf(kStrategies[k]), s.reached, s.medianProblems, s.medianDays, s.sheetLow * 100,
                s.sheetMedian * 100, s.sheetHigh * 100, s.sheetsInBand * 100, s.learnersWithMedianInBand * 100,
                s.learnersWithMeanInBand * 100, s.learnersWithMostSheetsInBand * 100);
  }
  const double ratio = summaries[2].medianProblems / summaries[0].medianProblems;
  std::printf("\n(c) needs %.2f× the problems of (a) (aim: at most 0.70) and %.2f× those of (b) (aim: under 1)\n",
              ratio, summaries[2].medianProblems / summaries[1].medianProblems);
  return 0;
}
