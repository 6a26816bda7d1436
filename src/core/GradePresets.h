#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace zorbin {

// 学年別のおすすめ: for each school year, the settings that fit what Japanese primary school
// teaches in it. Choosing one sets these keys; every value can be changed afterwards. The
// help topic of the settings tab lays out the same table for parents.
struct GradePreset {
  int grade = 0;                                                      // 1..6, the value of OptGrade
  std::string_view title;                                             // as the settings dialog lists it
  std::vector<std::pair<std::string_view, std::string_view>> values;  // key and text, OptGrade included
};

inline constexpr int kGradeCount = 6;

// The preset of a grade 1..6; nullptr for any other number.
const GradePreset* gradePreset(int grade);

}  // namespace zorbin
