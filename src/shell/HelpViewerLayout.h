// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace zorbin {

// The help viewer's sizes, in pixels: its first outer size (frame included; 1040 x 740 inside
// a usual frame), at most the screen's free area, and the first widths of the contents and
// keywords beside the topic's text.
struct HelpViewerLayout {
  QSize firstOuterSize;
  int tabsWidth;
  int textWidth;
};

const HelpViewerLayout& helpViewerLayout();

}  // namespace zorbin
