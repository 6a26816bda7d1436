#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "SettingsDialog.h"
#include "common/WindowOpener.h"
#include "core/AppState.h"
#include "platform/FakePlatform.h"
#include "platform/Twips.h"
#include "support/StartSettings.h"

// Shows the settings dialog with the default settings and saves settings-tab0.png ..
// settings-tab3.png into the folder given.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: settings_screenshots <folder>\n");
    return 2;
  }
  zorbin::MemoryBackend store;
  zorbin::AppState state{store};
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  state.settings = zorbin::startSettings(store, zorbin::screenTwips(nullptr));
  zorbin::FakePlatform platform;

  zorbin::NoWindowOpener opener;
  zorbin::SettingsDialog dialog(state, platform, opener);
  dialog.show();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (int tab = 0; tab < 4; ++tab) {
    dialog.setCurrentTab(tab);
    QApplication::processEvents();
    const QString file = folder.filePath(QStringLiteral("settings-tab%1.png").arg(tab));
    if (!dialog.grab().save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
