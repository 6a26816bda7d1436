// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientArea.h"

#include <QRegularExpression>
#include <QWidget>

namespace testsupport {
namespace {

QRect inWindow(const QWidget& window, const QWidget& widget) {
  return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

QString text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QStringList framesOutsideTheBoard(const QWidget& window) {
  const auto* toolbar = window.findChild<QWidget*>(QStringLiteral("Toolbar1"));
  const auto* status = window.findChild<QWidget*>(QStringLiteral("StatusBar1"));
  if (!toolbar || !status) return {QStringLiteral("no Toolbar1 or StatusBar1")};
  const int top = inWindow(window, *toolbar).bottom() + 1;
  const int bottom = inWindow(window, *status).top();
  const QRect board(0, top, window.width(), bottom - top);

  QStringList outside;
  static const QRegularExpression frameName(QStringLiteral("^Frame[12]\\(\\d+\\)$"));
  for (const QWidget* frame : window.findChildren<QWidget*>(frameName)) {
    const QRect place = inWindow(window, *frame);
    if (!board.contains(place)) {
      outside << QStringLiteral("%1 at %2 leaves %3").arg(frame->objectName(), text(place), text(board));
    }
  }
  return outside;
}

}  // namespace testsupport
