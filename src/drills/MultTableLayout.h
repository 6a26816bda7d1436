// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "drills/DrillLayout.h"

namespace zorbin {

// The places of MULTABLE, the 9x9 window, in twips. The toolbar, the nine row frames and the
// side panel lie on the board, which reaches from the menu bar down to the status bar.
struct MultTableLayout {
  Place toolbar;
  // Rows 0..4 lie side by side along the first band, rows 5..8 along the second.
  std::array<double, 5> rowLefts;
  std::array<double, 2> bandTops;
  double rowWidth;
  double rowHeight;
  // Line c of a row frame: its controls lie lineTop + lineStep * c below the places here.
  double lineTop;
  double lineStep;
  Place multiplicand;
  Place times;  // "×"
  Place multiplier;
  Place equals;   // "="
  Place product;  // the answer box
  Place kindFrame;
  Place kindPicture;  // in its frame
  FigureLayout rate;
  double statusBarTop;

  Place rowFrame(int row) const {
    return {rowLefts[static_cast<size_t>(row % 5)], bandTops[row < 5 ? 0 : 1], rowWidth, rowHeight};
  }
  // A control of line `column` of a row frame, at its place in the frame.
  Place onLine(const Place& control, int column) const {
    return {control.x, control.y + lineTop + lineStep * column, control.w, control.h};
  }
};

const MultTableLayout& multTableLayout();

// The help topic of the 九九 windows, in either screen.
inline constexpr int kMultTableHelpTopic = 97;

}  // namespace zorbin
