// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/Startup.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

struct StartupRun {
  QTemporaryDir programDir;
  MemoryStore store;
  FakePlatform platform;
  AppState state{store};
  std::vector<std::string> steps;
  StartupHooks hooks;

  StartupRun() {
    hooks.showSplash = [this] { steps.push_back("splash:" + state.settings.text(keys::OptSeiDisp)); };
    // The main window comes last: every key loaded, the log read, the sounds read.
    hooks.showMainWindow = [this] {
      steps.push_back("main:" + state.settings.text(keys::OptStat) + ":" +
                      std::to_string(state.resultsLog.rows().filledCount()) + ":" +
                      std::to_string(state.seikaiWave.size()));
    };
  }
  void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(programDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void run() { runStartup(state, platform, programDir.path().toStdString(), {15360, 11520}, hooks); }
};

TEST(Startup, RunsItsStepsInOrder) {
  StartupRun run;
  run.writeFile(QStringLiteral("SEIKAI.WAV"), "seikai");
  run.writeFile(QStringLiteral("MACHIGAE.WAV"), "machigae!");
  run.store.write(Section::Position, keys::LogData(1), "2005/04/24,午前 09:05,10,3,2,4,80,");
  run.run();
  // The splash comes before any key but OptLogo is loaded.
  EXPECT_EQ(run.steps, (std::vector<std::string>{"splash:", "main:0:1:6"}));
  EXPECT_EQ(run.state.resultsLog.rows().row(1)[LogRate], "80");
  EXPECT_EQ(run.state.resultsLog.rows().row(1)[LogKind], "＋");
  EXPECT_TRUE(run.state.resultsLog.rows().row(2).isFree());
  EXPECT_EQ(QDir::currentPath(), QDir(run.programDir.path()).canonicalPath());
  EXPECT_EQ(run.state.seikaiWave, WaveBuffer({'s', 'e', 'i', 'k', 'a', 'i'}));
  EXPECT_EQ(run.state.machigaeWave.size(), 9u);
  EXPECT_EQ(run.state.settings.text("A_Left"), "1680");
  EXPECT_FALSE(run.state.windowsXp);
  EXPECT_EQ(run.state.windowHeightTwips(), 9000);
}

TEST(Startup, NoSplashWhenSwitchedOffAndSilentWithoutSounds) {
  StartupRun run;
  run.store.write(Section::Config, "OptLogo", "0");
  run.store.write(Section::Config, "OptKou", "9");
  run.run();
  ASSERT_EQ(run.steps.size(), 1u) << "no splash";
  EXPECT_EQ(run.state.settings.text(keys::OptKou), "8");
  EXPECT_TRUE(run.state.seikaiWave.empty());
  EXPECT_TRUE(run.state.machigaeWave.empty());
  EXPECT_EQ(run.steps.back(), "main:0:0:0") << "no sound read";
}

TEST(Startup, ChosenSoundPathsAndTheTallerXpWindows) {
  StartupRun run;
  QTemporaryDir elsewhere;
  QFile chosen(elsewhere.filePath(QStringLiteral("my ding.wav")));
  ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
  chosen.write("ding");
  chosen.close();
  run.store.write(Section::Config, "OptWave(0)", chosen.fileName().toStdString());
  run.platform.version = QStringLiteral("Windows XP");
  run.run();
  EXPECT_EQ(run.state.seikaiWave, WaveBuffer({'d', 'i', 'n', 'g'}));
  EXPECT_EQ(run.state.windowHeightTwips(), 9120);
}

}  // namespace
