// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reply.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zorbin {

ReplyLabel::ReplyLabel(const QRect& place, Qt::Alignment alignment, QWidget* frame) : QLabel(frame), place_(place) {
  setAlignment(alignment);
  setTextFormat(Qt::PlainText);  // what the learner typed, never markup
  setGeometry(place);
}

void ReplyLabel::showReply(const QString& text) {
  setText(text);
  // QLabel's box: its frame line, then the indent on the aligned side.
  const int chrome = 2 * frameWidth() + std::max(indent(), 0);
  const int needed = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) + chrome + 1;
  const int room = parentWidget() ? parentWidget()->width() - 2 : needed;
  const int width = std::clamp(needed, place_.width(), std::max(room, place_.width()));
  QRect box = place_;
  if (alignment() & Qt::AlignRight) {
    box.setLeft(std::max(place_.right() + 1 - width, 1));
  } else {
    box.setWidth(std::min(width, room - place_.left() + 1));
  }
  setGeometry(box);
}

void ReplyLabel::setPlace(const QRect& place) {
  place_ = place;
  showReply(text());
}

void ReplyLabel::setCrossedOut(const QColor& color) {
  if (color == crossedOut_) return;
  crossedOut_ = color;
  update();
}

QRect ReplyLabel::charactersInFrame() const {
  const QRect area = textRect();
  const int width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
  const int left = alignment() & Qt::AlignRight ? area.right() + 1 - width : area.left();
  return QRect(left, area.top(), width, area.height()).translated(pos());
}

void ReplyLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!crossedOut_.isValid() || text().isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect characters = charactersInFrame().translated(-pos());
  painter.setPen(QPen(crossedOut_, std::max(2.0, height() / 14.0), Qt::SolidLine, Qt::RoundCap));
  const double middle = characters.center().y() + 0.5;
  painter.drawLine(QPointF(characters.left() - 2, middle), QPointF(characters.right() + 3, middle));
}

// Where QLabel draws its text: inside its frame line, the indent taken off the aligned side.
QRect ReplyLabel::textRect() const {
  QRect r = contentsRect();
  const int m = std::max(indent(), 0);
  if (alignment() & Qt::AlignLeft) r.setLeft(r.left() + m);
  if (alignment() & Qt::AlignRight) r.setRight(r.right() - m);
  return r;
}

void ReplyLabel::drawCharacters(QPainter& painter, const QPoint& at) const {
  painter.setFont(font());
  painter.drawText(textRect().translated(at), static_cast<int>(alignment()), text());
}

ReplyMark::ReplyMark(ReplyLabel* reply, QWidget* frame) : PlainLabel(frame), reply_(reply) {}

void ReplyMark::showEvent(QShowEvent* event) {
  PlainLabel::showEvent(event);
  reply_->setAccessibleDescription(accessibleName());
}

void ReplyMark::hideEvent(QHideEvent* event) {
  PlainLabel::hideEvent(event);
  if (reply_->accessibleDescription() == accessibleName()) reply_->setAccessibleDescription(QString());
}

void ReplyMark::paintEvent(QPaintEvent* event) {
  PlainLabel::paintEvent(event);
  const QPoint replyAt = reply_->pos() - pos();
  if (reply_->text().isEmpty() || !QRect(replyAt, reply_->size()).intersects(rect())) return;
  // The reply's characters over the picture, as the reply draws them: the mark shows
  // between and around them.
  QPainter painter(this);
  painter.setPen(reply_->palette().color(QPalette::WindowText));
  reply_->drawCharacters(painter, replyAt);
}

}  // namespace zorbin
