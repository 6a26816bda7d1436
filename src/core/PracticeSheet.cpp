// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeSheet.h"

#include <algorithm>
#include <cmath>

namespace zorbin {

Sheet practiceSheet(DrillKind kind, SheetSettings settings, std::span<const ChosenProblem> problems) {
  Sheet sheet;
  sheet.kind = kind;
  const std::size_t count = std::min<std::size_t>(problems.size(), kMaxProblems);
  settings.problems = static_cast<int>(std::max<std::size_t>(count, 1));
  int terms = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const ChosenProblem& p = problems[i];
    const std::size_t used = std::min<std::size_t>(p.operands.size(), kMaxTerms);
    std::copy_n(p.operands.begin(), used, sheet.operand[i].begin());
    sheet.answer[i] = p.answer;
    terms = std::max(terms, static_cast<int>(used));
  }
  if (kind == DrillKind::Addition) settings.terms = std::clamp(terms, 1, 8);
  if (kind == DrillKind::Division) {
    // What each dividend keeps beyond divisor x quotient; any of them asks for remainders.
    bool anyRemainder = false;
    for (std::size_t i = 0; i < count; ++i) {
      const auto& op = sheet.operand[i];
      sheet.remainder[i] = op[0] - op[1] * sheet.answer[i];
      anyRemainder |= sheet.remainder[i] != 0;
    }
    if (anyRemainder && settings.practice.remainder == RemainderChoice::None) {
      settings.practice.remainder = RemainderChoice::Either;
    }
  }
  sheet.settings = settings;
  sheet.pages = cutPages(windowFor(kind), settings.problems);
  return sheet;
}

std::vector<ChosenProblem> factsTwiceShuffled(std::span<const WeakFact> facts, RandomSource& random) {
  std::vector<ChosenProblem> problems;
  const std::size_t count = std::min<std::size_t>(facts.size(), kMaxProblems / 2);
  for (std::size_t i = 0; i < count; ++i) {
    const WeakFact& f = facts[i];
    const ChosenProblem problem{{f.multiplier, f.multiplicand}, f.multiplicand * f.multiplier};
    problems.push_back(problem);
    problems.push_back(problem);
  }
  // Fisher-Yates with the program's own uniform draws.
  for (std::size_t i = problems.size(); i > 1; --i) {
    const auto j = std::min(static_cast<std::size_t>(std::floor(random.next() * static_cast<double>(i))), i - 1);
    std::swap(problems[i - 1], problems[j]);
  }
  return problems;
}

namespace {

template <class Answer>
std::vector<ChosenProblem> missedOf(std::span<const Answer> answers) {
  std::vector<ChosenProblem> problems;
  for (const Answer& a : answers) {
    if (!a.correct) problems.push_back({a.operands, a.answer});
  }
  return problems;
}

}  // namespace

std::vector<ChosenProblem> missedProblems(std::span<const AnswerRecord> answers) { return missedOf(answers); }

std::vector<ChosenProblem> missedProblems(std::span<const AnsweredProblem> answers) { return missedOf(answers); }

}  // namespace zorbin
