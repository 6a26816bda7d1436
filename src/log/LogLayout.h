// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/ResultsLog.h"
#include "platform/Twips.h"

namespace zorbin {

// The places of the results log window, in twips. The grid of labels lies below the toolbar;
// its places are measured from the top of the window's client area, the toolbar included.
struct LogLayout {
  struct Column {
    double left, width;
  };
  double windowWidth;    // outer width; the height is the program's window height
  double toolbarHeight;  // the grid begins below it
  double captionTop, captionHeight;
  double firstRowTop, rowHeight;
  std::array<Column, kLogColumns> columns;

  // The label of a column within the grid: its caption (index 0) or display row index.
  Place cell(int column, int index) const;
};

const LogLayout& logLayout();

}  // namespace zorbin
