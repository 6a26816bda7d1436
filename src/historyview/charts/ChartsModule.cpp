// SPDX-License-Identifier: GPL-3.0-or-later
// The charts module: the progress charts of the learning history, drawn with Qt Charts. The
// program loads it when the 学習の記録 window first shows a chart.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <optional>

#include "historyview/ProgressChart.h"
#include "platform/LoadedModule.h"

namespace zorbin {
namespace {

constexpr int kMarker = 7;      // pixels across a point
constexpr int kHoverReach = 6;  // pixels from a point that still show its tooltip

// A filled circle with a darker rim, the picture drawn at every point.
QImage markerImage(const QColor& colour, qreal scale) {
  const int size = static_cast<int>(kMarker * scale + 0.5);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour.darker(140), scale));
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(scale / 2, scale / 2, size - scale, size - scale));
  painter.end();
  image.setDevicePixelRatio(scale);
  return image;
}

// The points of every series, a point per sheet. There are thousands of them: Qt Charts
// would make an item of each (seconds to build), so one item draws them all as pictures.
class PointCloud : public QGraphicsItem {
 public:
  explicit PointCloud(QChart* chart) : QGraphicsItem(chart), chart_(chart) { setZValue(10); }

  void setSeries(const std::vector<ChartSeries>* series, std::vector<QLineSeries*> anchors, qreal scale) {
    prepareGeometryChange();
    series_ = series;
    anchors_ = std::move(anchors);
    markers_.clear();
    for (const ChartSeries& s : *series_) markers_.push_back(markerImage(s.colour, scale));
  }
  QRectF boundingRect() const override { return chart_->plotArea().adjusted(-kMarker, -kMarker, kMarker, kMarker); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    if (!series_) return;
    painter->setClipRect(chart_->plotArea().adjusted(-kMarker / 2.0, -kMarker / 2.0, kMarker / 2.0, kMarker / 2.0));
    for (std::size_t s = 0; s < series_->size(); ++s) {
      const QImage& marker = markers_[s];
      const QPointF half(kMarker / 2.0, kMarker / 2.0);
      for (const ChartPoint& p : (*series_)[s].points) {
        painter->drawImage(place(s, p) - half, marker);
      }
    }
  }
  // The point under the pointer: its series and index.
  std::optional<std::pair<std::size_t, std::size_t>> pointAt(const QPointF& position) const {
    if (!series_) return std::nullopt;
    std::optional<std::pair<std::size_t, std::size_t>> nearest;
    qreal best = kHoverReach * kHoverReach;
    for (std::size_t s = 0; s < series_->size(); ++s) {
      const std::vector<ChartPoint>& points = (*series_)[s].points;
      for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF d = place(s, points[i]) - position;
        const qreal distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= best) {
          best = distance;
          nearest = std::pair(s, i);
        }
      }
    }
    return nearest;
  }
  void plotChanged() {
    prepareGeometryChange();
    update();
  }

 private:
  QPointF place(std::size_t series, const ChartPoint& p) const {
    return chart_->mapToPosition(QPointF(static_cast<qreal>(p.time), p.value), anchors_[series]);
  }

  QChart* chart_;
  const std::vector<ChartSeries>* series_ = nullptr;
  std::vector<QLineSeries*> anchors_;  // the median line of each series, for its axes
  std::vector<QImage> markers_;
};

class Chart : public QChartView, public ProgressChart {
 public:
  explicit Chart(QWidget* parent) : QChartView(parent), cloud_(new PointCloud(chart())) {
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumHeight(120);
    connect(chart(), &QChart::plotAreaChanged, this, [this] { cloud_->plotChanged(); });
  }

  QWidget* widget() override { return this; }

  void show(const ChartData& data) override {
    data_ = data;
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
      c->removeAxis(axis);
      delete axis;
    }
    c->setTitle(data_.title);
    // Ticks where the day (hour, week, month) begins, each label in the middle of its span.
    auto* time = new QCategoryAxis;
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    if (!data_.spans.empty()) {
      time->setStartValue(static_cast<qreal>(data_.spans.front().start));
      for (const ChartSpan& span : data_.spans) time->append(span.label, static_cast<qreal>(span.end));
      time->setRange(static_cast<qreal>(data_.spans.front().start), static_cast<qreal>(data_.spans.back().end));
    }
    auto* value = new QValueAxis;
    value->setTitleText(data_.valueTitle);
    value->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(time, Qt::AlignBottom);
    c->addAxis(value, Qt::AlignLeft);

    double highest = data_.highest;
    std::vector<QLineSeries*> anchors;
    // A line cannot show more bends than the chart has pixels across.
    const std::size_t bends = static_cast<std::size_t>(std::max(width(), 400));
    for (const ChartSeries& s : data_.series) {
      auto* median = new QLineSeries;
      median->setName(s.name);
      median->setPen(QPen(s.colour, 2));
      const std::size_t step = std::max<std::size_t>(1, s.median.size() / bends);
      QList<QPointF> line;
      for (std::size_t i = 0; i < s.points.size() && i < s.median.size(); ++i) {
        if (i % step == 0 || i + 1 == s.points.size()) {
          line.append(QPointF(static_cast<qreal>(s.points[i].time), s.median[i]));
        }
      }
      for (const ChartPoint& p : s.points) highest = std::max(highest, p.value);
      median->replace(line);
      c->addSeries(median);
      median->attachAxis(time);
      median->attachAxis(value);
      // A kind without sheets keeps its place in the series but not in the legend.
      if (s.points.empty()) c->legend()->markers(median).front()->setVisible(false);
      anchors.push_back(median);
    }
    value->setRange(data_.lowest, highest);
    cloud_->setSeries(&data_.series, std::move(anchors), devicePixelRatioF());
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    QChartView::mouseMoveEvent(event);
    const auto found = cloud_->pointAt(mapToScene(event->position().toPoint()));
    if (!found || !data_.tip) {
      QToolTip::hideText();
      return;
    }
    // Plain text: a tooltip that looks like markup would be drawn as markup.
    const QString tip = data_.tip(found->first, found->second);
    QToolTip::showText(event->globalPosition().toPoint(),
                       QStringLiteral("<p style='white-space:pre'>%1</p>").arg(tip.toHtmlEscaped()), this);
  }

 private:
  ChartData data_;
  PointCloud* cloud_;
};

class QtChartMaker : public ChartMaker {
 public:
  ProgressChart* makeChart(QWidget* parent) override { return new Chart(parent); }
};

}  // namespace
}  // namespace zorbin

ZORBIN_MODULE_ENTRY(ZORBIN_CHARTS_MODULE_ENTRY, zorbin::ChartMaker, zorbin::QtChartMaker)
