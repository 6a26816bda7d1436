// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeChoices.h"

#include <algorithm>
#include <cmath>

#include "GradePresets.h"
#include "NumericText.h"
#include "Settings.h"
#include "Translatable.h"

namespace zorbin {

namespace {

// The whole number a text holds when it is one of 0..count-1, otherwise `fallback`.
int optionIndex(std::string_view text, int count, int fallback) {
  if (!hasLeadingNumber(text)) return fallback;
  const double value = numericValue(text);
  if (value != std::floor(value) || value < 0 || value >= count) return fallback;
  return static_cast<int>(value);
}

}  // namespace

CarryChoice carryChoiceOf(std::string_view text) { return static_cast<CarryChoice>(optionIndex(text, 3, 0)); }

std::array<bool, kTableRows> rowsOf(std::string_view text) {
  std::array<bool, kTableRows> rows{};
  bool any = false;
  for (size_t r = 0; r < rows.size(); ++r) {
    rows[r] = r < text.size() && text[r] == '1';
    any |= rows[r];
  }
  if (!any) rows.fill(true);
  return rows;
}

MultiplierOrder multiplierOrderOf(std::string_view text) {
  return static_cast<MultiplierOrder>(optionIndex(text, 3, 0));
}

int taxRateOf(std::string_view text) {
  const int rate = optionIndex(text, kTaxRates.back() + 1, kTaxRates.front());
  return std::find(kTaxRates.begin(), kTaxRates.end(), rate) != kTaxRates.end() ? rate : kTaxRates.front();
}

TaxMode taxModeOf(std::string_view text) { return static_cast<TaxMode>(optionIndex(text, 3, 0)); }

int gradeOf(std::string_view text) { return optionIndex(text, gradePresetCount() + 1, 0); }

int digitsOf(std::string_view text, int largest) { return optionIndex(text, largest + 1, 0); }

RemainderChoice remainderChoiceOf(std::string_view text) {
  return static_cast<RemainderChoice>(optionIndex(text, 3, 0));
}

AdditionRange additionRangeOf(std::string_view text) { return static_cast<AdditionRange>(optionIndex(text, 3, 0)); }

SubtractionRange subtractionRangeOf(std::string_view text) {
  return static_cast<SubtractionRange>(optionIndex(text, 3, 0));
}

bool uniqueOf(std::string_view text) { return optionIndex(text, 2, 0) == 1; }

PracticeChoices PracticeChoices::fromSettings(const Settings& settings) {
  PracticeChoices c;
  c.carry = carryChoiceOf(settings.value(keys::OptCarry));
  c.borrow = carryChoiceOf(settings.value(keys::OptBorrow));
  c.rows = rowsOf(settings.value(keys::OptDan));
  c.multipliers = multiplierOrderOf(settings.value(keys::OptDanOrder));
  c.taxRate = taxRateOf(settings.value(keys::OptTaxRate));
  c.taxMode = taxModeOf(settings.value(keys::OptTaxMode));
  c.grade = gradeOf(settings.value(keys::OptGrade));
  c.factorDigits = {digitsOf(settings.value(keys::OptMulKeta1), 3), digitsOf(settings.value(keys::OptMulKeta2), 3)};
  c.divisorDigits = digitsOf(settings.value(keys::OptDivKeta), 2);
  c.quotientDigits = digitsOf(settings.value(keys::OptQuoKeta), 3);
  c.remainder = remainderChoiceOf(settings.value(keys::OptRem));
  c.additionRange = additionRangeOf(settings.value(keys::OptAddRange));
  c.subtractionRange = subtractionRangeOf(settings.value(keys::OptSubRange));
  c.unique = uniqueOf(settings.value(keys::OptUnique));
  return c;
}

std::vector<int> PracticeChoices::chosenRows() const {
  std::vector<int> chosen;
  for (int r = 0; r < kTableRows; ++r) {
    if (rows[r]) chosen.push_back(r + 1);
  }
  if (chosen.empty()) {
    for (int r = 1; r <= kTableRows; ++r) chosen.push_back(r);
  }
  return chosen;
}

std::string PracticeChoices::rowsText() const {
  std::string text;
  for (bool row : rows) text += row ? '1' : '0';
  return text;
}

std::vector<std::pair<std::string_view, std::string>> PracticeChoices::storedTexts() const {
  return {
      {keys::OptCarry, std::to_string(static_cast<int>(carry))},
      {keys::OptBorrow, std::to_string(static_cast<int>(borrow))},
      {keys::OptDan, rowsText()},
      {keys::OptDanOrder, std::to_string(static_cast<int>(multipliers))},
      {keys::OptTaxRate, std::to_string(taxRate)},
      {keys::OptTaxMode, std::to_string(static_cast<int>(taxMode))},
      {keys::OptGrade, std::to_string(grade)},
      {keys::OptMulKeta1, std::to_string(factorDigits[0])},
      {keys::OptMulKeta2, std::to_string(factorDigits[1])},
      {keys::OptDivKeta, std::to_string(divisorDigits)},
      {keys::OptQuoKeta, std::to_string(quotientDigits)},
      {keys::OptRem, std::to_string(static_cast<int>(remainder))},
      {keys::OptAddRange, std::to_string(static_cast<int>(additionRange))},
      {keys::OptSubRange, std::to_string(static_cast<int>(subtractionRange))},
      {keys::OptUnique, unique ? "1" : "0"},
  };
}

std::string PracticeChoices::optionsText() const {
  std::string options;
  for (const auto& [key, value] : storedTexts()) options += std::string(key) + "=" + value + "\n";
  return options;
}

PracticeChoices PracticeChoices::fromOptions(std::string_view options) {
  Settings settings;
  for (const auto& [key, value] : PracticeChoices{}.storedTexts()) settings.set(key, value);
  while (!options.empty()) {
    const std::size_t end = std::min(options.find('\n'), options.size());
    const std::string_view line = options.substr(0, end);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && findKey(line.substr(0, equals))) {
      settings.set(line.substr(0, equals), std::string(line.substr(equals + 1)));
    }
    options.remove_prefix(std::min(end + 1, options.size()));
  }
  return fromSettings(settings);
}

