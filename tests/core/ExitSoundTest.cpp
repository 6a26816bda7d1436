#include <gtest/gtest.h>

#include "core/ExitSound.h"
#include "core/Settings.h"

using namespace zorbin;

namespace {

Settings defaultSettings() {
  MemoryBackend store;
  Settings settings;
  loadSplashSwitch(store, settings);
  loadRemainingSettings(store, settings, {15360, 11520});
  return settings;
}

struct ExitCase {
  const char* name;
  bool drillLeftResult;
  int rate;
  const char* sound;  // nullptr: nothing is played
};

class ExitSound : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitSound, FollowsTheBandsInTheirOrder) {
  const ExitCase c = GetParam();
  const auto sound = exitSoundSetting(defaultSettings(), c.drillLeftResult, c.rate);
  if (c.sound) {
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(*sound, c.sound);
  } else {
    EXPECT_FALSE(sound.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultBands, ExitSound,
    testing::Values(ExitCase{"StartUpExit", false, 0, "BYEBYE.WAV"}, ExitCase{"AllWrong", true, 0, "MOTTOGAN.WAV"},
                    ExitCase{"Rate49", true, 49, "MOTTOGAN.WAV"}, ExitCase{"Rate50", true, 50, "SONOCHOU.WAV"},
                    ExitCase{"Rate79", true, 79, "SONOCHOU.WAV"}, ExitCase{"Rate80", true, 80, "YOKUDEKI.WAV"},
                    ExitCase{"Rate99", true, 99, "YOKUDEKI.WAV"}, ExitCase{"Perfect", true, 100, "MANTEN.WAV"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitSoundBands, GapPlaysNothingAndOverlapTakesTheLowBandFirst) {
  Settings settings = defaultSettings();
  settings.set(keys::OptSaiten(5), "40");  // 41..49 now lie in no band
  EXPECT_FALSE(exitSoundSetting(settings, true, 45).has_value());
  settings.set(keys::OptSaiten(5), "60");  // 50..60 in two bands: "もっと頑張ろう" is tried first
  EXPECT_EQ(exitSoundSetting(settings, true, 55).value(), "MOTTOGAN.WAV");
}

}  // namespace
