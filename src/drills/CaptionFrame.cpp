// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionFrame.h"

#include <QPainter>

namespace zorbin {

CaptionFrame::CaptionFrame(QWidget* parent) : QWidget(parent) {}

void CaptionFrame::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

CaptionFrame::Style CaptionFrame::styleOf(const QFont& font) {
  // The caption sits on the top edge, tall enough for digits and kanji alike; the border
  // runs through the middle of its digits.
  const QFontMetrics metrics(font);
  Style style{font, 0, 0};
  style.baseline = 1 - metrics.tightBoundingRect(QStringLiteral("0経")).top();
  style.edge = style.baseline - metrics.tightBoundingRect(QStringLiteral("0")).height() / 2;
  return style;
}

void CaptionFrame::setCaptionStyle(const Style& style) {
  style_ = style;
  update();
}

void CaptionFrame::setForeColor(const QColor& color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  update();
}

void CaptionFrame::setLineColor(const QColor& color) {
  if (color == lineColor_) return;
  lineColor_ = color;
  update();
}

void CaptionFrame::setFill(const QColor& fill) {
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void CaptionFrame::setBorderWidth(int width) {
  if (width == borderWidth_) return;
  borderWidth_ = width;
  update();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect border(0, style_.edge, width() - 1, height() - style_.edge - 1);
  if (fill_.isValid()) painter.fillRect(border, fill_);
  painter.setPen(lineColor_);
  for (const QLineF& line : lines_) painter.drawLine(line);

  if (borderWidth_ == 1) {
    painter.setPen(foreColor_);
    painter.drawRect(border);
  } else {
    const int inset = borderWidth_ / 2;
    painter.setPen(QPen(foreColor_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(border.adjusted(inset, inset, -inset, -inset));
  }
  if (caption_.isEmpty()) return;
  const int left = 5 + borderWidth_;
  painter.setFont(style_.font);
  const int advance = painter.fontMetrics().horizontalAdvance(caption_);
  painter.fillRect(QRect(left - 2, 0, advance + 4, style_.baseline + 1), palette().window());
  painter.drawText(left, style_.baseline, caption_);
}

}  // namespace zorbin
