// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinVersion.h"

namespace zorbin {

std::string windowsVersionText(unsigned platformId, unsigned major, unsigned minor) {
  if (platformId == 1) {
    if (minor == 0) return "Windows 95";
    return minor == 10 ? "Windows 98" : "Windows Me";
  }
  if (platformId == 2) {
    if (major == 4) return "Windows NT";
    return minor == 0 ? "Windows 2000" : "Windows XP";
  }
  return {};
}

}  // namespace zorbin
