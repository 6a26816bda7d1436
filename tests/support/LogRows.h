#pragma once

#include "core/ResultsLog.h"

namespace zorbin {

// A filled row whose date and average columns carry its number, so order can be checked.
LogRow numberedLogRow(int n);

}  // namespace zorbin
