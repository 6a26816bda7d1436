// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "common/DeferredStyleIcons.h"

using namespace zorbin;

namespace {

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// A window with a menu bar and a toolbar is made and shown without reading any of Qt's
// pictures, which would load every image plugin; the overflow arrow, once drawn, is the
// style's own.
TEST(DeferredStyleIcons, BarsAreMadeWithoutQtsPicturesAndTheArrowIsTheStylesOwn) {
  auto* style = new DeferredStyleIcons;
  QApplication::setStyle(style);
  {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    window.addToolBar(QStringLiteral("Toolbar1"))->addAction(QStringLiteral("足し算"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  EXPECT_FALSE(imagePluginLoaded());
  for (const QStyle::StandardPixmap arrow :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QImage drawn = style->standardIcon(arrow).pixmap(QSize(16, 16), 2.0).toImage();
    EXPECT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, style->baseStyle()->standardIcon(arrow).pixmap(QSize(16, 16), 2.0).toImage());
  }
}

}  // namespace
