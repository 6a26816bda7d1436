// Shows the main window with the default settings and saves its picture:
//   main_window_screenshot out.png
// Run it under a real X server (xvfb-run), with a window manager for the title bar, so the
// fonts, pictures and frame are those a learner sees.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "common/WindowOpener.h"
#include "core/AppState.h"
#include "platform/FakePlatform.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"

namespace {

class NoWindows : public zorbin::WindowOpener {
 public:
  void openDrill(zorbin::DrillKind) override {}
  void openMultTable(QWidget*) override {}
  void openLog(QWidget*) override {}
  void openSettings(QWidget*, bool) override {}
  void openAbout(QWidget*) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = QString::fromLocal8Bit(argv[1]);

  zorbin::MemoryBackend store;
  zorbin::AppState state;
  state.store = &store;
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  zorbin::loadSplashSwitch(store, state.settings);
  zorbin::loadRemainingSettings(store, state.settings, zorbin::screenTwips(nullptr));
  state.settings.set(zorbin::keys::OptSol, "山田 花子");
  zorbin::FakePlatform platform;
  platform.clock = {2026, 12, 20, 15, 25};
  state.setDateTime(platform.now());

  NoWindows opener;
  zorbin::MainWindow window(state, platform, opener);
  window.show();
  window.activateWindow();
  QTimer::singleShot(3000, &window, [&] {
    // The screen under the frame: the title bar and border when a window manager drew them.
    const QRect frame = window.frameGeometry();
    const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = shot.save(out);
    QCoreApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
