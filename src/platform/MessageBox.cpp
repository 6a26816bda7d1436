// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace zorbin {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

}  // namespace

int titleFittingWidth(const QMessageBox& box, const QString& title) {
  QFont font = box.font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // Window menu, iconify, maximise and close, each about a line high with its margins.
  return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, const QString& title,
                                            MessageIcon icon, MessageButtons buttons) {
  const bool cancel = buttons != MessageButtons::Ok;
  const bool yesNo = buttons == MessageButtons::YesNoCancel;
  const QMessageBox::StandardButtons standard = yesNo    ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                                : cancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                         : QMessageBox::Ok;
  auto box = std::make_unique<QMessageBox>(boxIcon(icon), title, text, standard, parent);
  // Messages may quote what the learner chose (an editor's path): never markup.
  box->setTextFormat(Qt::PlainText);
  if (yesNo) {
    box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "はい(&Y)"));
    box->button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "いいえ(&N)"));
    box->setDefaultButton(QMessageBox::Yes);
  } else {
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  }
  if (cancel) box->button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MessageBox", "キャンセル"));
  if (buttons == MessageButtons::CancelFirst) box->setDefaultButton(QMessageBox::Cancel);
  // QMessageBox sizes itself to its text and buttons; a spacer across its grid holds it at
  // the width its title needs.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(titleFittingWidth(*box, title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

}  // namespace zorbin
