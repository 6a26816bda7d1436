#include "MemoryBackend.h"

namespace zorbin {

std::string MemoryBackend::read(Section section, std::string_view key) const {
  const auto it = values_.find({section, std::string(key)});
  return it == values_.end() ? std::string() : it->second;
}

bool MemoryBackend::write(Section section, std::string_view key, std::string_view value) {
  if (readOnly_) return false;
  ++writes_;
  values_[{section, std::string(key)}] = std::string(value);
  return true;
}

bool MemoryBackend::writeAll(Section section, const std::map<std::string, std::string>& values) {
  if (readOnly_) return false;
  ++writes_;
  for (const auto& [key, value] : values) values_[{section, key}] = value;
  return true;
}

}  // namespace zorbin
