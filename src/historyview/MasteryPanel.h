// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "core/FactModel.h"

class QLabel;
class QTableWidget;

namespace zorbin {

// できた・まだ: the 9x9 table, the sums and the differences, each a grid of its 81 facts
// coloured and marked まだ, れんしゅうちゅう or できた (the fact and its status in each cell's
// tooltip and accessible text), with the counts above it ("九九 できた 47/81"), from every
// answer the learner ever gave.
class MasteryPanel : public QWidget {
  Q_OBJECT
 public:
  explicit MasteryPanel(QWidget* parent = nullptr);

  void showStatuses(const std::array<FactStatus, kFactCount>& statuses);
  const std::array<FactStatus, kFactCount>& statuses() const { return statuses_; }

  static QColor statusColour(FactStatus status);
  static QString statusName(FactStatus status);
  // What a cell shows besides its colour: ○ できた, △ れんしゅうちゅう, nothing for まだ.
  static QString statusMark(FactStatus status);
  // "九九 できた 47/81（れんしゅうちゅう 20・まだ 14）".
  static QString countsText(FactOperation operation, const std::array<FactStatus, kFactCount>& statuses);

 private:
  std::array<QLabel*, 3> captions_{};
  std::array<QTableWidget*, 3> grids_{};
  std::array<FactStatus, kFactCount> statuses_{};
};

}  // namespace zorbin
