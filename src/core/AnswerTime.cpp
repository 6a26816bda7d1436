// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerTime.h"

#include <algorithm>

namespace zorbin {

std::int64_t KeyClock::typedAt(std::uint32_t stamp, std::int64_t arrivedAt) {
  if (stamp == 0) return arrivedAt;
  if (offset_) {
    // The stamps count on past 2^32; a difference read as signed 32 bits is always the step.
    unwrapped_ += static_cast<std::int32_t>(stamp - lastStamp_);
  } else {
    unwrapped_ = stamp;
  }
  lastStamp_ = stamp;
  const std::int64_t difference = arrivedAt - unwrapped_;
  if (!offset_ || difference < *offset_) offset_ = difference;
  return std::min(unwrapped_ + *offset_, arrivedAt);
}

void AnswerClock::boxReady(std::int64_t at) {
  readyAt_ = std::max(at, lastEnter_);
  paused_ = 0;
}

void AnswerClock::keyTyped(std::int64_t at) {
  if (paused()) resume(at);
  if (!firstKeyAt_) firstKeyAt_ = std::max(at, lastEnter_);
}

void AnswerClock::pause(std::int64_t at) {
  if (!paused()) pausedAt_ = at;
}

void AnswerClock::resume(std::int64_t at) {
  if (!pausedAt_) return;
  paused_ += std::max<std::int64_t>(at - *pausedAt_, 0);
  pausedAt_.reset();
}

std::int64_t AnswerClock::answered(std::int64_t at) {
  if (paused()) resume(at);
  at = std::max(at, lastEnter_);
  std::int64_t start = readyAt_.value_or(lastEnter_);
  if (firstKeyAt_) start = std::min(start, *firstKeyAt_);
  const std::int64_t millis = std::max<std::int64_t>(at - start - paused_, 0);
  lastEnter_ = at;
  readyAt_.reset();
  firstKeyAt_.reset();
  paused_ = 0;
  return millis;
}

}  // namespace zorbin
