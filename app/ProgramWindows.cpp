// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindows.h"

#include <QPointer>
#include <memory>
#include <optional>

#include "ClassroomPart.h"
#include "DrillCoordinator.h"
#include "HistoryNotices.h"
#include "TodaysPracticeRun.h"
#include "classview/ClassWindow.h"
#include "common/AfterFirstPaint.h"
#include "common/AppState.h"
#include "common/WindowPlacement.h"
#include "drills/AnswerListWindow.h"
#include "drills/DrillWindow.h"
#include "drills/MultTableRoundWindow.h"
#include "drills/MultTableWindow.h"
#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"
#include "historyview/HistoryWindow.h"
#include "log/EditorTransfer.h"
#include "log/LogPrinter.h"
#include "log/LogWindow.h"
#include "platform/Platform.h"
#include "settings/SettingsDialog.h"
#include "shell/AboutBox.h"
#include "shell/HelpViewer.h"
#include "shell/MainWindow.h"

namespace zorbin {

ProgramWindows::ProgramWindows(AppState& state, Platform& platform, const QString& historyPath)
    : state_(state),
      platform_(platform),
      random_(platform.randomSeed()),
      history_(
          std::make_unique<HistoryRecorder>(historyPath.isEmpty() ? SqliteHistoryStore::defaultPath() : historyPath,
                                            [&state] { return state.resultsLog.rows(); })),
      drills_(std::make_unique<DrillCoordinator>(state, platform, *history_)),
      notices_(std::make_unique<HistoryNotices>(
          platform, *history_, [this] { return drills_->working(); }, [this] { return main_.get(); })),
      today_(std::make_unique<TodaysPracticeRun>(state, platform, *this, *history_, *drills_)) {
  connect(drills_.get(), &DrillCoordinator::sheetDone, notices_.get(), &HistoryNotices::showWaiting);
  connect(drills_.get(), &DrillCoordinator::drillWanted, this, &ProgramWindows::openDrill);
  connect(drills_.get(), &DrillCoordinator::todaysPracticeWanted, this, &ProgramWindows::openTodaysPractice);
  connect(drills_.get(), &DrillCoordinator::practiceWanted, this,
          [this](const Sheet& sheet, const PracticeOrigin& origin) {
            drills_->show(new DrillWindow(state_, platform_, *this, sheet), origin);
          });
}

ProgramWindows::~ProgramWindows() = default;

MainWindow* ProgramWindows::mainWindow() const { return main_.get(); }
DrillWindow* ProgramWindows::drillWindow() const { return drills_->drill(); }
AnswerListWindow* ProgramWindows::answerList() const { return drills_->answerList(); }
const ExitSoundFigures& ProgramWindows::exitSoundFigures() const { return drills_->exitSoundFigures(); }

void ProgramWindows::showMainWindow() {
  main_ = std::make_unique<MainWindow>(state_, platform_, *this, exitSoundFigures());
  if (classroom_) {
    main_->addHomeLine(classroom_->teacherPractice([this](const Assignment& work) { openAssignment(work); }));
  }
  afterFirstPaint(main_.get(), [this] { platform_.prepareSound(); });
  main_->show();
}

void ProgramWindows::openHelp(HelpCommand command, quint32 topic) {
  if (!help_) help_ = std::make_unique<HelpViewer>(state_);
  help_->show(command, topic);
}

void ProgramWindows::openDrill(DrillKind kind) {
  if (DrillWindow* drill = drills_->drill()) {
    // One sheet at a time: the open drill comes to the front and keeps its own kind.
    drill->showNormal();
    drill->raise();
    drill->activateWindow();
    return;
  }
  random_ = SeededRandom(platform_.randomSeed());
  drills_->show(new DrillWindow(state_, platform_, *this, kind, random_), {});
}

void ProgramWindows::openTodaysPractice() { today_->open(); }

void ProgramWindows::openAssignment(const Assignment& work) {
  const std::optional<DrillKind> kind = drillKindOf(work.kind);
  if (!kind) return;
  if (DrillWindow* drill = drills_->drill()) {
    platform_.showMessage(main_.get(), tr("開いているドリルを閉じてから、先生からの れんしゅうをして下さい。"),
                          tr("先生からの れんしゅう"), MessageIcon::Stop);
    drill->raise();
    return;
  }
  random_ = SeededRandom(platform_.randomSeed());
  PracticeOrigin origin;
  origin.assignment = work.id.toStdString();
  drills_->show(new DrillWindow(state_, platform_, *this, startSheet(*kind, work.settings, random_)), origin);
}

void ProgramWindows::openMultTable(QWidget* parent) {
  random_ = SeededRandom(platform_.randomSeed());
  if (state_.settings.screenStyle() == ScreenStyle::Easy) {
    openMultTableRounds(parent);
    return;
  }
  MultTableWindow window(state_, platform_, *this, random_, parent);
  drills_->attach(window);
  emit modalWindowOpened(&window);
  window.exec();
  drills_->multTableClosed();
}

void ProgramWindows::openMultTableRounds(QWidget* parent) {
  // Another round, or the lines missed, as the summary of the one before asked.
  std::vector<TableLine> lines;
  for (bool again = true; again;) {
    MultTableRoundWindow window(state_, platform_, *this, random_, lines, parent);
    drills_->attach(window);
    emit modalWindowOpened(&window);
    window.exec();
    drills_->multTableClosed();
    again = window.next() != MultTableRoundWindow::Next::Nothing;
    lines =
        window.next() == MultTableRoundWindow::Next::MissedAgain ? window.round().missed() : std::vector<TableLine>{};
  }
}

void ProgramWindows::finishHistory() { drills_->finishHistory(); }

void ProgramWindows::endSession() {
  if (main_) storeWindowPosition(main_.get(), state_, windowIndex::Main);
  platform_.endProgram();
}

void ProgramWindows::openLog(QWidget* parent) {
  LogWindow window(state_, platform_, *this, parent);
  const auto designated = [&window](int row) { return window.isDesignated(row); };
  connect(&window, &LogWindow::printRequested, &window, [this, &window, designated] {
    bool any = false;
    for (int row = 1; row <= kLogRows; ++row) any = any || designated(row);
    printLog(platform_, &window, window, state_, any);
  });
  connect(&window, &LogWindow::editorRequested, &window, [this, &window, designated] {
    EditorTransfer(platform_, state_).run(&window, displayRows(window.rows(), designated));
  });
  emit modalWindowOpened(&window);
  window.exec();
}

void ProgramWindows::openHistory(QWidget* parent) {
  // The history is opened (and the results log taken in) before the window reads it.
  history_->prepare(state_.settings.learner());
  history_->flush(5000);
  auto* window = new HistoryWindow(state_, platform_, *this, history_->path(), parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (classroom_) window->addPart(*classroom_);
  // The drill of もう一度 opens once the window has closed.
  auto practice = std::make_shared<std::optional<PracticeRequest>>();
  connect(window, &HistoryWindow::practiseRequested, this,
          [practice](const PracticeRequest& request) { *practice = request; });
  connect(window, &QDialog::finished, this, [this, practice, parent = QPointer<QWidget>(parent)] {
    if (*practice) openPractice(**practice, parent);
  });
  emit modalWindowOpened(window);
  window->show();
}

void ProgramWindows::setClassroom(const ClassroomConfig& config, ClassroomUploader& uploader) {
  classroom_ = std::make_unique<ClassroomPart>(config, uploader, [this](QWidget* parent) { openClass(parent); });
}

void ProgramWindows::openClass(QWidget* parent) {
  auto* window =
      new ClassWindow(state_, platform_, *this, classroom_->reader(), classroom_->config().className, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &ClassWindow::learnerViewReady, this, [this, window](const QString& path, const QString& name) {
    auto* learner = new HistoryWindow(state_, platform_, *this, path, window);
    learner->setAttribute(Qt::WA_DeleteOnClose);
    learner->setReadOnly();
    learner->setWindowTitle(tr("学習の記録 ― %1").arg(name));
    emit modalWindowOpened(learner);
    learner->show();
  });
  emit modalWindowOpened(window);
  window->reload();
  window->show();
}

void ProgramWindows::openPractice(const PracticeRequest& request, QWidget* parent) {
  if (DrillWindow* drill = drills_->drill()) {
    platform_.showMessage(parent, tr("開いているドリルを閉じてから、もう一度練習して下さい。"), tr("もう一度確認"),
                          MessageIcon::Stop);
    drill->raise();
    return;
  }
  drills_->show(
      new DrillWindow(state_, platform_, *this, practiceSheet(request.kind, request.settings, request.problems)),
      request.origin);
}

void ProgramWindows::openSettings(QWidget* parent, bool modal) {
  if (!settings_) {
    auto* dialog = new SettingsDialog(state_, platform_, *this, modal ? parent : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    settings_ = dialog;
  }
  if (modal) {
    emit modalWindowOpened(settings_);
    settings_->execModal();
    return;
  }
  settings_->show();
  settings_->raise();
  settings_->activateWindow();
}

void ProgramWindows::openAbout(QWidget* parent) {
  AboutBox box(state_, platform_, parent);
  emit modalWindowOpened(&box);
  box.exec();
}

}  // namespace zorbin
