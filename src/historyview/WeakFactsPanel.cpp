// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeakFactsPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/CoreText.h"
#include "common/RecordViews.h"
#include "history/QtText.h"
#include "historyview/HistoryTables.h"

namespace zorbin {
namespace {

const std::vector<WeakFactsPanel::ScaleStep> kByErrors = {
    {0.0, QColor(0xFF, 0xFF, 0xFF), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "0％")},
    {0.25, QColor(0xFF, 0xF2, 0x9E), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "25％まで")},
    {0.5, QColor(0xFF, 0xC8, 0x5A), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "50％まで")},
    {0.75, QColor(0xF5, 0x86, 0x3A), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "75％まで")},
    {1.0, QColor(0xD9, 0x3B, 0x2B), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "100％まで")},
};
const std::vector<WeakFactsPanel::ScaleStep> kByTime = {
    {1.25, QColor(0xFF, 0xFF, 0xFF), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "ふつう")},
    {1.5, QColor(0xFF, 0xF2, 0x9E), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "1.5倍まで")},
    {2.0, QColor(0xFF, 0xC8, 0x5A), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "2倍まで")},
    {2.5, QColor(0xF5, 0x86, 0x3A), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "2.5倍まで")},
    {1e9, QColor(0xD9, 0x3B, 0x2B), QT_TRANSLATE_NOOP("zorbin::WeakFactsPanel", "もっと遅い")},
};

QColor stepColour(const std::vector<WeakFactsPanel::ScaleStep>& scale, double value) {
  for (const WeakFactsPanel::ScaleStep& step : scale) {
    if (value <= step.upTo + 1e-9) return step.colour;
  }
  return scale.back().colour;
}

QString columnList(std::uint32_t columns) {
  QStringList names;
  for (std::string_view name : columnNames(columns)) names << coreText(name);
  return names.join(WeakFactsPanel::tr("・"));
}

// Whether the problem carries or borrows, and in which columns; whether a division leaves a
// remainder.
QString carriedText(const MissedOfKind& m) {
  if (m.kind == SheetKind::Division) {
    const auto& op = m.problem.operands;
    const bool remainder = op.size() >= 2 && op[0] != op[1] * m.problem.answer;
    return remainder ? WeakFactsPanel::tr("あまりあり") : WeakFactsPanel::tr("わり切れる");
  }
  if (m.problem.columns == 0) return WeakFactsPanel::tr("なし");
  return WeakFactsPanel::tr("%1（%2）")
      .arg(m.kind == SheetKind::Addition ? WeakFactsPanel::tr("繰り上がり") : WeakFactsPanel::tr("繰り下がり"),
           columnList(m.problem.columns));
}

}  // namespace

WeakFactsPanel::WeakFactsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("WeakFacts"));
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  factsCaption_ = whiteLabel(QString(), this);
  factsCaption_->setObjectName(QStringLiteral("WeakFacts.Caption"));
  left->addWidget(factsCaption_);
  facts_ = new QTableWidget(9, 9, this);
  facts_->setObjectName(QStringLiteral("WeakFacts.Grid"));
  facts_->setAccessibleName(tr("九九の苦手"));
  facts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  facts_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  fitNineByNine(facts_);
  left->addWidget(facts_, 1);
  legend_ = new QWidget(this);
  legend_->setObjectName(QStringLiteral("WeakFacts.Legend"));
  auto* legendRow = new QHBoxLayout(legend_);
  legendRow->setContentsMargins(0, 0, 0, 0);
  left->addWidget(legend_);
  auto* colouring = new QHBoxLayout;
  byErrors_ = new QRadioButton(tr("誤りの割合で色分け(&R)"), this);
  byErrors_->setObjectName(QStringLiteral("WeakFacts.ByErrors"));
  byTime_ = new QRadioButton(tr("解答時間で色分け(&T)"), this);
  byTime_->setObjectName(QStringLiteral("WeakFacts.ByTime"));
  byErrors_->setChecked(true);
  for (QRadioButton* choice : {byErrors_, byTime_}) paintWordsWhite(choice);
  auto* group = new QButtonGroup(this);
  group->addButton(byErrors_);
  group->addButton(byTime_);
  colouring->addWidget(byErrors_);
  colouring->addWidget(byTime_);
  colouring->addStretch();
  left->addLayout(colouring);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(whiteLabel(tr("足し算・引き算・割り算でよく間違える問題"), this));
  missedTable_ = new QTableWidget(0, 6, this);
  missedTable_->setObjectName(QStringLiteral("WeakFacts.Missed"));
  missedTable_->setAccessibleName(tr("よく間違える問題"));
  missedTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  missedTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  missedTable_->setHorizontalHeaderLabels(
      {tr("問題"), tr("答え"), tr("出題"), tr("誤り"), tr("最後の誤答"), tr("繰り上がり・繰り下がり・あまり")});
  missedTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  missedTable_->horizontalHeader()->setStretchLastSection(true);
  missedTable_->verticalHeader()->hide();
  right->addWidget(missedTable_, 1);
  layout->addLayout(right, 1);

  connect(byTime_, &QRadioButton::toggled, this, &WeakFactsPanel::paintCells);
  fillLegend();
}

bool WeakFactsPanel::colouredByTime() const { return byTime_->isChecked(); }

const std::vector<WeakFactsPanel::ScaleStep>& WeakFactsPanel::scale(bool byTime) {
  return byTime ? kByTime : kByErrors;
}

QColor WeakFactsPanel::cellColour(const FactCell& cell, bool byTime, double typicalMillis) {
  if (cell.asked == 0) return notAskedColour();
  if (!byTime) return stepColour(kByErrors, cell.errorRate());
  if (!cell.medianMillis || typicalMillis <= 0) return kByTime.front().colour;
  return stepColour(kByTime, *cell.medianMillis / typicalMillis);
}

