// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QDir>

#include "platform/Platform.h"

namespace zorbin {

void runStartup(AppState& state, Platform& platform, const std::string& programDir, ScreenTwips screen,
                const StartupHooks& hooks) {
  QDir::setCurrent(QString::fromStdString(programDir));
  state.programDir = programDir;

  state.settings.loadSplashSwitch();
  if (state.settings.showsSplash() && hooks.showSplash) hooks.showSplash();
  state.settings.loadRemaining(screen);
  state.resultsLog.load();
  state.seikaiWave = loadWave(state.wavePath(state.settings.correctSound()));
  state.machigaeWave = loadWave(state.wavePath(state.settings.wrongSound()));
  state.windowsXp = platform.winVersion() == QStringLiteral("Windows XP");
  if (hooks.showMainWindow) hooks.showMainWindow();
}

}  // namespace zorbin
