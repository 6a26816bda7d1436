// SPDX-License-Identifier: GPL-3.0-or-later
#include "GradePresets.h"

#include <array>

#include "Settings.h"
#include "Translatable.h"

namespace zorbin {

namespace {

constexpr std::array<std::string_view, 20> kKeys{
    keys::OptKeta,    keys::OptKeta2,    keys::OptKou,      keys::OptMin,      keys::OptQmod,
    keys::OptCarry,   keys::OptBorrow,   keys::OptDan,      keys::OptDanOrder, keys::OptTaxRate,
    keys::OptTaxMode, keys::OptMulKeta1, keys::OptMulKeta2, keys::OptDivKeta,  keys::OptQuoKeta,
    keys::OptRem,     keys::OptAddRange, keys::OptSubRange, keys::OptUnique,   keys::OptGrade};

struct Row {
  int grade;
  std::string_view title;
  std::string_view example;
  std::array<std::string_view, kKeys.size() - 1> texts;  // OptGrade is the row's number
};

// What the course of study (学習指導要領, 2017, 算数 "A 数と計算") gives each school year to
// compute with whole numbers, one row per skill. A row sets every kind: the kinds its year
// does not teach get the sizes of the year, so a sheet of any kind stays within what the
// child knows. Every row asks no problem twice.
//  1年: one digit + one digit and the subtraction back (sums to 10, then past 10; the
//       subtraction from 10, then from the teens with a borrow); three numbers in a row.
//  2年: two-digit sums and differences on paper, without and then with carrying; the 9x9
//       table, each row in order.
//  3年: three-digit sums and differences; 2 and 3 digits times 1 and 2 digits; division by
//       the table, exact and then with remainders.
//  4年: division by one digit and by two digits, with and without remainders.
//  5年, 6年: decimals and fractions, which the program does not ask; the rows keep the
//       sheets they always gave (longer sums, tax at 10 % added to the price).
// Columns: OptKeta, OptKeta2, OptKou, OptMin, OptQmod, OptCarry, OptBorrow, OptDan,
// OptDanOrder, OptTaxRate, OptTaxMode, OptMulKeta1, OptMulKeta2, OptDivKeta, OptQuoKeta,
// OptRem, OptAddRange, OptSubRange, OptUnique.
constexpr std::array<Row, 19> kRows{{
    {1,
     translatable("core", "1年 たして10まで・10からひく"),
     "4 + 6、10 − 3",
     {"1", "0", "2", "0", "1", "0", "0", "111111111", "0", "5", "0", "0", "0", "1", "1", "0", "1", "1", "1"}},
    {1,
     translatable("core", "1年 20までのくり上がり・くり下がり"),
     "8 + 5、13 − 8",
     {"1", "0", "2", "0", "1", "0", "0", "111111111", "0", "5", "0", "0", "0", "1", "1", "0", "2", "2", "1"}},
    {1,
     translatable("core", "1年 3つのかずのたし算"),
     "3 + 4 + 2",
     {"1", "0", "3", "0", "1", "0", "0", "111111111", "0", "5", "0", "0", "0", "1", "1", "0", "1", "1", "1"}},
    {2,
     translatable("core", "2年 2けたのたし算・ひき算（くり上がり・くり下がりなし）"),
     "34 + 25、68 − 23",
     {"2", "0", "2", "0", "1", "1", "1", "111111111", "0", "5", "0", "1", "1", "1", "1", "0", "0", "0", "1"}},
    {2,
     translatable("core", "2年 2けたのたし算・ひき算（くり上がり・くり下がりあり）"),
     "38 + 45、62 − 27",
     {"2", "0", "2", "0", "1", "2", "2", "111111111", "0", "5", "0", "1", "1", "1", "1", "0", "0", "0", "1"}},
    {2,
     translatable("core", "2年 九九"),
     "7 × 8",
     {"2", "0", "2", "0", "1", "0", "0", "111111111", "0", "5", "0", "1", "1", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 3けたのたし算・ひき算"),
     "475 + 368、702 − 356",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "2", "1", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 2けた×1けた"),
     "23 × 4",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "2", "1", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 3けた×1けた"),
     "312 × 3",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "3", "1", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 2けた×2けた"),
     "36 × 24",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "2", "2", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 3けた×2けた"),
     "243 × 35",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "3", "2", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 わり算（九九で、わり切れる）"),
     "56 ÷ 7",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "2", "1", "1", "1", "0", "0", "0", "1"}},
    {3,
     translatable("core", "3年 あまりのあるわり算"),
     "23 ÷ 4 ＝ 5 あまり 3",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "2", "1", "1", "1", "1", "0", "0", "1"}},
    {4,
     translatable("core", "4年 1けたでわるわり算（商2けた）"),
     "92 ÷ 4、437 ÷ 6",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "3", "2", "1", "2", "2", "0", "0", "1"}},
    {4,
     translatable("core", "4年 1けたでわるわり算（商3けた）"),
     "756 ÷ 3",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "3", "2", "1", "3", "2", "0", "0", "1"}},
    {4,
     translatable("core", "4年 2けたでわるわり算（商1けた）"),
     "84 ÷ 21、250 ÷ 34",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "3", "2", "2", "1", "2", "0", "0", "1"}},
    {4,
     translatable("core", "4年 2けたでわるわり算（商2けた）"),
     "768 ÷ 24",
     {"3", "0", "2", "0", "0", "0", "0", "111111111", "2", "5", "0", "3", "2", "2", "2", "2", "0", "0", "1"}},
    {5,
     translatable("core", "5年生"),
     "",
     {"3", "1", "4", "0", "0", "0", "0", "111111111", "2", "10", "1", "0", "0", "0", "0", "0", "0", "0", "1"}},
    {6,
     translatable("core", "6年生"),
     "",
     {"3", "1", "5", "0", "0", "0", "0", "111111111", "2", "10", "1", "0", "0", "0", "0", "0", "0", "0", "1"}},
}};

const std::vector<GradePreset>& presets() {
  static const std::array<std::string, kRows.size()> numbers = [] {
    std::array<std::string, kRows.size()> texts;
    for (size_t n = 0; n < texts.size(); ++n) texts[n] = std::to_string(n + 1);
    return texts;
  }();
  static const std::vector<GradePreset> all = [] {
    std::vector<GradePreset> built;
    for (size_t n = 0; n < kRows.size(); ++n) {
      GradePreset p;
      p.number = static_cast<int>(n) + 1;
      p.grade = kRows[n].grade;
      p.title = kRows[n].title;
      p.example = kRows[n].example;
      for (size_t k = 0; k + 1 < kKeys.size(); ++k) p.values.emplace_back(kKeys[k], kRows[n].texts[k]);
      p.values.emplace_back(keys::OptGrade, numbers[n]);
      // The first two years also get the screen a young child reads; later ones keep theirs.
      if (p.grade <= 2) p.values.emplace_back(keys::OptStyle, "1");
      built.push_back(std::move(p));
    }
    return built;
  }();
  return all;
}

}  // namespace

int gradePresetCount() { return static_cast<int>(presets().size()); }

const GradePreset* gradePreset(int number) {
  if (number < 1 || number > gradePresetCount()) return nullptr;
  return &presets()[static_cast<size_t>(number - 1)];
}

bool presetHolds(const GradePreset& preset, const std::function<std::string(std::string_view key)>& valueOf) {
  for (const auto& [key, text] : preset.values) {
    if (key != keys::OptGrade && valueOf(key) != text) return false;
  }
  return true;
}

}  // namespace zorbin
