// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/DateTime.h"

using zorbin::CivilTime;

TEST(DateText, AlwaysFourTwoTwoDigits) {
  EXPECT_EQ(zorbin::dateText({2005, 1, 5, 0, 0}), "2005/01/05");
  EXPECT_EQ(zorbin::dateText({2005, 4, 24, 0, 0}), "2005/04/24");
  EXPECT_EQ(zorbin::dateText({2026, 12, 31, 23, 59}), "2026/12/31");
}

struct Clock {
  int hour, minute;
  const char* text;
};

void PrintTo(const Clock& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.hour) << ", " << testing::PrintToString(c.minute) << "}";
}

class TimeText : public testing::TestWithParam<Clock> {};

TEST_P(TimeText, TwelveHourClockWithDesignator) {
  const Clock c = GetParam();
  EXPECT_EQ(zorbin::timeText({2005, 4, 24, c.hour, c.minute}), c.text);
}

INSTANTIATE_TEST_SUITE_P(Edges, TimeText,
                         testing::Values(Clock{0, 0, "午前 12:00"}, Clock{0, 10, "午前 12:10"},
                                         Clock{9, 5, "午前 09:05"}, Clock{11, 59, "午前 11:59"},
                                         Clock{12, 0, "午後 12:00"}, Clock{12, 10, "午後 12:10"},
                                         Clock{12, 59, "午後 12:59"}, Clock{13, 5, "午後 01:05"},
                                         Clock{15, 25, "午後 03:25"}, Clock{23, 59, "午後 11:59"}));
