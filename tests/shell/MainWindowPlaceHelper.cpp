// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the main window at a stored place on a real X server, reports where the window
// manager put it, then ends it (minimised first when asked) and reports what was stored:
//   main_window_place_helper LEFT TOP [minimise]
// prints "frame L T W H" (twips) and "stored L T".
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "core/ExitSound.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/StartSettings.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  zorbin::MemoryStore store;
  store.write(zorbin::Section::Position, "A_Left", argv[1]);
  store.write(zorbin::Section::Position, "A_Top", argv[2]);
  const bool minimise = argc > 3 && std::string(argv[3]) == "minimise";

  zorbin::AppState state{store};
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  zorbin::loadAsAtStart(state.settings, zorbin::screenTwips(nullptr));
  zorbin::FakePlatform platform;
  zorbin::NoWindowOpener opener;
  const zorbin::ExitSoundFigures figures;
  zorbin::MainWindow window(state, platform, opener, figures);
  window.show();

  // framed, and the size kept fixed after the frame is known
  QElapsedTimer clock;
  clock.start();
  while (window.frameGeometry().size() == window.size() && clock.elapsed() < 5000) QTest::qWait(20);
  QTest::qWait(500);
  const zorbin::Twips t = zorbin::Twips::forWidget(&window);
  const QRect frame = window.frameGeometry();
  std::printf("frame %g %g %g %g\n", t.twips(frame.x()), t.twips(frame.y()), t.twips(frame.width()),
              t.twips(frame.height()));

  if (minimise) {
    window.showMinimized();
    QTest::qWait(500);
  }
  window.findChild<QAction*>(QStringLiteral("mnuFileEnd"))->trigger();
  std::printf("stored %s %s\n", store.read(zorbin::Section::Position, "A_Left").c_str(),
              store.read(zorbin::Section::Position, "A_Top").c_str());
  return 0;
}
