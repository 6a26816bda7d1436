// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalCalendar.h"

namespace zorbin {

// The proleptic Gregorian calendar's day count, as in Howard Hinnant's "chrono-compatible
// low-level date algorithms".
std::int64_t dayNumber(int year, int month, int day) {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::int64_t dayNumber(const CivilTime& t) { return dayNumber(t.year, t.month, t.day); }

CivilTime dateOfDay(std::int64_t day) {
  const std::int64_t z = day + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  CivilTime t;
  t.year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  t.month = month;
  t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  return t;
}

int weekday(std::int64_t day) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((day + 3) % 7 + 7) % 7);
}

std::int64_t startOfDay(const LocalCalendar& calendar, std::int64_t epochMs) {
  return midnightOf(calendar, dayNumber(calendar.civil(epochMs)));
}

std::int64_t midnightOf(const LocalCalendar& calendar, std::int64_t day) { return calendar.moment(dateOfDay(day)); }

}  // namespace zorbin
