#include "BoundedFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zorbin {

bool isFileWithin(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  return info.isFile() && info.size() <= maxBytes;
}

std::optional<QByteArray> readFileWithin(const QString& path, qint64 maxBytes) {
  QFile file;
#ifdef Q_OS_UNIX
  // Opened without waiting (a FIFO would wait for a writer) and checked on the descriptor, so
  // a file swapped for another after the check is not read either.
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes ||
      !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return std::nullopt;
  }
#else
  if (!isFileWithin(path, maxBytes)) return std::nullopt;
  file.setFileName(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
#endif
  QByteArray bytes = file.read(maxBytes + 1);
  if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace zorbin
