// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenStyle.h"

#include "Settings.h"

namespace zorbin {

ScreenStyle screenStyleOf(const Settings& settings) {
  return settings.isOn(keys::OptStyle) ? ScreenStyle::Easy : ScreenStyle::Classic;
}

}  // namespace zorbin
