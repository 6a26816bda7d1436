// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "files/BoundedFile.h"

namespace zorbin {
namespace {

constexpr int kRenderedSizes[] = {16, 24, 32, 48, 64, 96};

// Far above any picture of the program; a file larger than this, or a device or a FIFO in
// its place, is not a picture of ours and is never read.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

bool usable(const QString& file) { return isFileWithin(file, kMaxPictureBytes); }

// A picture from its PNG renderings, each read only when a size that needs it is first
// drawn. The reader is told the format, so that Qt loads none of its image plugins; what
// has been read is kept in a plain icon, which also makes the disabled look.
class RenderedPicture : public QIconEngine {
 public:
  explicit RenderedPicture(std::map<int, QString> files) : files_(std::move(files)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    read(std::max(size.width(), size.height()));
    return read_.pixmap(size, 1.0, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), drawn);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side =
        std::min(rendering(std::max(size.width(), size.height()))->first, std::min(size.width(), size.height()));
    return {side, side};
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& [side, file] : files_) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new RenderedPicture(*this); }
  QString key() const override { return QStringLiteral("zorbin-rendered-picture"); }

 private:
  // The smallest rendering at least that large, else the largest.
  std::map<int, QString>::const_iterator rendering(int side) const {
    const auto found = files_.lower_bound(side);
    return found != files_.end() ? found : std::prev(files_.end());
  }
  void read(int side) {
    const auto& [renderedSide, file] = *rendering(side);
    if (!readSizes_.insert(renderedSide).second) return;
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) read_.addPixmap(QPixmap::fromImage(image));
  }

  std::map<int, QString> files_;
  std::set<int> readSizes_;
  QIcon read_;
};

QIcon renderedPicture(const QString& programDir, const QString& name, const QList<int>& sides) {
  const QDir dir(programDir);
  std::map<int, QString> renderings;
  for (const int side : sides) {
    const QString file = dir.filePath(QStringLiteral("%1-%2.png").arg(name).arg(side));
    if (usable(file)) renderings.emplace(side, file);
  }
  return renderings.empty() ? QIcon() : QIcon(new RenderedPicture(std::move(renderings)));
}

}  // namespace

QIcon picture(const QString& programDir, const QString& name) {
  const QIcon rendered = renderedPicture(programDir, name, {std::begin(kRenderedSizes), std::end(kRenderedSizes)});
  if (!rendered.isNull()) return rendered;
  const QDir dir(programDir);
  const QString svg = dir.filePath(name + QStringLiteral(".svg"));
  if (usable(svg)) {
    QIcon drawing(svg);
    if (!drawing.availableSizes().isEmpty() || !drawing.pixmap(16, 16).isNull()) return drawing;
  }
  const QString single = dir.filePath(name + QStringLiteral(".png"));
  return usable(single) ? QIcon(single) : QIcon();
}

QIcon programIcon(const QString& programDir, qreal ratio) {
  QList<int> sides;
  for (const int side : {16, 24, 32, 48}) sides.append(static_cast<int>(std::lround(side * ratio)));
  const QIcon rendered = renderedPicture(programDir, QStringLiteral("zorbin"), sides);
  return rendered.isNull() ? picture(programDir, QStringLiteral("zorbin")) : rendered;
}

QIcon iconFile(const QString& programDir, const QString& fileName) {
  const QString file = QDir(programDir).filePath(fileName);
  return usable(file) ? QIcon(file) : QIcon();
}

QPixmap renderedPicture(const QString& programDir, const QString& name, bool isIconFile, QSize size, double ratio) {
  const QString key =
      QStringLiteral("zorbin:%1/%2:%3x%4@%5").arg(programDir, name).arg(size.width()).arg(size.height()).arg(ratio);
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    const QIcon icon = isIconFile ? iconFile(programDir, name) : picture(programDir, name);
    pixmap = icon.pixmap(size, ratio);
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap;
}

}  // namespace zorbin
