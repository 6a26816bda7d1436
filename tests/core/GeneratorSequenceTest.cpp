// SPDX-License-Identifier: GPL-3.0-or-later
// With the settings a sheet has always had, the generator must draw the same problems, in the
// same order and with the same number of draws, from the same random source, so that a given
// seed keeps giving the sheets it gave before any practice choice existed. The figures below
// were taken from the generator before those choices were added (seeded std::mt19937_64 with
// libstdc++'s uniform_real_distribution, as on the machines the program is built on).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/MultTable.h"
#include "core/Sheet.h"

using namespace zorbin;

namespace {

// Passes the draws of a seeded source through and counts them.
class CountingRandom : public RandomSource {
 public:
  explicit CountingRandom(std::uint64_t seed) : source_(seed) {}
  double next() override {
    ++draws_;
    return source_.next();
  }
  int draws() const { return draws_; }

 private:
  SeededRandom source_;
  int draws_ = 0;
};

// FNV-1a over 64-bit words.
class Digest {
 public:
  void add(std::int64_t word) {
    for (int b = 0; b < 8; ++b) {
      value_ ^= static_cast<std::uint64_t>(word >> (8 * b)) & 0xff;
      value_ *= 0x100000001b3ULL;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

int usedTerms(DrillKind kind, const SheetSettings& s) { return kind == DrillKind::Addition ? s.terms : 2; }

// Every combination of the sheet settings a kind reads, over a few seeds: the problems of each
// sheet, and the number of draws it took, folded into one number.
std::uint64_t sheetDigest(DrillKind kind) {
  Digest digest;
  for (int digits = 1; digits <= 3; ++digits) {
    for (bool fewer : {false, true}) {
      for (int terms : {2, 5, 8}) {
        for (bool negative : {false, true}) {
          for (std::uint64_t seed : {1, 2, 2024}) {
            SheetSettings s;
            s.problems = 100;
            s.digits = digits;
            s.fewerDigits = fewer;
            s.terms = terms;
            s.negativeAllowed = negative;
            CountingRandom random(seed);
            const Sheet sheet = startSheet(kind, s, random);
            digest.add(random.draws());
            for (int i = 0; i < s.problems; ++i) {
              for (int t = 0; t < usedTerms(kind, s); ++t) digest.add(sheet.operand[i][t]);
              digest.add(sheet.answer[i]);
            }
          }
        }
      }
    }
  }
  return digest.value();
}

std::string firstProblems(DrillKind kind, std::uint64_t seed, int count) {
  SeededRandom random(seed);
  const Sheet sheet = startSheet(kind, SheetSettings{}, random);
  std::string text;
  for (int i = 0; i < count; ++i) {
    for (int t = usedTerms(kind, sheet.settings) - 1; t >= 0; --t) text += std::to_string(sheet.operand[i][t]) + " ";
    text += "= " + std::to_string(sheet.answer[i]) + "; ";
  }
  return text;
}

TEST(GeneratorSequence, DefaultSheetsOfSeedOneAreTheOnesTheyWere) {
  struct Case {
    DrillKind kind;
    const char* problems;  // term 1 (the upper line), term 0, then the answer
  };
  const Case cases[] = {
      {DrillKind::Subtraction, "22 22 = 0; 50 11 = 39; 92 41 = 51; 52 16 = 36; "},
      {DrillKind::Multiplication, "22 22 = 484; 11 50 = 550; 92 41 = 3772; 16 52 = 832; "},
      {DrillKind::Tax, "22 5 = 110; 11 5 = 55; 92 5 = 460; 16 5 = 80; "},
      {DrillKind::Addition, "22 22 = 44; 11 50 = 61; 92 41 = 133; 16 52 = 68; "},
      {DrillKind::Division, "14 308 = 22; 3 150 = 50; 91 3731 = 41; 8 416 = 52; "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firstProblems(c.kind, 1, 4), c.problems) << static_cast<int>(c.kind);
  }
}

TEST(GeneratorSequence, EverySettingCombinationDrawsWhatItDrewBefore) {
  struct Case {
    DrillKind kind;
    std::uint64_t digest;
  };
  const Case cases[] = {
      {DrillKind::Subtraction, 11041485056316299742ULL}, {DrillKind::Multiplication, 12255696372576781537ULL},
      {DrillKind::Tax, 3239824849774578765ULL},          {DrillKind::Addition, 5100099226190382681ULL},
      {DrillKind::Division, 18232894523479206625ULL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sheetDigest(c.kind), c.digest) << static_cast<int>(c.kind);
  }
}

TEST(GeneratorSequence, TheTableAtRandomAsksWhatItAskedBefore) {
  SeededRandom random(7);
  MultTableOptions options;
  options.order = QuestionOrder::AtRandom;
  MultTableDrill drill(options, random);
  std::string asked;
  for (int n = 0; n < 12; ++n) {
    asked += std::to_string(drill.current().multiplicand()) + "x" + std::to_string(drill.current().multiplier()) + " ";
    drill.answer("1", 0);
  }
  EXPECT_EQ(asked, "7x9 2x9 2x1 8x9 3x7 7x6 4x3 8x3 9x9 8x3 6x3 1x1 ");
}

}  // namespace
