// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Translatable.h"

namespace zorbin {

// A local calendar time, as the clock of the platform gives it.
struct CivilTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// "yyyy/mm/dd" whatever the regional settings, e.g. "2005/04/24".
std::string dateText(const CivilTime& t);
// "m/d" without leading zeros, e.g. "4/24".
std::string monthDayText(const CivilTime& t);
// "午前 hh:mm" before noon, "午後 hh:mm" from noon, on the 12-hour clock (12 at noon and
// at midnight), e.g. "午後 03:25": the time as the results log keeps it.
std::string timeText(const CivilTime& t);
// The same as the clock of a window shows it, to be translated there.
ShownText clockText(const CivilTime& t);

}  // namespace zorbin
