// The main window on a real X server with a window manager (Xvfb and openbox, started here):
// it opens at its stored place with its fixed outer size, and stores its place at exit, the
// restored one when it is minimised.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

class XSession : public testing::Environment {
 public:
  void SetUp() override {
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    xvfb_.start();
    ASSERT_TRUE(xvfb_.waitForStarted(5000));
    QByteArray number;
    while (!number.contains('\n') && xvfb_.waitForReadyRead(10000)) number += xvfb_.readAllStandardOutput();
    ASSERT_TRUE(number.contains('\n')) << "Xvfb did not report its display";
    display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    openbox_.setProcessEnvironment(env);
    openbox_.setProgram(QStringLiteral("openbox"));
    openbox_.setArguments({QStringLiteral("--sm-disable")});
    openbox_.start();
    ASSERT_TRUE(openbox_.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
      QProcess xprop;
      xprop.setProcessEnvironment(env);
      xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
      xprop.waitForFinished();
      if (xprop.readAllStandardOutput().contains("window id")) return;
      QThread::msleep(50);
    }
    FAIL() << "openbox did not start";
  }
  void TearDown() override {
    openbox_.kill();
    openbox_.waitForFinished();
    xvfb_.terminate();
    xvfb_.waitForFinished();
  }

  static inline QString display;

 private:
  QProcess xvfb_;
  QProcess openbox_;
};

const testing::Environment* const session = testing::AddGlobalTestEnvironment(new XSession);

// The helper's two report lines: "frame L T W H" and "stored L T".
QStringList runHelper(const QStringList& arguments) {
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), XSession::display);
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
