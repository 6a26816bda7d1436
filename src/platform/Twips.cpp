// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zorbin {

Twips Twips::forScreen(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  return Twips(screen ? screen->logicalDotsPerInch() : 96.0);
}

Twips Twips::forWidget(const QWidget* widget) {
  return forScreen(widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen());
}

int Twips::px(double twips) const {
  // Far beyond any screen, and inside int even for a stored "1e308".
  constexpr double kFarthest = 1e7;
  return static_cast<int>(std::lround(std::clamp(twips * dpi_ / 1440.0, -kFarthest, kFarthest)));
}

ScreenTwips screenTwips(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {12000.0f, 9000.0f};
  const Twips t = Twips::forScreen(screen);
  const QSize size = screen->geometry().size();
  return {static_cast<float>(t.twips(size.width())), static_cast<float>(t.twips(size.height()))};
}

}  // namespace zorbin
