// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasteryPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/CoreText.h"
#include "common/RecordViews.h"
#include "history/QtText.h"
#include "historyview/WeakFactsPanel.h"

namespace zorbin {
namespace {

constexpr FactOperation kShown[] = {FactOperation::Multiplication, FactOperation::Addition, FactOperation::Subtraction};

// The grid's headers: the table by its rows and multipliers, a sum by its two numbers, a
// difference by its answer and the number taken away.
void labelGrid(QTableWidget* table, FactOperation operation) {
  fitNineByNine(table);
  if (operation == FactOperation::Multiplication) return;
  QStringList rows, columns;
  const bool sums = operation == FactOperation::Addition;
  for (int n = 1; n <= 9; ++n) {
    rows << (sums ? MasteryPanel::tr("%1＋").arg(n) : MasteryPanel::tr("答え%1").arg(n));
    columns << (sums ? MasteryPanel::tr("＋%1").arg(n) : MasteryPanel::tr("－%1").arg(n));
  }
  table->setVerticalHeaderLabels(rows);
  table->setHorizontalHeaderLabels(columns);
}

}  // namespace

QColor MasteryPanel::statusColour(FactStatus status) {
  switch (status) {
    case FactStatus::NotYet:
      break;
    case FactStatus::Learning:
      return QColor(0xFF, 0xC8, 0x5A);
    case FactStatus::Sure:
      return QColor(0x8F, 0xD1, 0x9E);
  }
  return WeakFactsPanel::notAskedColour();
}

QString MasteryPanel::statusName(FactStatus status) {
  switch (status) {
    case FactStatus::NotYet:
      break;
    case FactStatus::Learning:
      return tr("れんしゅうちゅう");
    case FactStatus::Sure:
      return tr("できた");
  }
  return tr("まだ");
}

QString MasteryPanel::statusMark(FactStatus status) {
  switch (status) {
    case FactStatus::NotYet:
      break;
    case FactStatus::Learning:
      return QStringLiteral("△");
    case FactStatus::Sure:
      return QStringLiteral("○");
  }
  return QString();
}

QString MasteryPanel::countsText(FactOperation operation, const std::array<FactStatus, kFactCount>& statuses) {
  const Mastery m = masteryOf(statuses, operation);
  return tr("%1（れんしゅうちゅう %2・まだ %3）")
      .arg(coreText(masteryText(operation, m)))
      .arg(m.learning)
      .arg(m.notYet);
}

MasteryPanel::MasteryPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Mastery"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      whiteLabel(tr("これまでのすべての答えから。できた：2つの日に3秒以内で正解（そのあと間違えていない）"), this));
  auto* grids = new QHBoxLayout;
  for (FactOperation operation : kShown) {
    const auto i = static_cast<std::size_t>(operation);
    auto* column = new QVBoxLayout;
    captions_[i] = whiteLabel(QString(), this);
    captions_[i]->setObjectName(QStringLiteral("Mastery.Caption.%1").arg(static_cast<int>(operation)));
    column->addWidget(captions_[i]);
    grids_[i] = new QTableWidget(9, 9, this);
    grids_[i]->setObjectName(QStringLiteral("Mastery.Grid.%1").arg(static_cast<int>(operation)));
    grids_[i]->setAccessibleName(coreText(operationName(operation)) + tr("の できた・まだ"));
    grids_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grids_[i]->setSelectionMode(QAbstractItemView::NoSelection);
    labelGrid(grids_[i], operation);
    column->addWidget(grids_[i], 1);
    grids->addLayout(column, 1);
  }
  layout->addLayout(grids, 1);
  auto* legend = new QWidget(this);
  legend->setObjectName(QStringLiteral("Mastery.Legend"));
  legend->setAccessibleName(tr("色の意味"));
  auto* legendRow = new QHBoxLayout(legend);
  legendRow->setContentsMargins(0, 0, 0, 0);
  for (FactStatus status : {FactStatus::NotYet, FactStatus::Learning, FactStatus::Sure})
    legendRow->addWidget(legendSwatch(statusColour(status), statusName(status), legend));
  legendRow->addStretch();
  layout->addWidget(legend);
  showStatuses(statuses_);
}

void MasteryPanel::showStatuses(const std::array<FactStatus, kFactCount>& statuses) {
  statuses_ = statuses;
  for (FactOperation operation : kShown) {
    const auto i = static_cast<std::size_t>(operation);
    const Mastery m = masteryOf(statuses_, operation);
    captions_[i]->setText(
        tr("%1\nれんしゅうちゅう %2・まだ %3").arg(coreText(masteryText(operation, m))).arg(m.learning).arg(m.notYet));
    captions_[i]->setAccessibleName(captions_[i]->text());
    for (const BasicFact& fact : gridFacts(operation)) {
      const FactStatus status = statuses_[static_cast<std::size_t>(fact.index())];
      QTableWidgetItem* item = grids_[i]->item(fact.row() - 1, fact.column() - 1);
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        grids_[i]->setItem(fact.row() - 1, fact.column() - 1, item);
      }
      const QString words = toQString(factText(fact)) + QStringLiteral(" ") + statusName(status);
      item->setText(statusMark(status));
      item->setBackground(statusColour(status));
      item->setForeground(Qt::black);
      item->setToolTip(words);
      item->setData(Qt::AccessibleTextRole, words);
    }
  }
}

}  // namespace zorbin
