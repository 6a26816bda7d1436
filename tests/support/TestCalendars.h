// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/LocalCalendar.h"

namespace testsupport {

// A time zone of the test's choosing, summer time optional: `standardMinutes` east of UTC,
// and `summerMinutes` between the two moments given (UTC milliseconds).
class TestZone : public zorbin::LocalCalendar {
 public:
  explicit TestZone(int standardMinutes) : standard_(standardMinutes), summer_(standardMinutes) {}
  TestZone(int standardMinutes, int summerMinutes, std::int64_t summerFrom, std::int64_t summerUntil)
      : standard_(standardMinutes), summer_(summerMinutes), from_(summerFrom), until_(summerUntil) {}

  zorbin::CivilTime civil(std::int64_t epochMs) const override;
  std::int64_t moment(const zorbin::CivilTime& t) const override;

 private:
  int offsetAt(std::int64_t epochMs) const;

  int standard_;
  int summer_;
  std::int64_t from_ = 0;
  std::int64_t until_ = 0;
};

// Japan: nine hours east of UTC, all year.
inline const TestZone kJapan{9 * 60};
// Central Europe in 2026: one hour east of UTC, two from 29 March 01:00 UTC until 25 October
// 01:00 UTC.
inline const TestZone kCentralEurope{60, 120, 1774746000000, 1792890000000};

}  // namespace testsupport
