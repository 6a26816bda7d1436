#include "Startup.h"

#include <QDir>

#include "platform/Platform.h"

namespace zorbin {

void runStartup(AppState& state, Platform& platform, const std::string& programDir, ScreenTwips screen,
                const StartupHooks& hooks) {
  QDir::setCurrent(QString::fromStdString(programDir));
  state.programDir = programDir;

  loadSplashSwitch(state.store, state.settings);
  if (state.settings.isOn(keys::OptLogo) && hooks.showSplash) hooks.showSplash();
  loadRemainingSettings(state.store, state.settings, screen);
  state.resultsLog = readResultsLog(state.store);
  state.seikaiWave = loadWave(state.wavePath(state.settings.value(keys::OptWave(0))));
  state.machigaeWave = loadWave(state.wavePath(state.settings.value(keys::OptWave(1))));
  state.windowsXp = platform.winVersion() == QStringLiteral("Windows XP");
  if (hooks.showMainWindow) hooks.showMainWindow();
}

}  // namespace zorbin
