// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/SettingsStore.h"

namespace zorbin {

// An in-memory store for tests and benchmarks. It can be told to refuse writes, as a
// read-only configuration folder would.
class MemoryStore : public SettingsStore {
 public:
  std::string read(Section section, std::string_view key) const override;
  bool writeAll(const std::vector<ValueToStore>& values) override;

  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Every stored (section, key) pair, for tests that check what a run wrote.
  const std::map<std::pair<Section, std::string>, std::string>& contents() const { return values_; }
  // How many changes were written (a writeAll is one).
  int writeCount() const { return writes_; }

 private:
  std::map<std::pair<Section, std::string>, std::string> values_;
  bool readOnly_ = false;
  int writes_ = 0;
};

}  // namespace zorbin
