// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbin {

// 学年別のおすすめ: for each school year, one preset per skill that its course of study
// (学習指導要領 算数, 数と計算) teaches in computation with whole numbers, setting the sizes
// and choices of every kind for it. Choosing one sets these keys; every value can be changed
// afterwards. The help topic of the practice tab lays out the same table for parents.
struct GradePreset {
  int number = 0;                                                     // the value of OptGrade, 1..gradePresetCount()
  int grade = 0;                                                      // the school year, 1..6
  std::string_view title;                                             // as the preset box lists it
  std::string_view example;                                           // a problem the preset asks, for the help's table
  std::vector<std::pair<std::string_view, std::string_view>> values;  // key and text, OptGrade included
};

int gradePresetCount();
// The preset of a number 1..gradePresetCount(); nullptr for any other number.
const GradePreset* gradePreset(int number);

// Whether every value the preset sets (OptGrade aside) is the one `valueOf` gives for its
// key: the preset box names the preset only as long as nothing of it was changed by hand.
bool presetHolds(const GradePreset& preset, const std::function<std::string(std::string_view key)>& valueOf);

}  // namespace zorbin
