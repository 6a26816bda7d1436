// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogLayout.h"

namespace zorbin {
namespace {

constexpr LogLayout kLog{
    .windowWidth = 12000,
    .toolbarHeight = 360,
    .captionTop = 450,
    .captionHeight = 315,
    .firstRowTop = 840,
    .rowHeight = 285,
    .columns =
        {{{645, 1395}, {2040, 1335}, {3375, 885}, {4260, 885}, {5145, 885}, {6030, 2055}, {8085, 1365}, {9450, 1815}}},
};

}  // namespace

Place LogLayout::cell(int column, int index) const {
  const Column& c = columns[static_cast<std::size_t>(column)];
  if (index == 0) return {c.left, captionTop - toolbarHeight, c.width, captionHeight};
  return {c.left, firstRowTop + (index - 1) * rowHeight - toolbarHeight, c.width, rowHeight};
}

const LogLayout& logLayout() { return kLog; }

}  // namespace zorbin
