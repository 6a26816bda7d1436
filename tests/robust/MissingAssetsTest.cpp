// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started from a copy of its folder in which one file beside the executable
// (a sound, an icon, a picture, a help topic) is missing or damaged, or something else is in
// its place: a FIFO nobody writes, a 20 GB file, a device, a folder. It must start, run the
// drills that use the file, open its help, and end through its menu: silent where a sound
// cannot be read, without a picture where a picture cannot be read, and never reading what
// is not a file of a sound's or a picture's size.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "ConfigFolder.h"
#include "ProgramRun.h"
#include "support/XSession.h"

using namespace robust;

namespace {

enum class Damage { Removed, Empty, CutAfter20Bytes, CutInHalf, RandomBytes, Fifo, Huge, Device, Folder };

struct Case {
  const char* file;  // relative to the program folder
  Damage damage;
};

std::string damageName(Damage damage) {
  switch (damage) {
    case Damage::Removed:
      return "Removed";
    case Damage::Empty:
      return "Empty";
    case Damage::CutAfter20Bytes:
      return "CutAfter20Bytes";
    case Damage::CutInHalf:
      return "CutInHalf";
    case Damage::RandomBytes:
      return "RandomBytes";
    case Damage::Fifo:
      return "Fifo";
    case Damage::Huge:
      return "Huge";
    case Damage::Device:
      return "Device";
    case Damage::Folder:
      return "Folder";
  }
  return {};
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.file << ' ' << damageName(c.damage); }

std::vector<Case> cases() {
  std::vector<Case> all;
  const Damage everyDamage[] = {Damage::Removed, Damage::Empty, Damage::CutAfter20Bytes, Damage::CutInHalf,
                                Damage::RandomBytes};
  for (const char* file : {"SEIKAI.WAV", "BYEBYE.WAV", "MULT2.ICO", "help/index.tsv"})
    for (const Damage damage : everyDamage) all.push_back({file, damage});
  for (const char* file :
       {"MACHIGAE.WAV", "MANTEN.WAV", "YOKUDEKI.WAV", "SONOCHOU.WAV", "MOTTOGAN.WAV", "TAX.ICO", "zorbin-16.png",
        "zorbin-32.png", "tb_subtract-16.png", "mark_check-32.png", "mark_circle-32.png", "kind_subtract-32.png",
        "help/drill-subtract.html", "help/drill-mult.html", "help/help.css"}) {
    all.push_back({file, Damage::Removed});
    all.push_back({file, Damage::RandomBytes});
  }
  all.push_back({"help", Damage::Removed});
  for (const char* file : {"SEIKAI.WAV", "BYEBYE.WAV", "MULT2.ICO", "zorbin.svg", "tb_subtract.svg", "help/index.tsv",
                           "help/drill-subtract.html", "help/help.css"}) {
    all.push_back({file, Damage::Fifo});
    all.push_back({file, Damage::Huge});
  }
  for (const char* file : {"SEIKAI.WAV", "zorbin.svg", "help/index.tsv"}) {
    all.push_back({file, Damage::Device});
    all.push_back({file, Damage::Folder});
  }
  return all;
}

// Something that is not a file of the program in the file's place.
bool replace(const QString& path, Damage how) {
  if (!QFile::remove(path)) return false;
  switch (how) {
    case Damage::Fifo:
      return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Damage::Huge: {
      QFile file(path);
      return file.open(QIODevice::WriteOnly) && file.resize(20LL * 1024 * 1024 * 1024);
    }
    case Damage::Device:
      return QFile::link(QStringLiteral("/dev/zero"), path);
    case Damage::Folder:
      return QDir().mkpath(path);
    default:
      return false;
  }
}

bool damage(const QString& path, Damage how) {
  if (how == Damage::Removed) return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
  if (how == Damage::Fifo || how == Damage::Huge || how == Damage::Device || how == Damage::Folder)
    return replace(path, how);
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 40) return false;
  QByteArray damaged;
  switch (how) {
    case Damage::Empty:
      break;
    case Damage::CutAfter20Bytes:
      damaged = bytes.left(20);
      break;
    case Damage::CutInHalf:
      damaged = bytes.left(bytes.size() / 2);
      break;
    case Damage::RandomBytes: {
      std::mt19937 random(static_cast<unsigned>(bytes.size()));
      for (qsizetype i = 0; i < bytes.size(); ++i) damaged += static_cast<char>(random() & 0xff);
      break;
    }
    default:
      break;
  }
  return file.resize(0) && file.write(damaged) == damaged.size();
}

