// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "core/DateTime.h"
#include "core/History.h"
#include "core/LocalCalendar.h"

namespace zorbin {

// Local calendar time of a moment in the history.
CivilTime localTime(std::int64_t epochMs);

// The platform's local time zone, as Qt knows it: the calendar the history's days, weeks and
// chart ticks are counted in.
class SystemCalendar : public LocalCalendar {
 public:
  CivilTime civil(std::int64_t epochMs) const override { return localTime(epochMs); }
  std::int64_t moment(const CivilTime& t) const override;
};
// "2026/12/20" and "09:05" of a moment.
QString dateOf(std::int64_t epochMs);
QString timeOf(std::int64_t epochMs);
// A tooltip that shows its text as it is, whatever the text holds.
QString plainTip(const QString& text);

// The sheets of the 学習の記録 window, one row each, sortable by any column; newest first as
// given. Every text is plain.
class SheetTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Date, Time, Kind, Problems, Correct, Rate, Average, Ending, Saved, Practice, ColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  void setSheets(std::vector<SheetRecord> sheets);
  const std::vector<SheetRecord>& sheets() const { return sheets_; }
  const SheetRecord* sheetAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  std::vector<SheetRecord> sheets_;
};

// The answers of one sheet: number, problem, the right answer, what was typed, the mark
// (○ right, ✓ wrong, as on the sheet) and the seconds.
class AnswerTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Number, Problem, Right, Typed, Mark, Seconds, ColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  void setAnswers(SheetKind kind, std::vector<AnswerRecord> answers);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  SheetKind kind_ = SheetKind::Addition;
  std::vector<AnswerRecord> answers_;
};

}  // namespace zorbin
