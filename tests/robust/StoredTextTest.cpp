// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a store whose learner's name and log fields hold hostile texts: markup,
// pictures of a device and of a FIFO nobody writes, entities, 20 000 characters, line breaks,
// right-to-left and zero-width characters. It must start in its usual time and memory, open
// and close every window (each of which shows the name or the log), and end through its menu.
// (That each text shows as it is, in every window, is checked by the program's widget suite.)

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "ConfigFolder.h"
#include "ProgramRun.h"
#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "support/HostileTexts.h"

using namespace robust;

namespace {

// Far more than the program ever holds, far less than a program reading /dev/zero reaches.
constexpr qint64 kMemoryCeilingKb = 2 * 1024 * 1024;

struct Cost {
  qint64 startMs = 0;
  qint64 peakKb = 0;
};

// Starts the program on a store holding the text as the learner's name and in each field of
// the first eight log rows, opens and closes every window, ends it; what it cost.
Cost runWith(const QString& text) {
  Cost result;
  QTemporaryDir home;
  EXPECT_TRUE(home.isValid());
  {
    QSettings store(iniPath(home.path()), QSettings::IniFormat);
    store.setValue(QStringLiteral("Config/OptLogo"), QStringLiteral("0"));
    store.setValue(QStringLiteral("Config/OptSeiDisp"), QStringLiteral("1"));
    store.setValue(QStringLiteral("Config/OptSol"), text);
    for (int column = 0; column < zorbin::kLogColumns; ++column) {
      zorbin::LogRow row;
      row.columns = {"2026/12/20", "午前 09:05", "10", "2", "2", "4", "80", "－"};
      row[column] = text.toStdString();
      store.setValue(QStringLiteral("Position/LogData(%1)").arg(column + 1),
                     QString::fromStdString(zorbin::encodeRecord(row)));
    }
  }
  ProgramRun run(programDir(), home.path());
  run.limitResidentMemory(kMemoryCeilingKb);
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(run.start());
  const QString main = run.mainWindow();
  result.startMs = clock.elapsed();
  EXPECT_FALSE(main.isEmpty()) << "no main window" << (run.endedForMemory() ? " (ended for its memory)" : "");
  if (main.isEmpty()) return result;
  QList<Command> commands = everyCommand();
  commands << logWindow();
  for (const Command& command : commands) EXPECT_EQ(run.openAndClose(command).toStdString(), "") << command.title;
  result.peakKb = run.peakResidentKb();
  EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
  EXPECT_FALSE(run.endedForMemory());
  return result;
}

// The same program with a plain name and log, measured once per process of the suite.
const Cost& usual() {
  static const Cost run = runWith(QStringLiteral("山田　花子"));
  return run;
}

class StoredText : public testing::TestWithParam<testsupport::HostileText> {};

TEST_P(StoredText, TheProgramStartsInItsUsualTimeAndMemoryAndEveryWindowOpens) {
  QTemporaryDir pictures;
  const QString fifo = pictures.filePath(QStringLiteral("picture.png"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString text =
      QString::fromStdString(testsupport::withPictures(GetParam().text, "/dev/zero", fifo.toStdString()));
  const Cost& plain = usual();
  ASSERT_GT(plain.startMs, 0);
  const Cost hostile = runWith(text);
  EXPECT_LE(hostile.startMs, 3 * plain.startMs + 3000) << "usual start: " << plain.startMs << " ms";
  EXPECT_LE(hostile.peakKb, plain.peakKb + 150 * 1024) << "usual peak: " << plain.peakKb << " kB";
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, StoredText, testing::ValuesIn(testsupport::hostileTexts()),
                         [](const testing::TestParamInfo<testsupport::HostileText>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
