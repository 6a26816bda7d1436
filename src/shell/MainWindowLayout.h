// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Twips.h"

namespace zorbin {

// The places of the main window, in twips. The logo's places are measured from the top of the
// client area, the toolbar included; each of its two lines is drawn twice, a yellow copy up
// and to the left of the dark one, which is drawn over it.
struct MainWindowLayout {
  double windowWidth;      // outer width; the height is the program's window height
  double toolbarHeight;    // the logo's area begins below it
  double toolbarIcon;      // the toolbar pictures' width and height
  double easyToolbarIcon;  // the same in やさしい表示, with a label under each
  Place logoName;          // ぞるびん, the dark copy
  Place logoPlatforms;     // "for Windows 98/Me/NT/2000/XP", the dark copy
  double logoHighlight;    // how far up and left the yellow copies lie
  Place homeLine;          // a line the program may add below the logo (the teacher's practice)

  // A logo line's place, for its dark or its yellow copy, within the logo's area.
  Place logoLine(const Place& dark, bool yellow) const;
  // The home line's place within the logo's area.
  Place homeLineInArea() const;
};

const MainWindowLayout& mainWindowLayout();

}  // namespace zorbin
