// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorbin {

// The two sections of the per-user store. "Config" holds the settings and the double-click
// switches; "Position" the window positions, the centring switches and the results log.
enum class Section { Config, Position };

std::string_view sectionName(Section section);

// One value to store under its section and key.
struct ValueToStore {
  Section section;
  std::string key;
  std::string value;
};

// The per-user store: (section, key) -> text, under the application name the store was
// made for. Implementations must hand back exactly the text that was written, whatever
// it holds (Japanese, full-width marks, commas, quotes, backslashes, leading blanks).
//
// Several copies of the program may use one store at once. Each write changes only the keys
// it names; update() runs a read-change-write (the results log) so that no other copy's
// write comes between the reading and the writing.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or empty text when the key was never written.
  virtual std::string read(Section section, std::string_view key) const = 0;
  // Stores every value as one durable change before returning: all of them, or none. False
  // when the store could not keep them (read-only or full folder); the store then holds
  // exactly what it held before, and no later write carries any of them in.
  virtual bool writeAll(const std::vector<ValueToStore>& values) = 0;
  // Runs change while the store is held against the other copies of the program: reads made
  // by change see the store as it is then, the other copies' latest writes included, and no
  // other copy writes until change returns. Returns what change returns. Without other copies
  // (a store in memory) it just runs change.
  virtual bool update(const std::function<bool()>& change) { return change(); }

  // One value as one change.
  bool write(Section section, std::string_view key, std::string_view value) {
    return writeAll({{section, std::string(key), std::string(value)}});
  }
};

}  // namespace zorbin
