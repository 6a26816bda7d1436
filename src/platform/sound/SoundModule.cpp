// SPDX-License-Identifier: GPL-3.0-or-later
#include <pulse/pulseaudio.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/LoadedModule.h"
#include "platform/SoundOutput.h"

namespace zorbin {
namespace {

using Clock = std::chrono::steady_clock;

// How long the sound server may take to accept the connection, and how much longer than the
// sound itself a sound may take to be heard (a server's first stream can start late: a
// PulseAudio null sink that has not played yet starts it about two seconds late).
constexpr auto kConnectTime = std::chrono::seconds(2);
constexpr auto kLatenessAllowed = std::chrono::seconds(4);
// What the stream asks the server to hold; the rest follows as it plays.
constexpr pa_usec_t kStreamLatency = 250 * PA_USEC_PER_MSEC;

std::optional<pa_sample_spec> pulseFormatOf(const WaveFormat& format) {
  pa_sample_spec pulseFormat;
  pulseFormat.format = format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
  pulseFormat.rate = static_cast<std::uint32_t>(format.sampleRate);
  pulseFormat.channels = static_cast<std::uint8_t>(format.channels);
  if (!pa_sample_spec_valid(&pulseFormat)) return std::nullopt;
  return pulseFormat;
}

pa_buffer_attr bufferFor(const pa_sample_spec& pulseFormat) {
  pa_buffer_attr buffer;
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kStreamLatency, &pulseFormat));
  buffer.prebuf = static_cast<std::uint32_t>(-1);
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  return buffer;
}

