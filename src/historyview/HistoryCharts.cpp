// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryCharts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "common/CoreText.h"
#include "core/ProgressSeries.h"
#include "history/QtText.h"
#include "historyview/HistoryTables.h"

namespace zorbin {
namespace {

constexpr int kMedianWindow = 5;  // sheets in each point of the moving median
constexpr std::int64_t kDay = 86'400'000;

struct KindLook {
  SheetKind kind;
  QColor colour;
};
constexpr KindLook kKindLooks[] = {
    {SheetKind::Addition, QColor(0xEF, 0x4B, 0x4B)}, {SheetKind::Subtraction, QColor(0x3A, 0x86, 0xFF)},
    {SheetKind::Division, QColor(0x2B, 0xB6, 0x73)}, {SheetKind::Multiplication, QColor(0xFF, 0x8C, 0x42)},
    {SheetKind::Tax, QColor(0xC9, 0xA2, 0x27)},      {SheetKind::MultTable, QColor(0x8E, 0x6B, 0xD8)},
};

// What a tooltip needs: each point's sheet, by the sheet's id.
struct PointSheets {
  std::vector<std::vector<std::string>> ids;  // [series][point]
  std::map<std::string, SheetRecord> sheets;
};

QString tipOf(const SheetRecord& s) {
  QString tip = QCoreApplication::translate("HistoryCharts", "%1%2 %3\n正解率 %4％（%5/%6）")
                    .arg(dateOf(s.startedAt), s.imported ? QString() : QStringLiteral(" ") + timeOf(s.startedAt),
                         coreText(kindName(s.kind)))
                    .arg(s.rate)
                    .arg(s.correct)
                    .arg(s.answered);
  if (s.correct > 0)
    tip += QCoreApplication::translate("HistoryCharts", "\n1問 %1 秒（正解した問題）")
               .arg(s.secondsPerProblem(), 0, 'f', 1);
  if (s.missing > 0) tip += QCoreApplication::translate("HistoryCharts", "\n記録されていない答え %1 問").arg(s.missing);
  return tip;
}

ChartData chartOf(const std::vector<ProgressLine>& lines, const std::vector<ChartSpan>& spans,
                  const std::shared_ptr<const std::map<std::string, SheetRecord>>& sheets) {
  ChartData data;
  data.spans = spans;
  auto points = std::make_shared<std::vector<std::vector<std::string>>>();
  for (const ProgressLine& line : lines) {
    ChartSeries series{coreText(kindName(line.kind)), kindColour(line.kind), {}, line.median};
    std::vector<std::string> ids;
    for (const ProgressPoint& p : line.points) {
      series.points.push_back({p.time, p.value});
      ids.push_back(p.sheetUuid);
    }
    data.series.push_back(std::move(series));
    points->push_back(std::move(ids));
  }
  data.tip = [points, sheets](std::size_t series, std::size_t point) {
    if (series >= points->size() || point >= (*points)[series].size()) return QString();
    const auto sheet = sheets->find((*points)[series][point]);
    return sheet == sheets->end() ? QString() : tipOf(sheet->second);
  };
  return data;
}

}  // namespace

QColor kindColour(SheetKind kind) {
  for (const KindLook& look : kKindLooks) {
    if (look.kind == kind) return look.colour;
  }
  return Qt::black;
}

std::pair<ChartData, ChartData> progressCharts(const std::vector<SheetRecord>& sheets, const LocalCalendar& calendar,
                                               std::int64_t now) {
  const ProgressSeries series = progressSeries(sheets, kMedianWindow);
  std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
  std::int64_t latest = std::numeric_limits<std::int64_t>::min();
  auto byId = std::make_shared<std::map<std::string, SheetRecord>>();
  for (const ProgressLine& line : series.rate) {
    for (const ProgressPoint& p : line.points) {
      earliest = std::min(earliest, p.time);
      latest = std::max(latest, p.time);
    }
  }
  for (const SheetRecord& s : sheets) {
    if (s.answered > 0) byId->emplace(s.uuid, s);
  }
  if (earliest > latest) {
    latest = now;
    earliest = now - 6 * kDay;
  }
  std::vector<ChartSpan> spans;
  for (const TimeSpan& span : timeAxis(earliest, latest, calendar).spans) {
    spans.push_back({span.start, span.end, coreText(span.label)});
  }

  ChartData rate = chartOf(series.rate, spans, byId);
  rate.title = QCoreApplication::translate("HistoryCharts", "正解率");
  rate.valueTitle = QCoreApplication::translate("HistoryCharts", "％");
  rate.highest = 100;
  ChartData time = chartOf(series.seconds, spans, byId);
  time.title = QCoreApplication::translate("HistoryCharts", "1問にかかった秒数（正解した問題）");
  time.valueTitle = QCoreApplication::translate("HistoryCharts", "秒");
  time.highest = 5;
  // Room above the slowest sheet, in whole seconds.
  for (const ChartSeries& s : time.series) {
    for (const ChartPoint& p : s.points) time.highest = std::max(time.highest, std::ceil(p.value));
  }
  return {rate, time};
}

}  // namespace zorbin
