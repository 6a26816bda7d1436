// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/FactModel.h"
#include "core/HistoryStatistics.h"
#include "core/PracticeDays.h"
#include "historyview/ProgressChart.h"

class QPagedPaintDevice;

namespace zorbin {

// What the printed report of the learning history shows. Its first page stands alone (for
// the fridge): the learner, the period, the days practised and the time, the rate chart,
// what got better and what to practise, and how many basic facts are できた. The whole report
// goes on with the seconds chart, the days or weeks, the 9x9 weak facts, the grids of the
// facts できた and still まだ, and the table of sheets. Everything is drawn as text
// and lines, never as a picture, at the page's own size.
struct HistoryReportContent {
  QString learner;
  QString period;  // "すべて（2026/11/24〜2026/12/20）"
  QString kinds;
  QString printedOn;
  PracticeTotals totals;
  PracticeStreak streak;
  ChartData rateChart;
  ChartData timeChart;
  QString compared;                 // the two periods compared: "12/7〜12/20 と 11/23〜12/6 をくらべて"
  QStringList better;               // what got better, in words
  QStringList practise;             // what is still weak
  std::vector<PracticeSpan> spans;  // days or weeks, newest first
  SpanLength spanLength = SpanLength::Day;
  std::vector<SheetRecord> sheets;  // newest first
  FactGrid facts;
  std::array<FactStatus, kFactCount> mastery{};  // of every answer the learner gave
};

enum class ReportLength { OnePage, Whole };

// Paints the report onto the device (a printer or a PDF file), the whole report `copies`
// times. False when the device could not be painted on.
bool printHistoryReport(QPagedPaintDevice& device, const HistoryReportContent& content, ReportLength length,
                        int copies);

}  // namespace zorbin
