// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server with a window manager (Xvfb and openbox, started here):
// it opens at its stored place with its fixed outer size, and stores its place at exit, the
// restored one when it is minimised.
#include <gtest/gtest.h>

#include <QProcess>

#include "support/XSession.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Xvfb and openbox on a display of their own, for the whole suite.
class XServer : public testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(session_.start()) << session_.error().toStdString(); }

 private:
  x11test::XSession session_;
};

const testing::Environment* const session = testing::AddGlobalTestEnvironment(new XServer);

// The helper's two report lines: "frame L T W H" and "stored L T".
QStringList runHelper(const QStringList& arguments) {
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("QT_IM_MODULE"));
  env.remove(QStringLiteral("XMODIFIERS"));
  helper.setProcessEnvironment(env);
  helper.start(QStringLiteral(MAIN_WINDOW_PLACE_HELPER), arguments);
  EXPECT_TRUE(helper.waitForFinished(30000));
  EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
  return QString::fromLocal8Bit(helper.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(MainWindowPlacement, OpensAtItsStoredPlaceWithItsOuterSizeAndStoresItAgain) {
  const QStringList report = runHelper({QStringLiteral("1680"), QStringLiteral("1260")});
  EXPECT_EQ(report, QStringList({QStringLiteral("frame 1680 1260 12000 9000"), QStringLiteral("stored 1680 1260")}));
}

TEST(MainWindowPlacement, AMinimisedWindowStoresItsRestoredPlace) {
  const QStringList report = runHelper({QStringLiteral("3000"), QStringLiteral("1500"), QStringLiteral("minimise")});
  EXPECT_EQ(report, QStringList({QStringLiteral("frame 3000 1500 12000 9000"), QStringLiteral("stored 3000 1500")}));
}

}  // namespace
