// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "DateTime.h"

namespace zorbin {

// The calendar the history's figures are counted in: the local days, weeks and months of the
// learner's time zone. The caller gives it (the program: the platform's time zone), so the
// core needs no time-zone data of its own and a test can choose any zone, clock changes
// included.
class LocalCalendar {
 public:
  virtual ~LocalCalendar() = default;
  // The local time of a moment, in milliseconds since 1970 (UTC).
  virtual CivilTime civil(std::int64_t epochMs) const = 0;
  // The moment a local time is reached: where a clock change skips the time, the moment the
  // clock jumps; where it repeats the time, its first occurrence.
  virtual std::int64_t moment(const CivilTime& t) const = 0;
};

// Dates without time zones: days counted from 1970-01-01.
std::int64_t dayNumber(int year, int month, int day);
std::int64_t dayNumber(const CivilTime& t);
// The date of a day number, at midnight.
CivilTime dateOfDay(std::int64_t day);
// Monday 0 … Sunday 6.
int weekday(std::int64_t day);

// The local midnight that starts the day of a moment.
std::int64_t startOfDay(const LocalCalendar& calendar, std::int64_t epochMs);
// The local midnight that starts the day numbered `day`.
std::int64_t midnightOf(const LocalCalendar& calendar, std::int64_t day);

}  // namespace zorbin
