// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryStore.h"

namespace zorbin {

std::string MemoryStore::read(Section section, std::string_view key) const {
  const auto it = values_.find({section, std::string(key)});
  return it == values_.end() ? std::string() : it->second;
}

bool MemoryStore::writeAll(const std::vector<ValueToStore>& values) {
  if (readOnly_) return false;
  ++writes_;
  for (const ValueToStore& v : values) values_[{v.section, v.key}] = v.value;
  return true;
}

}  // namespace zorbin
