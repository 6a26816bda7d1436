// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <vector>

#include "core/ResultsLog.h"

namespace zorbin {

// A filled row whose date and average columns carry its number, so order can be checked.
LogRow numberedLogRow(int n);
// The filled rows of a log, in order.
std::vector<LogRow> filledRows(const ResultsLog& log);

// A failing check shows rows as their stored records, a log as its filled rows by number.
void PrintTo(const LogRow& row, std::ostream* out);
void PrintTo(const ResultsLog& log, std::ostream* out);

}  // namespace zorbin
