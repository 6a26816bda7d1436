#include "StartSettings.h"

#include "support/MemoryBackend.h"

namespace zorbin {

Settings startSettings(SettingsBackend& store, ScreenTwips screen) {
  Settings settings;
  loadSplashSwitch(store, settings);
  loadRemainingSettings(store, settings, screen);
  return settings;
}

Settings defaultSettings(ScreenTwips screen) {
  MemoryBackend store;
  return startSettings(store, screen);
}

}  // namespace zorbin
