// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with something hostile in the place of a file it opens by name: a FIFO
// nobody writes, a 2 GB sparse file or a device as its settings file or as the classroom's
// file, and help pages that name a FIFO as their picture. It must start in about its usual
// time and memory, open its log and its help, and end through its menu. A settings file too
// large to be read is set aside, the learner is told, and a fresh one is started; nothing
// else in a file's place is replaced.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <iostream>

#include "ConfigFolder.h"
#include "ProgramRun.h"

using namespace robust;

namespace {

// Far more than the program ever holds, far less than a program reading /dev/zero reaches.
constexpr qint64 kMemoryCeilingKb = 3 * 1024 * 1024;

enum class Thing { Fifo, SparseTwoGigabytes, Device };

bool put(Thing thing, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  switch (thing) {
    case Thing::Fifo:
      return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Thing::SparseTwoGigabytes: {
      QFile file(path);
      return file.open(QIODevice::WriteOnly) && file.write("[Config]\nOptLogo=0\n") > 0 &&
             file.resize(2LL * 1024 * 1024 * 1024);
    }
    case Thing::Device:
      return QFile::link(QStringLiteral("/dev/zero"), path);
  }
  return false;
}

// One run of the program: the folders it reads, and what it cost.
struct Folders {
  QTemporaryDir home;     // XDG_CONFIG_HOME, with the user's settings file
  QTemporaryDir system;   // XDG_CONFIG_DIRS, where the classroom's file would be
  QTemporaryDir program;  // a copy of the program folder, when its files are changed
  QString programDir = robust::programDir();
};

struct Cost {
  qint64 startMs = 0;
  qint64 peakKb = 0;
};

// Starts the program, waits for its main window, runs drive (which closes any message it
// expects), opens and closes the log (which rewrites the store, so only where the store can
// be written) and the help, and ends it through its menu.
Cost run(Folders& folders, const std::function<void(ProgramRun&)>& drive = {}, bool storeWritable = true) {
  Cost cost;
  ProgramRun run(folders.programDir, folders.home.path());
  run.setEnvironment(QStringLiteral("XDG_CONFIG_DIRS"), folders.system.path());
  run.limitResidentMemory(kMemoryCeilingKb);
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(run.start());
  const QString main = run.mainWindow();
  cost.startMs = clock.elapsed();
  EXPECT_FALSE(main.isEmpty()) << "no main window" << (run.endedForMemory() ? " (ended for its memory)" : "")
                               << run.output().toStdString();
  if (main.isEmpty()) return cost;
  if (drive) drive(run);
  if (storeWritable) {
    EXPECT_EQ(run.openAndClose(logWindow()).toStdString(), "");
  }
  EXPECT_EQ(run.openAndClose(everyCommand()[7]).toStdString(), "");
  cost.peakKb = run.peakResidentKb();
  EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
  EXPECT_FALSE(run.endedForMemory());
  return cost;
}

Folders& withUsualStore(Folders& folders) {
  Ini ini = Ini::withRows({1, 2, 3});
  ini.set(zorbin::Section::Config, "OptLogo", "0");
  writeIni(folders.home.path(), ini.bytes());
  return folders;
}

// What the program usually costs, measured once per process of the suite: on a first start
// (no settings file yet, so the splash screen shows), and on a kept store without a
// classroom.
const Cost& usualFirstStart() {
  static const Cost cost = [] {
    Folders folders;
    return run(folders);
  }();
  return cost;
}

const Cost& usualStart() {
  static const Cost cost = [] {
    Folders folders;
    return run(withUsualStore(folders));
  }();
  return cost;
}

void expectUsualCost(const Cost& cost, const Cost& usual) {
  ASSERT_GT(usual.startMs, 0);
  std::cout << "start " << cost.startMs << " ms (usual " << usual.startMs << " ms), peak " << cost.peakKb / 1024
            << " MB (usual " << usual.peakKb / 1024 << " MB)\n";
  EXPECT_LE(cost.startMs, 3 * usual.startMs + 3000) << "usual start: " << usual.startMs << " ms";
  EXPECT_LE(cost.peakKb, 3 * usual.peakKb) << "usual peak: " << usual.peakKb << " kB";
}

struct Case {
  const char* name;
  Thing thing;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kThings[] = {
    {"Fifo", Thing::Fifo},
    {"SparseTwoGigabytes", Thing::SparseTwoGigabytes},
    {"Device", Thing::Device},
};

std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class HostileStore : public testing::TestWithParam<Case> {};

TEST_P(HostileStore, TheProgramStartsAsUsualAndKeepsOrSetsAsideWhatLiesThere) {
  Folders folders;
  const QString ini = iniPath(folders.home.path());
  ASSERT_TRUE(put(GetParam().thing, ini));
  const bool tooLarge = GetParam().thing == Thing::SparseTwoGigabytes;
  const Cost cost = run(
      folders,
      [tooLarge](ProgramRun& program) {
        if (tooLarge) {
          EXPECT_TRUE(program.closeMessage(QStringLiteral("設定確認"))) << "not told of the set-aside file";
        }
      },
      tooLarge);
  // Nothing of the file can be read, so the program starts as on a first start.
  expectUsualCost(cost, usualFirstStart());

  const QStringList aside =
      QDir(QFileInfo(ini).path()).entryList({QStringLiteral("ZORBIN.damaged-*.ini")}, QDir::Files | QDir::System);
  if (tooLarge) {
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(QFileInfo(QFileInfo(ini).dir().filePath(aside.front())).size(), 2LL * 1024 * 1024 * 1024);
    EXPECT_TRUE(QFileInfo(ini).isFile());
    EXPECT_LT(QFileInfo(ini).size(), 64 * 1024) << "no fresh store in its place";
  } else {
    EXPECT_TRUE(aside.isEmpty());
    EXPECT_FALSE(QFileInfo(ini).isFile()) << "what lay in the settings file's place was replaced";
  }
}

INSTANTIATE_TEST_SUITE_P(AsTheSettingsFile, HostileStore, testing::ValuesIn(kThings), caseName);

class HostileClassroomFile : public testing::TestWithParam<Case> {};

TEST_P(HostileClassroomFile, TheProgramStartsAsUsual) {
  Folders folders;
  withUsualStore(folders);
  ASSERT_TRUE(put(GetParam().thing, folders.system.filePath(QStringLiteral("ZORBIN/classroom.ini"))));
  expectUsualCost(run(folders), usualStart());
}

INSTANTIATE_TEST_SUITE_P(AsTheClassroomFile, HostileClassroomFile, testing::ValuesIn(kThings), caseName);

// Every help page names a FIFO in the help folder as its picture, by its own name and by its
// whole path.
TEST(HostileHelpPicture, TheHelpOpensAndClosesAsUsual) {
  Folders folders;
  withUsualStore(folders);
  copyProgramFolder(folders.programDir, folders.program.path());
  folders.programDir = folders.program.path();
  const QString help = folders.program.filePath(QStringLiteral("help"));
  const QString fifo = help + QStringLiteral("/picture.png");
  ASSERT_TRUE(put(Thing::Fifo, fifo));
  QDirIterator pages(help, {QStringLiteral("*.html")}, QDir::Files);
  int named = 0;
  while (pages.hasNext()) {
    QFile page(pages.next());
    ASSERT_TRUE(page.open(QIODevice::ReadWrite));
    QByteArray text = page.readAll();
    const QByteArray pictures = "<img src=\"picture.png\"><img src=\"" + QFile::encodeName(fifo) + "\">";
    if (text.contains("</h1>")) named += 1;
    text.replace("</h1>", "</h1>" + pictures);
    ASSERT_TRUE(page.resize(0) && page.write(text) == text.size());
  }
  ASSERT_GT(named, 0);
  expectUsualCost(run(folders), usualStart());
}

}  // namespace
