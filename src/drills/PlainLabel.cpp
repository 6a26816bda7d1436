#include "PlainLabel.h"

#include <QPainter>

namespace zorbin {

PlainLabel::PlainLabel(QWidget* parent) : QWidget(parent) {
  text_.setTextFormat(Qt::PlainText);
  text_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void PlainLabel::setText(const QString& text) {
  if (text == text_.text()) return;
  text_.setText(text);
  setAccessibleName(text);
  update();
}

void PlainLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void PlainLabel::setPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PlainLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!pixmap_.isNull()) {
    painter.drawPixmap(0, 0, pixmap_);
    return;
  }
  if (text_.text().isEmpty()) return;
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QSizeF size = text_.size();
  const QFontMetricsF metrics(font());
  double x = 0;
  if (alignment_ & Qt::AlignRight) x = width() - size.width();
  if (alignment_ & Qt::AlignHCenter) x = (width() - size.width()) / 2;
  const double y = (height() - metrics.height()) / 2;
  painter.drawStaticText(QPointF(x, y), text_);
}

}  // namespace zorbin
