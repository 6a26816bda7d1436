// Shows a drill window part-way through a sheet and saves its picture:
//   drill_window_screenshot <kind 0..4> out.png
// Run it under a real X server with a window manager, so the fonts, pictures and frame are
// those a learner sees:
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; drill_window_screenshot 3 out.png'
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "common/WindowOpener.h"
#include "core/AppState.h"
#include "core/DrillSession.h"
#include "drills/DrillWindow.h"
#include "platform/FakePlatform.h"
#include "platform/Twips.h"
#include "support/StartSettings.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const auto kind = static_cast<zorbin::DrillKind>(QString::fromLocal8Bit(argv[1]).toInt());
  const QString out = QString::fromLocal8Bit(argv[2]);

  zorbin::MemoryBackend store;
  zorbin::AppState state{store};
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  state.settings = zorbin::startSettings(store, zorbin::screenTwips(nullptr));
  state.settings.set(zorbin::keys::OptSol, "山田 花子");
  state.settings.set(zorbin::keys::OptToi, "40");
  state.settings.set(zorbin::keys::OptKou, "5");
  state.settings.set(zorbin::keys::OptMsg0, "2");
  state.settings.set(zorbin::keys::OptCenter(zorbin::windowSlotOf(kind)), "1");
  zorbin::FakePlatform platform;
  platform.clock = {2026, 12, 20, 15, 25};

  zorbin::NoWindowOpener opener;
  zorbin::SeededRandom random(20261220);
  auto* window = new zorbin::DrillWindow(state, platform, opener, kind, random);
  window->show();
  window->activateWindow();
  QTimer::singleShot(1200, window, [&] {
    // Seven answers, two of them wrong, with a few seconds on each.
    for (int i = 0; i < 7; ++i) {
      for (int s = 0; s < 3 + i % 4; ++s) window->countSecond();
      QWidget* box = window->focusWidget();
      const int answer = window->sheet().answer[i];
      QTest::keyClicks(box, QString::number(i == 2 || i == 5 ? answer + 3 : answer));
      QTest::keyClick(box, Qt::Key_Return);
    }
    for (int s = 0; s < 4; ++s) window->countSecond();
    QTest::keyClicks(window->focusWidget(), QString::number(window->sheet().answer[7]).left(1));
  });
  QTimer::singleShot(2500, window, [&] {
    // With a window manager the picture includes its title bar and border, taken from the
    // screen (ImageMagick's import); without one the window is its client area.
    const QRect frame = window->frameGeometry();
    bool saved = false;
    if (frame.size() != window->size()) {
      saved = QProcess::execute(
                  QStringLiteral("import"),
                  {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                   QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y()),
                   QStringLiteral("+repage"), out}) == 0;
    } else {
      saved = window->grab().save(out);
    }
    QCoreApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
