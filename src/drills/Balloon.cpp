// SPDX-License-Identifier: GPL-3.0-or-later
#include "Balloon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

namespace zorbin {

namespace {

const QColor kFill(0xFF, 0xF8, 0xD0);
const QColor kBorder(0xC8, 0x96, 0x20);
const QColor kText(0x30, 0x24, 0x00);
constexpr int kPoint = 10;  // the height of the point towards the control
constexpr int kPadding = 10;

}  // namespace

Balloon::Balloon(QWidget* window) : QWidget(window), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("Balloon"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  timer_->setSingleShot(true);
  timer_->setInterval(kShownMs);
  connect(timer_, &QTimer::timeout, this, &QWidget::hide);
  hide();
}

void Balloon::showAt(QWidget* control, const QString& text) {
  text_ = text;
  setAccessibleName(text);
  QFont f = font();
  f.setPixelSize(std::clamp(parentWidget()->height() / 24, 14, 40));
  setFont(f);
  const QFontMetrics metrics(f);
  const QSize size(metrics.horizontalAdvance(text) + 2 * kPadding, metrics.height() + 2 * kPadding + kPoint);
  const QWidget* window = parentWidget();
  const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
  pointsUp_ = at.bottom() + size.height() < window->height();
  const int x = std::clamp(at.center().x() - size.width() / 2, 0, std::max(0, window->width() - size.width()));
  const int y = pointsUp_ ? at.bottom() + 2 : at.top() - size.height() - 2;
  setGeometry(QRect(QPoint(x, y), size));
  raise();
  show();
  update();
  timer_->start();
}

void Balloon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = pointsUp_ ? QRectF(0.5, kPoint + 0.5, width() - 1, height() - kPoint - 1)
                                : QRectF(0.5, 0.5, width() - 1, height() - kPoint - 1);
  QPainterPath path;
  path.addRoundedRect(body, 8, 8);
  const double middle = width() / 2.0;
  QPainterPath point;
  if (pointsUp_) {
    point.moveTo(middle - kPoint, body.top() + 1);
    point.lineTo(middle, 0.5);
    point.lineTo(middle + kPoint, body.top() + 1);
  } else {
    point.moveTo(middle - kPoint, body.bottom() - 1);
    point.lineTo(middle, height() - 0.5);
    point.lineTo(middle + kPoint, body.bottom() - 1);
  }
  path = path.united(point);
  painter.setPen(QPen(kBorder, 1.5));
  painter.setBrush(kFill);
  painter.drawPath(path);
  painter.setPen(kText);
  painter.drawText(body, Qt::AlignCenter, text_);
}

RestingNote::RestingNote(const QString& text, QWidget* board) : QWidget(board), text_(text) {
  setObjectName(QStringLiteral("Resting"));
  setAccessibleName(text);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  board->installEventFilter(this);
  hide();
}

void RestingNote::place() {
  const QWidget* board = parentWidget();
  QFont f = font();
  f.setPixelSize(std::clamp(board->height() / 9, 16, 96));
  f.setBold(true);
  setFont(f);
  const QFontMetrics metrics(f);
  const QSize size(metrics.horizontalAdvance(text_) + 2 * metrics.height(), metrics.height() * 2);
  setGeometry(QRect(QPoint((board->width() - size.width()) / 2, (board->height() - size.height()) / 2), size));
}

void RestingNote::showEvent(QShowEvent* event) {
  place();
  QWidget::showEvent(event);
}

bool RestingNote::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return QWidget::eventFilter(watched, event);
}

void RestingNote::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kBorder, 2));
  painter.setBrush(QColor(0xEE, 0xF6, 0xFF, 235));
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), height() / 4.0, height() / 4.0);
  painter.setPen(QColor(0x1B, 0x3A, 0x6B));
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace zorbin
