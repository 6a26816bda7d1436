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

void CaptionFrame::setCaptionFont(const QFont& font) {
  captionFont_ = font;
  update();
}

void CaptionFrame::setForeColor(const QColor& color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  update();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::white);
  for (const QLineF& line : lines_) painter.drawLine(line);

  // The caption sits on the top edge; the border runs through the middle of its digits.
  const QFontMetrics metrics(captionFont_);
  const QRect ink = metrics.tightBoundingRect(caption_ + QStringLiteral("0"));
  const int baseline = 1 - ink.top();
  const int edge = baseline - metrics.tightBoundingRect(QStringLiteral("0")).height() / 2;
  painter.setPen(foreColor_);
  painter.drawRect(QRect(0, edge, width() - 1, height() - edge - 1));
  if (caption_.isEmpty()) return;
  const int left = 6;
  painter.fillRect(QRect(left - 2, 0, metrics.horizontalAdvance(caption_) + 4, baseline + 1), palette().window());
  painter.setFont(captionFont_);
  painter.drawText(left, baseline, caption_);
}

}  // namespace zorbin
