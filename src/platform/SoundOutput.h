// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Wave.h"

// The entry point of the sound module (sound/), with the version of this interface.
#define ZORBIN_SOUND_MODULE_ENTRY zorbin_sound_output_2

namespace zorbin {

// What the sound module does: it plays samples on the default audio output, either held
// (play) or beside the caller (start).
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays the samples and returns when they have been heard to their end. The calling thread
  // is blocked meanwhile and handles no events, as a synchronous system sound call would.
  // Returns at once when there is no audio output or it cannot play the format; never waits
  // much longer than the sound.
  virtual void play(const WaveData& sound) = 0;
  // Starts the samples (copied) and returns at once, without waiting for the sound server.
  // A sound an earlier start() began and that is still playing is cut off: only the newest
  // one is heard. Nothing plays when there is no audio output or it cannot play the format.
  virtual void start(const WaveData& sound) = 0;
};

}  // namespace zorbin
