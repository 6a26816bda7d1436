// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "platform/QSettingsStore.h"
#include "support/LogRows.h"

using namespace zorbin;

namespace {

// A process keeps saving results; it is killed at random moments of its saving loop, 30 times. After every
// kill the INI file must parse, keep its other keys, and hold 25 LogData records forming
// one whole log: 25 consecutive numbers, never fewer than the log held before the kill.
TEST(KillDuringSave, TheStoreHoldsAWholeLogAfterEveryKill) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  {
    auto store = QSettingsStore::atFile(path);
    ResultsLog log;
    for (int n = 1; n <= kLogRows; ++n) log.row(n) = numberedLogRow(n);
    ASSERT_TRUE(writeResultsLog(log, *store));
    ASSERT_TRUE(store->write(Section::Config, keys::OptSol, "山田　花子"));
  }

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 150);
  QElapsedTimer clock;
  clock.start();
  long newest = kLogRows;
  for (int kill = 0; kill < 30; ++kill) {
    QProcess helper;
    helper.start(QStringLiteral(KILL_SAVE_HELPER), {path});
    ASSERT_TRUE(helper.waitForStarted());
    while (!helper.canReadLine() && helper.state() == QProcess::Running) helper.waitForReadyRead(5000);
    ASSERT_EQ(helper.readLine().trimmed(), "saving") << helper.readAllStandardError().toStdString();
    QThread::msleep(static_cast<unsigned long>(delayMs(random)));
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished());
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit)
        << "the helper stopped on its own: " << helper.readAllStandardError().toStdString();
    QSettings file(path, QSettings::IniFormat);
    ASSERT_EQ(file.status(), QSettings::NoError) << "kill " << kill;
    file.beginGroup(QStringLiteral("Position"));
    EXPECT_EQ(file.childKeys().size(), kLogRows) << "kill " << kill;
    file.endGroup();
    auto store = QSettingsStore::atFile(path);
    EXPECT_EQ(store->read(Section::Config, keys::OptSol), "山田　花子");
    const ResultsLog log = readResultsLog(*store);
    ASSERT_EQ(log.filledCount(), kLogRows) << "kill " << kill;
    const long first = std::stol(log.row(1)[LogAve]);
    for (int n = 1; n <= kLogRows; ++n)
      ASSERT_EQ(log.row(n), numberedLogRow(static_cast<int>(first + n - 1))) << "kill " << kill;
    ASSERT_GE(first + kLogRows - 1, newest) << "a saved log went back after kill " << kill;
    newest = first + kLogRows - 1;
  }
  EXPECT_GE(newest, kLogRows + 30) << "every run saved at least once";
  // What the killed writers left beside the file goes with the next write.
  ASSERT_TRUE(QSettingsStore::atFile(path)->write(Section::Config, keys::OptSol, "山田　花子"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("ZORBIN.ini"), QStringLiteral("ZORBIN.ini.guard")}));
  EXPECT_LT(clock.elapsed(), 20000);
}

}  // namespace
