// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

namespace zorbin {

std::string_view sectionName(Section section) { return section == Section::Config ? "Config" : "Position"; }

}  // namespace zorbin
