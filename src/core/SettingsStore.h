#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zorbin {

// The two sections of the per-user store. "Config" holds the settings and the double-click
// switches; "Position" the window positions, the centring switches and the results log.
enum class Section { Config, Position };

std::string_view sectionName(Section section);

// The per-user store: (section, key) -> text, under the application name the backend was
// made for. Implementations must hand back exactly the text that was written, whatever
// it holds (Japanese, full-width marks, commas, quotes, backslashes, leading blanks).
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  // The stored text, or empty text when the key was never written.
  virtual std::string read(Section section, std::string_view key) const = 0;
  // Stores the text and makes it durable before returning. False when the store could not
  // keep it (read-only or full folder); the value may then be lost at the next start.
  virtual bool write(Section section, std::string_view key, std::string_view value) = 0;
  // Writes several keys of one section as one durable change (the results log uses it so
  // that a save is kept whole or not at all). The default writes them one by one.
  virtual bool writeAll(Section section, const std::map<std::string, std::string>& values);
};

}  // namespace zorbin
