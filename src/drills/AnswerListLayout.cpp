// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerListLayout.h"

namespace zorbin {
namespace {

constexpr AnswerListLayout kAnswerList{
    .outerWidth = 2670,
    .outerHeight = 9120,
    .columns = {{{70, 460}, {1320, 1710}}},
    .firstTop = 90,
    .rowStep = 270,
    .rowHeight = 285,
    .numberWidth = 405,
    .answerWidth = 780,
    .pageBar = {615, 8310, 1335, 255},
};

}  // namespace

Place AnswerListLayout::number(int column, int row) const {
  return {columns[static_cast<size_t>(column)].numberLeft, firstTop + rowStep * row, numberWidth, rowHeight};
}

Place AnswerListLayout::answer(int column, int row) const {
  return {columns[static_cast<size_t>(column)].answerLeft, firstTop + rowStep * row, answerWidth, rowHeight};
}

const AnswerListLayout& answerListLayout() { return kAnswerList; }

}  // namespace zorbin