std::int32_t taxAnswer(std::int32_t price, int rate, TaxMode mode) {
  switch (mode) {
    case TaxMode::PriceWithTax:
      return price + price * rate / 100;
    case TaxMode::AmountInYen:
      return price * rate / 100;
    case TaxMode::Amount:
      break;
  }
  return price * rate;
}

ChoiceConflict conflictOf(const PracticeChoices& choices, int digits, int terms) {
  if (choices.borrow == CarryChoice::With && digits < 2) return ChoiceConflict::BorrowNeedsTwoDigits;
  if (choices.carry == CarryChoice::With && terms < 2) return ChoiceConflict::CarryNeedsTwoTerms;
  if (choices.additionRange == AdditionRange::PastTen && terms < 2) return ChoiceConflict::PastTenNeedsTwoTerms;
  return ChoiceConflict::None;
}

std::string_view conflictMessage(ChoiceConflict conflict) {
  switch (conflict) {
    case ChoiceConflict::BorrowNeedsTwoDigits:
      return translatable("core",
                          "1 桁の引き算には、繰り下がりのある問題がありません。\n"
                          "「繰り下がり」を「あり」以外にするか、桁数を 2 以上にして下さい。");
    case ChoiceConflict::CarryNeedsTwoTerms:
      return translatable("core",
                          "足す数が一つでは、繰り上がりのある問題がありません。\n"
                          "「繰り上がり」を「あり」以外にするか、項数を 2 以上にして下さい。");
    case ChoiceConflict::PastTenNeedsTwoTerms:
      return translatable("core",
                          "足す数が一つでは、20 までのくり上がりの問題がありません。\n"
                          "足し算の範囲を変えるか、項数を 2 以上にして下さい。");
    case ChoiceConflict::None:
      break;
  }
  return {};
}

CarryChoice carryInUse(const PracticeChoices& choices, int terms) {
  return choices.carry == CarryChoice::With && terms < 2 ? CarryChoice::Either : choices.carry;
}

AdditionRange additionRangeInUse(const PracticeChoices& choices, int terms) {
  return choices.additionRange == AdditionRange::PastTen && terms < 2 ? AdditionRange::Digits : choices.additionRange;
}

CarryChoice borrowInUse(const PracticeChoices& choices, int digits) {
  return conflictOf(choices, digits, 2) == ChoiceConflict::BorrowNeedsTwoDigits ? CarryChoice::Either : choices.borrow;
}

}  // namespace zorbin
