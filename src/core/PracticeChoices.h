#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbin {

class Settings;

// What a sheet practises beyond digits and terms: carrying and borrowing, the rows of the 9x9
// table and the order of their multipliers, and how tax is asked. With every default a sheet
// is drawn exactly as without these choices.

// OptCarry (addition) and OptBorrow (subtraction): "0" either, "1" none in any column, "2" at
// least one column.
enum class CarryChoice : std::uint8_t { Either = 0, Without = 1, With = 2 };

// OptDanOrder: the order of the multipliers within a row when the table is asked in order:
// 上がり x1..x9, 下がり x9..x1, ばらばら shuffled afresh each time the row comes round.
enum class MultiplierOrder : std::uint8_t { Up = 0, Down = 1, Mixed = 2 };

// OptTaxMode: 税額 asks price x rate (with rate 5 the drill as it always was); 税込価格 asks
// price + floor(price x rate / 100).
enum class TaxMode : std::uint8_t { Amount = 0, PriceWithTax = 1 };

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

  // Reads the seven keys; a value outside its domain reads as the default, and a row choice
  // without any row chosen as every row.
  static PracticeChoices fromSettings(const Settings& settings);

  // The chosen rows, 1..9, ascending; never empty.
  std::vector<int> chosenRows() const;
  // OptDan as stored: "1" or "0" for rows 1..9.
  std::string rowsText() const;
  // The choices as they are stored, key by key, in the order of the key table.
  std::vector<std::pair<std::string_view, std::string>> storedTexts() const;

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

// The answer of a tax problem: price x rate, or the price with floor(price x rate / 100) added.
std::int32_t taxAnswer(std::int32_t price, int rate, TaxMode mode);

// Why a combination of choices cannot give a single problem, if it cannot.
enum class ChoiceConflict {
  None,
  BorrowNeedsTwoDigits,  // numbers of one digit are never subtracted with a borrow
  CarryNeedsTwoTerms,    // a single term has nothing to carry into
};
ChoiceConflict conflictOf(const PracticeChoices& choices, int digits, int terms);
// The refusal the settings dialog shows for a conflict; empty for None.
std::string_view conflictMessage(ChoiceConflict conflict);

// The choice a sheet is drawn under: the stored choice, or "either" where it cannot be met
// (a store changed by other means can hold such a combination).
CarryChoice carryInUse(const PracticeChoices& choices, int terms);
CarryChoice borrowInUse(const PracticeChoices& choices, int digits);

}  // namespace zorbin
