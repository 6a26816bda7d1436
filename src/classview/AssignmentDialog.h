// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>

#include "classroom/Assignment.h"
#include "core/PracticeChoices.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QSpinBox;

namespace zorbin {

// 宿題を出す: the work a teacher sets for a class: the kind of sheet (one of the five drills),
// its number of problems, digits and (for 足し算) terms, the day it is due, and, when asked,
// the practice choices (carrying, rows of the table, the tax) of this machine's settings.
class AssignmentDialog : public QDialog {
  Q_OBJECT
 public:
  // machineChoices: this machine's practice choices; today: the first day it may be due.
  AssignmentDialog(const PracticeChoices& machineChoices, QDate today, QWidget* parent = nullptr);

  // The work as the dialog holds it now.
  Assignment assignment() const;

 private:
  PracticeChoices machineChoices_;
  QComboBox* kind_ = nullptr;
  QSpinBox* problems_ = nullptr;
  QSpinBox* digits_ = nullptr;
  QSpinBox* terms_ = nullptr;
  QDateEdit* due_ = nullptr;
  QCheckBox* practice_ = nullptr;
};

}  // namespace zorbin
