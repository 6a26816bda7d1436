// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/CoreText.h"
#include "history/QtText.h"

namespace zorbin {
namespace {

QDialogButtonBox* okCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("LearnerDialogs", "キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

QLabel* plainLabel(const QString& words, QWidget* parent) {
  auto* label = new QLabel(words, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

LearnerNameDialog::LearnerNameDialog(const QString& current, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LearnerName"));
  setWindowTitle(tr("解答者の名前を変える"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(plainLabel(tr("「%1」の新しい名前：").arg(current), this));
  name_ = new QLineEdit(current, this);
  name_->setObjectName(QStringLiteral("LearnerName.Name"));
  name_->setAccessibleName(tr("新しい名前"));
  name_->selectAll();
  layout->addWidget(name_);
  layout->addWidget(okCancel(this));
}

QString LearnerNameDialog::name() const { return name_->text().trimmed(); }

LearnerMergeDialog::LearnerMergeDialog(const QString& from, const std::vector<LearnerRecord>& others, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("LearnerMerge"));
  setWindowTitle(tr("解答者の記録をまとめる"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(plainLabel(tr("「%1」の記録を、次の解答者の記録にまとめます：").arg(from), this));
  into_ = new QComboBox(this);
  into_->setObjectName(QStringLiteral("LearnerMerge.Into"));
  into_->setAccessibleName(tr("まとめる先の解答者"));
  for (const LearnerRecord& l : others) into_->addItem(learnerName(l.name), toQString(l.uuid));
  layout->addWidget(into_);
  layout->addWidget(okCancel(this));
}

std::string LearnerMergeDialog::chosenUuid() const { return into_->currentData().toString().toStdString(); }

}  // namespace zorbin
