// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>

#include "classroom/ClassView.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zorbin {

struct AppState;
class ClassReader;
class Platform;
class AssignmentsTab;
class WeakFactsPanel;
class WindowOpener;

// 学級の記録: the teacher's view of a class from the classroom server. Every learner of the
// class with their last activity, sheets, median rate and speed of the period and whether
// they improved; the class's weak facts on the 9x9 table; a learner's own view; the class
// list and the class's sheets as CSV files. The server is read by a ClassReader on its own
// thread, so the window never waits for it; everything shown from the server is plain text.
// Modal over its parent.
class ClassWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr quint32 kHelpTopic = 43;

  // reader: where the window asks for the class (owned by the caller, outlives the window).
  // className: the class this machine names (classroom.ini); the newest of the server's classes
  // of that name is shown first, else the first the teacher may read.
  // clock: now, in milliseconds since 1970; the periods end there.
  ClassWindow(AppState& state, Platform& platform, WindowOpener& opener, ClassReader& reader, QString className,
              QWidget* parent = nullptr, std::function<std::int64_t()> clock = {});
  ~ClassWindow() override;

  const ClassView& view() const { return view_; }
  QTableWidget* classList() const { return list_; }
  WeakFactsPanel* facts() const { return facts_; }
  AssignmentsTab* assignments() const { return assignments_; }
  QTableWidget* machines() const { return machines_; }
  QLabel* stateLabel() const { return state_; }

 signals:
  // A learner's history was copied off the server into this file, for their own view.
  void learnerViewReady(const QString& historyPath, const QString& learnerName);
  // A dialog of the window's is about to run; tests drive it from here.
  void modalOpened(QDialog* dialog);

 public slots:
  // Asks the reader for the chosen class and period.
  void reload();
  // Shows what the reader brought (a view of another class or period than the chosen one,
  // asked for before the choice changed, is left aside).
  void showView(const zorbin::ClassView& view);
  void openLearnerChosen();
  void exportListChosen();
  void exportSheetsChosen();
  void helpChosen();
  // 宿題を出す: the work asked for in a dialog, set for the chosen class; the class is read
  // again once the server took it.
  void setAssignmentChosen();

 private:
  QWidget* buildFilters();
  QWidget* buildButtons();
  std::int64_t chosenSince() const;
  void fillList();
  void learnerCopied(const QString& historyPath, const QString& problem);
  void assignmentSet(const QString& problem);
  QString chooseCsvFile(const QString& title, const QString& name);

  AppState& app_;
  Platform& platform_;
  WindowOpener& opener_;
  ClassReader& reader_;
  std::function<std::int64_t()> clock_;
  ClassChoice chosen_;
  std::int64_t since_ = 0;
  ClassView view_;
  QTemporaryDir copyDir_;  // the learners' histories copied for their own view
  int copies_ = 0;
  QString copyingName_;  // the learner being copied, empty when none

  QComboBox* class_ = nullptr;
  QComboBox* period_ = nullptr;
  QLabel* state_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTableWidget* list_ = nullptr;
  WeakFactsPanel* facts_ = nullptr;
  AssignmentsTab* assignments_ = nullptr;
  QTableWidget* machines_ = nullptr;
  QPushButton* openLearner_ = nullptr;
  QPushButton* exportList_ = nullptr;
  QPushButton* exportSheets_ = nullptr;
};

}  // namespace zorbin
