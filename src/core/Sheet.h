// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "PracticeChoices.h"
#include "Translatable.h"

namespace zorbin {

class Settings;

// The exercise kinds, numbered as the main window's commands set them (OpKind).
enum class DrillKind : std::uint8_t { Subtraction = 0, Multiplication = 1, Tax = 2, Addition = 3, Division = 4 };

// The three drill windows and the kinds they serve.
enum class DrillWindowType { Add, Subtract, Division };
DrillWindowType windowFor(DrillKind kind);

inline constexpr int kMaxProblems = 100;
inline constexpr int kMaxTerms = 10;
// One problem a page at most.
inline constexpr int kMaxPages = kMaxProblems;

// The settings a sheet is generated and worked under, read once when the sheet starts and
// kept for its whole life (captions, end test, list, rate, saved row), so a change in the
// settings dialog never reaches a running sheet. Values outside what the tables hold are
// clamped here; the stored texts stay as they are.
struct SheetSettings {
  int problems = 10;             // OptToi, 1..100
  int digits = 2;                // OptKeta, 1..3
  bool fewerDigits = false;      // OptKeta2 other than "0"
  int terms = 2;                 // OptKou, 1..8 (addition only)
  bool negativeAllowed = false;  // OptMin other than "0"
  PracticeChoices practice;      // carrying, borrowing, table rows, tax

  static SheetSettings fromSettings(const Settings& settings);
  // The decimal texts shown in captions and saved in the log.
  std::string problemsText() const { return std::to_string(problems); }
  std::string digitsText() const { return std::to_string(digits); }
  std::string termsText() const { return std::to_string(terms); }

  friend bool operator==(const SheetSettings&, const SheetSettings&) = default;
};

// A uniform draw r with 0 <= r < 1. The program seeds it from the clock at every sheet;
// tests seed it with a fixed value.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double next() override { return distribution_(engine_); }

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

// The largest operand of 1, 2 and 3 digits.
inline constexpr std::array<int, 3> KetaMax{9, 99, 999};

// One operand: uniform over 1..M (M = 9, 99 or 999 for the digit count), or over the
// numbers with exactly that many digits unless fewer digits are allowed.
std::int32_t drawOperand(const SheetSettings& settings, RandomSource& random);

// The pages of a sheet in one window: page p (1-based) holds problems top[p]..end[p].
struct Pages {
  int count = 1;
  int current = 1;
  std::array<int, kMaxPages + 1> top{};
  std::array<int, kMaxPages + 1> end{};
};

// Page size of a drill window: 30 problems in ADD and DIVISION, 50 in SUBTRACT.
int pageSize(DrillWindowType window);
// The pages of the window: SUBTRACT two at most, ADD and DIVISION four.
Pages cutPages(DrillWindowType window, int problems);
// Pages of `size` problems each, the last holding the rest (やさしい表示's boards).
Pages cutPagesOfSize(int size, int problems);

// The generated sheet and the learner's work on it.
struct Sheet {
  DrillKind kind = DrillKind::Subtraction;
  SheetSettings settings;
  // operand[i][t]: term t of problem i; per kind: subtraction/multiplication term 0 lower,
  // term 1 upper; tax term 0 is 5 and term 1 the price; addition terms 0..terms-1 from
  // the lowest line up; division term 0 the dividend and term 1 the divisor.
  std::array<std::array<std::int32_t, kMaxTerms>, kMaxProblems> operand{};
  std::array<std::int32_t, kMaxProblems> answer{};         // a division's quotient
  std::array<std::int32_t, kMaxProblems> remainder{};      // a division's remainder, 0 when exact
  std::array<bool, kMaxProblems> judge{};                  // valid for problems below answeredCount
  std::array<std::string, kMaxProblems> reply{};           // the reply exactly as typed (a division's quotient)
  std::array<std::string, kMaxProblems> remainderReply{};  // the remainder as typed, where the sheet asks it
  std::array<int, kMaxProblems> seconds{};                 // the seconds counted on each answered problem
  std::array<int, kMaxProblems> millis{};                  // each answer's measured time (AnswerTime.h)
  Pages pages;

