// Shows the main window with the default settings and saves its picture:
//   main_window_screenshot out.png
// Run it under a real X server with a window manager, so the fonts, pictures and frame are
// those a learner sees:
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; main_window_screenshot out.png'
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include "common/WindowOpener.h"
#include "core/AppState.h"
#include "platform/FakePlatform.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "support/StartSettings.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = QString::fromLocal8Bit(argv[1]);

  zorbin::MemoryBackend store;
  zorbin::AppState state{store};
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  state.settings = zorbin::startSettings(store, zorbin::screenTwips(nullptr));
  state.settings.set(zorbin::keys::OptSol, "山田 花子");
  zorbin::FakePlatform platform;
  platform.clock = {2026, 12, 20, 15, 25};

  zorbin::NoWindowOpener opener;
  zorbin::MainWindow window(state, platform, opener);
  window.show();
  window.activateWindow();
  QTimer::singleShot(2500, &window, [&] {
    // With a window manager the picture includes its title bar and border, taken from the
    // screen (ImageMagick's import); without one the window is its client area.
    const QRect frame = window.frameGeometry();
    bool saved = false;
    if (frame.size() != window.size()) {
      saved = QProcess::execute(
                  QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                   QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y()),
                   QStringLiteral("+repage"), out}) == 0;
    } else {
      saved = window.grab().save(out);
    }
    QCoreApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
