// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace zorbin {

// The times of the keys a learner types, on the program's clock (milliseconds). The window
// system stamps each input event with a clock of its own (milliseconds, wrapping at 2^32);
// the two clocks differ by an offset, which is at most the smallest difference seen between
// an event's arrival and its stamp, since no event arrives before it was made. A key that
// waited while the window was held (a sound playing to its end) so keeps the time it was
// typed. An event without a stamp (0) counts from its arrival.
class KeyClock {
 public:
  std::int64_t typedAt(std::uint32_t stamp, std::int64_t arrivedAt);

 private:
  std::optional<std::int64_t> offset_;
  std::uint32_t lastStamp_ = 0;
  std::int64_t unwrapped_ = 0;  // lastStamp_ with the wraps before it
};

// The time of one answer, as the learning history keeps it: from the moment its box could
// take keys until its Enter was typed. What the previous answer's sound or message took is
// not counted; keys typed while the window was held count from when they were typed, so an
// answer never takes less than its own keystrokes did; a pause (やさしい表示, after a minute
// without a key) is left out.
class AnswerClock {
 public:
  // The box of the next answer can take keys.
  void boxReady(std::int64_t at);
  // A key of the next answer was typed (possibly before its box was ready).
  void keyTyped(std::int64_t at);
  void pause(std::int64_t at);
  void resume(std::int64_t at);
  bool paused() const { return pausedAt_.has_value(); }
  // The Enter of the answer, typed at `at`: the answer's milliseconds. The clock then waits
  // for the next box.
  std::int64_t answered(std::int64_t at);

 private:
  std::optional<std::int64_t> readyAt_;
  std::optional<std::int64_t> firstKeyAt_;
  std::optional<std::int64_t> pausedAt_;
  std::int64_t paused_ = 0;     // milliseconds paused since the box was ready
  std::int64_t lastEnter_ = 0;  // no answer starts before the previous one's Enter
};

}  // namespace zorbin
