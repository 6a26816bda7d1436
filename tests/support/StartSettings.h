// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"
#include "core/SettingsStore.h"

namespace zorbin {

// The screen the tests load their settings for unless they say otherwise: 1280 × 960.
inline constexpr ScreenTwips kTestScreen{19200, 14400};

// The settings as a start of the program loads them from the store, in its order; from an
// empty store every key has its default.
Settings startSettings(SettingsStore& store, ScreenTwips screen = kTestScreen);
// The settings of a first start: every key at its default.
Settings defaultSettings(ScreenTwips screen = kTestScreen);

}  // namespace zorbin
