// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorbin {
namespace {

// FSRS-5's default weights w0..w18, its forgetting curve R(t, S) = (1 + F t / S)^-1/2 with
// F = 19/81 (so that R(S, S) = 0.9), and its grades.
constexpr std::array<double, 19> w{0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
                                   1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
constexpr double kFactor = 19.0 / 81.0;
enum Grade { Again = 1, Hard = 2, Good = 3 };

constexpr double kMinStability = 0.01;
// The learner's correction: a logistic regression of right answers on the logit of the
// weights' recall, moved a step by every answer.
constexpr double kCorrectionStep = 0.02;
constexpr double kLogitLimit = 6.0;
constexpr double kFirstAnswerWeight = 0.2;

double recall(double days, double stability) { return 1.0 / std::sqrt(1.0 + kFactor * days / stability); }

// The days until recall falls to r.
double daysUntil(double r, double stability) { return stability / kFactor * (1.0 / (r * r) - 1.0); }

double initialDifficulty(int grade) { return std::clamp(w[4] - std::exp(w[5] * (grade - 1)) + 1.0, 1.0, 10.0); }

double nextDifficulty(double d, int grade) {
  const double step = -w[6] * (grade - 3);
  const double damped = d + step * (10.0 - d) / 9.0;
  return std::clamp(w[7] * initialDifficulty(4) + (1.0 - w[7]) * damped, 1.0, 10.0);
}

double stabilityAfterRecall(double d, double s, double r, int grade) {
  const double hard = grade == Hard ? w[15] : 1.0;
  return s * (std::exp(w[8]) * (11.0 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1.0 - r)) - 1.0) * hard + 1.0);
}

double stabilityAfterLapse(double d, double s, double r) {
  const double lapse = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) * std::exp(w[14] * (1.0 - r));
  return std::min(lapse, s / std::exp(w[17] * w[18]));
}

// A second answer on the same day: FSRS-5's short-term stability.
double stabilityOnTheSameDay(double s, int grade) { return s * std::exp(w[17] * (grade - 3 + w[18])); }

double logit(double p) { return std::log(p / (1.0 - p)); }
double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }
double boundedLogit(double p) { return std::clamp(logit(std::clamp(p, 1e-9, 1.0 - 1e-9)), -kLogitLimit, kLogitLimit); }

int gradeOf(const FactTrial& trial) {
  if (!trial.correct) return Again;
  return trial.millis > kSureMillis ? Hard : Good;
}

bool sure(const FactTrial& trial) { return trial.correct && trial.millis > 0 && trial.millis <= kSureMillis; }

}  // namespace

FactModel::FactModel(FactModelSettings settings) : settings_(settings) {}

std::int64_t FactModel::dayOf(std::int64_t at) const {
  const std::int64_t local = at + settings_.utcOffsetMillis;
  return local >= 0 ? local / kDayMillis : -((-local + kDayMillis - 1) / kDayMillis);
}

void FactModel::record(const FactTrial& trial) {
  FactMemory& m = facts_[static_cast<std::size_t>(trial.fact.index())];
  const int grade = gradeOf(trial);
  const std::int64_t at = std::max(trial.at, m.lastAt);
  const double outcome = trial.correct ? 1.0 : 0.0;
  if (m.answers == 0) {
    firstSuccess_ += kFirstAnswerWeight * (outcome - firstSuccess_);
    m.difficulty = initialDifficulty(grade);
    m.stability = w[static_cast<std::size_t>(grade - 1)];
  } else {
    const double r = recall(static_cast<double>(at - m.lastAt) / kDayMillis, m.stability);
    const double x = boundedLogit(r);
    const double surprise = outcome - logistic(slope_ * x + intercept_);
    slope_ = std::clamp(slope_ + kCorrectionStep * surprise * x, 0.1, 2.0);
    intercept_ = std::clamp(intercept_ + kCorrectionStep * surprise, -kLogitLimit, kLogitLimit);
    if (dayOf(at) == dayOf(m.lastAt))
      m.stability = stabilityOnTheSameDay(m.stability, grade);
    else if (grade == Again)
      m.stability = stabilityAfterLapse(m.difficulty, m.stability, r);
    else
      m.stability = stabilityAfterRecall(m.difficulty, m.stability, r, grade);
    m.stability = std::max(m.stability, kMinStability);
    m.difficulty = nextDifficulty(m.difficulty, grade);
  }
  m.answers += 1;
  m.lastAt = at;

  if (!trial.correct) {
    m.wrong += 1;
    m.sureDays = 0;
    m.lastSureDay = std::numeric_limits<std::int64_t>::min();
  } else if (sure(trial) && dayOf(at) != m.lastSureDay) {
    m.sureDays = std::min(m.sureDays + 1, 2);
    m.lastSureDay = dayOf(at);
  }

  recent_[static_cast<std::size_t>(recentNext_)] = trial.correct;
  recentNext_ = (recentNext_ + 1) % kRecentAnswers;
  recentCount_ = std::min(recentCount_ + 1, kRecentAnswers);
}