  int answeredCount = 0;            // the problem being answered is problem answeredCount
  int problemSeconds = 0;           // seconds on the current problem
  std::int64_t correctSeconds = 0;  // sum of the seconds of correctly answered problems
  int correct = 0;                  // Seik
  int missCount = 0;                // wrong answers

  bool finished() const { return answeredCount >= settings.problems; }
  // The terms a problem of this sheet has: the addition's term count, two for the others.
  int termCount() const { return kind == DrillKind::Addition ? settings.terms : 2; }
  // A division sheet that may leave remainders takes two answers per problem, 商 and あまり,
  // on every problem, so that the boxes never tell whether one comes out exact.
  bool asksRemainder() const {
    return kind == DrillKind::Division && settings.practice.remainder != RemainderChoice::None;
  }
};

// Generates a fresh sheet of the kind: every problem 0..problems-1 filled, pages cut,
// counters zero. Subtraction swaps the operands when negatives are not allowed and the
// minuend came out smaller; tax problems multiply the price by the rate (5 unless chosen
// otherwise), add the tax to it or ask the tax in yen; division problems are exact unless
// remainders are chosen: the quotient obeys the digit rule, the divisor is any of 1..M.
//
// The practice choices: an addition sheet "without carrying" is drawn uniformly among the
// carry-free sums, a subtraction sheet "without borrowing" among the borrow-free differences;
// "with" redraws a problem at most a bounded number of times (each draw qualifies with a
// chance of at least 0.39) and then mends the last one so that it carries or borrows in its
// ones. One-digit multiplication asks only the chosen rows as the upper number. The sums and
// differences of the first year, factors, divisors and quotients of their own sizes and
// remainders are drawn evenly over every problem that meets them. A sheet that asks no
// problem twice draws none again before the pool is used up (ProblemPools.h). Every sheet
// ends, whatever the settings; with the default choices the draws are those the generator
// always made, one for one.
Sheet startSheet(DrillKind kind, const SheetSettings& settings, RandomSource& random);

// How many different problems a sheet of the kind can ask under the settings, counted up to
// atMost (so that a pool of millions costs no more than atMost steps).
std::uint64_t distinctProblems(DrillKind kind, const SheetSettings& settings, std::uint64_t atMost);

// A kind whose practice choices leave fewer different problems than a sheet asks.
struct ShortPool {
  DrillKind kind = DrillKind::Addition;
  std::uint64_t problems = 0;  // the different problems there are

  friend bool operator==(const ShortPool&, const ShortPool&) = default;
};
// The kinds, in the order the main window lists them, that a choice of the practice tab
// narrows to fewer different problems than settings.problems. A sheet drawn as it always was
// is left out (one-digit tax has always had nine prices), and so are the rows of the table,
// which are there to be asked over and over.
std::vector<ShortPool> shortPools(const SheetSettings& settings);
// What the settings dialog asks before it keeps such choices, one piece after another (the
// first says how many problems a sheet has, then a line for each kind); none for none.
std::vector<ShownText> shortPoolQuestion(const std::vector<ShortPool>& pools, int problems);

// A division's answer as the program shows it: "23 あまり 4", or "23" when it comes out exact.
ShownText answerText(std::int32_t quotient, std::int32_t remainder);
// The two boxes of a division with remainder as one text to keep and show: "23 あまり 4", or
// the quotient as typed when the remainder box was left empty.
std::string joinedReply(std::string_view quotient, std::string_view remainder);

// floor(correct / answered * 100) in double precision, dividing first: 29 of 50 gives 57.
int correctRate(int correct, int answered);
// floor(correctSeconds / correct); 0 before the first correct answer.
std::int64_t averageSeconds(std::int64_t correctSeconds, int correct);

}  // namespace zorbin