void fitNineByNine(QTableWidget* table) {
  QStringList rows, columns;
  for (int n = 1; n <= 9; ++n) {
    rows << WeakFactsPanel::tr("%1の段").arg(n);
    columns << QStringLiteral("×%1").arg(n);
  }
  table->setVerticalHeaderLabels(rows);
  table->setHorizontalHeaderLabels(columns);
  for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumSectionSize(1);
  }
  // The nine columns share whatever width there is: none hides behind a scroll bar.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
  table->setMinimumSize(1, 1);
}

QWidget* legendSwatch(const QColor& colour, const QString& words, QWidget* parent) {
  auto* item = new QWidget(parent);
  auto* row = new QHBoxLayout(item);
  row->setContentsMargins(0, 0, 6, 0);
  row->setSpacing(3);
  auto* square = new QLabel(item);
  const int side = square->fontMetrics().height() - 2;
  square->setFixedSize(side, side);
  square->setAutoFillBackground(true);
  QPalette palette = square->palette();
  palette.setColor(QPalette::Window, colour);
  square->setPalette(palette);
  square->setFrameShape(QFrame::Box);
  row->addWidget(square);
  row->addWidget(whiteLabel(words, item));
  item->setAccessibleName(words);
  return item;
}

void WeakFactsPanel::fillLegend() {
  QLayout* row = legend_->layout();
  while (QLayoutItem* item = row->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const bool byTime = colouredByTime();
  for (const ScaleStep& step : scale(byTime)) {
    row->addWidget(legendSwatch(step.colour, tr(step.name), legend_));
  }
  row->addWidget(legendSwatch(notAskedColour(), tr("まだ出ていない"), legend_));
  static_cast<QHBoxLayout*>(row)->addStretch();
}

void WeakFactsPanel::showFigures(const FactGrid& grid, std::vector<MissedOfKind> missed) {
  grid_ = grid;
  missed_ = std::move(missed);
  paintCells();

  missedTable_->setRowCount(static_cast<int>(missed_.size()));
  for (int row = 0; row < static_cast<int>(missed_.size()); ++row) {
    const MissedOfKind& m = missed_[static_cast<std::size_t>(row)];
    const QString carried = carriedText(m);
    const QStringList cells{toQString(problemText(m.kind, m.problem.operands)),
                            coreText(rightAnswerText(m.kind, m.problem.operands, m.problem.answer)),
                            QString::number(m.problem.asked),
                            QString::number(m.problem.wrong),
                            toQString(m.problem.lastWrongTyped),
                            carried};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(column >= 1 && column <= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
      item->setToolTip(plainTip(cells[column]));
      missedTable_->setItem(row, column, item);
    }
  }
}

void WeakFactsPanel::paintCells() {
  const double typical = typicalMillis(grid_);
  const bool byTime = colouredByTime();
  fillLegend();
  factsCaption_->setText(byTime ? tr("九九の苦手：答えるまでの秒数（九九と 1 桁の掛け算から）")
                                : tr("九九の苦手：誤りの割合 ％（九九と 1 桁の掛け算から）"));
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const FactCell& cell = grid_.cell(r, c);
      QString shown = tr("－");
      if (cell.asked > 0) {
        shown = byTime ? (cell.medianMillis ? QString::number(*cell.medianMillis / 1000.0, 'f', 1) : tr("－"))
                       : QString::number(static_cast<int>(cell.errorRate() * 100 + 0.5));
      }
      QString tip = QStringLiteral("%1 × %2 = %3\n").arg(r).arg(c).arg(r * c);
      tip += cell.asked == 0 ? tr("まだ出題されていません")
                             : tr("出題 %1 回・誤り %2 回（%3％）")
                                   .arg(cell.asked)
                                   .arg(cell.wrong)
                                   .arg(static_cast<int>(cell.errorRate() * 100 + 0.5));
      if (cell.medianMillis) tip += tr("\n解答時間の中央値 %1 秒").arg(*cell.medianMillis / 1000.0, 0, 'f', 1);
      QTableWidgetItem* item = facts_->item(r - 1, c - 1);
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        facts_->setItem(r - 1, c - 1, item);
      }
      item->setText(shown);
      item->setToolTip(plainTip(tip));
      item->setData(Qt::AccessibleTextRole, QStringLiteral("%1 × %2 ").arg(r).arg(c) + shown +
                                                (cell.asked == 0 ? QString()
                                                 : byTime        ? tr("秒")
                                                                 : tr("％")));
      item->setBackground(cellColour(cell, byTime, typical));
      item->setForeground(Qt::black);
    }
  }
}

std::vector<MissedOfKind> WeakFactsPanel::chosenMissed() const {
  std::vector<MissedOfKind> chosen;
  for (const QModelIndex& index : missedTable_->selectionModel()->selectedRows()) {
    if (index.row() < static_cast<int>(missed_.size()))
      chosen.push_back(missed_[static_cast<std::size_t>(index.row())]);
  }
  return chosen;
}

std::vector<WeakFact> WeakFactsPanel::chosenFacts() const {
  std::vector<WeakFact> chosen;
  for (const QModelIndex& index : facts_->selectionModel()->selectedIndexes()) {
    chosen.push_back({index.row() + 1, index.column() + 1});
  }
  std::sort(chosen.begin(), chosen.end(), [](const WeakFact& a, const WeakFact& b) {
    return std::pair(a.multiplicand, a.multiplier) < std::pair(b.multiplicand, b.multiplier);
  });
  return chosen.empty() ? weakFacts(grid_) : chosen;
}

}  // namespace zorbin
