#include "Pictures.h"

#include <QDir>
#include <QFileInfo>

namespace zorbin {

QIcon picture(const QString& programDir, const QString& name) {
  const QDir dir(programDir);
  const QString svg = dir.filePath(name + QStringLiteral(".svg"));
  if (QFileInfo::exists(svg)) {
    QIcon icon(svg);
    if (!icon.availableSizes().isEmpty() || !icon.pixmap(16, 16).isNull()) return icon;
  }
  QIcon icon;
  for (const QString& suffix : {QStringLiteral("-16.png"), QStringLiteral("-32.png"), QStringLiteral("-48.png"),
                                QStringLiteral("-64.png"), QStringLiteral(".png")}) {
    const QString file = dir.filePath(name + suffix);
    if (QFileInfo::exists(file)) icon.addFile(file);
  }
  return icon;
}

QIcon iconFile(const QString& programDir, const QString& fileName) {
  const QString file = QDir(programDir).filePath(fileName);
  return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace zorbin
