// SPDX-License-Identifier: GPL-3.0-or-later
// Two processes use one INI store at once, as two copies of the program started by the same
// learner do: each saves results and writes settings, interleaved as the system schedules
// them. Afterwards every row either saved is in the log, each copy's rows in the order it
// saved them, and each copy's last setting holds.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "platform/QSettingsStore.h"

using namespace zorbin;

namespace {

TEST(TwoCopies, EverySavedRowAndEveryLastSettingIsKept) {
  constexpr int kSaves = 12;  // two copies fill 24 of the log's 25 rows
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
    ASSERT_TRUE(QSettingsStore::atFile(path)->write(Section::Config, keys::OptToi, "10"));
    QProcess copies[2];
    const QString names[2] = {QStringLiteral("A"), QStringLiteral("B")};
    for (int i = 0; i < 2; ++i)
      copies[i].start(QStringLiteral(STORE_COPY_HELPER), {path, names[i], QString::number(kSaves)});
    for (QProcess& copy : copies) {
      ASSERT_TRUE(copy.waitForFinished(60000));
      ASSERT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
    }

    auto store = QSettingsStore::atFile(path);
    const ResultsLog log = readResultsLog(*store);
    EXPECT_EQ(log.filledCount(), 2 * kSaves);
    int next[2] = {1, 1};
    for (int n = 1; n <= log.filledCount(); ++n) {
      const int copy = log.row(n)[LogTime] == "A" ? 0 : 1;
      EXPECT_EQ(log.row(n)[LogAve], std::to_string(next[copy]++)) << "row " << n;
    }
    EXPECT_EQ(next[0], kSaves + 1);
    EXPECT_EQ(next[1], kSaves + 1);
    EXPECT_EQ(store->read(Section::Config, "CopyA"), std::to_string(kSaves));
    EXPECT_EQ(store->read(Section::Config, "CopyB"), std::to_string(kSaves));
    EXPECT_EQ(store->read(Section::Config, keys::OptToi), "10");
  }
}

}  // namespace
