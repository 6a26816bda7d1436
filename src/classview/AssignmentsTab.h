// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "classroom/ClassView.h"

class QPushButton;
class QTableWidget;

namespace zorbin {

// The 宿題 tab of 学級の記録: the work set for the class, the latest due first, with how many
// of the class did it; for the work chosen, every learner of the class with how they did it
// (できた, とちゅう or まだ, the rate, the seconds per problem, when). 宿題を出す asks for new
// work, which setRequested() hands on. Everything shown from the server is plain text.
class AssignmentsTab : public QWidget {
  Q_OBJECT
 public:
  explicit AssignmentsTab(QWidget* parent = nullptr);

  void showView(const ClassView& view);
  QTableWidget* assignments() const { return assignments_; }
  QTableWidget* work() const { return work_; }
  QPushButton* setButton() const { return set_; }
  // The 端末 tab of 学級の記録: every machine the teacher may see, with when it last sent,
  // what waits on it and what the server refused of it, with the server's reasons.
  static QTableWidget* machinesTable(QWidget* parent);

 signals:
  void setRequested();

 private:
  void showWork(int row);

  ClassView view_;
  QTableWidget* assignments_ = nullptr;
  QTableWidget* work_ = nullptr;
  QPushButton* set_ = nullptr;
};

void showMachines(QTableWidget* table, const std::vector<MachineState>& machines);

}  // namespace zorbin
