// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace zorbin {

class Settings;

// What the drills leave behind for the farewell.
struct ExitSoundFigures {
  int lastRate = 0;              // rate of the last drill closed or saved after an answer
  int missCount = 0;             // wrong answers of the drill opened most recently
  bool drillLeftResult = false;  // set wherever lastRate is set

  // Records the rate a drill leaves behind (closing or saving after at least one answer).
  void leaveResult(int rate) {
    lastRate = rate;
    drillLeftResult = true;
  }
};

// The sound-file setting the program's farewell plays: "BYEBYE.WAV" when no drill has left a
// result and the drill opened most recently has no wrong answer (missCount 0), otherwise
// the grade sound of the band lastRate lies in, the bands tried in the
// order "もっと頑張ろう" (OptSaiten(4)..(5)), "その調子" ((2)..(3)), "良く出来ました"
// ((0)..(1)), then 100 for "満点！". A rate in no band and below 100 (bands with gaps)
// plays nothing: the result is empty.
std::optional<std::string> exitSoundSetting(const Settings& settings, const ExitSoundFigures& figures);

// The grade sounds, by the index of their OptWave2 key.
enum class GradeBand { FullMarks = 0, WellDone = 1, KeepItUp = 2, TryHarder = 3 };
// The band a rate lies in, tried in the farewell's order; none for a rate in no band.
std::optional<GradeBand> gradeBand(const Settings& settings, int rate);

inline constexpr const char* kFarewellSound = "BYEBYE.WAV";

}  // namespace zorbin
