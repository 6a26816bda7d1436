// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "common/AppState.h"

namespace zorbin {

class Platform;

// The steps of start-up that other windows serve. Each may be left empty.
struct StartupHooks {
  std::function<void()> showSplash;      // shows the splash screen and returns when it has closed
  std::function<void()> showMainWindow;  // opens the main window without waiting
};

// The start-up routine, in its fixed order: the program's folder becomes the current
// folder; OptLogo is loaded from the state's store and the splash screen shown when it is
// "1"; every other key is loaded with its defaults; the results log is loaded; the two
// answer sounds are read; the version decides the window height; the main window opens. A
// missing answer sound leaves its buffer empty: the program starts and is silent.
void runStartup(AppState& state, Platform& platform, const std::string& programDir, ScreenTwips screen,
                const StartupHooks& hooks);

}  // namespace zorbin
