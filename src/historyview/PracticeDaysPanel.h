// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

#include "core/PracticeDays.h"

class QLabel;
class QRadioButton;
class QTableView;

namespace zorbin {

// The days (or weeks) of a period, newest first: sheets, time practised, problems answered
// and the rate; a day without practice shows as such.
class PracticeSpanModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { When, Sheets, Days, Time, Answered, Rate, ColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  void setSpans(std::vector<PracticeSpan> spans, SpanLength length);
  const std::vector<PracticeSpan>& spans() const { return spans_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<PracticeSpan> spans_;
  SpanLength length_ = SpanLength::Day;
};

// What is shown for a span's first day: "12/20（日）", or for a week "12/14〜12/20".
QString spanName(const PracticeSpan& span);

// 日ごと・週ごと: how much was practised, day by day or week by week, with the days in a row
// (れんぞく N 日) above.
class PracticeDaysPanel : public QWidget {
  Q_OBJECT
 public:
  explicit PracticeDaysPanel(QWidget* parent = nullptr);

  SpanLength length() const;
  void showFigures(std::vector<PracticeSpan> spans, const PracticeTotals& totals, const PracticeStreak& streak);
  PracticeSpanModel* model() const { return model_; }

 signals:
  // 日ごと or 週ごと was chosen.
  void lengthChanged();

 private:
  QLabel* caption_;
  QRadioButton* byDay_;
  QRadioButton* byWeek_;
  QTableView* view_;
  PracticeSpanModel* model_;
};

// "れんぞく 3 日（いちばん長いのは 5 日）・練習した日 13 日・練習時間 2分21秒".
QString practiceWords(const PracticeTotals& totals, const PracticeStreak& streak);

}  // namespace zorbin
