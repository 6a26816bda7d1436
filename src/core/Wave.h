// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbin {

// A whole sound file as it lies on disk, RIFF header included.
using WaveBuffer = std::vector<std::uint8_t>;

// The file a sound-file setting names: a full path ("/..." here, or one holding a
// backslash as a chosen Windows path does) unchanged; a bare name in the program's folder.
std::string wavePath(std::string_view programDir, std::string_view name);

// The largest sound file read: far beyond a short effect (a minute of CD-quality sound is
// 10 MB).
inline constexpr std::uintmax_t kMaxWaveBytes = 16 * 1024 * 1024;

// Reads the whole file. A missing or unreadable file, one larger than kMaxWaveBytes, or
// anything but a regular file (a device, a FIFO, a folder, also behind a link) gives an
// empty buffer; the size is checked before anything is read.
WaveBuffer loadWave(const std::string& path);

// The playable part of a WAV image: PCM format and the sample bytes.
struct WaveFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
};
struct WaveData {
  WaveFormat format;
  const std::uint8_t* samples = nullptr;  // points into the buffer that was parsed
  std::size_t sampleBytes = 0;            // whole frames only
  double seconds() const;
};

// Parses a RIFF/WAVE image without ever reading past its end. Only uncompressed PCM of 8 or
// 16 bits, 1 or 2 channels and 4000..192000 Hz is playable; anything else (empty,
// truncated, not a WAV, another encoding) gives nothing.
std::optional<WaveData> parseWave(const WaveBuffer& buffer);

}  // namespace zorbin
