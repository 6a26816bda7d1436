// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "common/CoreText.h"

namespace zorbin {
namespace {

// The kinds a teacher can set: the five drills (the 9x9 table keeps its own window).
constexpr SheetKind kKinds[] = {SheetKind::Addition, SheetKind::Subtraction, SheetKind::Division,
                                SheetKind::Multiplication, SheetKind::Tax};

QSpinBox* spin(QWidget* parent, const char* name, const QString& accessible, int low, int high, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessible);
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

}  // namespace

AssignmentDialog::AssignmentDialog(const PracticeChoices& machineChoices, QDate today, QWidget* parent)
    : QDialog(parent), machineChoices_(machineChoices) {
  setObjectName(QStringLiteral("SetAssignment"));
  setWindowTitle(tr("宿題を出す"));
  auto* form = new QFormLayout(this);
  kind_ = new QComboBox(this);
  kind_->setObjectName(QStringLiteral("SetAssignment.Kind"));
  kind_->setAccessibleName(tr("種類"));
  for (const SheetKind kind : kKinds) kind_->addItem(coreText(kindName(kind)), static_cast<int>(kind));
  form->addRow(tr("種類(&K)："), kind_);
  problems_ = spin(this, "SetAssignment.Problems", tr("問題数"), 1, kMaxProblems, 10);
  form->addRow(tr("問題数(&N)："), problems_);
  digits_ = spin(this, "SetAssignment.Digits", tr("桁数"), 1, 3, 1);
  form->addRow(tr("桁数(&D)："), digits_);
  terms_ = spin(this, "SetAssignment.Terms", tr("足し算の項数"), 2, 8, 2);
  form->addRow(tr("足し算の項数(&T)："), terms_);
  due_ = new QDateEdit(today.addDays(7), this);
  due_->setObjectName(QStringLiteral("SetAssignment.Due"));
  due_->setAccessibleName(tr("期限"));
  due_->setMinimumDate(today);
  due_->setCalendarPopup(true);
  due_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  form->addRow(tr("期限(&U)："), due_);
  practice_ = new QCheckBox(tr("練習内容（繰り上がり・段・税率など）はこの端末の設定のとおり(&P)"), this);
  practice_->setObjectName(QStringLiteral("SetAssignment.Practice"));
  practice_->setAccessibleName(tr("練習内容はこの端末の設定のとおり"));
  form->addRow(practice_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("SetAssignment.Buttons"));
  buttons->button(QDialogButtonBox::Ok)->setText(tr("出す"));
  buttons->button(QDialogButtonBox::Ok)->setAccessibleName(tr("出す"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("キャンセル"));
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(kind_, &QComboBox::currentIndexChanged, this,
          [this] { terms_->setEnabled(kKinds[kind_->currentIndex()] == SheetKind::Addition); });
}

Assignment AssignmentDialog::assignment() const {
  Assignment work;
  work.kind = static_cast<SheetKind>(kind_->currentData().toInt());
  work.settings.problems = problems_->value();
  work.settings.digits = digits_->value();
  work.settings.terms = work.kind == SheetKind::Addition ? terms_->value() : 2;
  if (practice_->isChecked()) work.settings.practice = machineChoices_;
  work.dueOn = due_->date();
  return work;
}

}  // namespace zorbin
