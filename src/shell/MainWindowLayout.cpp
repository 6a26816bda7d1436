// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowLayout.h"

namespace zorbin {
namespace {

constexpr MainWindowLayout kMain{
    .windowWidth = 12000,
    .toolbarHeight = 360,
    .toolbarIcon = 240,
    .easyToolbarIcon = 480,
    .logoName = {3053, 2978, 5415, 1365},
    .logoPlatforms = {3233, 4538, 5595, 405},
    .logoHighlight = 150,
    .homeLine = {2400, 5700, 7200, 540},
};

}  // namespace

Place MainWindowLayout::logoLine(const Place& dark, bool yellow) const {
  const double shift = yellow ? logoHighlight : 0;
  return {dark.x - shift, dark.y - shift - toolbarHeight, dark.w, dark.h};
}

Place MainWindowLayout::homeLineInArea() const {
  return {homeLine.x, homeLine.y - toolbarHeight, homeLine.w, homeLine.h};
}

const MainWindowLayout& mainWindowLayout() { return kMain; }

}  // namespace zorbin
