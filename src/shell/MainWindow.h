// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QLabel;
class QToolBar;

namespace zorbin {

struct AppState;
class ClockStatusBar;
struct ExitSoundFigures;
class Platform;
class WindowOpener;

// The program's home window ZORBIN: the shadowed logo, the menus and toolbar that open the
// drills (きょうの練習 among them), the log, the learning history, the settings and the About box, the status bar with
// the learner's name and a clock. Closing it (menu, close box, or a double-click when OptDEnd(0) is "1") stores its
// position, plays the farewell or grade sound of what the drills left (figures, kept by the program's drill
// coordinator) and ends the program.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(AppState& state, Platform& platform, WindowOpener& opener, const ExitSoundFigures& figures,
             QWidget* parent = nullptr);

  // A line of the program's below the logo (the teacher's practice, with a classroom), which
  // the window takes and places; it shows or hides itself. Without one nothing is there.
  void addHomeLine(QWidget* line);

 public slots:
  void openAdditionDrill();
  void openSubtractionDrill();
  void openDivisionDrill();
  void openMultTable();
  void openMultiplicationDrill();
  void openTaxDrill();
  void openTodaysPractice();
  void openLog();
  void openHistory();
  void openSettings();
  // Stores the position, plays the farewell or grade sound, ends the program.
  void endZorbin();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildLogo(QWidget* area);
  void buildMenus();
  void buildToolbar();
  // A toolbar button that runs a menu command, placed before the toolbar's action `before`.
  void addOwnButton(const QString& dir, const char* name, const char* pictureName, const QString& words,
                    const char* before, const char* command);
  void showLearner();
  void showLearnerLabel();
  // The captions of the menus and buttons, in the words of the learner's screen.
  void applyWording();

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  const ExitSoundFigures& figures_;
  QToolBar* toolbar_ = nullptr;
  ClockStatusBar* statusBar_ = nullptr;
  bool ending_ = false;
  QString shownLearner_;  // the learner's name as panel 2 last read it
};

}  // namespace zorbin
