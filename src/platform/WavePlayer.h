#pragma once

#include "core/Wave.h"

namespace zorbin {

// Plays a WAV image on the default audio output and returns when it has ended. The calling
// thread is blocked meanwhile and handles no events, as a synchronous system sound call
// would; the audio runs on a thread of its own. Returns at once, silently, when the data is
// not playable or there is no audio output; never waits much longer than the sound.
void playWaveBlocking(const WaveBuffer& wave);

}  // namespace zorbin