class DamagedAsset : public testing::TestWithParam<Case> {};

TEST_P(DamagedAsset, TheProgramStartsWorksAndEnds) {
  const Case& c = GetParam();
  QTemporaryDir program;
  QTemporaryDir home;
  ASSERT_TRUE(program.isValid() && home.isValid());
  copyProgramFolder(programDir(), program.path());
  ASSERT_TRUE(damage(program.filePath(QString::fromUtf8(c.file)), c.damage)) << "could not damage " << c.file;

  // Every sound setting names the damaged file, so the answers and the exit play it.
  Ini ini;
  ini.set(zorbin::Section::Config, "OptLogo", "0");
  ini.set(zorbin::Section::Config, "OptMsg0", "1");
  const QByteArray file(c.file);
  if (file.endsWith(".WAV")) {
    for (int n = 0; n < 2; ++n) ini.set(zorbin::Section::Config, "OptWave(" + std::to_string(n) + ")", file);
    for (int n = 0; n < 4; ++n) ini.set(zorbin::Section::Config, "OptWave2(" + std::to_string(n) + ")", file);
  }
  writeIni(home.path(), ini.bytes());

  ProgramRun run(program.path(), home.path());
  ASSERT_TRUE(run.start());
  const QString main = run.mainWindow();
  ASSERT_FALSE(main.isEmpty()) << run.output().toStdString();
  if (file.startsWith("help")) {
    // The drill's own topic, then the help from the main window.
    ASSERT_TRUE(x11test::x11::pressKeys(main, {QStringLiteral("ctrl+s")}));
    const QString drill = run.waitForWindow(QStringLiteral("引き算"));
    ASSERT_FALSE(drill.isEmpty());
    ASSERT_TRUE(x11test::x11::pressKeys(drill, {QStringLiteral("alt+h"), QStringLiteral("c")}));
    const QString help = run.waitForWindow(QStringLiteral("ぞるびん ヘルプ"));
    EXPECT_FALSE(help.isEmpty()) << "the help viewer did not open for the drill's topic";
    if (!help.isEmpty()) x11test::x11::pressKeys(help, {QStringLiteral("alt+F4")});
    EXPECT_TRUE(run.waitUntilGone(QStringLiteral("ぞるびん ヘルプ")));
    x11test::x11::pressKeys(drill, {QStringLiteral("alt+f"), QStringLiteral("x")});
    EXPECT_TRUE(run.waitUntilGone(QStringLiteral("引き算")));
    EXPECT_EQ(run.openAndClose(everyCommand()[7]).toStdString(), "");
  } else if (file == "BYEBYE.WAV") {
    // The farewell sound plays only when no drill has left a result: nothing is answered.
  } else {
    // The drill that shows the icon, or the subtraction drill with its marks and sounds.
    const Command& drill = file == "MULT2.ICO" ? everyCommand()[3]
                           : file == "TAX.ICO" ? everyCommand()[4]
                                               : subtractionDrill();
    EXPECT_EQ(run.openAndClose(drill).toStdString(), "") << run.output().toStdString();
  }
  EXPECT_TRUE(run.endFromMenu()) << run.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedAsset, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = std::string(info.param.file) + "_" + damageName(info.param.damage);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
