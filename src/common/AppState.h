// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "common/ResultsLogStore.h"
#include "common/SettingsModel.h"
#include "core/Wave.h"

namespace zorbin {

// The program-wide state that lives for the whole run: the settings and the results log,
// each behind its one owner, and the values the start-up routine sets once. One instance,
// owned by the program and handed to every window by reference.
struct AppState {
  explicit AppState(SettingsStore& store) : settings(store), resultsLog(store) {}

  SettingsModel settings;      // the settings' one owner: windows read it and ask it for changes
  ResultsLogStore resultsLog;  // the results log's one owner: the 25 saved results and their changes

  // Set by the start-up routine, read by everyone else.
  std::string programDir;   // the folder of the executable and its files
  WaveBuffer seikaiWave;    // correct-answer sound, read at start-up
  WaveBuffer machigaeWave;  // wrong-answer sound, read at start-up
  bool windowsXp = false;   // the version text is "Windows XP": windows are 120 twips taller
  static constexpr int XPExtra = 120;

  // Outer height of the 12000-twip-wide windows.
  int windowHeightTwips() const { return 9000 + (windowsXp ? XPExtra : 0); }
  std::string wavePath(std::string_view name) const { return zorbin::wavePath(programDir, name); }
};

}  // namespace zorbin
