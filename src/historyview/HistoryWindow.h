// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "core/PeriodComparison.h"
#include "core/PracticeSheet.h"
#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"
#include "historyview/HistoryReport.h"
#include "historyview/HistoryTables.h"
#include "historyview/ProgressChart.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QTabWidget;
class QTableView;
class QToolBar;

namespace zorbin {

struct AppState;
class AnswerTableModel;
class ClockStatusBar;
class HistoryWindowPart;
class ImprovementPanel;
class MasteryPanel;
class Platform;
class PracticeDaysPanel;
class ProgressChart;
class SheetTableModel;
class WeakFactsPanel;
class WindowOpener;

// A drill of chosen problems that the 学習の記録 window asks for (もう一度).
struct PracticeRequest {
  DrillKind kind = DrillKind::Multiplication;
  SheetSettings settings;
  std::vector<ChosenProblem> problems;
  PracticeOrigin origin;
};

// 学習の記録: every sheet of a learner over a period, a sheet's answers marked, the progress
// charts, the weak facts, the days and weeks practised, what improved between two periods,
// practising the missed problems again, CSV files, a printed report, renaming, merging and
// deleting learners. Modal over its parent. It reads the history through a connection of its
// own, and copies the file's journal into the file when it closes; everything it shows from
// the history is plain text. Its days, weeks and chart ticks are local ones.
class HistoryWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr quint32 kHelpTopic = 41;

  // clock: now, in milliseconds since 1970; the periods end there.
  HistoryWindow(AppState& state, Platform& platform, WindowOpener& opener, const QString& historyPath,
                QWidget* parent = nullptr, std::function<std::int64_t()> clock = {});
  ~HistoryWindow() override;

  // A history this window only shows (a learner's copied off the classroom server for the
  // teacher): nothing is practised or deleted in it.
  void setReadOnly();
  // Places the part's widgets at the end of the row of choices.
  void addPart(HistoryWindowPart& part);
  // What the charts show for the sheets on display.
  std::pair<ChartData, ChartData> chartData() const;
  // What the printed report shows now.
  HistoryReportContent reportContent();

 signals:
  // The learner chose もう一度; the window closes and the caller opens the drill.
  void practiseRequested(const PracticeRequest& request);

 public slots:
  void reload();
  void showSheet(int row);
  void practiseChosen();
  void exportSheetsChosen();
  void exportAnswersChosen();
  void printChosen();
  void printOnePageChosen();
  void renameLearnerChosen();
  void mergeLearnerChosen();
  // The chosen learner's new name, asked to confirm first; a name another learner has
  // offers to merge the two.
  void renameLearner(const QString& name);
  // The chosen learner's records moved to another learner's, asked to confirm first.
  void mergeLearnerInto(const std::string& intoUuid);
  void deleteLearnerChosen();
  void deleteAllChosen();

 private:
  void buildMenu();
  void buildToolbar();
  QWidget* buildFilters();
  QWidget* buildSheetsTab();
  QWidget* buildChartsTab();
  // Builds the charts, when their tab is first shown.
  void prepareCharts();
  void fillLearners();
  // What the filters choose now.
  SheetQuery query() const;
  void refreshTab();
  void refreshCharts();
  void refreshWeakFacts();
  void refreshDays();
  void refreshImprovement();
  void refreshMastery();
  void print(ReportLength length);
  void done(int result) override;
  // Fills the learners again and chooses the one of that id (the first when gone).
  void chooseLearner(const std::string& uuid);
  QString failureWords() const;
  void practiseSheet();
  void practiseFacts();
  // The problems chosen in the list of those missed most often, as they were asked.
  void practiseMissed();
  bool confirm(const QString& text, const QString& title);
  void storeFailed(const QString& what);
  QString chosenLearnerName() const;
  std::map<std::string, std::string> learnerNames() const;

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  std::function<std::int64_t()> clock_;
  SystemCalendar calendar_;
  SqliteHistoryStore store_;
  std::vector<LearnerRecord> learners_;

  QMenuBar* menuBar_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QComboBox* learner_ = nullptr;
  QComboBox* kind_ = nullptr;
  QComboBox* period_ = nullptr;
  QLabel* summary_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTableView* sheetView_ = nullptr;
  QTableView* answerView_ = nullptr;
  QLabel* sheetCaption_ = nullptr;
  SheetTableModel* sheets_ = nullptr;
  AnswerTableModel* answers_ = nullptr;
  QWidget* chartsPage_ = nullptr;
  ProgressChart* rateChart_ = nullptr;
  ProgressChart* timeChart_ = nullptr;
  WeakFactsPanel* weak_ = nullptr;
  PracticeDaysPanel* days_ = nullptr;
  ImprovementPanel* improvement_ = nullptr;
  MasteryPanel* mastery_ = nullptr;
  PeriodComparison comparison_;
  ClockStatusBar* status_ = nullptr;
  QAction* practise_ = nullptr;
  QAction* renameLearner_ = nullptr;
  QAction* mergeLearner_ = nullptr;
  QAction* deleteLearner_ = nullptr;
  QAction* deleteAll_ = nullptr;
  bool readOnly_ = false;
  bool chartsStale_ = true;
  bool weakStale_ = true;
  bool daysStale_ = true;
  bool improvementStale_ = true;
  bool masteryStale_ = true;
  bool readFailed_ = false;  // the history could not be read: the window says so and why
  int shownSheet_ = -1;      // the row whose answers are shown
};

// The charts module, loaded on its first use from the program's folder; null when missing.
ChartMaker* chartMaker(const QString& programDir);

}  // namespace zorbin
