#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorbin {

// Files the program opens by a name from the store or by a path (pictures, help topics, the
// desktop's editor entries) are read only when they are regular files, also behind a link,
// of at most a bound; the size is checked before anything is read, and a device, a FIFO or a
// folder is never opened for reading.
bool isFileWithin(const QString& path, qint64 maxBytes);

// The whole file, or nothing when it is not a regular file within the bound or cannot be read.
std::optional<QByteArray> readFileWithin(const QString& path, qint64 maxBytes);

}  // namespace zorbin
