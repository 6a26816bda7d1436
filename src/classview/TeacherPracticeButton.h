// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <vector>

#include "classroom/Assignment.h"

namespace zorbin {

// 先生からの れんしゅう on the main window: the work the teacher set that is not done yet,
// the soonest due first, as "先生からの れんしゅう：足し算 10 問（1月20日まで）" with how many
// more there are. Hidden while there is none. Pressing it asks for that work's sheet.
class TeacherPracticeButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TeacherPracticeButton(QWidget* parent = nullptr);

  // The work as the learner's machine last fetched it (with what was done here).
  void showAssignments(const std::vector<Assignment>& assignments);
  const Assignment& shown() const { return shown_; }

 signals:
  void assignmentChosen(const zorbin::Assignment& assignment);

 private:
  Assignment shown_;
};

}  // namespace zorbin
