#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ProgramWindows.h"
#include "common/Pictures.h"
#include "log/SaveResult.h"
#include "platform/QSettingsBackend.h"
#include "platform/QtPlatform.h"
#include "platform/Twips.h"
#include "shell/SplashScreen.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZORBIN"));
  // The program speaks Japanese, so the system dialogs (print, file) do too.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  QApplication::setWindowIcon(zorbin::picture(QCoreApplication::applicationDirPath(), QStringLiteral("zorbin")));

  zorbin::QtPlatform platform;
  zorbin::QSettingsBackend store;
  zorbin::AppState state;
  zorbin::ProgramWindows windows(state, platform);
  platform.helpViewer = [&windows](QWidget* window, zorbin::HelpCommand command, quint32 data) {
    windows.showHelp(window, command, data);
  };

  zorbin::StartupHooks hooks;
  hooks.showSplash = [&state] { zorbin::showSplash(state); };
  hooks.loadResultsLog = [&state, &store] { zorbin::loadResultsLog(state, store); };
  hooks.showMainWindow = [&windows] { windows.showMainWindow(); };
  zorbin::runStartup(state, store, platform, QCoreApplication::applicationDirPath().toStdString(),
                     zorbin::screenTwips(nullptr), hooks);
  return QApplication::exec();
}
