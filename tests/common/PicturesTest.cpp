// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryDir>

#include "common/Pictures.h"

using namespace zorbin;

namespace {

QString programDir() { return QCoreApplication::applicationDirPath(); }

QImage pngFile(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// First in this file: nothing else has read a picture yet.
TEST(Pictures, EachSizeIsDrawnFromItsRenderingWithoutQtsImagePlugins) {
  const QIcon icon = picture(programDir(), QStringLiteral("tb_add"));
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
  for (const int side : {16, 24, 32, 48}) {
    const QImage drawn =
        icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(drawn, pngFile(QDir(programDir()).filePath(QStringLiteral("tb_add-%1.png").arg(side)))) << side;
  }
  EXPECT_EQ(icon.pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20)) << "between two renderings: the larger, scaled";
  EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32)) << "a doubled screen takes the 32 px rendering";
  EXPECT_FALSE(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).isNull());
  // The plugins would bring the SVG and JPEG libraries into every start.
  EXPECT_FALSE(imagePluginLoaded());
}

// The window icon holds the sizes window managers show, for the screen's pixel ratio: each
// size it holds is read and sent to the window manager when a window is made.
TEST(Pictures, TheProgramIconHoldsTheWindowManagersSizesForTheScreen) {
  EXPECT_EQ(programIcon(programDir(), 1.0).availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
  EXPECT_EQ(programIcon(programDir(), 2.0).availableSizes(), (QList<QSize>{{32, 32}, {48, 48}, {64, 64}, {96, 96}}));
  QTemporaryDir empty;
  EXPECT_TRUE(programIcon(empty.path(), 1.0).isNull());
}

TEST(Pictures, WithoutRenderingsTheDrawingIsUsedAndWithoutEitherNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(QDir(programDir()).filePath(QStringLiteral("tb_add.svg")),
                          dir.filePath(QStringLiteral("tb_add.svg"))));
  EXPECT_FALSE(picture(dir.path(), QStringLiteral("tb_add")).pixmap(QSize(16, 16), 1.0).isNull());
  EXPECT_TRUE(picture(dir.path(), QStringLiteral("tb_subtract")).isNull());
}

TEST(Pictures, ADamagedRenderingDrawsNothingAndFailsNothing) {
  QTemporaryDir dir;
  QFile damaged(dir.filePath(QStringLiteral("tb_add-16.png")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("not a picture") > 0);
  damaged.close();
  EXPECT_TRUE(picture(dir.path(), QStringLiteral("tb_add")).pixmap(QSize(16, 16), 1.0).isNull());
}

}  // namespace
