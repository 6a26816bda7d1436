#pragma once

class QWidget;

namespace zorbin {

// What printing needs of the log window: a way to dress it for paper and back, and the part
// of it that is printed.
class PrintableLog {
 public:
  virtual ~PrintableLog() = default;
  // Dresses the window for printing: toolbar hidden, the status bar shown only when
  // withStatusBar, white background, black text, or the three tinted columns when inColour.
  virtual void dressForPrinting(bool inColour, bool withStatusBar) = 0;
  // Gives the window back its screen appearance.
  virtual void undressAfterPrinting() = 0;
  // The window's client area, as it is grabbed onto each page.
  virtual QWidget* printArea() = 0;
};

}  // namespace zorbin
