// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "core/TodaysPractice.h"

namespace zorbin {

// Failures name the facts as the learner reads them ("7×8 (due)").
inline void PrintTo(const BasicFact& fact, std::ostream* out) { *out << factText(fact); }
inline void PrintTo(const PlannedFact& planned, std::ostream* out) {
  static constexpr const char* kReasons[] = {"due", "review", "new", "repeat", "again"};
  *out << factText(planned.fact) << " (" << kReasons[static_cast<int>(planned.reason)] << ")";
}

}  // namespace zorbin
