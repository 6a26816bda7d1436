#include "Pictures.h"

#include <QDir>

#include "platform/BoundedFile.h"

namespace zorbin {
namespace {

// Far above any picture of the program; a file larger than this, or a device or a FIFO in
// its place, is not a picture of ours and is never read.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

bool usable(const QString& file) { return isFileWithin(file, kMaxPictureBytes); }

}  // namespace

QIcon picture(const QString& programDir, const QString& name) {
  const QDir dir(programDir);
  const QString svg = dir.filePath(name + QStringLiteral(".svg"));
  if (usable(svg)) {
    QIcon icon(svg);
    if (!icon.availableSizes().isEmpty() || !icon.pixmap(16, 16).isNull()) return icon;
  }
  QIcon icon;
  for (const QString& suffix : {QStringLiteral("-16.png"), QStringLiteral("-32.png"), QStringLiteral("-48.png"),
                                QStringLiteral("-64.png"), QStringLiteral(".png")}) {
    const QString file = dir.filePath(name + suffix);
    if (usable(file)) icon.addFile(file);
  }
  return icon;
}

QIcon iconFile(const QString& programDir, const QString& fileName) {
  const QString file = QDir(programDir).filePath(fileName);
  return usable(file) ? QIcon(file) : QIcon();
}

}  // namespace zorbin
