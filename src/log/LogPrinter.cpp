// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogPrinter.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "common/AppState.h"
#include "log/PrintableLog.h"
#include "platform/Platform.h"

namespace zorbin {
namespace {

// Between the grid and the status bar below it on paper, in the grid's pixels.
constexpr int kStatusBarGap = 8;

// Gives the window back its screen appearance when printing ends, however it ends.
class Dressed {
 public:
  Dressed(PrintableLog& log, bool inColour, bool withStatusBar) : log_(log) {
    log_.dressForPrinting(inColour, withStatusBar);
    // Hiding the toolbar and the status bar changes the layout; settle it before drawing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  ~Dressed() { log_.undressAfterPrinting(); }
  Dressed(const Dressed&) = delete;
  Dressed& operator=(const Dressed&) = delete;

 private:
  PrintableLog& log_;
};

// The grid's cells, and the status bar below them at the grid's width, as the widgets draw
// themselves, recorded as drawing commands: text as text and lines as lines. (A widget
// drawn straight onto a printer is drawn as a picture of itself.)
QPicture drawnLog(QWidget& grid, QWidget* status) {
  QPicture picture;
  QPainter painter(&picture);
  const QRect cells = grid.childrenRect();
  grid.render(&painter, QPoint(), QRegion(cells));
  if (status) {
    // Its panels from the grid's left edge to its right one: the bar keeps a margin of its
    // own around them.
    const QSize shown = status->size();
    const QRect panels = status->childrenRect();
    const int margins = shown.width() - panels.width();
    status->resize(cells.width() + margins, shown.height());
    status->render(&painter, QPoint(-panels.left(), cells.height() + kStatusBarGap));
    status->resize(shown);
  }
  painter.end();
  return picture;
}

// The recorded log on the page, scaled to fill it inside the printer's margins (page) from
// its top.
void drawOnPage(QPainter& painter, const QPicture& log, QSize size, const QRect& page) {
  const qreal scale = std::min(page.width() / qreal(size.width()), page.height() / qreal(size.height()));
  painter.save();
  painter.translate(page.left() + (page.width() - size.width() * scale) / 2, page.top());
  painter.scale(scale, scale);
  // A recording replays at the device's resolution; it is drawn at its own.
  painter.scale(qreal(log.logicalDpiX()) / painter.device()->logicalDpiX(),
                qreal(log.logicalDpiY()) / painter.device()->logicalDpiY());
  painter.drawPicture(0, 0, log);
  painter.restore();
}

}  // namespace

void printLog(Platform& platform, QWidget* parent, PrintableLog& log, const AppState& state, bool anyRowDesignated) {
  if (anyRowDesignated) {
    platform.showMessage(
        parent,
        QCoreApplication::translate(
            "LogPrinter", "データの削除を指定中です。\n\nデータを削除するか、指定を解除してから印刷を実行して下さい。"),
        QCoreApplication::translate("LogPrinter", "削除指定中確認"), MessageIcon::Stop);
    return;
  }
  int copies = 1;
  const std::unique_ptr<QPagedPaintDevice> printer =
      platform.askPrinter(parent, copies, QCoreApplication::translate("LogPrinter", "ぞるびん 成績一覧"));
  if (!printer) return;
  copies = std::clamp(copies, 1, 32767);

  const Dressed dressed(log, state.settings.printsInColour(), state.settings.printsStatusBar());
  QWidget* grid = log.printedGrid();
  if (!grid || grid->childrenRect().isEmpty()) return;
  QWidget* status = log.printedStatusBar();
  const QPicture drawn = drawnLog(*grid, status);
  const QSize size(grid->childrenRect().width(),
                   grid->childrenRect().height() + (status ? kStatusBarGap + status->height() : 0));
  QPainter painter;
  if (!painter.begin(printer.get())) return;
  const QRect page(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->logicalDpiX()).size());
  for (int copy = 0; copy < copies; ++copy) {
    if (copy > 0 && !printer->newPage()) return;
    drawOnPage(painter, drawn, size, page);
  }
  painter.end();
}

}  // namespace zorbin
