// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a settings file broken in every way a file can be, and on settings
// folders it cannot read or write. It must start, open and close every window, answer, end
// through its menu, and keep every value it could read (only defaults for empty keys, the
// terms rule and window positions may change).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <random>

#include "ConfigFolder.h"
#include "ProgramRun.h"
#include "core/Settings.h"
#include "support/XSession.h"

using namespace robust;
using zorbin::keys::LogData;

namespace {

struct Case {
  const char* name;
  std::function<void(const QString& home)> prepare;
  QList<Command> commands;
  int readableRows = 0;    // LogData values the test itself reads before the run
  bool untouched = false;  // the program cannot write: the file must stay byte for byte
  qint64 fileSizeLimit = -1;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

QList<Command> allCommands() { return everyCommand(); }
QList<Command> subtraction() { return {subtractionDrill()}; }

// Every key of both sections holding the same text, beside three readable log rows.
std::function<void(const QString&)> everyKey(const QByteArray& value) {
  return [value](const QString& home) {
    Ini ini = Ini::withRows({1, 2, 3});
    for (const zorbin::KeyDefinition& key : zorbin::keyTable()) ini.set(key.section, key.key, value);
    writeIni(home, ini.bytes());
  };
}

// Readable settings, with the given keys set to out-of-domain values.
std::function<void(const QString&)> outOfDomain(std::vector<std::pair<std::string, QByteArray>> values) {
  return [values](const QString& home) {
    Ini ini = Ini::withRows({1, 2});
    ini.set(zorbin::Section::Config, "OptLogo", "0");
    for (const auto& [key, value] : values) ini.set(zorbin::findKey(key)->section, key, value);
    writeIni(home, ini.bytes());
  };
}

// Readable rows 1 and 4 around a damaged row 2 (row 3 is missing).
std::function<void(const QString&)> damagedRow(const QByteArray& row) {
  return [row](const QString& home) {
    Ini ini = Ini::withRows({1});
    ini.set(zorbin::Section::Position, LogData(2), row);
    ini.set(zorbin::Section::Position, LogData(4), readableRow(4));
    ini.set(zorbin::Section::Config, "OptLogo", "0");
    writeIni(home, ini.bytes());
  };
}

std::function<void(const QString&)> fileBytes(const QByteArray& bytes) {
  return [bytes](const QString& home) { writeIni(home, bytes); };
}

QByteArray randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  QByteArray bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(random() & 0xff);
  return bytes;
}

QByteArray withReadableRows(const QByteArray& rest) { return Ini::withRows({1, 2}).bytes() + rest; }

const Case kCases[] = {
    // Every key at once.
    {"EveryKeyEmpty", everyKey(""), allCommands(), 3},
    {"EveryKeyNonNumeric", everyKey("abc"), allCommands(), 3},
    {"EveryKeyNegative", everyKey("-7"), allCommands(), 3},
    {"EveryKeyHuge", everyKey("1e308"), allCommands(), 3},
    {"EveryKeyNegativeHuge", everyKey("-1e308"), allCommands(), 3},
    {"EveryKeyTenThousandDigits", everyKey(QByteArray(10000, '9')), allCommands(), 3},
    {"EveryKeyInvalidUtf8", everyKey("\xff\xfe\xc3"), allCommands(), 3},
    {"EveryKeyControlCharacters", everyKey("\x01\x02\x7f\t"), allCommands(), 3},
    // Values outside their domains.
    {"OutOfDomainLow",
     outOfDomain({{"OptToi", "0"},
                  {"OptKeta", "0"},
                  {"OptKou", "1"},
                  {"OptLATab", "7"},
                  {"OptMsg0", "9"},
                  {"OptSend", "5"},
                  {"OptEdit", "3"}}),
     allCommands(), 2},
    {"OutOfDomainHigh",
     outOfDomain({{"OptToi", "150"}, {"OptKeta", "4"}, {"OptKou", "12"}, {"OptLATab", "-1"}, {"OptSend", "-2"}}),
     allCommands(), 2},
    {"OutOfDomainFewProblemsManyTerms", outOfDomain({{"OptToi", "5"}, {"OptKou", "9"}, {"OptKeta", "3"}}),
     allCommands(), 2},
    {"OutOfDomainFraction", outOfDomain({{"OptToi", "50.5"}, {"OptKeta", "2.9"}, {"OptKou", "7.99"}}), allCommands(),
     2},
    {"OutOfDomainCrossingBands",
     outOfDomain({{"OptSaiten(0)", "90"},
                  {"OptSaiten(1)", "10"},
                  {"OptSaiten(2)", "120"},
                  {"OptSaiten(3)", "-5"},
                  {"OptSaiten(4)", "99"},
                  {"OptSaiten(5)", "0"}}),
     allCommands(), 2},
    {"OutOfDomainPositionsOffScreen",
     outOfDomain({{"A_Left", "-100000"},
                  {"A_Top", "99999999"},
                  {"S_Left", "1e30"},
                  {"S_Top", "-1e30"},
                  {"SE_Left", "nan"},
                  {"SE_Top", "inf"},
                  {"MT_Left", "2147483648"},
                  {"OptCenter(0)", "2"}}),
     allCommands(), 2},
    {"OutOfDomainSoundNames",
     outOfDomain({{"OptWave(0)", "/nonexistent/SEIKAI.WAV"},
                  {"OptWave(1)", QByteArray(5000, 'x')},
                  {"OptWave2(0)", "."},
                  {"OptWave2(1)", "/"},
                  {"OptWave2(2)", "../../../../etc/passwd"}}),
     allCommands(), 2},
    // Damaged log rows.
    {"RowTruncatedInAField", damagedRow("2026/12/05,午前 10"), subtraction(), 3},
    {"RowTruncatedAfterAComma", damagedRow("2026/12/05,午前 10:10,10,"), subtraction(), 3},
    {"RowOverlong", damagedRow("2026/12/05," + QByteArray(10000, '9') + ",10,2,2,4,80,×,"), subtraction(), 3},
    {"RowOverlongWithoutCommas", damagedRow(QByteArray(10000, 'z')), subtraction(), 3},
    {"RowInvalidUtf8", damagedRow("2026/12/05,\xe5\x8d\x88\xff\xfe 10:10,10,2,2,4,80,\xe7\xa8,"), subtraction(), 3},
    {"RowExtraCommas", damagedRow("2026/12/05,午前 10:10,10,2,2,4,80,＋,extra,,more,"), subtraction(), 3},
    {"RowExtraCommaInsideAField", damagedRow("2026/12/05,午前,10:10,10,2,2,4,80,＋,"), subtraction(), 3},
    {"RowEightCommas", damagedRow(",,,,,,,,"), subtraction(), 3},
    {"RowOneComma", damagedRow(","), subtraction(), 3},
    {"RowQuoted", damagedRow("\"2026/12/05,午前 10:10,10,2,2,4,80,税,\""), subtraction(), 3},
    {"RowBackslashes", damagedRow("C:\\\\temp\\\\,\\n,10,2,2,4,80,÷,"), subtraction(), 3},
    {"RowControlCharacters", damagedRow("\x01\x02,\x1b[31m,10,2,2,4,80,－,"), subtraction(), 3},
    {"RowsMissingAndBeyondTheLog",
     fileBytes(withReadableRows("LogData(25)=" + readableRow(25) + "\nLogData(26)=" + readableRow(26) +
                                "\nLogData(0)=" + readableRow(0) + "\nLogData(01)=" + readableRow(1) + "\n")),
     subtraction(), 3},
    // The file as a whole.
    {"FileEmpty", fileBytes(""), allCommands(), 0},
    {"FileRandomBytes", fileBytes(randomBytes(4096, 20261220)), subtraction(), 0},
    {"FileRandomBytesAfterTheRows", fileBytes(withReadableRows(randomBytes(2048, 7))), subtraction(), 2},
    {"FileWithoutSections", fileBytes("OptToi=20\nLogData(1)=" + readableRow(1) + "\n"), subtraction(), 0},
    {"FileCutInTheMiddleOfALine", fileBytes(withReadableRows("LogData(3)=2026/12/03,午")), subtraction(), 3},
    {"FileLinesWithoutEquals", fileBytes(withReadableRows("LogData(3)\n=\n==\n[\n[]\n")), subtraction(), 2},
    {"FileSectionsTwice",
     fileBytes(withReadableRows("[Config]\nOptToi=30\n[Position]\nLogData(3)=" + readableRow(3) + "\n")), subtraction(),
     3},
    {"FileCrLfAndByteOrderMark", fileBytes("\xef\xbb\xbf" + Ini::withRows({1, 2}).bytes().replace("\n", "\r\n")),
     subtraction(), 2},
    // The folder and the file themselves.
    {"FolderIsAFile", [](const QString& home) { makeFolderAFile(home); }, subtraction(), 0, true},
    {"FileIsAFolder", [](const QString& home) { QDir(home).mkpath(QStringLiteral("ZORBIN/ZORBIN.ini")); },
     subtraction(), 0, true},
    {"FileIsADanglingLink",
     [](const QString& home) {
       QDir(home).mkpath(QStringLiteral("ZORBIN"));
       QFile::link(QStringLiteral("/nonexistent/ZORBIN.ini"), iniPath(home));
     },
     subtraction(), 0},
    {"FolderUnreadable",
     [](const QString& home) {
       writeIni(home, Ini::withRows({1, 2}).bytes());
       QFile::setPermissions(QDir(home).filePath(QStringLiteral("ZORBIN")), {});
     },
     subtraction(), 2},
    {"FileReadOnly",
     [](const QString& home) {
       writeReadOnlyIni(home, Ini::withRows({1, 2, 3}).bytes());
     },
     allCommands(), 3},
    {"DiskFull",
     [](const QString& home) {
       writeIni(home, Ini::withRows({1, 2, 3}).bytes());
     },
     allCommands(), 3, true, 0},
};

class CorruptSettings : public testing::TestWithParam<Case> {};

TEST_P(CorruptSettings, StartsWorksAndKeepsWhatWasReadable) {
  const Case& c = GetParam();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  c.prepare(home.path());
  const QString ini = iniPath(home.path());
  const QByteArray fileBefore = fileContents(ini);
  const std::map<QString, QString> before = readableValues(ini);
  int rows = 0;
  for (int n = 1; n <= 25; ++n) rows += before.count(QStringLiteral("Position/LogData(%1)").arg(n)) ? 1 : 0;
  // A folder without rights is still read by root, not by other users.
  if (QFileInfo(ini).isReadable() || c.readableRows == 0) {
    ASSERT_EQ(rows, c.readableRows) << "the case does not hold the rows it should";
  }

  {
    ProgramRun run(programDir(), home.path(), c.fileSizeLimit);
    ASSERT_TRUE(run.start());
    ASSERT_FALSE(run.mainWindow().isEmpty()) << "no main window: " << run.output().toStdString();
    // On a full disk the learning history cannot be kept either: the learner is told once,
    // when the first drill worked in closes.
    const bool historyFails = c.fileSizeLimit >= 0;
    bool toldOfHistory = false;
    for (const Command& command : c.commands) {
      EXPECT_EQ(run.openAndClose(command).toStdString(), "") << command.title;
      if (historyFails && command.answers && !toldOfHistory) toldOfHistory = run.closeMessage(kHistoryNotice);
    }
    EXPECT_EQ(toldOfHistory, historyFails) << "the learner was not told that the history is not kept";
    EXPECT_TRUE(run.windows(kHistoryNotice).isEmpty()) << "told of the history more than once";
    EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
  }
  restorePermissions(home.path());

  const std::map<QString, QString> after = readableValues(ini);
  for (const auto& [key, value] : before) {
    if (mayChange(key, value)) continue;
    const auto it = after.find(key);
    EXPECT_TRUE(it != after.end() && it->second == value)
        << key.toStdString() << " was \"" << value.left(200).toStdString() << "\", now \""
        << (it == after.end() ? QStringLiteral("(missing)") : it->second.left(200)).toStdString() << "\"";
  }
  if (c.untouched) {
    EXPECT_EQ(fileContents(ini), fileBefore) << "a store that cannot be written changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CorruptSettings, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Saving a finished sheet where the store cannot keep it: the learner is told, the drill stays
// open with its sheet, and the file keeps the log it had.
enum class Outcome { Saved, Refused, RefusedUnlessRoot };

struct SaveCase {
  const char* name;
  std::function<void(const QString& home)> prepare;
  Outcome outcome;
  qint64 fileSizeLimit = -1;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

QByteArray quietSheet(std::initializer_list<int> rows, Ini ini = {}) {
  for (const int n : rows) ini.set(zorbin::Section::Position, LogData(n), readableRow(n));
  for (const auto& [key, value] : std::vector<std::pair<std::string, QByteArray>>{
           {"OptLogo", "0"}, {"OptSeiDisp", "0"}, {"OptMsg0", "2"}, {"OptToi", "10"}})
    ini.set(zorbin::Section::Config, key, value);
  return ini.bytes();
}

std::initializer_list<int> fullLog() {
  static const std::initializer_list<int> rows{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                               14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  return rows;
}

const SaveCase kSaveCases[] = {
    {"Writable",
     [](const QString& home) {
       writeIni(home, quietSheet({1, 2}));
     },
     Outcome::Saved},
    {"WritableWithRecordsOfOtherForms",
     [](const QString& home) {
       Ini ini;
       ini.set(zorbin::Section::Position, LogData(1), "2026/12/05,午前 10:10,10,2,2,4,80,＋,extra,,more,");
       ini.set(zorbin::Section::Position, LogData(2), "2026/12/05,午前,10:10,10,2,2,4,80,＋,");
       ini.set(zorbin::Section::Position, LogData(3), "2026/12/01,午前 09:01,10,90,－,");
       writeIni(home, quietSheet({4}, ini));
     },
     Outcome::Saved},
    {"DiskFull",
     [](const QString& home) {
       writeIni(home, quietSheet({1, 2}));
     },
     Outcome::Refused, 0},
    {"DiskFullWithAFullLog", [](const QString& home) { writeIni(home, quietSheet(fullLog())); }, Outcome::Refused, 0},
    {"FolderIsAFile", [](const QString& home) { makeFolderAFile(home); }, Outcome::Refused},
    {"FileIsAFolder", [](const QString& home) { QDir(home).mkpath(QStringLiteral("ZORBIN/ZORBIN.ini")); },
     Outcome::Refused},
    {"FileReadOnly",
     [](const QString& home) {
       writeReadOnlyIni(home, quietSheet({1, 2}));
     },
     Outcome::RefusedUnlessRoot},
};

// Whether the folder still takes new files (it does for root, whatever its mode says).
bool folderTakesFiles(const QString& home) {
  QFile probe(QDir(home).filePath(QStringLiteral("ZORBIN/.probe")));
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.remove();
  return true;
}

class SaveResult : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveResult, AWriteThatFailsIsReportedAndLosesNothing) {
  const SaveCase& c = GetParam();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  c.prepare(home.path());
  const bool saved =
      c.outcome == Outcome::Saved || (c.outcome == Outcome::RefusedUnlessRoot && folderTakesFiles(home.path()));
  const QString ini = iniPath(home.path());
  const QByteArray fileBefore = fileContents(ini);
  const QByteArray folderFileBefore = fileContents(QDir(home.path()).filePath(QStringLiteral("ZORBIN")));
  const std::map<QString, QString> before = readableValues(ini);

  ProgramRun run(programDir(), home.path(), c.fileSizeLimit);
  ASSERT_TRUE(run.start());
  const QString main = run.mainWindow();
  ASSERT_FALSE(main.isEmpty()) << run.output().toStdString();
  ASSERT_TRUE(x11test::x11::pressKeys(main, {QStringLiteral("ctrl+s")}));
  const QString drill = run.waitForWindow(QStringLiteral("引き算"));
  ASSERT_FALSE(drill.isEmpty());
  for (int problem = 0; problem < 10; ++problem) {
    ASSERT_TRUE(x11test::x11::typeText(drill, QStringLiteral("1")) &&
                x11test::x11::pressKeys(drill, {QStringLiteral("Return")}));
  }
  // A full disk keeps no learning history either: told once, when the sheet is finished.
  if (c.fileSizeLimit >= 0) {
    ASSERT_TRUE(run.closeMessage(kHistoryNotice)) << "not told that the history is not kept";
  }
  ASSERT_TRUE(x11test::x11::pressKeys(drill, {QStringLiteral("ctrl+s")}));
  // Both outcomes answer in a box titled 保存確認; a refused save leaves the sheet open.
  EXPECT_TRUE(run.closeMessage(QStringLiteral("保存確認"))) << "no message after the save command";
  if (saved) {
    EXPECT_TRUE(run.waitUntilGone(QStringLiteral("引き算"))) << "the drill stayed open after its save";
  } else {
    EXPECT_FALSE(run.windows(QStringLiteral("引き算")).isEmpty()) << "the unsaved sheet was closed";
    x11test::x11::pressKeys(drill, {QStringLiteral("alt+f"), QStringLiteral("x")});
    EXPECT_TRUE(run.waitUntilGone(QStringLiteral("引き算")));
  }
  EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
  restorePermissions(home.path());

  const std::map<QString, QString> after = readableValues(ini);
  int rowsBefore = 0;
  for (int n = 1; n <= 25; ++n) rowsBefore += before.count(QStringLiteral("Position/LogData(%1)").arg(n)) ? 1 : 0;
  if (saved) {
    const int newRow = std::min(rowsBefore + 1, 25);
    const QString row = after.count(QStringLiteral("Position/LogData(%1)").arg(newRow))
                            ? after.at(QStringLiteral("Position/LogData(%1)").arg(newRow))
                            : QString();
    EXPECT_TRUE(row.contains(QStringLiteral(",10,2,2,"))) << "new row: " << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral("－,"))) << row.toStdString();
    for (int n = 1; n <= rowsBefore; ++n) {
      const QString key = QStringLiteral("Position/LogData(%1)").arg(n);
      EXPECT_EQ(after.at(key), before.at(key)) << key.toStdString();
    }
  } else {
    EXPECT_EQ(fileContents(ini), fileBefore) << "the log file changed although the save was refused";
    EXPECT_EQ(fileContents(QDir(home.path()).filePath(QStringLiteral("ZORBIN"))), folderFileBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SaveResult, testing::ValuesIn(kSaveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// A save refused on a full disk stays refused: when the disk has room again, the next write
// (the drill's place as it closes) does not bring the refused row into the file.
TEST(SaveResult, ARefusedSaveIsNotWrittenWithALaterChange) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  writeIni(home.path(), quietSheet({1, 2}));
  const QString ini = iniPath(home.path());
  {
    ProgramRun run(programDir(), home.path());
    ASSERT_TRUE(run.start());
    const QString main = run.mainWindow();
    ASSERT_FALSE(main.isEmpty()) << run.output().toStdString();
    ASSERT_TRUE(x11test::x11::pressKeys(main, {QStringLiteral("ctrl+s")}));
    const QString drill = run.waitForWindow(QStringLiteral("引き算"));
    ASSERT_FALSE(drill.isEmpty());
    for (int problem = 0; problem < 10; ++problem)
      ASSERT_TRUE(x11test::x11::typeText(drill, QStringLiteral("1")) &&
                  x11test::x11::pressKeys(drill, {QStringLiteral("Return")}));
    // Room for the file as it is, not for a row more.
    ASSERT_TRUE(run.setFileSizeLimit(QFileInfo(ini).size()));
    ASSERT_TRUE(x11test::x11::pressKeys(drill, {QStringLiteral("ctrl+s")}));
    EXPECT_TRUE(run.closeMessage(QStringLiteral("保存確認")));
    ASSERT_FALSE(run.windows(QStringLiteral("引き算")).isEmpty()) << "the refused sheet was closed";
    ASSERT_TRUE(run.setFileSizeLimit(-1));
    x11test::x11::pressKeys(drill, {QStringLiteral("alt+f"), QStringLiteral("x")});
    EXPECT_TRUE(run.waitUntilGone(QStringLiteral("引き算")));
    EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
  }
  const std::map<QString, QString> after = readableValues(ini);
  EXPECT_EQ(after.count(QStringLiteral("Position/S_Top")), 1u) << "the drill's place was not stored";
  EXPECT_EQ(after.count(QStringLiteral("Position/LogData(3)")), 0u) << "the refused row is in the log";
  EXPECT_EQ(after.at(QStringLiteral("Position/LogData(1)")), QString::fromUtf8(readableRow(1)));
  EXPECT_EQ(after.at(QStringLiteral("Position/LogData(2)")), QString::fromUtf8(readableRow(2)));
}

// With no folder at all, the program makes it and keeps its defaults there.
TEST(MissingSettings, TheFolderIsMadeAndHoldsTheDefaults) {
  QTemporaryDir parent;
  const QString home = QDir(parent.path()).filePath(QStringLiteral("not/yet/there"));
  {
    ProgramRun run(programDir(), home);
    ASSERT_TRUE(run.start());
    ASSERT_FALSE(run.mainWindow().isEmpty()) << run.output().toStdString();
    EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
  }
  const std::map<QString, QString> values = readableValues(iniPath(home));
  EXPECT_EQ(values.at(QStringLiteral("Config/OptToi")), QStringLiteral("10"));
  EXPECT_EQ(values.at(QStringLiteral("Config/OptLogo")), QStringLiteral("1"));
  EXPECT_EQ(values.count(QStringLiteral("Position/LogData(1)")), 0u);
}

}  // namespace
