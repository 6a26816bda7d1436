// Shows the splash screen, the About box and the help viewer under a real X server and
// saves their pictures, window frames included: shell_windows_screenshot <folder>.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/FakePlatform.h"
#include "shell/AboutBox.h"
#include "shell/HelpViewer.h"
#include "shell/SplashScreen.h"

namespace {

bool save(QWidget& window, const QString& file) {
  QTest::qWaitForWindowExposed(&window);
  QTest::qWait(700);
  const QRect frame = window.frameGeometry();
  const QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  return picture.save(file);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  zorbin::MemoryBackend store;
  zorbin::AppState state(store);
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  zorbin::FakePlatform platform;
  bool saved = true;

  zorbin::SplashScreen splash(state);
  QTimer::singleShot(0, [&] {
    saved = save(splash, out.filePath(QStringLiteral("splash.png"))) && saved;
    QMetaObject::invokeMethod(splash.findChild<QTimer*>(QStringLiteral("Timer1")), "timeout");
  });
  splash.showAndWait();

  zorbin::AboutBox about(state, platform);
  about.show();
  saved = save(about, out.filePath(QStringLiteral("about.png"))) && saved;
  about.close();

  zorbin::HelpViewer help(state);
  help.show(zorbin::HelpCommand::Context, 36);
  saved = save(help, out.filePath(QStringLiteral("help-viewer.png"))) && saved;
  return saved ? 0 : 1;
}
