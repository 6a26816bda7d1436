// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "core/History.h"

class QComboBox;
class QLineEdit;

namespace zorbin {

// 解答者の名前を変える: the learner's new name, typed. Opened with open(); the window reads
// name() once it is accepted.
class LearnerNameDialog : public QDialog {
  Q_OBJECT
 public:
  LearnerNameDialog(const QString& current, QWidget* parent);
  // What was typed, without the blanks around it.
  QString name() const;

 private:
  QLineEdit* name_;
};

// 解答者の記録をまとめる: the learner whose records take those of the learner chosen now.
class LearnerMergeDialog : public QDialog {
  Q_OBJECT
 public:
  // `others`: every learner but the one whose records move.
  LearnerMergeDialog(const QString& from, const std::vector<LearnerRecord>& others, QWidget* parent);
  std::string chosenUuid() const;

 private:
  QComboBox* into_;
};

}  // namespace zorbin
