// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <optional>

#include "core/ResultsLog.h"

namespace zorbin {

class ResultsLogStore;

// The results log as the log window's grid shows it: 25 rows of eight columns, each cell the
// stored field as plain text, and the rows the learner designated. Display row n (1..25) is
// row n - 1 of the model. When the log changes the model is reset, and each designation stays
// with its record wherever the record now stands.
class ResultsLogTable : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Role { DesignatedRole = Qt::UserRole + 1 };

  explicit ResultsLogTable(ResultsLogStore& log, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // DesignatedRole designates a filled row or takes its designation away.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const ResultsLog& rows() const;
  bool isDesignated(int row) const;
  // A free row is never designated.
  void setDesignated(int row, bool designated);

 private:
  void logChanged();

  ResultsLogStore& log_;
  // The record each designated row held when it was designated or the log last changed.
  std::array<std::optional<LogRow>, kLogRows> designated_{};
};

}  // namespace zorbin
