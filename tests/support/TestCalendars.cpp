// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestCalendars.h"

#include <algorithm>

namespace testsupport {

namespace {
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDay = 86'400'000;

std::int64_t asIfUtc(const zorbin::CivilTime& t) {
  return zorbin::dayNumber(t) * kDay + (t.hour * 60 + t.minute) * kMinute;
}

// Floor division, for moments before 1970 too.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int TestZone::offsetAt(std::int64_t epochMs) const {
  return epochMs >= from_ && epochMs < until_ ? summer_ : standard_;
}

zorbin::CivilTime TestZone::civil(std::int64_t epochMs) const {
  const std::int64_t local = epochMs + offsetAt(epochMs) * kMinute;
  const std::int64_t day = floorDiv(local, kDay);
  zorbin::CivilTime t = zorbin::dateOfDay(day);
  const std::int64_t minutes = (local - day * kDay) / kMinute;
  t.hour = static_cast<int>(minutes / 60);
  t.minute = static_cast<int>(minutes % 60);
  return t;
}

std::int64_t TestZone::moment(const zorbin::CivilTime& t) const {
  const std::int64_t local = asIfUtc(t);
  std::int64_t found = INT64_MAX;
  for (int offset : {standard_, summer_}) {
    const std::int64_t candidate = local - offset * kMinute;
    if (offsetAt(candidate) == offset) found = std::min(found, candidate);
  }
  if (found != INT64_MAX) return found;
  // Skipped by the clock going forward: the moment it jumped.
  return from_;
}

}  // namespace testsupport
