// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ExitSound.h"
#include "core/Settings.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

struct ExitCase {
  const char* name;
  bool drillLeftResult;
  int rate;
  int missCount;
  const char* sound;  // nullptr: nothing is played
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class ExitSound : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitSound, FollowsTheBandsInTheirOrder) {
  const ExitCase c = GetParam();
  const auto sound = exitSoundSetting(defaultSettings(), ExitSoundFigures{c.rate, c.missCount, c.drillLeftResult});
  if (c.sound) {
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(*sound, c.sound);
  } else {
    EXPECT_FALSE(sound.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultBands, ExitSound,
    testing::Values(ExitCase{"StartUpExit", false, 0, 0, "BYEBYE.WAV"},
                    ExitCase{"AllWrong", true, 0, 3, "MOTTOGAN.WAV"},
                    // A wrong answer in a drill still open at exit, nothing left before.
                    ExitCase{"OpenDrillWithAWrongAnswer", false, 0, 1, "MOTTOGAN.WAV"},
                    // A drill still open keeps the band of what an earlier drill left.
                    ExitCase{"OpenDrillAfterAResult", true, 80, 1, "YOKUDEKI.WAV"},
                    // A drill closed at 0 % whose rate the next drill's count no longer shows.
                    ExitCase{"ResultAtZeroThenNoMisses", true, 0, 0, "MOTTOGAN.WAV"},
                    ExitCase{"Rate49", true, 49, 0, "MOTTOGAN.WAV"}, ExitCase{"Rate50", true, 50, 0, "SONOCHOU.WAV"},
                    ExitCase{"Rate79", true, 79, 0, "SONOCHOU.WAV"}, ExitCase{"Rate80", true, 80, 0, "YOKUDEKI.WAV"},
                    ExitCase{"Rate99", true, 99, 0, "YOKUDEKI.WAV"}, ExitCase{"Perfect", true, 100, 0, "MANTEN.WAV"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitSoundBands, GapPlaysNothingAndOverlapTakesTheLowBandFirst) {
  Settings settings = defaultSettings();
  settings.set(keys::OptSaiten(5), "40");  // 41..49 now lie in no band
  EXPECT_FALSE(exitSoundSetting(settings, ExitSoundFigures{45, 0, true}).has_value());
  settings.set(keys::OptSaiten(5), "60");  // 50..60 in two bands: "もっと頑張ろう" is tried first
  EXPECT_EQ(exitSoundSetting(settings, ExitSoundFigures{55, 0, true}).value(), "MOTTOGAN.WAV");
}

}  // namespace
