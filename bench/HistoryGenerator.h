// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace zorbin {

// Fills a learning history with sheets as children work them: two learners, every kind,
// spread over the `days` before `now`, `answersPerSheet` answers each (a 九九 sheet as
// many), right more often as the weeks go by, with measured times. The same seed gives the
// same history. False when the store refused.
bool generateHistory(const QString& path, int sheets, int answersPerSheet, std::int64_t now, int days = 120,
                     std::uint64_t seed = 1);

}  // namespace zorbin
