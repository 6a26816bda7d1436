// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <random>

#include "history/SqliteHistoryStore.h"

using namespace zorbin;

namespace {

// The helper's output: the UUID of the sheet it began and the last answer it reported done.
struct Written {
  std::string sheet;
  int committed = 0;
  QString failure;
};

Written readOutputOf(const QByteArray& output) {
  Written written;
  for (const QByteArray& line : output.split('\n')) {
    if (line.startsWith("began ")) written.sheet = line.mid(6).toStdString();
    if (line.startsWith("committed ")) written.committed = line.mid(10).toInt();
    if (line.startsWith("failed ")) written.failure = QString::fromUtf8(line);
  }
  return written;
}

Written readOutput(QProcess& helper) { return readOutputOf(helper.readAllStandardOutput()); }

void startHelper(QProcess& helper, const QStringList& arguments,
                 const QString& program = QStringLiteral(HISTORY_WRITER_HELPER)) {
  helper.setProgram(program);
  helper.setArguments(arguments);
  helper.start();
  ASSERT_TRUE(helper.waitForStarted());
}

// The answers of the sheet are 1..n without a gap, n at least `committed`, and the sheet's
// own count says n.
void expectWholeSheet(SqliteHistoryStore& store, const Written& written) {
  const std::vector<AnswerRecord> answers = store.answers(written.sheet);
  ASSERT_GE(static_cast<int>(answers.size()), written.committed) << "an answer reported done was lost";
  for (std::size_t i = 0; i < answers.size(); ++i) ASSERT_EQ(answers[i].number, static_cast<int>(i) + 1);
  const auto sheet = store.sheet(written.sheet);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->answered, static_cast<int>(answers.size())) << "the figures go with the answers";
}

// A process writing answer after answer is killed at random moments, 25 times. After each
// kill the file opens and holds every answer the process had reported committed.
TEST(HistoryStoreProcess, AKillDuringWritingLosesNothingCommitted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 120);
  std::vector<Written> runs;
  for (int kill = 0; kill < 25; ++kill) {
    QProcess helper;
    startHelper(helper, {QStringLiteral("write"), path, QStringLiteral("kid"), QStringLiteral("0")});
    ASSERT_TRUE(helper.waitForReadyRead(10000)) << helper.readAllStandardError().toStdString();
    QThread::msleep(static_cast<unsigned long>(delayMs(random)));
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished());
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << readOutput(helper).failure.toStdString();
    runs.push_back(readOutput(helper));
    ASSERT_FALSE(runs.back().sheet.empty()) << "kill " << kill;

    SqliteHistoryStore store(path);
    ASSERT_TRUE(store.open()) << store.status().detail;
    EXPECT_TRUE(store.setAsidePath().isEmpty()) << "a kill never damages the file";
    for (const Written& run : runs) expectWholeSheet(store, run);
  }
  int committed = 0;
  for (const Written& run : runs) committed += run.committed;
  EXPECT_GT(committed, 0);
}

// Two copies of the program write to one history at the same time, for the same learner:
// both sheets keep every answer.
TEST(HistoryStoreProcess, TwoCopiesWritingAtOnceBothKeepEverything) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  QProcess first, second;
  const QStringList arguments{QStringLiteral("write"), path, QStringLiteral("同じ名前"), QStringLiteral("150")};
  startHelper(first, arguments);
  startHelper(second, arguments);
  ASSERT_TRUE(first.waitForFinished(60000));
  ASSERT_TRUE(second.waitForFinished(60000));
  const Written a = readOutput(first), b = readOutput(second);
  ASSERT_EQ(first.exitCode(), 0) << a.failure.toStdString();
  ASSERT_EQ(second.exitCode(), 0) << b.failure.toStdString();
  SqliteHistoryStore store(path);
  ASSERT_TRUE(store.open());
  ASSERT_EQ(store.learners().size(), 1u);
  EXPECT_EQ(store.answers(a.sheet).size(), 150u);
  EXPECT_EQ(store.answers(b.sheet).size(), 150u);
  EXPECT_EQ(store.sheet(a.sheet)->ending, SheetEnding::Finished);
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty())
      << "neither copy took the other's new file for a damaged one";
}

