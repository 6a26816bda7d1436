// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/Twips.h"

namespace zorbin {

// The places of SEITOU, the correct-answer list, in twips: two columns of rows, each row a
// problem's number and its answer, and the bar that turns to the second page below them.
struct AnswerListLayout {
  struct Column {
    double numberLeft, answerLeft;
  };
  double outerWidth, outerHeight;
  std::array<Column, 2> columns;
  double firstTop, rowStep, rowHeight;
  double numberWidth, answerWidth;
  Place pageBar;

  // The number's and the answer's label of a row of a column.
  Place number(int column, int row) const;
  Place answer(int column, int row) const;
};

const AnswerListLayout& answerListLayout();

}  // namespace zorbin
