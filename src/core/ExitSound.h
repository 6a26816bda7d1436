#pragma once

#include <optional>
#include <string>

namespace zorbin {

class Settings;

// The sound-file setting the program's farewell plays: "BYEBYE.WAV" when no drill has left a
// result and the drill opened most recently has no wrong answer (missCount 0), otherwise
// the grade sound of the band LastRate lies in, the bands tried in the
// order "もっと頑張ろう" (OptSaiten(4)..(5)), "その調子" ((2)..(3)), "良く出来ました"
// ((0)..(1)), then 100 for "満点！". A rate in no band and below 100 (bands with gaps)
// plays nothing: the result is empty.
std::optional<std::string> exitSoundSetting(const Settings& settings, bool drillLeftResult, int lastRate,
                                            int missCount);

inline constexpr const char* kFarewellSound = "BYEBYE.WAV";

}  // namespace zorbin
