// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryReport.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/CoreText.h"
#include "history/QtText.h"
#include "historyview/HistoryTables.h"
#include "historyview/MasteryPanel.h"
#include "historyview/PracticeDaysPanel.h"
#include "historyview/WeakFactsPanel.h"

namespace zorbin {
namespace {

const QColor kPlotBackground(0xF2, 0xF6, 0xFC);  // the chart's plot area, told apart from the paper
const QColor kGridLine(0xC8, 0xD0, 0xDC);

// A chart drawn with lines and text: the value axis on the left, the time axis cut at local
// midnights below (each label in the middle of its day, week or month), a legend of the
// kinds on the right, a dot per sheet and the moving median of each kind.
class PaperChart {
 public:
  PaperChart(QPainter& painter, const ChartData& data)
      : painter_(painter), data_(data), unit_(painter.device()->logicalDpiX() / 96.0) {}

  void draw(const QRectF& box) {
    painter_.save();
    const QFontMetricsF metrics(painter_.font());
    const double line = metrics.height();
    QFont bold = painter_.font();
    bold.setBold(true);
    painter_.setFont(bold);
    painter_.drawText(QRectF(box.left(), box.top(), box.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                      data_.title);
    bold.setBold(false);
    painter_.setFont(bold);
    painter_.setFont(smaller(0.85));
    const QFontMetricsF small(painter_.font());
    double legendWidth = 0;
    for (const ChartSeries& s : data_.series) {
      if (!s.points.empty()) legendWidth = std::max(legendWidth, small.horizontalAdvance(s.name) + small.height() * 2);
    }
    const double valueWidth = small.horizontalAdvance(QStringLiteral("100")) + small.height();
    plot_ = QRectF(box.left() + valueWidth, box.top() + line * 1.8, box.width() - valueWidth - legendWidth - line,
                   box.height() - line * 1.8 - small.height() * 2.6);
    painter_.fillRect(plot_, kPlotBackground);
    valueAxis(small);
    timeAxis(small);
    lines();
    legend(QPointF(plot_.right() + line, plot_.top()), small);
    painter_.setPen(QPen(Qt::black, px(0.8)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(plot_);
    painter_.restore();
  }

 private:
  // A length given in pixels of the screen, on the device (a PDF file has 1200 to the inch).
  double px(double pixels) const { return pixels * unit_; }
  QFont smaller(double share) const {
    QFont f = painter_.font();
    f.setPointSizeF(std::max(5.0, f.pointSizeF() * share));
    return f;
  }
  qint64 first() const { return data_.spans.empty() ? 0 : data_.spans.front().start; }
  qint64 last() const { return data_.spans.empty() ? 1 : data_.spans.back().end; }
  double highest() const {
    double highest = data_.highest;
    for (const ChartSeries& s : data_.series) {
      for (const ChartPoint& p : s.points) highest = std::max(highest, p.value);
    }
    return highest;
  }
  QPointF place(qint64 time, double value) const {
    const double x = plot_.left() + plot_.width() * static_cast<double>(time - first()) /
                                        static_cast<double>(std::max<qint64>(1, last() - first()));
    const double span = std::max(1e-9, highest() - data_.lowest);
    return {x, plot_.bottom() - plot_.height() * (value - data_.lowest) / span};
  }

  void valueAxis(const QFontMetricsF& metrics) {
    const double top = highest();
    const double step = top <= 10 ? 1 : top <= 20 ? 5 : top <= 50 ? 10 : 20;
    for (double v = data_.lowest; v <= top + 1e-9; v += step) {
      const QPointF at = place(first(), v);
      painter_.setPen(QPen(kGridLine, px(0.5)));
      painter_.drawLine(QPointF(plot_.left(), at.y()), QPointF(plot_.right(), at.y()));
      painter_.setPen(Qt::black);
      painter_.drawText(QRectF(plot_.left() - metrics.height() * 3, at.y() - metrics.height() / 2,
                               metrics.height() * 3 - px(4), metrics.height()),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    // The unit in the title's row, above the values.
    painter_.drawText(QRectF(plot_.left() - metrics.height() * 3, plot_.top() - metrics.height() * 2.2,
                             metrics.height() * 3 - px(4), metrics.height()),
                      Qt::AlignRight | Qt::AlignVCenter, data_.valueTitle);
  }

  void timeAxis(const QFontMetricsF& metrics) {
    // Every label in the middle of its span; where they would run into each other, every
    // second (third …) one.
    double widest = 0;
    for (const ChartSpan& span : data_.spans) widest = std::max(widest, metrics.horizontalAdvance(span.label));
    const double spanWidth = plot_.width() / std::max<std::size_t>(1, data_.spans.size());
    const std::size_t every =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + px(4)) / spanWidth)));
    for (std::size_t i = 0; i < data_.spans.size(); ++i) {
      const ChartSpan& span = data_.spans[i];
      const double left = place(span.start, 0).x();
      const double right = place(span.end, 0).x();
      painter_.setPen(QPen(kGridLine, px(0.5)));
      if (i > 0) painter_.drawLine(QPointF(left, plot_.top()), QPointF(left, plot_.bottom()));
      painter_.setPen(QPen(Qt::black, px(0.5)));
      painter_.drawLine(QPointF(left, plot_.bottom()), QPointF(left, plot_.bottom() + px(3)));
      if (i % every != 0) continue;
      const double middle = (left + right) / 2;
      painter_.drawText(QRectF(middle - widest, plot_.bottom() + px(3), widest * 2, metrics.height() * 1.2),
                        Qt::AlignHCenter | Qt::AlignTop, span.label);
    }
  }

  void lines() {
    painter_.save();
    painter_.setClipRect(plot_.adjusted(-px(3), -px(3), px(3), px(3)));
    painter_.setRenderHint(QPainter::Antialiasing);
    const double dot = px(2.6);
    for (const ChartSeries& s : data_.series) {
      if (s.points.empty()) continue;
      QPainterPath median;
      for (std::size_t i = 0; i < s.points.size() && i < s.median.size(); ++i) {
        const QPointF at = place(s.points[i].time, s.median[i]);
        if (i == 0) {
          median.moveTo(at);
        } else {
          median.lineTo(at);
        }
      }
      painter_.setPen(QPen(s.colour, px(1.6)));
      painter_.setBrush(Qt::NoBrush);
      painter_.drawPath(median);
      painter_.setPen(QPen(s.colour.darker(140), px(0.5)));
      painter_.setBrush(s.colour);
      for (const ChartPoint& p : s.points) painter_.drawEllipse(place(p.time, p.value), dot, dot);
    }
    painter_.restore();
  }

  void legend(QPointF at, const QFontMetricsF& metrics) {
    for (const ChartSeries& s : data_.series) {
      if (s.points.empty()) continue;
      painter_.setPen(QPen(s.colour, px(2)));
      painter_.drawLine(at + QPointF(0, metrics.height() / 2), at + QPointF(metrics.height(), metrics.height() / 2));
      painter_.setPen(Qt::black);
      painter_.drawText(
          QRectF(at.x() + metrics.height() * 1.3, at.y(), metrics.horizontalAdvance(s.name) + px(2), metrics.height()),
          Qt::AlignLeft | Qt::AlignVCenter, s.name);
      at.ry() += metrics.height() * 1.3;
    }
  }

  QPainter& painter_;
  const ChartData& data_;
  double unit_;
  QRectF plot_;
};

// Draws the report on one device, page by page, keeping the place reached on the page.
class ReportPainter {
 public:
  ReportPainter(QPagedPaintDevice& device, QPainter& painter)
      : device_(device),
        painter_(painter),
        page_(QPoint(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size()) {
    QFont body = painter_.font();
    body.setPointSizeF(10);
    body.setBold(false);
    painter_.setFont(body);
  }

  void heading(const HistoryReportContent& c) {
    withFont(18, true,
             [&] { line(QCoreApplication::translate("HistoryReport", "%1 さんの学習の記録").arg(c.learner)); });
    line(QCoreApplication::translate("HistoryReport", "期間：%1　　種類：%2　　印刷日：%3")
             .arg(c.period, c.kinds, c.printedOn));
    y_ += gap() / 2;
  }

  void figures(const HistoryReportContent& c) {
    const QStringList boxes{
        QCoreApplication::translate("HistoryReport", "練習した日\n%1 日").arg(c.totals.daysPractised),
        QCoreApplication::translate("HistoryReport", "れんぞく\n%1 日").arg(c.streak.current),
        QCoreApplication::translate("HistoryReport", "練習時間\n%1")
            .arg(coreText(durationText(c.totals.practiceMillis))),
        QCoreApplication::translate("HistoryReport", "シート\n%1 枚").arg(c.totals.sheets),
        QCoreApplication::translate("HistoryReport", "解答\n%1 問").arg(c.totals.answered),
        QCoreApplication::translate("HistoryReport", "正解率\n%1％").arg(c.totals.rate()),
    };
    const int height = lineHeight() * 3;
    const double width = static_cast<double>(page_.width()) / boxes.size();
    withFont(12, true, [&] {
      for (int i = 0; i < boxes.size(); ++i) {
        const QRectF box(page_.left() + i * width, y_, width - lineHeight() / 3.0, height);
        painter_.setPen(QPen(Qt::black, lineHeight() / 20.0));
        painter_.drawRoundedRect(box, lineHeight() / 4.0, lineHeight() / 4.0);
        painter_.drawText(box, Qt::AlignCenter, boxes[i]);
      }
    });
    y_ += height + gap();
  }

  void chart(const ChartData& data, double share) {
    const int height = static_cast<int>(page_.height() * share);
    if (!room(height)) newPage();
    PaperChart(painter_, data).draw(QRectF(page_.left(), y_, page_.width(), height));
    y_ += height + gap();
  }

  // A heading and its items, each wrapped to the page's width; an item that does not fit
  // the page goes on the next.
  void words(const QString& heading, const QStringList& items, const QString& none) {
    if (!room(lineHeight() * 2)) newPage();
    withFont(12, true, [&] { line(heading); });
    for (const QString& item : items.isEmpty() ? QStringList{none} : items) {
      const QRect box(page_.left() + lineHeight(), y_, page_.width() - lineHeight(), page_.height());
      const QRect needed =
          painter_.boundingRect(box, Qt::TextWordWrap, QCoreApplication::translate("HistoryReport", "・") + item);
      if (!room(needed.height())) newPage();
      painter_.drawText(QRect(box.left(), y_, box.width(), needed.height()), Qt::TextWordWrap,
                        QCoreApplication::translate("HistoryReport", "・") + item);
      y_ += needed.height() + lineHeight() / 4;
    }
    y_ += gap() / 2;
  }

  void spans(const std::vector<PracticeSpan>& spans, SpanLength length) {
    if (spans.empty()) return;
    const QStringList header{length == SpanLength::Week ? QCoreApplication::translate("HistoryReport", "週")
                                                        : QCoreApplication::translate("HistoryReport", "日付"),
                             QCoreApplication::translate("HistoryReport", "シート"),
                             QCoreApplication::translate("HistoryReport", "練習した日"),
                             QCoreApplication::translate("HistoryReport", "練習時間"),
                             QCoreApplication::translate("HistoryReport", "解答"),
                             QCoreApplication::translate("HistoryReport", "正解率")};
    std::vector<QStringList> rows;
    for (const PracticeSpan& s : spans) {
      const PracticeTotals& t = s.totals;
      if (t.sheets == 0) {
        rows.push_back({spanName(s), QCoreApplication::translate("HistoryReport", "練習なし"), QString(), QString(),
                        QString(), QString()});
      } else {
        rows.push_back({spanName(s), QCoreApplication::translate("HistoryReport", "%1 枚").arg(t.sheets),
                        QCoreApplication::translate("HistoryReport", "%1 日").arg(t.daysPractised),
                        coreText(durationText(t.practiceMillis)),
                        QCoreApplication::translate("HistoryReport", "%1 問").arg(t.answered),
                        QCoreApplication::translate("HistoryReport", "%1％").arg(t.rate())});
      }
    }
    table(length == SpanLength::Week ? QCoreApplication::translate("HistoryReport", "週ごと")
                                     : QCoreApplication::translate("HistoryReport", "日ごと"),
          header, {0.3, 0.12, 0.14, 0.16, 0.14, 0.14}, rows);
  }

  void facts(const FactGrid& grid) {
    const int cell = std::min(page_.width() / 12, page_.height() / 24);
    if (!room(cell * 11 + lineHeight() * 2)) newPage();
    line(QCoreApplication::translate("HistoryReport", "九九の苦手（誤りの割合。灰色はまだ出題されていない九九）"));
    const int left = page_.left() + cell * 3 / 2;
    for (int n = 1; n <= 9; ++n) {
      painter_.drawText(QRect(left + n * cell - cell, y_, cell, cell), Qt::AlignCenter, QStringLiteral("×%1").arg(n));
      painter_.drawText(QRect(page_.left(), y_ + n * cell, cell * 3 / 2, cell), Qt::AlignCenter,
                        QCoreApplication::translate("HistoryReport", "%1の段").arg(n));
    }
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) {
        const FactCell& f = grid.cell(r, c);
        const QRect box(left + (c - 1) * cell, y_ + r * cell, cell, cell);
        painter_.fillRect(box, WeakFactsPanel::cellColour(f, false, 0));
        painter_.setPen(Qt::black);
        painter_.drawRect(box);
        if (f.asked > 0) {
          painter_.drawText(
              box, Qt::AlignCenter,
              QCoreApplication::translate("HistoryReport", "%1％").arg(static_cast<int>(f.errorRate() * 100 + 0.5)));
        }
      }
    }
    y_ += cell * 10 + lineHeight() / 2;
    // The legend of the colours, as on the screen.
    std::vector<std::pair<QColor, QString>> steps;
    for (const auto& step : WeakFactsPanel::scale(false))
      steps.emplace_back(step.colour, WeakFactsPanel::tr(step.name));
    steps.emplace_back(WeakFactsPanel::notAskedColour(),
                       QCoreApplication::translate("HistoryReport", "まだ出ていない"));
    legendRow(steps);
  }

