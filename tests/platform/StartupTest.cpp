#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FakePlatform.h"
#include "shell/Startup.h"

using namespace zorbin;

namespace {

struct StartupRun {
  QTemporaryDir programDir;
  MemoryBackend store;
  FakePlatform platform;
  AppState state;
  std::vector<std::string> steps;
  StartupHooks hooks;

  StartupRun() {
    hooks.showSplash = [this] { steps.push_back("splash:" + state.settings.value(keys::OptSeiDisp)); };
    hooks.loadResultsLog = [this] { steps.push_back("log:" + state.settings.value(keys::OptStat)); };
    // The main window comes last, with the sounds already read.
    hooks.showMainWindow = [this] { steps.push_back("main:" + std::to_string(state.seikaiWave.size())); };
  }
  void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(programDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void run() { runStartup(state, store, platform, programDir.path().toStdString(), {15360, 11520}, hooks); }
};

TEST(Startup, RunsItsStepsInOrder) {
  StartupRun run;
  run.writeFile(QStringLiteral("SEIKAI.WAV"), "seikai");
  run.writeFile(QStringLiteral("MACHIGAE.WAV"), "machigae!");
  run.run();
  // The splash comes before any key but OptLogo is loaded; the log after all of them.
  EXPECT_EQ(run.steps, (std::vector<std::string>{"splash:", "log:0", "main:6"}));
  EXPECT_EQ(QDir::currentPath(), QDir(run.programDir.path()).canonicalPath());
  EXPECT_EQ(run.state.seikaiWave, WaveBuffer({'s', 'e', 'i', 'k', 'a', 'i'}));
  EXPECT_EQ(run.state.machigaeWave.size(), 9u);
  EXPECT_EQ(run.state.settings.value("A_Left"), "1680");
  EXPECT_EQ(run.state.store, &run.store);
  EXPECT_FALSE(run.state.windowsXp);
  EXPECT_EQ(run.state.windowHeightTwips(), 9000);
}

TEST(Startup, NoSplashWhenSwitchedOffAndSilentWithoutSounds) {
  StartupRun run;
  run.store.write(Section::Config, "OptLogo", "0");
  run.store.write(Section::Config, "OptKou", "9");
  run.run();
  EXPECT_EQ(run.steps.front().rfind("log:", 0), 0u);
  EXPECT_EQ(run.state.settings.value(keys::OptKou), "8");
  EXPECT_TRUE(run.state.seikaiWave.empty());
  EXPECT_TRUE(run.state.machigaeWave.empty());
  EXPECT_EQ(run.steps.back(), "main:0") << "no sound read";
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
