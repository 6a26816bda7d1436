// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class QWidget;

// The entry point of the charts module (charts/), with the version of this interface.
#define ZORBIN_CHARTS_MODULE_ENTRY zorbin_progress_charts_2

namespace zorbin {

// One sheet on a chart: when it was worked and its figure.
struct ChartPoint {
  qint64 time = 0;  // milliseconds since 1970 (UTC)
  double value = 0;
};

// One kind of sheet: a point per sheet and the moving median through them, in one colour.
struct ChartSeries {
  QString name;
  QColor colour;
  std::vector<ChartPoint> points;
  std::vector<double> median;  // one value per point
};

// A stretch of the time axis between two ticks (local midnights, hours, Mondays, months),
// its label shown in its middle, so that a point lies within the span of its own day.
struct ChartSpan {
  qint64 start = 0;
  qint64 end = 0;
  QString label;  // unique on its axis
};

struct ChartData {
  QString title;
  QString valueTitle;  // the vertical axis
  double lowest = 0;
  double highest = 100;
  std::vector<ChartSeries> series;
  std::vector<ChartSpan> spans;  // the time axis, oldest first
  // The words of a point's tooltip, plain text, asked for when the pointer rests on it.
  std::function<QString(std::size_t series, std::size_t point)> tip;
};

// A chart drawn by the charts module (Qt Charts). The object is its widget's: it goes when
// the widget's parent deletes the widget.
class ProgressChart {
 public:
  virtual ~ProgressChart() = default;
  virtual QWidget* widget() = 0;
  virtual void show(const ChartData& data) = 0;
};

// What the charts module does: it makes charts.
class ChartMaker {
 public:
  virtual ~ChartMaker() = default;
  virtual ProgressChart* makeChart(QWidget* parent) = 0;
};

}  // namespace zorbin
