// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zorbin {

// The version text of a Windows system from its version record: platform 1 (the 9x line)
// minor 0 "Windows 95", 10 "Windows 98", else "Windows Me"; platform 2 (NT) major 4
// "Windows NT", otherwise minor 0 "Windows 2000" and any other minor "Windows XP"; any
// other platform empty text.
std::string windowsVersionText(unsigned platformId, unsigned major, unsigned minor);

}  // namespace zorbin
