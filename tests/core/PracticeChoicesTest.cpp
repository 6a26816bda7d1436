// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Carrying.h"
#include "core/GradePresets.h"
#include "core/PracticeChoices.h"
#include "core/Settings.h"
#include "core/Sheet.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

TEST(PracticeChoicesTest, TheStoredDefaultsAreTheDefaultChoices) {
  const Settings settings = defaultSettings();
  EXPECT_EQ(PracticeChoices::fromSettings(settings), PracticeChoices{});
  const PracticeChoices defaults;
  for (const auto& [key, text] : defaults.storedTexts()) {
    EXPECT_EQ(settings.value(key), text) << key;
    EXPECT_EQ(findKey(key)->section, Section::Config) << key;
  }
}

struct Stored {
  std::string_view key;
  const char* text;
  std::function<bool(const PracticeChoices&)> reads;
  const char* what;
};

TEST(PracticeChoicesTest, EachKeyIsReadAndOutOfDomainTextsReadAsTheDefault) {
  using C = PracticeChoices;
  const Stored cases[] = {
      {keys::OptCarry, "1", [](const C& c) { return c.carry == CarryChoice::Without; }, "なし"},
      {keys::OptCarry, "2", [](const C& c) { return c.carry == CarryChoice::With; }, "あり"},
      {keys::OptCarry, "3", [](const C& c) { return c.carry == CarryChoice::Either; }, "out of range"},
      {keys::OptCarry, "-1", [](const C& c) { return c.carry == CarryChoice::Either; }, "negative"},
      {keys::OptCarry, "1.5", [](const C& c) { return c.carry == CarryChoice::Either; }, "not whole"},
      {keys::OptCarry, "x", [](const C& c) { return c.carry == CarryChoice::Either; }, "no number"},
      {keys::OptBorrow, "2", [](const C& c) { return c.borrow == CarryChoice::With; }, "あり"},
      {keys::OptBorrow, "", [](const C& c) { return c.borrow == CarryChoice::Either; }, "empty"},
      {keys::OptDan, "000000100", [](const C& c) { return c.chosenRows() == std::vector<int>{7}; }, "7 の段"},
      {keys::OptDan, "0000001", [](const C& c) { return c.chosenRows() == std::vector<int>{7}; }, "short"},
      {keys::OptDan, "1x1",
       [](const C& c) {
         return c.chosenRows() == std::vector<int>{1, 3};
       },
       "not 0/1"},
      {keys::OptDan, "1000000011",
       [](const C& c) {
         return c.chosenRows() == std::vector<int>{1, 9};
       },
       "long"},
      {keys::OptDan, "000000000", [](const C& c) { return c.chosenRows().size() == 9; }, "no row: every row"},
      {keys::OptDan, "", [](const C& c) { return c.chosenRows().size() == 9; }, "empty: every row"},
      {keys::OptDanOrder, "1", [](const C& c) { return c.multipliers == MultiplierOrder::Down; }, "下がり"},
      {keys::OptDanOrder, "2", [](const C& c) { return c.multipliers == MultiplierOrder::Mixed; }, "ばらばら"},
      {keys::OptDanOrder, "9", [](const C& c) { return c.multipliers == MultiplierOrder::Up; }, "out of range"},
      {keys::OptTaxRate, "8", [](const C& c) { return c.taxRate == 8; }, "8"},
      {keys::OptTaxRate, "10", [](const C& c) { return c.taxRate == 10; }, "10"},
      {keys::OptTaxRate, "7", [](const C& c) { return c.taxRate == 5; }, "not a rate"},
      {keys::OptTaxRate, "100", [](const C& c) { return c.taxRate == 5; }, "too large"},
      {keys::OptTaxMode, "1", [](const C& c) { return c.taxMode == TaxMode::PriceWithTax; }, "税込価格"},
      {keys::OptTaxMode, "2", [](const C& c) { return c.taxMode == TaxMode::AmountInYen; }, "税額（円）"},
      {keys::OptTaxMode, "3", [](const C& c) { return c.taxMode == TaxMode::Amount; }, "out of range"},
      {keys::OptMulKeta1, "3", [](const C& c) { return c.factorDigits[0] == 3; }, "3桁"},
      {keys::OptMulKeta2, "1", [](const C& c) { return c.factorDigits[1] == 1; }, "1桁"},
      {keys::OptMulKeta2, "4", [](const C& c) { return c.factorDigits[1] == 0; }, "no such size"},
      {keys::OptDivKeta, "2", [](const C& c) { return c.divisorDigits == 2; }, "2桁でわる"},
      {keys::OptDivKeta, "3", [](const C& c) { return c.divisorDigits == 0; }, "no such divisor"},
      {keys::OptQuoKeta, "3", [](const C& c) { return c.quotientDigits == 3; }, "商3桁"},
      {keys::OptRem, "1", [](const C& c) { return c.remainder == RemainderChoice::Always; }, "あまりあり"},
      {keys::OptRem, "2", [](const C& c) { return c.remainder == RemainderChoice::Either; }, "どちらも"},
      {keys::OptRem, "x", [](const C& c) { return c.remainder == RemainderChoice::None; }, "no number"},
      {keys::OptAddRange, "1", [](const C& c) { return c.additionRange == AdditionRange::UpToTen; }, "たして10まで"},
      {keys::OptAddRange, "2", [](const C& c) { return c.additionRange == AdditionRange::PastTen; }, "くり上がり"},
      {keys::OptSubRange, "1", [](const C& c) { return c.subtractionRange == SubtractionRange::FromTen; }, "10から"},
      {keys::OptSubRange, "2", [](const C& c) { return c.subtractionRange == SubtractionRange::FromTeens; }, "20まで"},
      {keys::OptSubRange, "2.5", [](const C& c) { return c.subtractionRange == SubtractionRange::Digits; },
       "not whole"},
      {keys::OptUnique, "1", [](const C& c) { return c.unique; }, "くり返さない"},
      {keys::OptUnique, "2", [](const C& c) { return !c.unique; }, "out of range"},
      {keys::OptGrade, "3", [](const C& c) { return c.grade == 3; }, "3年"},
      {keys::OptGrade, "19", [](const C& c) { return c.grade == 19; }, "6年"},
      {keys::OptGrade, "20", [](const C& c) { return c.grade == 0; }, "no such preset"},
  };
  for (const Stored& c : cases) {
    Settings settings = defaultSettings();
    settings.set(c.key, c.text);
    EXPECT_TRUE(c.reads(PracticeChoices::fromSettings(settings))) << c.key << " = \"" << c.text << "\": " << c.what;
    EXPECT_EQ(settings.value(c.key), c.text) << "the copy keeps its text";
  }
}