// Plays through the PulseAudio server of the session (PipeWire's too, through its PulseAudio
// service) with the asynchronous client on a main loop thread of its own. A sound has been
// heard when the server says its stream is drained: what has only been handed to the server
// may still wait in its buffers, and closing the stream then would drop it.
class PulseSoundOutput : public SoundOutput {
 public:
  PulseSoundOutput() : loop_(pa_threaded_mainloop_new()) {
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) return;
    Lock lock(loop_);
    connect();
  }

  ~PulseSoundOutput() override {
    if (!loop_) return;
    {
      Lock lock(loop_);
      cutStarted();
      dropContext();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }

  void play(const WaveData& sound) override {
    const std::optional<pa_sample_spec> pulseFormat = pulseFormatOf(sound.format);
    if (!loop_ || !pulseFormat || sound.sampleBytes == 0) return;
    const std::lock_guard<std::mutex> oneAtATime(playing_);
    Lock lock(loop_);
    if (!connected()) return;
    const auto deadline =
        Clock::now() + std::chrono::microseconds(pa_bytes_to_usec(sound.sampleBytes, &*pulseFormat)) + kLatenessAllowed;
    Stream stream(context_, *pulseFormat);
    if (!stream.get()) return;
    pa_stream_set_state_callback(stream.get(), &PulseSoundOutput::signal, loop_);
    pa_stream_set_write_callback(stream.get(), &PulseSoundOutput::signalWritable, loop_);
    const pa_buffer_attr buffer = bufferFor(*pulseFormat);
    if (pa_stream_connect_playback(stream.get(), nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
      return;
    }
    const auto streamState = [&] { return pa_stream_get_state(stream.get()); };
    waitUntil([&] { return streamState() != PA_STREAM_CREATING && streamState() != PA_STREAM_UNCONNECTED; }, deadline);
    if (streamState() != PA_STREAM_READY) return;

    const auto* samples = sound.samples;
    std::size_t left = sound.sampleBytes;
    while (left > 0 && streamState() == PA_STREAM_READY) {
      const std::size_t writable = pa_stream_writable_size(stream.get());
      if (writable == static_cast<std::size_t>(-1)) return;
      if (writable == 0) {
        if (!waitUntil([&] { return pa_stream_writable_size(stream.get()) != 0 || streamState() != PA_STREAM_READY; },
                       deadline)) {
          return;
        }
        continue;
      }
      const std::size_t n = std::min(writable, left);
      if (pa_stream_write(stream.get(), samples, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
      samples += n;
      left -= n;
    }

    // A drain also starts a stream holding less than the server waits for before it plays.
    pa_operation* drain = pa_stream_drain(stream.get(), &PulseSoundOutput::signalDone, loop_);
    if (!drain) return;
    const auto drainState = [&] { return pa_operation_get_state(drain); };
    waitUntil([&] { return drainState() != PA_OPERATION_RUNNING || streamState() != PA_STREAM_READY; }, deadline);
    if (drainState() == PA_OPERATION_RUNNING) pa_operation_cancel(drain);
    pa_operation_unref(drain);
  }

  // Never waits: the stream is connected, fed and drained by the main loop's callbacks, and
  // one started before the connection to the server is ready begins once it is.
  void start(const WaveData& sound) override {
    const std::optional<pa_sample_spec> pulseFormat = pulseFormatOf(sound.format);
    if (!loop_ || !pulseFormat || sound.sampleBytes == 0) return;
    Lock lock(loop_);
    cutStarted();
    started_.pulseFormat = *pulseFormat;
    started_.samples.assign(sound.samples, sound.samples + sound.sampleBytes);
    started_.written = 0;
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
      dropContext();
      connect();
    } else if (state == PA_CONTEXT_READY) {
      beginStarted();
    }
  }

 private:
  // Holds the main loop's lock: every call into the client library but the loop's own
  // start and stop happens under it.
  class Lock {
   public:
    explicit Lock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Lock() { pa_threaded_mainloop_unlock(loop_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    pa_threaded_mainloop* loop_;
  };

  // A playback stream, disconnected (cutting off what it still holds) and freed at the end.
  class Stream {
   public:
    Stream(pa_context* context, const pa_sample_spec& pulseFormat) : stream_(make(context, pulseFormat)) {}
    // A new playback stream for a short sound of the program.
    static pa_stream* make(pa_context* context, const pa_sample_spec& pulseFormat) {
      pa_proplist* properties = pa_proplist_new();
      pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
      pa_stream* stream = pa_stream_new_with_proplist(context, "ZORBIN", &pulseFormat, nullptr, properties);
      pa_proplist_free(properties);
      return stream;
    }
    ~Stream() {
      if (!stream_) return;
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      if (pa_stream_get_state(stream_) == PA_STREAM_READY) pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    pa_stream* get() const { return stream_; }

   private:
    pa_stream* stream_ = nullptr;
  };

  // The sound start() began: its own copy of the samples, and the stream playing them once
  // the connection is ready (null before).
  struct Started {
    pa_sample_spec pulseFormat{};
    std::vector<std::uint8_t> samples;
    std::size_t written = 0;
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;
  };

  // Connects the started sound's stream; the callbacks feed it as the server asks.
  void beginStarted() {
    if (started_.samples.empty() || started_.stream) return;
    started_.stream = Stream::make(context_, started_.pulseFormat);
    if (!started_.stream) return;
    pa_stream_set_state_callback(started_.stream, &PulseSoundOutput::startedStateChanged, this);
    pa_stream_set_write_callback(started_.stream, &PulseSoundOutput::startedWritable, this);
    const pa_buffer_attr buffer = bufferFor(started_.pulseFormat);
    if (pa_stream_connect_playback(started_.stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
      cutStarted();
    }
  }

  // Writes what the server takes; once all is written, a drain starts a short sound that
  // holds less than the server waits for, and ends the stream when it has played.
  void feedStarted() {
    pa_stream* stream = started_.stream;
    while (started_.written < started_.samples.size()) {
      const std::size_t writable = pa_stream_writable_size(stream);
      if (writable == 0 || writable == static_cast<std::size_t>(-1)) return;
      const std::size_t n = std::min(writable, started_.samples.size() - started_.written);
      if (pa_stream_write(stream, started_.samples.data() + started_.written, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        cutStarted();
        return;
      }
      started_.written += n;
    }
    if (!started_.drain) started_.drain = pa_stream_drain(stream, &PulseSoundOutput::startedDrained, this);
  }

  // Disconnecting drops whatever the server still holds of the sound.
  void cutStarted() {
    if (started_.drain) {
      pa_operation_cancel(started_.drain);
      pa_operation_unref(started_.drain);
    }
    if (started_.stream) {
      pa_stream_set_state_callback(started_.stream, nullptr, nullptr);
      pa_stream_set_write_callback(started_.stream, nullptr, nullptr);
      if (pa_stream_get_state(started_.stream) == PA_STREAM_READY) pa_stream_disconnect(started_.stream);
      pa_stream_unref(started_.stream);
    }
    started_ = Started{};
  }

  static void startedStateChanged(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) output->feedStarted();
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) output->cutStarted();
  }
  static void startedWritable(pa_stream*, std::size_t, void* self) {
    static_cast<PulseSoundOutput*>(self)->feedStarted();
  }
  // The sound has played: the stream goes. (A cut drain never calls back.)
  static void startedDrained(pa_stream*, int, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    pa_operation_unref(output->started_.drain);
    output->started_.drain = nullptr;
    output->cutStarted();
  }

  static void signal(pa_stream*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  }
  static void signalWritable(pa_stream* stream, std::size_t, void* loop) { signal(stream, loop); }
  static void contextStateChanged(pa_context* context, void* self) {
    auto* output = static_cast<PulseSoundOutput*>(self);
    if (pa_context_get_state(context) == PA_CONTEXT_READY) output->beginStarted();
    pa_threaded_mainloop_signal(output->loop_, 0);
  }
  static void signalDone(pa_stream* stream, int, void* loop) { signal(stream, loop); }

  // Starts connecting; the state is read when a sound is played.
  void connect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "ZORBIN");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "zorbin");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "ZORBIN", properties);
    pa_proplist_free(properties);
    if (!context_) return;
    pa_context_set_state_callback(context_, &PulseSoundOutput::contextStateChanged, this);
    // Never start a sound server where the session has none.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) dropContext();
  }

  void dropContext() {
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }

  // Whether the server takes sounds, connecting again after a server that went away.
  bool connected() {
    const auto state = [this] { return context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED; };
    if (state() == PA_CONTEXT_FAILED || state() == PA_CONTEXT_TERMINATED) {
      dropContext();
      connect();
    }
    waitUntil([&] { return state() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state()); }, Clock::now() + kConnectTime);
    return state() == PA_CONTEXT_READY;
  }

  // Waits on the loop, its lock held, until done() holds (true) or the deadline passes (false).
  template <class Done>
  bool waitUntil(Done done, Clock::time_point deadline) {
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    bool timedOut = false;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    timeval at;
    pa_timeval_add(pa_gettimeofday(&at), static_cast<pa_usec_t>(left.count()));
    struct Alarm {
      pa_threaded_mainloop* loop;
      bool* timedOut;
    } alarm{loop_, &timedOut};
    pa_time_event* timer = api->time_new(
        api, &at,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
          auto* a = static_cast<Alarm*>(data);
          *a->timedOut = true;
          pa_threaded_mainloop_signal(a->loop, 0);
        },
        &alarm);
    while (!done() && !timedOut) pa_threaded_mainloop_wait(loop_);
    api->time_free(timer);
    return done();
  }

  pa_threaded_mainloop* loop_;
  pa_context* context_ = nullptr;
  std::mutex playing_;
  Started started_;
};

}  // namespace
}  // namespace zorbin

ZORBIN_MODULE_ENTRY(ZORBIN_SOUND_MODULE_ENTRY, zorbin::SoundOutput, zorbin::PulseSoundOutput)
