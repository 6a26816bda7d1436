// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/Settings.h"

class QScreen;
class QWidget;

namespace zorbin {

// A place and size in twips, relative to the parent; a place alone.
struct Place {
  double x, y, w, h;
};
struct Spot {
  double x, y;
};

// Sizes and places are given in twips (1/1440 inch): 15 twips are one pixel at 96 dpi.
// Conversion uses the logical dpi of the screen, so a 2x desktop keeps the layout.
class Twips {
 public:
  explicit Twips(double logicalDpi = 96.0) : dpi_(logicalDpi) {}
  static Twips forScreen(const QScreen* screen);
  static Twips forWidget(const QWidget* widget);

  int px(double twips) const;
  QPoint point(double x, double y) const { return {px(x), px(y)}; }
  QSize size(double w, double h) const { return {px(w), px(h)}; }
  QRect rect(double x, double y, double w, double h) const { return {point(x, y), size(w, h)}; }
  QRect rect(const Place& p) const { return rect(p.x, p.y, p.w, p.h); }
  QPoint point(const Spot& s) const { return point(s.x, s.y); }
  double twips(int pixels) const { return pixels * 1440.0 / dpi_; }

 private:
  double dpi_;
};

// The available screen in twips, for the computed position defaults.
ScreenTwips screenTwips(const QScreen* screen);

}  // namespace zorbin
