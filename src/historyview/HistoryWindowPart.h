// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace zorbin {

// A part another layer of the program adds to the 学習の記録 window (the classroom's line of
// what waits to be sent, and its 学級の記録 button): the window asks it for its widgets once,
// while the window is built, and places them at the end of its row of choices.
class HistoryWindowPart {
 public:
  virtual ~HistoryWindowPart() = default;
  // The part's widgets, made as children of window; they live as long as it does.
  virtual QList<QWidget*> widgetsFor(QWidget* window) = 0;
};

}  // namespace zorbin