TEST(PracticeChoicesTest, TheSheetSettingsCarryTheChoicesOfTheMomentTheSheetStarts) {
  Settings settings = defaultSettings();
  settings.set(keys::OptCarry, "1");
  settings.set(keys::OptDan, "000000100");
  const SheetSettings sheet = SheetSettings::fromSettings(settings);
  settings.set(keys::OptCarry, "2");
  EXPECT_EQ(sheet.practice.carry, CarryChoice::Without);
  EXPECT_EQ(sheet.practice.chosenRows(), std::vector<int>{7});
}

TEST(PracticeChoicesTest, OnlyCombinationsWithoutAnyProblemConflict) {
  struct Case {
    CarryChoice carry, borrow;
    int digits, terms;
    ChoiceConflict conflict;
  };
  const Case cases[] = {
      {CarryChoice::Either, CarryChoice::With, 1, 2, ChoiceConflict::BorrowNeedsTwoDigits},
      {CarryChoice::Either, CarryChoice::With, 2, 2, ChoiceConflict::None},
      {CarryChoice::Either, CarryChoice::Without, 1, 2, ChoiceConflict::None},
      {CarryChoice::With, CarryChoice::Either, 1, 1, ChoiceConflict::CarryNeedsTwoTerms},
      {CarryChoice::With, CarryChoice::Either, 1, 2, ChoiceConflict::None},
      {CarryChoice::Without, CarryChoice::Without, 1, 8, ChoiceConflict::None},
  };
  for (const Case& c : cases) {
    PracticeChoices choices;
    choices.carry = c.carry;
    choices.borrow = c.borrow;
    EXPECT_EQ(conflictOf(choices, c.digits, c.terms), c.conflict) << c.digits << " digits, " << c.terms << " terms";
    EXPECT_EQ(conflictMessage(c.conflict).empty(), c.conflict == ChoiceConflict::None);
    // A sheet drawn anyway (from a store changed by other means) asks "either" instead.
    EXPECT_EQ(carryInUse(choices, c.terms),
              c.conflict == ChoiceConflict::CarryNeedsTwoTerms ? CarryChoice::Either : c.carry);
    EXPECT_EQ(borrowInUse(choices, c.digits),
              c.conflict == ChoiceConflict::BorrowNeedsTwoDigits ? CarryChoice::Either : c.borrow);
  }
}

