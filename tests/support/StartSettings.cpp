// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartSettings.h"

#include "support/MemoryStore.h"

namespace zorbin {

Settings startSettings(SettingsStore& store, ScreenTwips screen) {
  Settings settings;
  loadSplashSwitch(store, settings);
  loadRemainingSettings(store, settings, screen);
  return settings;
}

Settings defaultSettings(ScreenTwips screen) {
  MemoryStore store;
  return startSettings(store, screen);
}

}  // namespace zorbin
