// SPDX-License-Identifier: GPL-3.0-or-later
// The wall clock set back three hours while the program runs, for the clock-jump scenario.
// Loaded into the program with LD_PRELOAD, it answers every reading of the wall clock
// (CLOCK_REALTIME, gettimeofday) three hours early from the moment the file named by
// ZORBIN_CLOCK_JUMP_FILE exists; the monotonic clock goes on as it does.

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

constexpr time_t kJumpSeconds = 3 * 3600;

bool jumped() {
  static const char* const file = std::getenv("ZORBIN_CLOCK_JUMP_FILE");
  struct stat found {};
  return file && ::stat(file, &found) == 0;
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, struct timespec* time) {
  static const auto reading = real<int (*)(clockid_t, struct timespec*)>("clock_gettime");
  const int result = reading(clock, time);
  if (result == 0 && clock == CLOCK_REALTIME && jumped()) time->tv_sec -= kJumpSeconds;
  return result;
}

extern "C" int gettimeofday(struct timeval* time, void* zone) {
  static const auto reading = real<int (*)(struct timeval*, void*)>("gettimeofday");
  const int result = reading(time, zone);
  if (result == 0 && jumped()) time->tv_sec -= kJumpSeconds;
  return result;
}
