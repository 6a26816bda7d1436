// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"

#include <cstdio>

namespace zorbin {

std::string dateText(const CivilTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", t.year, t.month, t.day);
  return buffer;
}

std::string timeText(const CivilTime& t) { return clockText(t).filled(); }

ShownText clockText(const CivilTime& t) {
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour12, t.minute);
  return {t.hour < 12 ? translatable("core", "午前 %1") : translatable("core", "午後 %1"), {buffer}};
}

std::string monthDayText(const CivilTime& t) { return std::to_string(t.month) + "/" + std::to_string(t.day); }

}  // namespace zorbin
