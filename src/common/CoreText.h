// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "core/Translatable.h"

namespace zorbin {

// A text core handed out (marked there with translatable("core", …)), in the learner's
// language when the program has a translation for it, else as core wrote it.
QString coreText(std::string_view text);
// The same for a text core put together: its source translated, then each %n replaced by the
// n-th argument (never by what an argument itself holds).
QString coreText(const ShownText& text);
// A learner's name as the windows show it: as the store keeps it, or "（名前なし）" for none.
QString learnerName(std::string_view name);

}  // namespace zorbin
