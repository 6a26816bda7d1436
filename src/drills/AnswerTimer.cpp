// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerTimer.h"

#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace zorbin {

std::int64_t AnswerTimer::typedAt(const QKeyEvent& event) {
  return keys_.typedAt(static_cast<std::uint32_t>(event.timestamp()), now());
}

int AnswerTimer::answered(std::int64_t enterAt) {
  return static_cast<int>(std::min<std::int64_t>(answers_.answered(enterAt), std::numeric_limits<int>::max()));
}

}  // namespace zorbin
