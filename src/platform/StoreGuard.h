// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace zorbin {

// Holds the settings store against the other copies of the program that use it: a lock on
// a small file of its own ("<store>.guard"), which the system lets go of when its holder
// ends, so a killed copy never keeps the others waiting. Holding it again while it is held
// only counts; it is let go when every hold has been released.
class StoreGuard {
 public:
  explicit StoreGuard(QString guardFile);
  ~StoreGuard();
  StoreGuard(const StoreGuard&) = delete;
  StoreGuard& operator=(const StoreGuard&) = delete;

  // Waits (at most a few seconds) until no other copy holds the store. False when the guard
  // cannot be had (its folder cannot be written, so neither can the store, or another copy
  // does not let go); the caller goes on without it.
  bool hold();
  void release();

 private:
  QString file_;
  int depth_ = 0;
  bool held_ = false;
#ifdef Q_OS_UNIX
  int descriptor_ = -1;
#else
  std::unique_ptr<QLockFile> lock_;
#endif
};

// Holds a guard for the lifetime of a scope.
class StoreHold {
 public:
  explicit StoreHold(StoreGuard& guard) : guard_(guard), held_(guard.hold()) {}
  ~StoreHold() { guard_.release(); }
  StoreHold(const StoreHold&) = delete;
  StoreHold& operator=(const StoreHold&) = delete;
  // Whether the store is held against the other copies.
  bool held() const { return held_; }

 private:
  StoreGuard& guard_;
  bool held_;
};

}  // namespace zorbin