// The settings a preset gives, on top of the defaults.
Settings presetSettings(const GradePreset& preset) {
  Settings settings = defaultSettings();
  for (const auto& [key, text] : preset.values) settings.set(key, std::string(text));
  return settings;
}

TEST(GradePresetsTest, EveryPresetSetsKnownKeysToValuesTheDialogOffersWithoutAConflict) {
  ASSERT_GE(gradePresetCount(), 6);
  for (int number = 1; number <= gradePresetCount(); ++number) {
    const GradePreset* preset = gradePreset(number);
    ASSERT_NE(preset, nullptr) << number;
    SCOPED_TRACE(preset->title);
    EXPECT_EQ(preset->number, number);
    EXPECT_GE(preset->grade, 1);
    EXPECT_LE(preset->grade, 6);
    std::set<std::string_view> seen;
    for (const auto& [key, text] : preset->values) {
      const KeyDefinition* definition = findKey(key);
      ASSERT_NE(definition, nullptr) << key;
      EXPECT_EQ(definition->section, Section::Config);
      EXPECT_TRUE(seen.insert(key).second) << key << " twice";
    }
    const Settings settings = presetSettings(*preset);
    EXPECT_EQ(settings.value(keys::OptGrade), std::to_string(number));
    EXPECT_EQ(settings.value(keys::OptUnique), "1") << "presets ask no problem twice";
    const PracticeChoices choices = PracticeChoices::fromSettings(settings);
    // Every choice text of the preset is one the reading keeps, and the preset sets them all.
    for (const auto& [key, text] : choices.storedTexts()) {
      EXPECT_EQ(settings.value(key), text) << key;
      EXPECT_TRUE(seen.count(key)) << key << " is left as it was";
    }
    const SheetSettings sheet = SheetSettings::fromSettings(settings);
    EXPECT_EQ(std::to_string(sheet.digits), settings.value(keys::OptKeta));
    EXPECT_EQ(std::to_string(sheet.terms), settings.value(keys::OptKou));
    EXPECT_GE(sheet.terms, 2);
    EXPECT_EQ(conflictOf(choices, sheet.digits, sheet.terms), ChoiceConflict::None);
    // A sheet of the default ten problems needs no repeat (tax, which comes with percentages
    // in the fifth year, has nine one-digit prices).
    for (DrillKind kind :
         {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Multiplication, DrillKind::Division}) {
      EXPECT_GE(distinctProblems(kind, sheet, 10), 10u) << static_cast<int>(kind);
    }
    EXPECT_TRUE(presetHolds(*preset, [&](std::string_view key) { return settings.value(key); }));
    // The first two years turn the screen for young children on; later ones leave it alone.
    EXPECT_EQ(seen.count(keys::OptStyle), preset->grade <= 2 ? 1u : 0u);
    if (preset->grade <= 2) {
      EXPECT_EQ(settings.value(keys::OptStyle), "1");
    }
  }
  EXPECT_EQ(gradePreset(0), nullptr);
  EXPECT_EQ(gradePreset(gradePresetCount() + 1), nullptr);
}

TEST(GradePresetsTest, APresetHoldsUntilAnyOfItsValuesChanges) {
  const GradePreset& preset = *gradePreset(1);
  for (const auto& [key, text] : preset.values) {
    Settings settings = presetSettings(preset);
    settings.set(key, std::string(text) + "0");
    EXPECT_EQ(presetHolds(preset, [&](std::string_view k) { return settings.value(k); }), key == keys::OptGrade) << key;
  }
}

