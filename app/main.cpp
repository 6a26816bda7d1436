#include <QApplication>
#include <QMainWindow>

#include "platform/QSettingsBackend.h"
#include "platform/QtPlatform.h"
#include "platform/Twips.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZORBIN"));

  zorbin::QtPlatform platform;
  zorbin::QSettingsBackend store;
  zorbin::AppState state;
  QMainWindow mainWindow;

  zorbin::StartupHooks hooks;
  hooks.showMainWindow = [&] {
    mainWindow.setWindowTitle(QStringLiteral("ぞるびん for Windows"));
    mainWindow.show();
  };
  zorbin::runStartup(state, store, platform, QCoreApplication::applicationDirPath().toStdString(),
                     zorbin::screenTwips(nullptr), hooks);
  return QApplication::exec();
}