// The file may grow to a limit only: writing fails with Full, and what was committed before
// stays readable.
TEST(HistoryStoreProcess, AFullDiskFailsTheWriteAndKeepsWhatWasCommitted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  QProcess helper;
  helper.setChildProcessModifier([] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024 * 1024, 1024 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  startHelper(helper, {QStringLiteral("write"), path, QStringLiteral("kid"), QStringLiteral("100000")});
  ASSERT_TRUE(helper.waitForFinished(120000));
  const Written written = readOutput(helper);
  EXPECT_EQ(helper.exitCode(), 2);
  EXPECT_TRUE(written.failure.startsWith(QStringLiteral("failed %1 ").arg(static_cast<int>(StoreFault::Full))))
      << written.failure.toStdString();
  EXPECT_GT(written.committed, 10);
  SqliteHistoryStore store(path);
  ASSERT_TRUE(store.open()) << store.status().detail;
  expectWholeSheet(store, written);
}

// A disk full for two answers of a sheet, then free again: the sheet counts all eight answers
// and says that two of them are not in the file.
TEST(HistoryStoreProcess, AnswersLostToAFullDiskAreCountedAsMissing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  QProcess helper;
  startHelper(helper, {QStringLiteral("gap"), path, QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("7")});
  ASSERT_TRUE(helper.waitForFinished(60000));
  const QByteArray output = helper.readAllStandardOutput();
  ASSERT_EQ(helper.exitCode(), 0) << output.toStdString() << helper.readAllStandardError().toStdString();
  EXPECT_TRUE(output.contains("faulted")) << "the learner was told once";
  const std::string sheetId = readOutputOf(output).sheet;
  SqliteHistoryStore store(path);
  ASSERT_TRUE(store.open());
  std::vector<int> kept;
  for (const AnswerRecord& a : store.answers(sheetId)) kept.push_back(a.number);
  EXPECT_EQ(kept, (std::vector<int>{1, 2, 3, 4, 5, 8}));
  const auto sheet = store.sheet(sheetId);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->answered, 8);
  EXPECT_EQ(sheet->correct, 8);
  EXPECT_EQ(sheet->missing, 2);
  EXPECT_EQ(sheet->ending, SheetEnding::Finished);
}

// The helper runs as an ordinary user when the tests run as root, for whom rights do not count.
void dropRoot() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

// The helper as that user can start it: a copy in `folder` when running as root, since the
// build tree may lie in a folder only root enters (a clone in /root, or in a mktemp folder).
QString helperForAnOrdinaryUser(const QString& folder) {
  if (geteuid() != 0) return QStringLiteral(HISTORY_WRITER_HELPER);
  const QString copy = folder + QStringLiteral("/history_writer_helper");
  if (!QFile::copy(QStringLiteral(HISTORY_WRITER_HELPER), copy)) return {};
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  return copy;
}

struct Denied {
  const char* name;
  bool fileExists;            // the history was made before the rights went
  QFile::Permissions folder;  // the rights left on its folder
  StoreFault fault;
};

void PrintTo(const Denied& c, std::ostream* out) { *out << c.name; }

class NoRights : public testing::TestWithParam<Denied> {};

TEST_P(NoRights, TheStoreRefusesAndSaysWhy) {
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::WriteOther);
  const QString program = helperForAnOrdinaryUser(dir.path());
  ASSERT_FALSE(program.isEmpty()) << "the helper could not be copied";
  const QString folder = dir.filePath(QStringLiteral("ZORBIN"));
  const QString path = folder + QStringLiteral("/history.sqlite");
  ASSERT_TRUE(QDir().mkpath(folder));
  if (GetParam().fileExists) {
    SqliteHistoryStore store(path);
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.learner("before"));
  }
  for (const QString& file : QDir(folder).entryList(QDir::Files)) {
    QFile::setPermissions(folder + QLatin1Char('/') + file, QFile::ReadOwner | QFile::ReadOther);
  }
  QFile::setPermissions(folder, GetParam().folder);
  QProcess helper;
  helper.setChildProcessModifier(dropRoot);
  startHelper(helper, {QStringLiteral("try"), path}, program);
  ASSERT_TRUE(helper.waitForFinished(30000));
  const Written written = readOutput(helper);
  EXPECT_EQ(helper.exitCode(), 2);
  EXPECT_TRUE(written.failure.startsWith(QStringLiteral("failed %1 ").arg(static_cast<int>(GetParam().fault))))
      << written.failure.toStdString();
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Folders, NoRights,
                         testing::Values(Denied{"new_file_in_a_read_only_folder", false,
                                                QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther,
                                                StoreFault::CannotOpen},
                                         Denied{"read_only_file_and_folder", true,
                                                QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther,
                                                StoreFault::ReadOnly},
                                         Denied{"folder_without_any_rights", true, QFile::Permissions(),
                                                StoreFault::CannotOpen}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
