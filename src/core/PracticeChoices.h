// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbin {

class Settings;

// What a sheet practises beyond digits and terms: carrying and borrowing, the sums and
// differences of the first school year, the rows of the 9x9 table and the order of their
// multipliers, the sizes of factors, divisors and quotients, remainders, how tax is asked, and
// whether a sheet may ask a problem twice. With every default a sheet is drawn exactly as
// without these choices.

// OptCarry (addition) and OptBorrow (subtraction): "0" either, "1" none in any column, "2" at
// least one column.
enum class CarryChoice : std::uint8_t { Either = 0, Without = 1, With = 2 };

// OptDanOrder: the order of the multipliers within a row when the table is asked in order:
// 上がり x1..x9, 下がり x9..x1, ばらばら shuffled afresh each time the row comes round.
enum class MultiplierOrder : std::uint8_t { Up = 0, Down = 1, Mixed = 2 };

// OptTaxMode: 税額 asks price x rate (with rate 5 the drill as it always was); 税込価格 asks
// price + floor(price x rate / 100); 税額（円） asks floor(price x rate / 100), the tax in yen.
enum class TaxMode : std::uint8_t { Amount = 0, PriceWithTax = 1, AmountInYen = 2 };

// OptRem: "0" every division comes out exact; "1" every one leaves a remainder; "2" either.
enum class RemainderChoice : std::uint8_t { None = 0, Always = 1, Either = 2 };

// OptAddRange: the sums of the first school year, one-digit terms whatever the digit count:
// たして 10 まで (sums of at most 10) or 20 までのくり上がり (sums of 11 to 20). Digits: the
// digit count and carrying decide, as always.
enum class AdditionRange : std::uint8_t { Digits = 0, UpToTen = 1, PastTen = 2 };

// OptSubRange: 10 からひく (10 - x, x of 1 to 10) or 20 までのくり下がり (a number of 11 to 18 less one digit,
// borrowing); Digits: the digit count and borrowing decide.
enum class SubtractionRange : std::uint8_t { Digits = 0, FromTen = 1, FromTeens = 2 };

inline constexpr int kTableRows = 9;
inline constexpr std::array<int, 3> kTaxRates{5, 8, 10};

struct PracticeChoices {
  CarryChoice carry = CarryChoice::Either;
  CarryChoice borrow = CarryChoice::Either;
  std::array<bool, kTableRows> rows{true, true, true, true, true, true, true, true, true};  // row r + 1 asked
  MultiplierOrder multipliers = MultiplierOrder::Up;
  int taxRate = 5;
  TaxMode taxMode = TaxMode::Amount;
  int grade = 0;  // OptGrade: the preset last chosen, 0 for none; recorded, not used to draw
  // OptMulKeta1 (the upper number) and OptMulKeta2 (the lower): digits of each factor of a
  // multiplication, 1..3; 0 follows the sheet's digit count.
  std::array<int, 2> factorDigits{0, 0};
  int divisorDigits = 0;   // OptDivKeta: 1..2; 0 draws the divisor among 1..M
  int quotientDigits = 0;  // OptQuoKeta: 1..3; 0 follows the sheet's digit count
  RemainderChoice remainder = RemainderChoice::None;
  AdditionRange additionRange = AdditionRange::Digits;
  SubtractionRange subtractionRange = SubtractionRange::Digits;
  bool unique = false;  // OptUnique "1": no problem twice on a sheet while others are left

  // Reads the keys; a value outside its domain reads as the default, and a row choice
  // without any row chosen as every row.
  static PracticeChoices fromSettings(const Settings& settings);

  // The chosen rows, 1..9, ascending; never empty.
  std::vector<int> chosenRows() const;
  // OptDan as stored: "1" or "0" for rows 1..9.
  std::string rowsText() const;
  // The choices as they are stored, key by key, in the order of the key table.
  std::vector<std::pair<std::string_view, std::string>> storedTexts() const;
  // The choices as the learning history keeps them with a sheet: one "key=value" line each.
  std::string optionsText() const;
  // The choices of such lines; a key that is missing or outside its domain reads as its
  // default, lines of other keys are passed over.
  static PracticeChoices fromOptions(std::string_view options);

  friend bool operator==(const PracticeChoices&, const PracticeChoices&) = default;
};

// Each key's text as the choices read it: a text outside the key's domain reads as the
// default, and rows without any row chosen as every row.
CarryChoice carryChoiceOf(std::string_view text);
std::array<bool, kTableRows> rowsOf(std::string_view text);
MultiplierOrder multiplierOrderOf(std::string_view text);
int taxRateOf(std::string_view text);
TaxMode taxModeOf(std::string_view text);
int gradeOf(std::string_view text);
// A digit count of at most `largest`, or 0 (follow the sheet).
int digitsOf(std::string_view text, int largest);
RemainderChoice remainderChoiceOf(std::string_view text);
AdditionRange additionRangeOf(std::string_view text);
SubtractionRange subtractionRangeOf(std::string_view text);
bool uniqueOf(std::string_view text);

// The answer of a tax problem: price x rate, the price with floor(price x rate / 100) added, or
// that floor alone.
std::int32_t taxAnswer(std::int32_t price, int rate, TaxMode mode);

// Why a combination of choices cannot give a single problem, if it cannot.
enum class ChoiceConflict {
  None,
  BorrowNeedsTwoDigits,  // numbers of one digit are never subtracted with a borrow
  CarryNeedsTwoTerms,    // a single term has nothing to carry into
  PastTenNeedsTwoTerms,  // a single one-digit term never goes past 10
};
ChoiceConflict conflictOf(const PracticeChoices& choices, int digits, int terms);
// The refusal the settings dialog shows for a conflict; empty for None.
std::string_view conflictMessage(ChoiceConflict conflict);

// The choice a sheet is drawn under: the stored choice, or "either" where it cannot be met
// (a store changed by other means can hold such a combination).
CarryChoice carryInUse(const PracticeChoices& choices, int terms);
CarryChoice borrowInUse(const PracticeChoices& choices, int digits);
AdditionRange additionRangeInUse(const PracticeChoices& choices, int terms);

}  // namespace zorbin
