// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <cstdint>

#include "core/AnswerTime.h"

class QKeyEvent;

namespace zorbin {

// やさしい表示 pauses the answer time after this long without a key (ひとやすみ).
inline constexpr int kRestAfterMs = 60000;

// The answer times of a drill window (AnswerClock) on the program's monotonic clock, with
// each key counted from when it was typed (KeyClock), not from when a held window took it.
class AnswerTimer {
 public:
  AnswerTimer() { clock_.start(); }

  std::int64_t now() const { return clock_.elapsed(); }
  // When the key was typed, on this clock.
  std::int64_t typedAt(const QKeyEvent& event);

  void boxReady() { answers_.boxReady(now()); }
  // A key typed into the box of the next answer.
  void key(const QKeyEvent& event) { answers_.keyTyped(typedAt(event)); }
  void pause() { answers_.pause(now()); }
  void resume() { answers_.resume(now()); }
  bool paused() const { return answers_.paused(); }
  // The answer's milliseconds, its Enter typed at `enterAt` (typedAt of the Enter).
  int answered(std::int64_t enterAt);

 private:
  QElapsedTimer clock_;
  KeyClock keys_;
  AnswerClock answers_;
};

}  // namespace zorbin
