// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace zorbin {

BoundedFile::BoundedFile(const QString& path, qint64 maxBytes) : maxBytes_(maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  struct stat looked {};
  if (::stat(name.constData(), &looked) != 0) {
    found_ = errno == ENOENT || errno == ENOTDIR ? Found::Nothing : Found::Unreadable;
    return;
  }
  if (!S_ISREG(looked.st_mode)) {
    found_ = Found::NotAFile;
    return;
  }
  if (looked.st_size > maxBytes_) {
    found_ = Found::TooLarge;
    return;
  }
  // Without waiting (a FIFO put in the file's place since the look would wait for a writer),
  // and never as a terminal of the program.
  descriptor_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat opened {};
  if (descriptor_ < 0 || ::fstat(descriptor_, &opened) != 0) {
    found_ = Found::Unreadable;
  } else if (!S_ISREG(opened.st_mode)) {
    found_ = Found::NotAFile;
  } else if (opened.st_size > maxBytes_) {
    found_ = Found::TooLarge;
  } else {
    found_ = Found::File;
    device_ = static_cast<quint64>(opened.st_dev);
    inode_ = static_cast<quint64>(opened.st_ino);
    return;
  }
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

BoundedFile::~BoundedFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<QByteArray> BoundedFile::readAll() {
  if (found_ != Found::File || ::lseek(descriptor_, 0, SEEK_SET) != 0) return std::nullopt;
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    // A file that grew past the bound since it was opened is refused as a whole.
    if (bytes.size() + got > maxBytes_) return std::nullopt;
    bytes.append(buffer, static_cast<qsizetype>(got));
  }
}

bool BoundedFile::isSameFileAs(const QString& name) const {
  struct stat other {};
  return found_ == Found::File && ::lstat(QFile::encodeName(name).constData(), &other) == 0 &&
         static_cast<quint64>(other.st_dev) == device_ && static_cast<quint64>(other.st_ino) == inode_;
}

bool isFileWithin(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  return info.isFile() && info.size() <= maxBytes;
}

std::optional<QByteArray> readFileWithin(const QString& path, qint64 maxBytes) {
  return BoundedFile(path, maxBytes).readAll();
}

}  // namespace zorbin