  // The three grids of the basic facts side by side, each under its counts, coloured as on
  // the screen, each cell with its fact.
  void mastery(const std::array<FactStatus, kFactCount>& statuses) {
    const int cell = std::min(page_.width() / 30, page_.height() / 30);
    if (!room(cell * 9 + lineHeight() * 4)) newPage();
    withFont(12, true,
             [&] { line(QCoreApplication::translate("HistoryReport", "できた・まだ（これまでのすべての答えから）")); });
    const int width = page_.width() / 3;
    const FactOperation shown[] = {FactOperation::Multiplication, FactOperation::Addition, FactOperation::Subtraction};
    const int top = y_ + lineHeight();
    for (int k = 0; k < 3; ++k) {
      const int left = page_.left() + k * width;
      withFont(8, false, [&] {
        painter_.drawText(QRect(left, y_, width, lineHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                          MasteryPanel::countsText(shown[k], statuses));
      });
      withFont(5.5, false, [&] {
        for (const BasicFact& fact : gridFacts(shown[k])) {
          const QRect box(left + (fact.column() - 1) * cell, top + (fact.row() - 1) * cell, cell, cell);
          painter_.fillRect(box, MasteryPanel::statusColour(statuses[static_cast<std::size_t>(fact.index())]));
          painter_.setPen(Qt::black);
          painter_.drawRect(box);
          painter_.drawText(box, Qt::AlignCenter, toQString(factText(fact)));
        }
      });
    }
    y_ = top + cell * 9 + lineHeight() / 2;
    std::vector<std::pair<QColor, QString>> steps;
    for (FactStatus status : {FactStatus::NotYet, FactStatus::Learning, FactStatus::Sure}) {
      steps.emplace_back(MasteryPanel::statusColour(status), MasteryPanel::statusName(status));
    }
    legendRow(steps);
  }

  // One line of the counts of the facts できた, for the page that stands alone.
  void masteryCounts(const std::array<FactStatus, kFactCount>& statuses) {
    QStringList counts;
    for (FactOperation operation :
         {FactOperation::Multiplication, FactOperation::Addition, FactOperation::Subtraction}) {
      counts << coreText(masteryText(operation, masteryOf(statuses, operation)));
    }
    if (!room(lineHeight())) newPage();
    line(counts.join(QCoreApplication::translate("HistoryReport", "　　")));
    y_ += gap() / 2;
  }

  void sheets(const std::vector<SheetRecord>& sheets) {
    const QStringList header{QCoreApplication::translate("HistoryReport", "日付"),
                             QCoreApplication::translate("HistoryReport", "時刻"),
                             QCoreApplication::translate("HistoryReport", "種類"),
                             QCoreApplication::translate("HistoryReport", "問題数"),
                             QCoreApplication::translate("HistoryReport", "正解/解答"),
                             QCoreApplication::translate("HistoryReport", "正解率"),
                             QCoreApplication::translate("HistoryReport", "1問の秒数"),
                             QCoreApplication::translate("HistoryReport", "終わり方")};
    std::vector<QStringList> rows;
    for (const SheetRecord& s : sheets) {
      QString ending = coreText(endingName(s.ending, s.kind));
      if (s.missing > 0)
        ending += QCoreApplication::translate("HistoryReport", "（記録されていない答え %1 問）").arg(s.missing);
      rows.push_back({dateOf(s.startedAt), s.imported ? QString() : timeOf(s.startedAt), coreText(kindName(s.kind)),
                      s.kind == SheetKind::MultTable ? QString() : QString::number(s.settings.problems),
                      QStringLiteral("%1/%2").arg(s.correct).arg(s.answered),
                      QCoreApplication::translate("HistoryReport", "%1％").arg(s.rate),
                      s.correct > 0 ? QString::number(s.secondsPerProblem(), 'f', 1) : QString(), ending});
    }
    table(QCoreApplication::translate("HistoryReport", "シートの一覧（%1 枚。1問の秒数は正解した問題の平均）")
              .arg(sheets.size()),
          header, {0.13, 0.07, 0.09, 0.07, 0.1, 0.08, 0.09, 0.37}, rows);
  }

  // A row of coloured squares, each with its words, as the legends on the screen show them.
  void legendRow(const std::vector<std::pair<QColor, QString>>& steps) {
    int x = page_.left();
    const int side = lineHeight() * 2 / 3;
    for (const auto& [colour, name] : steps) {
      const QRect square(x, y_ + (lineHeight() - side) / 2, side, side);
      painter_.fillRect(square, colour);
      painter_.drawRect(square);
      const int width = painter_.fontMetrics().horizontalAdvance(name) + side / 2;
      painter_.drawText(QRect(x + side * 4 / 3, y_, width, lineHeight()), Qt::AlignLeft | Qt::AlignVCenter, name);
      x += side * 4 / 3 + width + lineHeight();
    }
    y_ += lineHeight() + gap();
  }

  bool newPage() {
    y_ = page_.top();
    return device_.newPage();
  }

 private:
  int lineHeight() const { return painter_.fontMetrics().height() * 5 / 4; }
  int gap() const { return painter_.fontMetrics().height(); }
  bool room(int height) const { return y_ + height <= page_.bottom(); }
  template <typename Draw>
  void withFont(double points, bool bold, const Draw& draw) {
    const QFont before = painter_.font();
    QFont f = before;
    f.setPointSizeF(points);
    f.setBold(bold);
    painter_.setFont(f);
    draw();
    painter_.setFont(before);
  }
  void line(const QString& words) {
    const int height = lineHeight();
    painter_.drawText(QRect(page_.left(), y_, page_.width(), height), Qt::AlignLeft | Qt::AlignVCenter, words);
    y_ += height;
  }
  // A table with its heading, its header row again at the top of every page it runs on.
  void table(const QString& heading, const QStringList& header, const std::vector<double>& widths,
             const std::vector<QStringList>& rows) {
    const auto row = [&](const QStringList& cells, bool bold) {
      const int height = lineHeight();
      QFont f = painter_.font();
      f.setBold(bold);
      painter_.setFont(f);
      double x = page_.left();
      for (int i = 0; i < cells.size(); ++i) {
        const double width = widths[static_cast<std::size_t>(i)] * page_.width();
        painter_.drawText(QRectF(x, y_, width, height), Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
        x += width;
      }
      f.setBold(false);
      painter_.setFont(f);
      y_ += height;
    };
    if (!room(lineHeight() * 3)) newPage();
    line(heading);
    row(header, true);
    for (const QStringList& cells : rows) {
      if (!room(lineHeight())) {
        newPage();
        row(header, true);
      }
      row(cells, false);
    }
    y_ += gap();
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  QRect page_;
  int y_ = 0;
};

// The page for the fridge: who, when, how much, the rate chart, what got better and what
// to practise.
void onePage(ReportPainter& report, const HistoryReportContent& c) {
  report.heading(c);
  report.figures(c);
  report.chart(c.rateChart, 0.36);
  report.words(QCoreApplication::translate("HistoryReport", "よくなったこと（%1）").arg(c.compared), c.better,
               QCoreApplication::translate("HistoryReport", "まだありません"));
  report.words(QCoreApplication::translate("HistoryReport", "これから練習したいこと"), c.practise,
               QCoreApplication::translate("HistoryReport", "ありません"));
  report.masteryCounts(c.mastery);
}

}  // namespace

bool printHistoryReport(QPagedPaintDevice& device, const HistoryReportContent& content, ReportLength length,
                        int copies) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (int copy = 0; copy < std::max(copies, 1); ++copy) {
    ReportPainter report(device, painter);
    if (copy > 0 && !report.newPage()) return false;
    onePage(report, content);
    if (length == ReportLength::OnePage) continue;
    report.newPage();
    report.chart(content.timeChart, 0.3);
    report.spans(content.spans, content.spanLength);
    report.facts(content.facts);
    report.mastery(content.mastery);
    report.sheets(content.sheets);
  }
  return painter.end();
}

}  // namespace zorbin
