// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "classroom/Assignment.h"
#include "classroom/ClassroomConfig.h"
#include "common/WindowOpener.h"
#include "core/ExitSound.h"
#include "core/Sheet.h"
#include "platform/Platform.h"

namespace zorbin {

struct AppState;
class AnswerListWindow;
class ClassroomPart;
class ClassroomUploader;
class DrillCoordinator;
class DrillWindow;
class HelpViewer;
class HistoryNotices;
class HistoryRecorder;
struct PracticeRequest;
class MainWindow;
class SettingsDialog;
class TodaysPracticeRun;

// Opens the program's windows: the main window, one drill at a time (wired by the
// DrillCoordinator), the modal multiplication table, results log and About box, the settings
// dialog, and the help viewer. The learning history, 学級の記録 and a learner's view of it are
// modal too, but shown without waiting for them to close: what follows them is handled when
// they finish. The history's messages wait in HistoryNotices until no sheet is being worked.
class ProgramWindows : public QObject, public WindowOpener {
  Q_OBJECT
 public:
  // historyPath: the learning history's file; empty for the user's own.
  ProgramWindows(AppState& state, Platform& platform, const QString& historyPath = {});
  ~ProgramWindows() override;

  // Shows the main window; once it has been drawn, the sound output is made ready in the
  // background.
  void showMainWindow();

  void openDrill(DrillKind kind) override;
  void openTodaysPractice() override;
  // A sheet of the work the teacher set (先生からの れんしゅう), recorded as done for it.
  void openAssignment(const Assignment& work);
  void openMultTable(QWidget* parent) override;
  // 九九 as a drill, in rounds (やさしい表示).
  void openMultTableRounds(QWidget* parent);
  void openLog(QWidget* parent) override;
  void openHistory(QWidget* parent) override;
  void openSettings(QWidget* parent, bool modal) override;
  void openAbout(QWidget* parent) override;
  void openHelp(HelpCommand command, quint32 topic) override;

  MainWindow* mainWindow() const;
  DrillWindow* drillWindow() const;
  AnswerListWindow* answerList() const;
  TodaysPracticeRun& todaysPractice() const { return *today_; }
  HistoryRecorder& history() const { return *history_; }
  // What the drills left for the farewell the main window plays.
  const ExitSoundFigures& exitSoundFigures() const;

  // Just before the process ends (the exit sequence, the time limit): the sheets still open
  // are ended in the history and everything handed to it is written.
  void finishHistory();

  // The session ends (a logout, a shutdown, SIGTERM or SIGHUP): the program ends as the
  // learner's exit ends it, the main window's place stored and the history finished, but
  // without the farewell sound, which nobody is left to hear.
  void endSession();

  // The classroom the administrator configured, and the uploader sending this machine's
  // history to it (which outlives the windows). 学習の記録 then shows what waits to be
  // sent, and to a teacher's role the class (学級の記録).
  void setClassroom(const ClassroomConfig& config, ClassroomUploader& uploader);

 signals:
  // A modal window was built and is about to be shown; tests drive it from here.
  void modalWindowOpened(QWidget* window);

 private:
  // The drill of chosen problems that the history window asked for.
  void openPractice(const PracticeRequest& request, QWidget* parent);
  // 学級の記録, modal over parent; a learner's own view opens over it, read only.
  void openClass(QWidget* parent);

  AppState& state_;
  Platform& platform_;
  SeededRandom random_;
  std::unique_ptr<HistoryRecorder> history_;
  std::unique_ptr<DrillCoordinator> drills_;
  std::unique_ptr<HistoryNotices> notices_;
  std::unique_ptr<TodaysPracticeRun> today_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<HelpViewer> help_;
  QPointer<SettingsDialog> settings_;
  std::unique_ptr<ClassroomPart> classroom_;
};

}  // namespace zorbin
