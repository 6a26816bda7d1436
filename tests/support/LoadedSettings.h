// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/SettingsModel.h"
#include "support/StartSettings.h"

namespace zorbin {

// Loads the settings from their store in the start-up routine's order.
inline void loadAsAtStart(SettingsModel& settings, ScreenTwips screen = kTestScreen) {
  settings.loadSplashSwitch();
  settings.loadRemaining(screen);
}

}  // namespace zorbin
