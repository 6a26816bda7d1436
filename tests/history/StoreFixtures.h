// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUuid>
#include <cstdint>
#include <string>

// What the history's suites build their records from: times in milliseconds since 1970 (noon
// of a day in 2027), and the ids the store gives its records.
namespace zorbin::fixtures {

inline constexpr std::int64_t kNoon = 1'800'000'000'000;
inline constexpr std::int64_t kDay = 86'400'000;

inline std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

}  // namespace zorbin::fixtures
