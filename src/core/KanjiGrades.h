// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace zorbin {

// The 学年別漢字配当表: the kanji taught in each school year of primary school, 1年 to 6年, each
// entry the UTF-8 text of that year's kanji (tools/make-kanji-grades.py writes them from
// KANJIDIC2).
std::span<const std::string_view> kanjiOfEachGrade();

}  // namespace zorbin
