// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindows.h"
#include "classroom/ClassroomConfig.h"
#include "classroom/ClassroomUploader.h"
#include "common/AfterFirstPaint.h"
#include "common/DeferredStyleIcons.h"
#include "common/Fonts.h"
#include "common/Pictures.h"
#include "common/ProgramTranslation.h"
#include "core/CommandLine.h"
#include "history/SqliteHistoryStore.h"
#include "platform/DisplaySession.h"
#include "platform/QSettingsStore.h"
#include "platform/QtPlatform.h"
#include "platform/SessionEnd.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "shell/SplashScreen.h"
#include "shell/Startup.h"

namespace {

bool japaneseLocale() {
  return zorbin::isJapaneseLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

zorbin::CommandLineAnswer readArguments(const std::vector<std::string>& arguments) {
  return zorbin::readCommandLine(arguments, ZORBIN_VERSION, japaneseLocale());
}

// The arguments Qt is started with: the program's own, after a "-platform" choice of ours
// that one given on the command line still overrides.
class QtArguments {
 public:
  QtArguments(int argc, char* argv[], const QString& platform) : platform_(platform.toLocal8Bit()) {
    values_.assign(argv, argv + argc);
    if (!platform_.isEmpty()) values_.insert(values_.begin() + 1, {option_.data(), platform_.data()});
    count_ = static_cast<int>(values_.size());
    values_.push_back(nullptr);
  }
  int& count() { return count_; }
  char** values() { return values_.data(); }

 private:
  QByteArray option_ = "-platform";
  QByteArray platform_;
  std::vector<char*> values_;
  int count_ = 0;
};

// The learner hears of a settings file too large to be read, set aside for a fresh one, once
// the main window has been drawn.
void tellStoreSetAside(zorbin::Platform& platform, QWidget& mainWindow, const QString& path) {
  zorbin::afterFirstPaint(&mainWindow, [&platform, &mainWindow, path] {
    platform.showMessage(
        &mainWindow,
        QCoreApplication::translate("main",
                                    "設定のファイルが大きすぎて読み込めなかったため、別の名前で残して、"
                                    "新しい設定で始めました。\n\n残したファイル：%1")
            .arg(QDir::toNativeSeparators(path)),
        QCoreApplication::translate("main", "設定確認"), zorbin::MessageIcon::Exclamation);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  // The arguments are answered before Qt starts, which needs a display: --help and
  // --version print, anything else but Qt's own options is refused; no window opens and the
  // store is not read.
  const zorbin::CommandLineAnswer arguments = readArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (arguments.action != zorbin::CommandLineAnswer::Action::Start) {
    std::fputs(arguments.text.c_str(), arguments.action == zorbin::CommandLineAnswer::Action::Print ? stdout : stderr);
    return arguments.exitCode;
  }
  QtArguments qtArguments(argc, argv,
                          zorbin::display_session::preferredQtPlatform(QProcessEnvironment::systemEnvironment()));
  QApplication app(qtArguments.count(), qtArguments.values());
  QApplication::setApplicationName(QStringLiteral("ZORBIN"));
  QApplication::setFont(zorbin::applicationFont(QApplication::font()));
  QApplication::setStyle(new zorbin::DeferredStyleIcons);
  // The program speaks Japanese, so the system dialogs (print, file) do too.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  zorbin::installProgramTranslation(QCoreApplication::applicationDirPath(), QLocale());

  zorbin::QtPlatform platform;
  zorbin::QSettingsStore store;
  zorbin::AppState state(store);
  zorbin::ProgramWindows windows(state, platform);
  platform.beforeEnd = [&windows] { windows.finishHistory(); };
  zorbin::SessionEnd sessionEnd;
  QObject::connect(&sessionEnd, &zorbin::SessionEnd::requested, &windows, [&windows] { windows.endSession(); });

  // With a classroom configured by the administrator, the history goes to its server too,
  // from a thread of its own that starts now and never holds up the windows.
  std::unique_ptr<zorbin::ClassroomUploader> classroom;
  if (const auto config = zorbin::findClassroomConfig()) {
    classroom = std::make_unique<zorbin::ClassroomUploader>(*config, zorbin::SqliteHistoryStore::defaultPath());
    classroom->start();
    windows.setClassroom(*config, *classroom);
  }

  // Every window without a picture of its own shows the program's, which a window takes as it
  // is made. The main window has its own: made before the program's is set, it reads and
  // sends its own pictures only, not the program's first.
  bool programPictureSet = false;
  const auto setProgramPicture = [&programPictureSet] {
    if (std::exchange(programPictureSet, true)) return;
    QApplication::setWindowIcon(zorbin::picture(QCoreApplication::applicationDirPath(), QStringLiteral("zorbin")));
  };
  zorbin::StartupHooks hooks;
  hooks.showSplash = [&state, &setProgramPicture] {
    setProgramPicture();
    zorbin::showSplash(state);
  };
  hooks.showMainWindow = [&windows, &setProgramPicture, &store, &platform] {
    windows.showMainWindow();
    setProgramPicture();
    if (!store.setAsidePath().isEmpty()) tellStoreSetAside(platform, *windows.mainWindow(), store.setAsidePath());
  };
  zorbin::runStartup(state, platform, QCoreApplication::applicationDirPath().toStdString(),
                     zorbin::screenTwips(nullptr), hooks);
  return QApplication::exec();
}
