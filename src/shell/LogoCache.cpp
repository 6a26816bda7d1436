// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogoCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QtGlobal>
#include <cmath>
#include <cstring>

#include "common/Fonts.h"
#include "files/BoundedFile.h"

namespace zorbin {
namespace {

constexpr quint32 kMagic = 0x5A4C4F47;  // "ZLOG"
constexpr quint32 kVersion = 1;
// The picture is kept as its pixels, read back in a fraction of the time a decoder takes:
// a quarter of a megabyte on a plain screen, a megabyte on a doubled one.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
constexpr QImage::Format kFormat = QImage::Format_RGB32;

QString colourText(const QColor& colour) { return colour.name(QColor::HexArgb); }

}  // namespace

QString logoKey(const QList<LogoText>& texts, const QColor& background, qreal ratio) {
  const QString fonts = fontSetKey();
  if (fonts.isEmpty()) return {};
  QStringList parts{QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())), QString::number(ratio),
                    colourText(background), fonts};
  for (const LogoText& text : texts) {
    const QRect& r = text.place;
    parts << text.text << text.font.families().join(QLatin1Char(',')) << QString::number(text.font.pointSizeF())
          << QString::number(text.font.bold()) << colourText(text.colour)
          << QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
          << QString::number(text.drawnAscent, 'g', 17);
  }
  return parts.join(QLatin1Char('\n'));
}

LogoCache::LogoCache(QString folder) : folder_(std::move(folder)) {}

QString LogoCache::file(qreal ratio) const {
  return QDir(folder_).filePath(QStringLiteral("logo-%1x.cache").arg(ratio));
}

std::optional<DrawnLogo> LogoCache::load(const QString& key, qreal ratio) const {
  if (folder_.isEmpty() || key.isEmpty()) return std::nullopt;
  // Checked before it is opened: a FIFO or a device in its place is never read.
  const std::optional<QByteArray> bytes = readFileWithin(file(ratio), kMaxFileBytes);
  if (!bytes) return std::nullopt;
  QDataStream stream(*bytes);
  quint32 magic = 0, version = 0;
  QString storedKey;
  DrawnLogo logo;
  QSize size;
  quint32 pixelBytes = 0;
  stream >> magic >> version;
  if (magic != kMagic || version != kVersion) return std::nullopt;
  // The pixels, written as a byte array (its length, then its bytes), are copied from the
  // file's bytes straight into the picture.
  stream >> storedKey >> logo.area >> logo.labels >> size >> pixelBytes;
  const QSize expected(static_cast<int>(std::lround(logo.area.width() * ratio)),
                       static_cast<int>(std::lround(logo.area.height() * ratio)));
  if (stream.status() != QDataStream::Ok || storedKey != key || size != expected || expected.isEmpty()) {
    return std::nullopt;
  }
  const qint64 pixelsAt = stream.device()->pos();
  const auto lineBytes = static_cast<qsizetype>(size.width()) * 4;
  if (pixelBytes != lineBytes * size.height() || bytes->size() - pixelsAt != pixelBytes) return std::nullopt;
  logo.picture = QImage(size, kFormat);
  if (logo.picture.isNull()) return std::nullopt;
  const char* pixels = bytes->constData() + pixelsAt;
  for (int y = 0; y < size.height(); ++y) {
    std::memcpy(logo.picture.scanLine(y), pixels + lineBytes * y, static_cast<size_t>(lineBytes));
  }
  logo.picture.setDevicePixelRatio(ratio);
  return logo;
}

bool LogoCache::save(const QString& key, const DrawnLogo& logo) const {
  if (folder_.isEmpty() || key.isEmpty() || logo.picture.isNull() || !QDir().mkpath(folder_)) return false;
  const QImage picture = logo.picture.convertToFormat(kFormat);
  const auto lineBytes = static_cast<qsizetype>(picture.width()) * 4;
  QByteArray pixels;
  pixels.reserve(lineBytes * picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), lineBytes);
  }
  QSaveFile out(file(picture.devicePixelRatio()));
  if (!out.open(QIODevice::WriteOnly)) return false;
  QDataStream stream(&out);
  stream << kMagic << kVersion << key << logo.area << logo.labels << picture.size() << pixels;
  return stream.status() == QDataStream::Ok && out.commit();
}

void LogoLabel::showDrawn(const QPixmap& picture, const QRect& pictureArea) {
  drawn_ = picture;
  drawnArea_ = pictureArea;
  update();
}

void LogoLabel::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  if (drawn_.isNull() || !qFuzzyCompare(drawn_.devicePixelRatio(), ratio)) {
    QLabel::paintEvent(event);
    return;
  }
  const QPoint offset = geometry().topLeft() - drawnArea_.topLeft();
  const QRectF source(offset.x() * ratio, offset.y() * ratio, width() * ratio, height() * ratio);
  QPainter painter(this);
  painter.drawPixmap(QRectF(rect()), drawn_, source);
}

}  // namespace zorbin
