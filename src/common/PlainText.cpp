// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainText.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace zorbin {

QString plainToolTip(const QString& text) {
  return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QString oneLine(const QString& text) {
  QString line = text;
  for (QChar& c : line) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  }
  return line;
}

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void OneLineLabel::setFullText(const QString& text) {
  fullText_ = text;
  setText(oneLine(text));
  setAccessibleName(text);
  updateToolTip();
}

void OneLineLabel::setUsualToolTip(const QString& tip) {
  usualToolTip_ = tip;
  updateToolTip();
}

void OneLineLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  updateToolTip();
}

void OneLineLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area = textArea();
  style()->drawItemText(&painter, area, static_cast<int>(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                        fontMetrics().elidedText(text(), Qt::ElideRight, area.width()), foregroundRole());
}

QRect OneLineLabel::textArea() const {
  const int inset = margin() + std::max(0, indent());
  return contentsRect().adjusted(inset, 0, -inset, 0);
}

void OneLineLabel::updateToolTip() {
  const bool shortened = text() != fullText_ || fontMetrics().horizontalAdvance(text()) > textArea().width();
  setToolTip(shortened ? plainToolTip(fullText_) : usualToolTip_);
}

}  // namespace zorbin
