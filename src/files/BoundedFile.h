// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorbin {

// Files the program opens by a name from the store or by a path (pictures, help topics, the
// desktop's editor entries, the settings file, the classroom's file) are read only when they
// are regular files, also behind a link, of at most a bound. What lies at the name is looked
// at before it is opened, so a device or a FIFO is never opened; a file is opened without
// waiting and checked again on the open descriptor, so a file swapped for another after the
// look is not read either.
class BoundedFile {
 public:
  enum class Found {
    Nothing,    // no file of that name
    File,       // a regular file within the bound, open for reading
    TooLarge,   // a regular file beyond the bound; not opened
    NotAFile,   // a folder, a device, a FIFO or a socket; not opened
    Unreadable  // there, but it cannot be looked at or opened
  };

  BoundedFile(const QString& path, qint64 maxBytes);
  ~BoundedFile();
  BoundedFile(const BoundedFile&) = delete;
  BoundedFile& operator=(const BoundedFile&) = delete;

  Found found() const { return found_; }
  // The whole file; nothing unless found() is File, or when reading it failed.
  std::optional<QByteArray> readAll();
  // Whether the name is the very file this one opened (a second name of it, a hard link).
  bool isSameFileAs(const QString& name) const;

 private:
  qint64 maxBytes_;
  Found found_ = Found::Nothing;
  int descriptor_ = -1;
  quint64 device_ = 0;
  quint64 inode_ = 0;
};

// Whether the path names a regular file within the bound (looked at, never opened).
bool isFileWithin(const QString& path, qint64 maxBytes);

// The whole file, or nothing when it is not a regular file within the bound or cannot be read.
std::optional<QByteArray> readFileWithin(const QString& path, qint64 maxBytes);

}  // namespace zorbin
