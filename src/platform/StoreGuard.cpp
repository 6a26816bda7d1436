// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace zorbin {
namespace {

// Longer than any change of the store takes, even of a very large file on a slow disk.
constexpr int kWaitMs = 20000;

#ifdef Q_OS_UNIX
// The guard file, made when it is not there; anything but a regular file in its place (a
// FIFO, a device) is never opened, and the open never waits.
int openGuardFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat looked {};
  if (::stat(name.constData(), &looked) == 0 && !S_ISREG(looked.st_mode)) return -1;
  const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  struct stat opened {};
  if (descriptor >= 0 && (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}
#endif

}  // namespace

StoreGuard::StoreGuard(QString guardFile) : file_(std::move(guardFile)) {}

StoreGuard::~StoreGuard() {
#ifdef Q_OS_UNIX
  if (descriptor_ >= 0) ::close(descriptor_);  // lets go of the lock too
#endif
}

bool StoreGuard::hold() {
  if (depth_++ > 0) return held_;
  QDir().mkpath(QFileInfo(file_).absolutePath());
#ifdef Q_OS_UNIX
  if (descriptor_ < 0) descriptor_ = openGuardFile(file_);
  if (descriptor_ < 0) return held_ = false;
  const QDeadlineTimer deadline(kWaitMs);
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return held_ = false;
    if (deadline.hasExpired()) return held_ = false;
    QThread::msleep(5);
  }
  return held_ = true;
#else
  if (!lock_) {
    lock_ = std::make_unique<QLockFile>(file_);
    lock_->setStaleLockTime(kWaitMs);
  }
  return held_ = lock_->tryLock(kWaitMs);
#endif
}

void StoreGuard::release() {
  if (depth_ == 0 || --depth_ > 0) return;
  if (!held_) return;
  held_ = false;
#ifdef Q_OS_UNIX
  ::flock(descriptor_, LOCK_UN);
#else
  lock_->unlock();
#endif
}

}  // namespace zorbin