std::int64_t FactModel::dueAt(const BasicFact& fact) const {
  const FactMemory& m = memory(fact);
  // The recall the weights must show for the learner's own recall to be at the aim.
  const double aim = logit(std::clamp(settings_.targetRecall, 0.01, 0.99));
  const double weights = std::clamp(logistic((aim - intercept_) / slope_), 0.3, 1.0 - 1e-4);
  double days = daysUntil(weights, m.stability);
  if (m.sureDays < 2) days = std::min(days, static_cast<double>(settings_.learningDays));
  return m.lastAt + static_cast<std::int64_t>(days * kDayMillis);
}

FactStatus FactModel::status(const BasicFact& fact) const {
  const FactMemory& m = memory(fact);
  if (m.answers == 0) return FactStatus::NotYet;
  return m.sureDays >= 2 ? FactStatus::Sure : FactStatus::Learning;
}

std::array<FactStatus, kFactCount> FactModel::statuses() const {
  std::array<FactStatus, kFactCount> all{};
  for (int i = 0; i < kFactCount; ++i) all[static_cast<std::size_t>(i)] = status(factAt(i));
  return all;
}

double FactModel::recallChance(const BasicFact& fact, std::int64_t now) const {
  const FactMemory& m = memory(fact);
  if (m.answers == 0) return firstSuccess_;
  const double days = static_cast<double>(std::max<std::int64_t>(now - m.lastAt, 0)) / kDayMillis;
  return logistic(slope_ * boundedLogit(recall(days, m.stability)) + intercept_);
}

bool FactModel::isDue(const BasicFact& fact, std::int64_t now) const {
  const FactMemory& m = memory(fact);
  return m.answers > 0 && dayOf(dueAt(fact)) <= dayOf(now);
}

double FactModel::recentSuccess() const {
  if (recentCount_ == 0) return 0;
  const auto right = std::count(recent_.begin(), recent_.begin() + recentCount_, true);
  return static_cast<double>(right) / recentCount_;
}

std::optional<FactTrial> factTrialOf(SheetKind kind, const AnswerRecord& answer) {
  const auto fact = basicFactOf(kind, answer.operands);
  if (!fact) return std::nullopt;
  const auto millis = static_cast<int>(std::clamp<std::int64_t>(answer.millis, 0, std::numeric_limits<int>::max()));
  return FactTrial{*fact, answer.correct, millis, answer.answeredAt};
}

Mastery masteryOf(const std::array<FactStatus, kFactCount>& statuses, FactOperation operation) {
  Mastery mastery;
  for (const BasicFact& fact : gridFacts(operation)) {
    switch (statuses[static_cast<std::size_t>(fact.index())]) {
      case FactStatus::NotYet:
        ++mastery.notYet;
        break;
      case FactStatus::Learning:
        ++mastery.learning;
        break;
      case FactStatus::Sure:
        ++mastery.sure;
        break;
    }
  }
  return mastery;
}

ShownText masteryText(FactOperation operation, const Mastery& mastery) {
  const char* source = translatable("core", "九九 できた %1/%2");
  if (operation == FactOperation::Addition) source = translatable("core", "足し算 できた %1/%2");
  if (operation == FactOperation::Subtraction) source = translatable("core", "引き算 できた %1/%2");
  return {source, {std::to_string(mastery.sure), std::to_string(mastery.notYet + mastery.learning + mastery.sure)}};
}

std::vector<BasicFact> factsNowSure(const std::array<FactStatus, kFactCount>& before, const FactModel& model) {
  std::vector<BasicFact> facts;
  for (int i = 0; i < kFactCount; ++i) {
    const BasicFact fact = factAt(i);
    if (before[static_cast<std::size_t>(i)] != FactStatus::Sure && model.status(fact) == FactStatus::Sure)
      facts.push_back(fact);
  }
  return facts;
}

}  // namespace zorbin
