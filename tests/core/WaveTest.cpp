// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/Wave.h"
#include "core/WinVersion.h"

using namespace zorbin;

namespace {

void put32(WaveBuffer& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(WaveBuffer& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void tag(WaveBuffer& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

WaveBuffer wave(int channels, int rate, int bits, std::uint32_t dataBytes, std::uint16_t encoding = 1) {
  WaveBuffer b;
  tag(b, "RIFF");
  put32(b, 36 + dataBytes);
  tag(b, "WAVE");
  tag(b, "LIST");  // a chunk before the format, as editors write them
  put32(b, 3);
  b.insert(b.end(), {'a', 'b', 'c', 0});
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, encoding);
  put16(b, static_cast<std::uint16_t>(channels));
  put32(b, static_cast<std::uint32_t>(rate));
  put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
  put16(b, static_cast<std::uint16_t>(channels * bits / 8));
  put16(b, static_cast<std::uint16_t>(bits));
  tag(b, "data");
  put32(b, dataBytes);
  b.insert(b.end(), dataBytes, 0x80);
  return b;
}

TEST(ParseWave, ReadsPcmFormats) {
  for (int channels : {1, 2}) {
    for (int bits : {8, 16}) {
      for (int rate : {8000, 22050, 44100, 48000}) {
        const auto data =
            parseWave(wave(channels, rate, bits, static_cast<std::uint32_t>(rate * channels * bits / 8 / 2)));
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->format.channels, channels);
        EXPECT_EQ(data->format.bitsPerSample, bits);
        EXPECT_EQ(data->format.sampleRate, rate);
        EXPECT_DOUBLE_EQ(data->seconds(), 0.5);
      }
    }
  }
}

TEST(ParseWave, RefusesWhatCannotBePlayedWithoutReadingPastTheEnd) {
  const WaveBuffer good = wave(1, 22050, 16, 2000);
  EXPECT_FALSE(parseWave({}).has_value());
  EXPECT_FALSE(parseWave(WaveBuffer(good.begin(), good.begin() + 11)).has_value());
  EXPECT_FALSE(parseWave(WaveBuffer(good.begin(), good.begin() + 40)).has_value()) << "cut inside fmt";
  EXPECT_FALSE(parseWave(wave(1, 22050, 16, 2000, 3)).has_value()) << "float encoding";
  EXPECT_FALSE(parseWave(wave(3, 22050, 16, 2000)).has_value());
  EXPECT_FALSE(parseWave(wave(1, 22050, 24, 2000)).has_value());
  EXPECT_FALSE(parseWave(wave(1, 100, 16, 2000)).has_value());
  const std::string text = "This is not a sound at all.";
  EXPECT_FALSE(parseWave(WaveBuffer(text.begin(), text.end())).has_value());
  WaveBuffer hugeChunk = good;
  hugeChunk[16] = 0xFF, hugeChunk[17] = 0xFF, hugeChunk[18] = 0xFF, hugeChunk[19] = 0x7F;
  EXPECT_FALSE(parseWave(hugeChunk).has_value());
}

TEST(ParseWave, TruncatedDataPlaysTheWholeFramesItHolds) {
  const WaveBuffer good = wave(2, 8000, 16, 4000);
  const WaveBuffer cut(good.begin(), good.end() - 1001);
  const auto data = parseWave(cut);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->sampleBytes % 4, 0u);
  EXPECT_LE(data->samples + data->sampleBytes, cut.data() + cut.size());
}

TEST(WavePath, BareNamesLieInTheProgramFolder) {
  EXPECT_EQ(wavePath("/opt/zorbin", "MANTEN.WAV"), "/opt/zorbin/MANTEN.WAV");
  EXPECT_EQ(wavePath("/opt/zorbin/", "MANTEN.WAV"), "/opt/zorbin/MANTEN.WAV");
  EXPECT_EQ(wavePath("/opt/zorbin", "/home/hanako/ding.wav"), "/home/hanako/ding.wav");
  EXPECT_EQ(wavePath("/opt/zorbin", "C:\\Sounds\\ding.wav"), "C:\\Sounds\\ding.wav");
}

TEST(LoadWave, ReadsTheWholeFileOrNothing) {
  const auto path = std::filesystem::temp_directory_path() / "zorbin-load-wave-test.wav";
  const WaveBuffer bytes = wave(1, 8000, 8, 123);
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EQ(loadWave(path.string()), bytes);
  std::filesystem::remove(path);
  EXPECT_TRUE(loadWave(path.string()).empty());
  EXPECT_TRUE(loadWave(std::filesystem::temp_directory_path().string()).empty()) << "a folder";
}

TEST(WindowsVersion, TextFromTheVersionRecord) {
  EXPECT_EQ(windowsVersionText(1, 4, 0), "Windows 95");
  EXPECT_EQ(windowsVersionText(1, 4, 10), "Windows 98");
  EXPECT_EQ(windowsVersionText(1, 4, 90), "Windows Me");
  EXPECT_EQ(windowsVersionText(2, 5, 1), "Windows XP");
  EXPECT_EQ(windowsVersionText(2, 5, 0), "Windows 2000");
  EXPECT_EQ(windowsVersionText(2, 4, 0), "Windows NT");
  EXPECT_EQ(windowsVersionText(2, 6, 0), "Windows 2000");
  EXPECT_EQ(windowsVersionText(2, 6, 1), "Windows XP");
  EXPECT_EQ(windowsVersionText(0, 0, 0), "");
}

}  // namespace
