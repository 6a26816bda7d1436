// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExitSound.h"

#include "Settings.h"

namespace zorbin {

std::optional<GradeBand> gradeBand(const Settings& settings, int rate) {
  const auto bound = [&](int n) { return settings.number(keys::OptSaiten(n)); };
  // band (lower index, upper index) -> grade sound index, in the order they are tried
  constexpr int bands[3][3] = {{4, 5, 3}, {2, 3, 2}, {0, 1, 1}};
  for (const auto& band : bands) {
    if (bound(band[0]) <= rate && rate <= bound(band[1])) return static_cast<GradeBand>(band[2]);
  }
  if (rate == 100) return GradeBand::FullMarks;
  return std::nullopt;
}

std::optional<std::string> exitSoundSetting(const Settings& settings, const ExitSoundFigures& figures) {
  if (!figures.drillLeftResult && figures.missCount == 0) return std::string(kFarewellSound);
  const std::optional<GradeBand> band = gradeBand(settings, figures.lastRate);
  if (!band) return std::nullopt;
  return settings.value(keys::OptWave2(static_cast<int>(*band)));
}

}  // namespace zorbin
