#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>

#include "platform/WavePlayer.h"

using namespace zorbin;

namespace {

WaveBuffer header(std::uint32_t dataBytes) {
  WaveBuffer b = {'R', 'I', 'F', 'F', 0,    0,    0, 0, 'W',  'A',  'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0,   0,
                  1,   0,   1,   0,   0x40, 0x1F, 0, 0, 0x80, 0x3E, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a'};
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(dataBytes >> (8 * i)));
  b.resize(b.size() + dataBytes, 0);
  return b;
}

// Without a sound server (the test environment), nothing is played and nothing waits; the
// same holds for data that is no sound, whatever the device.
TEST(PlayWave, BadDataOrNoDeviceReturnsAtOnce) {
  const WaveBuffer whole = header(16000);
  const std::vector<WaveBuffer> cases = {
      {}, {'R', 'I', 'F', 'F'}, WaveBuffer(5000, 0xAB), whole, WaveBuffer(whole.begin(), whole.begin() + 30)};
  for (const WaveBuffer& wave : cases) {
    QElapsedTimer timer;
    timer.start();
    playWaveBlocking(wave);
    if (QMediaDevices::defaultAudioOutput().isNull() || wave.size() < 100 || wave[0] != 'R') {
      EXPECT_LT(timer.elapsed(), 500) << "bytes: " << wave.size();
    }
  }
}

}  // namespace
