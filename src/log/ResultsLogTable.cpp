// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLogTable.h"

#include <utility>

#include "common/ResultsLogStore.h"

namespace zorbin {
namespace {

constexpr const char* kHeaders[kLogColumns] = {
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "練習年月日"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "時\u3000間"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "問題数"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "項\u3000数"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "桁\u3000数"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "平均解答時間（秒）"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "正解率（％）"),
    QT_TRANSLATE_NOOP("zorbin::ResultsLogTable", "＋/－/÷/×/税"),
};

bool inLog(int row) { return row >= 1 && row <= kLogRows; }

}  // namespace

ResultsLogTable::ResultsLogTable(ResultsLogStore& log, QObject* parent) : QAbstractTableModel(parent), log_(log) {
  connect(&log_, &ResultsLogStore::changed, this, &ResultsLogTable::logChanged);
}

int ResultsLogTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLogRows; }

int ResultsLogTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLogColumns; }

QVariant ResultsLogTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= kLogRows || index.column() >= kLogColumns) return {};
  const int row = index.row() + 1;
  if (role == DesignatedRole) return isDesignated(row);
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdString(rows().row(row)[index.column()]);
}

QVariant ResultsLogTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kLogColumns) return {};
  return tr(kHeaders[section]);
}

bool ResultsLogTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != DesignatedRole) return false;
  setDesignated(index.row() + 1, value.toBool());
  return true;
}

const ResultsLog& ResultsLogTable::rows() const { return log_.rows(); }

bool ResultsLogTable::isDesignated(int row) const {
  return inLog(row) && designated_[static_cast<std::size_t>(row - 1)].has_value();
}

void ResultsLogTable::setDesignated(int row, bool designated) {
  if (!inLog(row)) return;
  const bool designate = designated && !rows().row(row).isFree();
  if (isDesignated(row) == designate) return;
  std::optional<LogRow>& record = designated_[static_cast<std::size_t>(row - 1)];
  record = designate ? std::optional<LogRow>(rows().row(row)) : std::nullopt;
  emit dataChanged(index(row - 1, 0), index(row - 1, kLogColumns - 1), {DesignatedRole});
}

void ResultsLogTable::logChanged() {
  beginResetModel();
  const auto marked = std::exchange(designated_, {});
  for (const std::optional<LogRow>& record : marked) {
    if (!record) continue;
    for (int row = 1; row <= kLogRows; ++row) {
      if (isDesignated(row) || rows().row(row).isFree() || !(rows().row(row) == *record)) continue;
      designated_[static_cast<std::size_t>(row - 1)] = rows().row(row);
      break;
    }
  }
  endResetModel();
}

}  // namespace zorbin
