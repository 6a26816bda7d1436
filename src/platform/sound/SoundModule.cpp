#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "platform/LoadedModule.h"
#include "platform/SoundOutput.h"

namespace zorbin {
namespace {

QAudioFormat audioFormat(const WaveFormat& wave) {
  QAudioFormat format;
  format.setChannelCount(wave.channels);
  format.setSampleRate(wave.sampleRate);
  format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

// Runs on the audio thread: hands the samples to the sink as it takes them and returns once
// the sink has processed all of them (the sound has been heard to its end), or when the time
// the sound may take has clearly passed.
void playOnThisThread(const QAudioDevice& device, const WaveData& data) {
  const QAudioFormat format = audioFormat(data.format);
  if (!device.isFormatSupported(format)) return;
  QAudioSink sink(device, format);
  sink.setBufferSize(static_cast<qsizetype>(data.sampleBytes));
  QIODevice* output = sink.start();
  if (!output || sink.error() != QAudio::NoError) return;

  const auto* samples = reinterpret_cast<const char*>(data.samples);
  const auto total = static_cast<qint64>(data.sampleBytes);
  const qint64 soundUSecs = format.durationForBytes(static_cast<qint32>(total));
  const qint64 deadlineMs = soundUSecs / 1000 + 2000;
  qint64 written = 0;
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer pump;
  QObject::connect(&pump, &QTimer::timeout, &loop, [&] {
    if (written < total) {
      const qint64 n = output->write(samples + written, total - written);
      if (n > 0) written += n;
    }
    const bool heard = written == total && sink.processedUSecs() >= soundUSecs;
    if (heard || sink.error() != QAudio::NoError || clock.elapsed() > deadlineMs) loop.quit();
  });
  pump.start(10);
  loop.exec();
  sink.stop();
}

// Each sound runs on a thread of its own, with its own event loop for the sink.
class QtSoundOutput : public SoundOutput {
 public:
  void play(const WaveData& sound) override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QThread* thread = QThread::create([&] { playOnThisThread(device, sound); });
    thread->start();
    thread->wait();
    delete thread;
  }
};

}  // namespace
}  // namespace zorbin

ZORBIN_MODULE_ENTRY(ZORBIN_SOUND_MODULE_ENTRY, zorbin::SoundOutput, zorbin::QtSoundOutput)
