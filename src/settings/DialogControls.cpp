// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "common/Fonts.h"
#include "platform/Twips.h"

namespace zorbin {

namespace {

// At least a row high, and wide enough for the caption.
template <typename Button>
Button* captioned(const QString& name, const QString& caption, QWidget* parent, double x, double y) {
  const Twips t = Twips::forWidget(parent);
  auto* button = new Button(caption, parent);
  button->setObjectName(name);
  button->setFont(zorbin::font(Face::GothicP, 11.25));
  button->setToolTip(tipFor(caption));
  const QSize hint = button->sizeHint();
  button->setGeometry(QRect(t.point(x, y), QSize(hint.width(), std::max(t.px(kRowHeight), hint.height()))));
  return button;
}

}  // namespace

QString tipFor(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  caption.remove(QLatin1Char('&'));
  return QLatin1Char(' ') + caption.trimmed() + QLatin1Char(' ');
}

QCheckBox* dialogCheckBox(const QString& name, const QString& caption, QWidget* parent, double x, double y) {
  return captioned<QCheckBox>(name, caption, parent, x, y);
}

QRadioButton* dialogOption(const QString& name, const QString& caption, QWidget* parent, double x, double y) {
  return captioned<QRadioButton>(name, caption, parent, x, y);
}

QGroupBox* dialogFrame(const QString& name, const QString& caption, QWidget* parent, double x, double y, double w,
                       double h) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  box->setFont(zorbin::font(Face::GothicP, 9.75));
  if (!caption.isEmpty()) box->setToolTip(tipFor(caption));
  box->setGeometry(Twips::forWidget(parent).rect(x, y, w, h));
  return box;
}

}  // namespace zorbin
