// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Twips.h"

namespace zorbin {

// The places of the tab 練習内容, in twips, top to bottom: the presets with no repeats beside
// them and the learner's screen; carrying and the addition's range, borrowing and the
// subtraction's range, tax; the sizes of multiplication and division with the remainder; the
// rows of 九九. A frame lies on the tab, a control in its frame.
struct PracticeLayout {
  Place presets;
  Place presetBox;
  Spot unique;
  Place screen;
  Place screenBox;
  Place addition;
  Place subtraction;
  Place tax;
  // Option buttons and check boxes stand a row apart from the first, at optionLeft; their
  // captions, a row high, do not touch, though the buttons' own areas are a little taller.
  double optionLeft;
  double firstRow;
  double rowStep;
  Place range;  // below the three choices of carrying or borrowing
  double rateStep;
  Place sizes;
  // Its two rows, each caption before its list and all of them a row high (kRowHeight):
  // 掛け算 上の数 [ ] 下の数 [ ], 割り算 わる数 [ ] 商 [ ] あまり [ ].
  Place multiplication, upperLabel, upper, lowerLabel, lower;
  Place division, divisorLabel, divisor, quotientLabel, quotient, remainderLabel, remainder;
  Place table;
  double rowStepX;
  // The order of the multipliers, its caption and list beside the second row of rows.
  double orderX, orderLabelWidth, orderWidth;
};

const PracticeLayout& practiceLayout();

}  // namespace zorbin
