// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <utility>
#include <vector>

#include "core/HistoryStatistics.h"

class QLabel;
class QRadioButton;
class QTableWidget;

namespace zorbin {

// A missed problem of addition, subtraction or division, with its kind.
struct MissedOfKind {
  SheetKind kind = SheetKind::Addition;
  MissedProblem problem;
};

// The weak facts: the 9x9 table coloured by error rate or by median answer time, with the
// counts in each cell's tooltip; and the addition, subtraction and division problems missed
// most often, with whether they carry or borrow or leave a remainder.
class WeakFactsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit WeakFactsPanel(QWidget* parent = nullptr);

  void showFigures(const FactGrid& grid, std::vector<MissedOfKind> missed);
  // The facts chosen in the grid, or when none is chosen the weak ones, worst first.
  std::vector<WeakFact> chosenFacts() const;
  // The rows chosen in the list of missed problems, in the list's order; empty for none.
  std::vector<MissedOfKind> chosenMissed() const;
  const FactGrid& grid() const { return grid_; }
  // The colour of a cell: by error rate, or by time against the typical time, in steps of
  // the scale below.
  static QColor cellColour(const FactCell& cell, bool byTime, double typicalMillis);
  bool colouredByTime() const;

  // A step of the colour scale: the cells up to `upTo` (error rate, or time as a multiple of
  // the typical time) take its colour; the name says which cells those are.
  struct ScaleStep {
    double upTo;
    QColor colour;
    const char* name;  // marked for WeakFactsPanel::tr()
  };
  static const std::vector<ScaleStep>& scale(bool byTime);
  static QColor notAskedColour() { return QColor(0xC0, 0xC0, 0xC0); }

 private:
  void paintCells();
  void fillLegend();

  QLabel* factsCaption_;
  QTableWidget* facts_;
  QTableWidget* missedTable_;
  QRadioButton* byErrors_;
  QRadioButton* byTime_;
  QWidget* legend_;
  FactGrid grid_;
  std::vector<MissedOfKind> missed_;
};

// Sets a table up as the 9x9 table: its rows the 1の段 to the 9の段, its columns ×1 to ×9,
// every cell in view at any size the window gives it (no scroll bars).
void fitNineByNine(QTableWidget* table);
// A square of the colour and the words beside it, for a legend.
QWidget* legendSwatch(const QColor& colour, const QString& words, QWidget* parent);

}  // namespace zorbin
