#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "common/WindowOpener.h"
#include "core/FinishedSheet.h"
#include "platform/Platform.h"

namespace zorbin {

struct AppState;
class AnswerListWindow;
class DrillWindow;
class HelpViewer;
class LogWindow;
class MainWindow;
class SettingsDialog;

// Opens and wires the program's windows: the main window, one drill at a time with its
// correct-answer list, the modal multiplication table, results log and About box, the
// settings dialog, and the help viewer.
class ProgramWindows : public QObject, public WindowOpener {
  Q_OBJECT
 public:
  ProgramWindows(AppState& state, Platform& platform);
  ~ProgramWindows() override;

  // Shows the main window; once it has been drawn, the sound output is made ready in the
  // background.
  void showMainWindow();

  void openDrill(DrillKind kind) override;
  void openMultTable(QWidget* parent) override;
  void openLog(QWidget* parent) override;
  void openSettings(QWidget* parent, bool modal) override;
  void openAbout(QWidget* parent) override;
  void openHelp(HelpCommand command, quint32 topic) override;

  MainWindow* mainWindow() const;
  DrillWindow* drillWindow() const;
  AnswerListWindow* answerList() const;
  SettingsDialog* settingsDialog() const;

 signals:
  // A modal window was built and is about to run; tests drive it from here.
  void modalWindowOpened(QWidget* window);

 private:
  void drillClosing(const FinishedSheet& sheet);
  // What a sheet closed after an answer leaves for the exit sound: its rate.
  void leaveResult(const FinishedSheet& sheet);

  AppState& state_;
  Platform& platform_;
  SeededRandom random_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<HelpViewer> help_;
  QPointer<DrillWindow> drill_;
  QPointer<AnswerListWindow> list_;
  QPointer<SettingsDialog> settings_;
};

}  // namespace zorbin
