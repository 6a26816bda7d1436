// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zorbin {

// What printing needs of the log window: a way to dress it for paper and back, and the parts
// of it that are printed.
class PrintableLog {
 public:
  virtual ~PrintableLog() = default;
  // Dresses the window for printing: toolbar hidden, the status bar shown only when
  // withStatusBar, white background, black text, or the three tinted columns in their paper
  // colours when inColour.
  virtual void dressForPrinting(bool inColour, bool withStatusBar) = 0;
  // Gives the window back its screen appearance.
  virtual void undressAfterPrinting() = 0;
  // The grid: the widget whose children are its cells.
  virtual QWidget* printedGrid() = 0;
  // The status bar, printed below the grid at the grid's width; nullptr while it is not
  // printed.
  virtual QWidget* printedStatusBar() = 0;
};

}  // namespace zorbin
