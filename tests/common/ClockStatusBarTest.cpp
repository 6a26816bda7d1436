// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "common/ClockStatusBar.h"
#include "common/PlainText.h"
#include "support/FakePlatform.h"
#include "support/HostileTexts.h"
#include "support/PlainTextCheck.h"

namespace zorbin {
namespace {

TEST(ClockStatusBar, ShowsThePlatformsTimeAndReadsItAnewOnEachTick) {
  FakePlatform platform;
  platform.clock = {2026, 12, 20, 23, 59};
  QWidget window;
  ClockStatusBar bar(platform, &window, QStringLiteral("Timer2"));
  EXPECT_EQ(bar.panel(3)->text(), QStringLiteral("2026/12/20"));
  EXPECT_EQ(bar.panel(4)->text(), QStringLiteral("午後 11:59"));
  EXPECT_EQ(bar.panel(2)->text(), QStringLiteral("解答者："));

  QTimer* timer = window.findChild<QTimer*>(QStringLiteral("Timer2"));
  ASSERT_NE(timer, nullptr) << "the window finds the clock under the name it gave";
  EXPECT_EQ(timer->interval(), 33000);
  EXPECT_TRUE(timer->isActive());

  platform.clock = {2027, 1, 1, 0, 0};
  EXPECT_EQ(bar.panel(4)->text(), QStringLiteral("午後 11:59")) << "only a tick reads the clock";
  timer->start(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar.panel(3)->text() == QStringLiteral("2027/01/01"); }));
  EXPECT_EQ(bar.panel(4)->text(), QStringLiteral("午前 12:00"));

  bar.stopClock();
  EXPECT_FALSE(timer->isActive());
}

TEST(ClockStatusBar, PanelsCarryTheHintAndTheLearner) {
  FakePlatform platform;
  QWidget window;
  ClockStatusBar bar(platform, &window);
  bar.setHint(QStringLiteral(" 解答を入力後、Enter ｷｰ を押すと次へ進めます。"));
  bar.setLearner(QStringLiteral("山田"));
  EXPECT_EQ(bar.objectName(), QStringLiteral("StatusBar1"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("StatusBar1.Panel1"))->text(),
            QStringLiteral(" 解答を入力後、Enter ｷｰ を押すと次へ進めます。"));
  EXPECT_EQ(bar.panel(2)->text(), QStringLiteral("解答者：山田"));
  EXPECT_EQ(bar.panel(2)->accessibleName(), bar.panel(2)->text());
  EXPECT_NE(window.findChild<QTimer*>(QStringLiteral("Timer1")), nullptr);
}

// A stored name is shown as it is, on one line of its panel: markup stays text, a long or
// many-lined name is cut and whole in the tooltip.
TEST(ClockStatusBar, TheLearnersNameIsPlainTextOnOneLine) {
  for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
    SCOPED_TRACE(hostile.name);
    const QString name = QString::fromStdString(testsupport::withoutPictures(hostile.text));
    FakePlatform platform;
    QWidget window;
    ClockStatusBar bar(platform, &window);
    bar.setGeometry(0, 0, 800, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bar.setLearner(name);
    QLabel* panel = bar.panel(2);
    EXPECT_EQ(panel->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->text(), QStringLiteral("解答者：") + oneLine(name));
    EXPECT_EQ(panel->accessibleName(), QStringLiteral("解答者：") + name);
    EXPECT_TRUE(testsupport::markupShowing(window, name).isEmpty())
        << testsupport::markupShowing(window, name).join(QLatin1Char('\n')).toStdString();
    const bool cut = name != oneLine(name) || panel->fontMetrics().horizontalAdvance(panel->text()) > panel->width();
    EXPECT_EQ(testsupport::toolTipAsShown(panel->toolTip()).simplified(),
              cut ? (QStringLiteral("解答者：") + name).simplified() : QStringLiteral("解答者"));
  }
}

}  // namespace
}  // namespace zorbin
