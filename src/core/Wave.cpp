// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wave.h"

#include <filesystem>
#include <fstream>

namespace zorbin {
namespace {

std::uint32_t le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
bool tagIs(const std::uint8_t* p, const char* tag) {
  return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

}  // namespace

std::string wavePath(std::string_view programDir, std::string_view name) {
  const bool fullPath = (!name.empty() && name.front() == '/') || name.find('\\') != std::string_view::npos;
  if (fullPath) return std::string(name);
  std::string path(programDir);
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path.append(name);
}

WaveBuffer loadWave(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kMaxWaveBytes) return {};
  std::ifstream file(path, std::ios::binary);
  // Never more than the bound, also when the file grew since its size was taken.
  WaveBuffer buffer(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size))) return {};
  return buffer;
}

double WaveData::seconds() const {
  const int frameBytes = format.channels * format.bitsPerSample / 8;
  if (frameBytes <= 0 || format.sampleRate <= 0) return 0;
  return static_cast<double>(sampleBytes / frameBytes) / format.sampleRate;
}

std::optional<WaveData> parseWave(const WaveBuffer& buffer) {
  const std::size_t size = buffer.size();
  if (size < 12 || !tagIs(buffer.data(), "RIFF") || !tagIs(buffer.data() + 8, "WAVE")) return std::nullopt;
  std::optional<WaveFormat> format;
  std::size_t at = 12;
  while (at + 8 <= size) {
    const std::uint8_t* chunk = buffer.data() + at;
    const std::size_t length = le32(chunk + 4);
    const std::size_t available = size - (at + 8);
    if (tagIs(chunk, "fmt ")) {
      if (length < 16 || available < 16) return std::nullopt;
      if (le16(chunk + 8) != 1) return std::nullopt;  // not PCM
      WaveFormat f{le16(chunk + 10), static_cast<int>(le32(chunk + 12)), le16(chunk + 22)};
      const bool playable = (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
                            f.sampleRate >= 4000 && f.sampleRate <= 192000;
      if (!playable) return std::nullopt;
      format = f;
    } else if (tagIs(chunk, "data")) {
      if (!format) return std::nullopt;
      const std::size_t frameBytes = static_cast<std::size_t>(format->channels * format->bitsPerSample / 8);
      std::size_t bytes = length < available ? length : available;  // a truncated file plays what it holds
      bytes -= bytes % frameBytes;
      if (bytes == 0) return std::nullopt;
      return WaveData{*format, chunk + 8, bytes};
    }
    if (length > available) return std::nullopt;
    at += 8 + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace zorbin