TEST(GradePresetsTest, TheFifthAndSixthYearsKeepTheSheetsTheyAlwaysGave) {
  // What those presets set before the first four years had presets of their own.
  const std::pair<std::string_view, const char*> before[] = {
      {keys::OptKeta, "3"},     {keys::OptKeta2, "1"},   {keys::OptMin, "0"},         {keys::OptQmod, "0"},
      {keys::OptCarry, "0"},    {keys::OptBorrow, "0"},  {keys::OptDan, "111111111"}, {keys::OptDanOrder, "2"},
      {keys::OptTaxRate, "10"}, {keys::OptTaxMode, "1"}, {keys::OptMulKeta1, "0"},    {keys::OptDivKeta, "0"},
      {keys::OptQuoKeta, "0"},  {keys::OptRem, "0"},     {keys::OptAddRange, "0"},    {keys::OptSubRange, "0"},
      {keys::OptMulKeta2, "0"},
  };
  for (int grade : {5, 6}) {
    const GradePreset* preset = nullptr;
    for (int n = 1; n <= gradePresetCount(); ++n) {
      if (gradePreset(n)->grade == grade) preset = gradePreset(n);
    }
    ASSERT_NE(preset, nullptr) << grade;
    const Settings settings = presetSettings(*preset);
    for (const auto& [key, text] : before) EXPECT_EQ(settings.value(key), text) << grade << " " << key;
    EXPECT_EQ(settings.value(keys::OptKou), grade == 5 ? "4" : "5");
  }
}

// What the sheets of a preset ask, problem by problem, for the kinds its skill is about.
struct Skill {
  const char* title;
  DrillKind kind;
  std::function<bool(const Sheet&, int)> asks;
  const char* what;
};

