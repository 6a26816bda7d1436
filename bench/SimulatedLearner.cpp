// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedLearner.h"

#include <algorithm>
#include <cmath>

namespace zorbin::simulation {
namespace {

constexpr double kDaySeconds = 24.0 * 60 * 60;
constexpr double kNothingYet = -10.0;  // the activation of a fact without a trace

double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

double normal(std::mt19937_64& random, double mean, double spread) {
  return std::normal_distribution<double>(mean, spread)(random);
}

double uniform(std::mt19937_64& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// How easy a fact is for children in general, before each child's own spread: the ones and
// the rows of 2 and 5 come easily, larger products less so, squares a little better, and a
// handful of facts are famously hard.
double commonEase(int a, int b) {
  if (a == 1 || b == 1) return 1.5;
  double ease = 1.05 - 0.012 * a * b;
  if (a == 2 || b == 2 || a == 5 || b == 5) ease += 0.3;
  if (a == b) ease += 0.15;
  const auto is = [&](int x, int y) { return (a == x && b == y); };
  if (is(7, 8) || is(8, 7) || is(6, 8) || is(9, 7)) ease -= 0.5;
  if (is(8, 6) || is(7, 9) || is(6, 7) || is(7, 6) || is(8, 9) || is(9, 8) || is(6, 9) || is(9, 6)) ease -= 0.3;
  return ease;
}

}  // namespace

LearnerTraits drawLearner(std::mt19937_64& random) {
  LearnerTraits t;
  t.decayScale = std::clamp(normal(random, 0.217, 0.03), 0.12, 0.35);
  t.decayFloor = std::clamp(normal(random, 0.177, 0.03), 0.08, 0.3);
  t.threshold = normal(random, -0.7, 0.2);
  t.noise = uniform(random, 0.15, 0.3);
  t.betweenDays = 0.025 * std::exp(normal(random, 0.0, 0.3));
  t.latency = uniform(random, 0.8, 1.6);
  t.typing = uniform(random, 0.6, 1.2);
  t.missWeight = uniform(random, 0.3, 0.8);
  const double ability = normal(random, 0.0, 0.3);
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b)
      t.ease[static_cast<std::size_t>((a - 1) * 9 + b - 1)] = commonEase(a, b) + ability + normal(random, 0.0, 0.25);
  }
  return t;
}

SimulatedLearner::SimulatedLearner(LearnerTraits traits, std::uint64_t seed) : traits_(traits), random_(seed) {
  // Far enough from zero that the traces of the weeks before lie on the clock too.
  clock_ = 1e6;
}

void SimulatedLearner::learnAtSchool() {
  // The class took the rows in school order, one every three days of the four weeks before,
  // reciting each row a few times on its day; the child went over some facts again later.
  constexpr int rows[] = {2, 5, 3, 4, 6, 7, 8, 9, 1};
  const double diligence = uniform(random_, 0.5, 2.5);
  const double start = clock_;
  for (int k = 0; k < 9; ++k) {
    const double taughtDaysBefore = 28.0 - 3.0 * k;
    for (int b = 1; b <= 9; ++b) {
      const int index = (rows[k] - 1) * 9 + b - 1;
      std::vector<double> days{taughtDaysBefore, taughtDaysBefore, taughtDaysBefore};
      const int later = std::poisson_distribution<int>(diligence)(random_);
      for (int n = 0; n < later; ++n) days.push_back(uniform(random_, 1.0, taughtDaysBefore));
      std::sort(days.begin(), days.end(), std::greater<>());
      for (std::size_t n = 0; n < days.size(); ++n) {
        clock_ = start - days[n] * kDaySeconds * traits_.betweenDays + static_cast<double>(n) * 60.0;
        lay(index, traits_.missWeight);
      }
    }
  }
  clock_ = start;
}

void SimulatedLearner::beginSession(double gapSeconds) { clock_ += std::max(gapSeconds, 0.0) * traits_.betweenDays; }

double SimulatedLearner::activation(int index, double at) const {
  const auto& traces = traces_[static_cast<std::size_t>(index)];
  if (traces.empty()) return kNothingYet;
  double strength = 0;
  for (const Trace& t : traces) strength += t.weight * std::pow(std::max(at - t.at, 1.0), -t.decay);
  return traits_.ease[static_cast<std::size_t>(index)] + std::log(strength);
}

void SimulatedLearner::lay(int index, double weight) {
  const double now = activation(index, clock_);
  const double decay = traits_.decayScale * std::exp(now) + traits_.decayFloor;
  traces_[static_cast<std::size_t>(index)].push_back({clock_, decay, weight});
}

SimulatedLearner::Reply SimulatedLearner::answer(int index) {
  const double m = activation(index, clock_);
  const bool recalled = uniform(random_, 0.0, 1.0) < logistic((m - traits_.threshold) / traits_.noise);
  const double jitter = std::exp(normal(random_, 0.0, 0.2));
  Reply reply;
  reply.correct = recalled;
  // A recall takes the longer the weaker the memory; a failed one searches as long as a
  // barely recalled fact would, and then guesses.
  const double search = traits_.latency * std::exp(-(recalled ? m : traits_.threshold));
  reply.seconds = std::min(search * jitter + traits_.typing, 60.0);
  clock_ += reply.seconds;
  lay(index, recalled ? 1.0 : traits_.missWeight);
  clock_ += 1.0;  // the mark, and the eye moving to the next problem
  return reply;
}

double SimulatedLearner::recallAfter(int index, double days) const {
  const double m = activation(index, clock_ + days * kDaySeconds * traits_.betweenDays);
  return logistic((m - traits_.threshold) / traits_.noise);
}

}  // namespace zorbin::simulation
