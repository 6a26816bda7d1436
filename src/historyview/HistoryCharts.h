// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/History.h"
#include "core/LocalCalendar.h"
#include "historyview/ProgressChart.h"

namespace zorbin {

// The two progress charts of the sheets, as the window and the printed report draw them:
// the rate and the seconds per right answer, a point per sheet and a moving median per kind,
// on one time axis cut at local midnights. A point's tooltip names its own sheet, found by
// the sheet's id: it holds whatever order a table shows the sheets in. `now` places the axis
// when there is no sheet to show.
std::pair<ChartData, ChartData> progressCharts(const std::vector<SheetRecord>& sheets, const LocalCalendar& calendar,
                                               std::int64_t now);

// The colour each kind of sheet is drawn in.
QColor kindColour(SheetKind kind);

}  // namespace zorbin
