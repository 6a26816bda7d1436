// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

#include "files/BoundedFile.h"

namespace zorbin::iniFile {

// The settings store's INI file, read and changed through QSettings but never written by
// QSettings in its place. Two faults of QSettings (Qt 6.4) make that necessary:
// - When the disk fills while it writes, QSaveFile may still put the cut-off file in place of
//   the whole one, and QSettings reports success: the store loses its last keys.
// - Values it could not write stay in every QSettings of the process on that file, and go
//   into the file with the next change of any key.
// So each change is written into a second name of the file, checked, and only then moved
// into the file's place; and each read is taken from a second name too, so that no
// QSettings of this process shares what another one holds.

// The largest file read as the store. The program itself writes a few kilobytes (every key
// and the whole log at their longest stay far below); a larger file would only hold up the
// start and fill the memory.
inline constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

// The file as it is now, read once. The settings hold nothing unless a regular file within
// kMaxBytes was found (a FIFO, a device or a folder in its place is never opened).
struct Reading {
  std::unique_ptr<QSettings> settings;
  BoundedFile::Found found = BoundedFile::Found::Nothing;
};
Reading readNow(const QString& path);

// Moves a file beyond kMaxBytes aside, beside it under a name of its own
// ("ZORBIN.damaged-20261220-101500.ini"), so that a fresh store can start in its place.
// Where it lies now; empty when it is no longer too large or could not be moved. Only for
// a caller that holds the store against the other copies.
QString setAsideTooLarge(const QString& path);

// Makes the change to the file as it is now and puts the result in its place, durably.
// Returns the settings of the changed file, or nullptr when the change could not be kept
// whole, or when what lies in the file's place is not a file the store reads; the file is
// then exactly as it was.
std::unique_ptr<QSettings> change(const QString& path, const std::function<void(QSettings&)>& changes);

// Removes second names left behind by a copy of the program that was ended while it read or
// wrote the file. Only for a caller that holds the store against the other copies.
void removeLeftovers(const QString& path);

}  // namespace zorbin::iniFile