TEST(GradePresetsTest, EachPresetOfTheFirstFourYearsAsksTheSkillItIsNamedFor) {
  const auto digits = [](int n) { return static_cast<int>(std::to_string(n).size()); };
  const auto terms = [](const Sheet& s, int i, int lowest, int highest) {
    for (int t = 0; t < s.termCount(); ++t) {
      if (s.operand[i][t] < lowest || s.operand[i][t] > highest) return false;
    }
    return true;
  };
  using R = RemainderChoice;
  const auto division = [digits](int divisor, int quotient, RemainderChoice remainder) {
    return [=](const Sheet& s, int i) {
      const bool remainderFits = remainder == R::Either || (remainder == R::Always) == (s.remainder[i] > 0);
      return digits(s.operand[i][1]) == divisor && digits(s.answer[i]) == quotient && remainderFits &&
             s.asksRemainder() == (remainder != R::None);
    };
  };
  const Skill skills[] = {
      {"1年 たして10まで・10からひく", DrillKind::Addition,
       [&](const Sheet& s, int i) { return terms(s, i, 1, 9) && s.answer[i] <= 10; }, "one-digit sums to 10"},
      {"1年 たして10まで・10からひく", DrillKind::Subtraction,
       [](const Sheet& s, int i) { return s.operand[i][1] == 10 && s.answer[i] >= 0; }, "10 less a number"},
      {"1年 20までのくり上がり・くり下がり", DrillKind::Addition,
       [&](const Sheet& s, int i) { return terms(s, i, 1, 9) && s.answer[i] > 10; }, "one digit + one digit past 10"},
      {"1年 20までのくり上がり・くり下がり", DrillKind::Subtraction,
       [&](const Sheet& s, int i) {
         return s.operand[i][1] > 10 && s.operand[i][1] < 20 && s.operand[i][0] <= 9 && s.answer[i] < 10 &&
                s.operand[i][0] > s.operand[i][1] % 10;
       },
       "teens less one digit, borrowing"},
      {"1年 3つのかずのたし算", DrillKind::Addition,
       [&](const Sheet& s, int i) { return s.termCount() == 3 && terms(s, i, 1, 9) && s.answer[i] <= 10; },
       "three numbers"},
      {"2年 2けたのたし算・ひき算（くり上がり・くり下がりなし）", DrillKind::Addition,
       [&](const Sheet& s, int i) {
         return terms(s, i, 10, 99) && !carryColumns(s.operand[i][0], s.operand[i][1]) != 0;
       },
       "two digits without carrying"},
      {"2年 2けたのたし算・ひき算（くり上がり・くり下がりなし）", DrillKind::Subtraction,
       [&](const Sheet& s, int i) { return terms(s, i, 10, 99) && !borrows(s.operand[i][1], s.operand[i][0]); },
       "two digits without borrowing"},
      {"2年 2けたのたし算・ひき算（くり上がり・くり下がりあり）", DrillKind::Addition,
       [&](const Sheet& s, int i) {
         return terms(s, i, 10, 99) && carryColumns(s.operand[i][0], s.operand[i][1]) != 0;
       },
       "two digits with carrying"},
      {"2年 2けたのたし算・ひき算（くり上がり・くり下がりあり）", DrillKind::Subtraction,
       [&](const Sheet& s, int i) { return terms(s, i, 10, 99) && borrows(s.operand[i][1], s.operand[i][0]); },
       "two digits with borrowing"},
      {"2年 九九", DrillKind::Multiplication, [&](const Sheet& s, int i) { return terms(s, i, 1, 9); }, "9x9"},
      {"3年 3けたのたし算・ひき算", DrillKind::Addition, [&](const Sheet& s, int i) { return terms(s, i, 100, 999); },
       "three digits"},
      {"3年 2けた×1けた", DrillKind::Multiplication,
       [&](const Sheet& s, int i) { return digits(s.operand[i][1]) == 2 && digits(s.operand[i][0]) == 1; }, "2 x 1"},
      {"3年 3けた×1けた", DrillKind::Multiplication,
       [&](const Sheet& s, int i) { return digits(s.operand[i][1]) == 3 && digits(s.operand[i][0]) == 1; }, "3 x 1"},
      {"3年 2けた×2けた", DrillKind::Multiplication,
       [&](const Sheet& s, int i) { return digits(s.operand[i][1]) == 2 && digits(s.operand[i][0]) == 2; }, "2 x 2"},
      {"3年 3けた×2けた", DrillKind::Multiplication,
       [&](const Sheet& s, int i) { return digits(s.operand[i][1]) == 3 && digits(s.operand[i][0]) == 2; }, "3 x 2"},
      {"3年 わり算（九九で、わり切れる）", DrillKind::Division, division(1, 1, R::None), "exact, by the table"},
      {"3年 あまりのあるわり算", DrillKind::Division, division(1, 1, R::Always), "with remainders"},
      {"4年 1けたでわるわり算（商2けた）", DrillKind::Division, division(1, 2, R::Either),
       "by one digit, 2-digit quotients"},
      {"4年 1けたでわるわり算（商3けた）", DrillKind::Division, division(1, 3, R::Either),
       "by one digit, 3-digit quotients"},
      {"4年 2けたでわるわり算（商1けた）", DrillKind::Division, division(2, 1, R::Either), "by two digits"},
      {"4年 2けたでわるわり算（商2けた）", DrillKind::Division, division(2, 2, R::Either),
       "by two digits, 2-digit quotients"},
  };
  std::set<std::string_view> covered;
  for (const Skill& skill : skills) {
    const GradePreset* preset = nullptr;
    for (int n = 1; n <= gradePresetCount(); ++n) {
      if (gradePreset(n)->title == skill.title) preset = gradePreset(n);
    }
    ASSERT_NE(preset, nullptr) << skill.title;
    covered.insert(preset->title);
    SheetSettings settings = SheetSettings::fromSettings(presetSettings(*preset));
    settings.problems = 100;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      SeededRandom random(seed);
      const Sheet sheet = startSheet(skill.kind, settings, random);
      for (int i = 0; i < settings.problems; ++i) {
        ASSERT_TRUE(skill.asks(sheet, i)) << skill.title << ": " << skill.what << ", problem " << i + 1 << " "
                                          << sheet.operand[i][1] << " " << sheet.operand[i][0];
      }
    }
  }
  for (int n = 1; n <= gradePresetCount(); ++n) {
    if (gradePreset(n)->grade <= 4) {
      EXPECT_TRUE(covered.count(gradePreset(n)->title)) << gradePreset(n)->title;
    }
  }
}

}  // namespace
