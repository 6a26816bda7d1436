#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "common/ClockStatusBar.h"
#include "platform/FakePlatform.h"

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
  ASSERT_EQ(timer, bar.clockTimer()) << "the window finds the clock under the name it gave";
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

}  // namespace
}  // namespace zorbin
