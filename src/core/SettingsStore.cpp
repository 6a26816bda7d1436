#include "SettingsStore.h"

namespace zorbin {

std::string_view sectionName(Section section) { return section == Section::Config ? "Config" : "Position"; }

bool SettingsBackend::writeAll(Section section, const std::map<std::string, std::string>& values) {
  bool ok = true;
  for (const auto& [key, value] : values) ok = write(section, key, value) && ok;
  return ok;
}

}  // namespace zorbin
