// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <iostream>

#include "platform/QtPlatform.h"

using namespace zorbin;

namespace {

// A sine tone of the given length as a 16-bit mono WAV image.
WaveBuffer tone(double seconds, int rate = 22050) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t bytes = frames * 2;
  WaveBuffer b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0};
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate * 2));
  b.insert(b.end(), {2, 0, 16, 0, 'd', 'a', 't', 'a'});
  put32(bytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const auto s = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    b.push_back(static_cast<std::uint8_t>(s & 0xFF));
    b.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
  }
  return b;
}

// Starts a private PulseAudio daemon with a null sink before Qt looks for audio devices.
class PulseServer : public testing::Environment {
 public:
  void SetUp() override {
    program_ = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program_.isEmpty()) return;
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (runtime_.path() + QStringLiteral("/pulse")).toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + runtime_.path() + QStringLiteral("/pulse/native")).toLocal8Bit());
    QProcess::execute(program_, {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                                 QStringLiteral("-n"), QStringLiteral("--load=module-null-sink sink_name=null"),
                                 QStringLiteral("--load=module-native-protocol-unix")});
    for (int i = 0; i < 50 && !QFile::exists(runtime_.path() + QStringLiteral("/pulse/native")); ++i) {
      QThread::msleep(100);
    }
  }
  void TearDown() override {
    if (!program_.isEmpty()) QProcess::execute(program_, {QStringLiteral("-k")});
  }
  bool started() const { return !program_.isEmpty(); }

 private:
  QString program_;
  QTemporaryDir runtime_;
};

PulseServer* const server = [] {
  auto* environment = new PulseServer;
  testing::AddGlobalTestEnvironment(environment);  // gtest owns it
  return environment;
}();

// The sound module is loaded in the background once the main window is shown; a sound asked
// for before the load has ended waits for it, and is heard to its end before playWave
// returns, as every later one is. A null sink nobody records from tells that a stream has
// played up to two seconds after it has: it renders that far ahead.
TEST(PlayWaveWithSoundServer, ReturnsOnceTheSoundHasPlayed) {
  ASSERT_TRUE(server->started()) << "pulseaudio is part of the test dependencies";
  QtPlatform platform;
  platform.prepareSound();
  const WaveBuffer sound = tone(0.5);
  for (const char* which : {"first", "second"}) {
    QElapsedTimer timer;
    timer.start();
    platform.playWave(sound);
    const qint64 elapsed = timer.elapsed();
    EXPECT_GE(elapsed, 480) << which << " sound played to its end, not returned at once";
    EXPECT_LE(elapsed, 4500) << which << " sound given up on once it is clearly late";
    std::cout << "the " << which << " 0.5 s sound took " << elapsed << " ms\n";
  }
}

// The sample rates of the streams the server plays now ("16000Hz"), one for each stream.
QStringList playingRates() {
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
  pactl.waitForFinished(5000);
  QStringList rates;
  for (const QString& line : QString::fromUtf8(pactl.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    if (line.trimmed().startsWith(QStringLiteral("Sample Specification:"))) rates << line.section(QLatin1Char(' '), -1);
  }
  return rates;
}

// Waits (at most timeoutMs) until the server plays exactly these streams.
bool waitForStreams(const QStringList& rates, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (playingRates() != rates) {
    if (timer.elapsed() > timeoutMs) return false;
    QThread::msleep(20);
  }
  return true;
}

// A started sound plays while the caller goes on; a second start cuts the first off at once
// (its stream is gone, not left to play out), and the stream of the second goes once it has
// been heard.
TEST(StartWaveWithSoundServer, ReturnsAtOnceAndANewSoundCutsOffTheOneStillPlaying) {
  ASSERT_TRUE(server->started()) << "pulseaudio is part of the test dependencies";
  QtPlatform platform;
  platform.playWave(tone(0.05));  // the module loaded and the server reached
  const WaveBuffer longSound = tone(3.0, 22050);
  const WaveBuffer shortSound = tone(0.3, 16000);

  QElapsedTimer timer;
  timer.start();
  platform.startWave(longSound);
  EXPECT_LT(timer.elapsed(), 100) << "a started sound never waits for the server";
  ASSERT_TRUE(waitForStreams({QStringLiteral("22050Hz")}, 3000)) << playingRates().join(QLatin1Char(',')).toStdString();

  timer.restart();
  platform.startWave(shortSound);
  EXPECT_LT(timer.elapsed(), 100);
  ASSERT_TRUE(waitForStreams({QStringLiteral("16000Hz")}, 1000)) << playingRates().join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(waitForStreams({}, 5000)) << "the short sound's stream ends once it has played";
}

// A sound started and then a held one: the held one still plays to its end.
TEST(StartWaveWithSoundServer, AHeldSoundAfterAStartedOneIsHeardToItsEnd) {
  QtPlatform platform;
  platform.startWave(tone(0.2, 16000));
  QElapsedTimer timer;
  timer.start();
  platform.playWave(tone(0.5));
  EXPECT_GE(timer.elapsed(), 480);
}

TEST(PlayWaveWithSoundServer, BrokenDataStillReturnsAtOnce) {
  QtPlatform platform;
  WaveBuffer broken = tone(0.5);
  broken.resize(30);
  QElapsedTimer timer;
  timer.start();
  platform.playWave(broken);
  platform.startWave(broken);
  EXPECT_LT(timer.elapsed(), 300);
  EXPECT_TRUE(playingRates().isEmpty());
}

}  // namespace
