// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeDaysPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/CoreText.h"
#include "common/RecordViews.h"
#include "history/QtText.h"

namespace zorbin {
namespace {

constexpr const char* kWeekdays[] = {
    QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "月"), QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "火"),
    QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "水"), QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "木"),
    QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "金"), QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "土"),
    QT_TRANSLATE_NOOP("zorbin::PracticeDaysPanel", "日")};

}  // namespace

QString spanName(const PracticeSpan& span) {
  if (span.days == 1) {
    return PracticeDaysPanel::tr("%1/%2（%3）")
        .arg(span.firstDay.year)
        .arg(toQString(monthDayText(span.firstDay)),
             PracticeDaysPanel::tr(kWeekdays[weekday(dayNumber(span.firstDay))]));
  }
  const CivilTime last = dateOfDay(dayNumber(span.firstDay) + span.days - 1);
  return PracticeDaysPanel::tr("%1/%2〜%3")
      .arg(span.firstDay.year)
      .arg(toQString(monthDayText(span.firstDay)), toQString(monthDayText(last)));
}

QString practiceWords(const PracticeTotals& totals, const PracticeStreak& streak) {
  return PracticeDaysPanel::tr("れんぞく %1 日（いちばん長いのは %2 日）・練習した日 %3 日・練習時間 %4")
      .arg(streak.current)
      .arg(streak.longest)
      .arg(totals.daysPractised)
      .arg(coreText(durationText(totals.practiceMillis)));
}

void PracticeSpanModel::setSpans(std::vector<PracticeSpan> spans, SpanLength length) {
  beginResetModel();
  spans_ = std::move(spans);
  length_ = length;
  endResetModel();
}

int PracticeSpanModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(spans_.size());
}

int PracticeSpanModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PracticeSpanModel::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.row() >= rowCount()) return {};
  const PracticeSpan& span = spans_[static_cast<std::size_t>(index.row())];
  const PracticeTotals& t = span.totals;
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(
        Qt::Alignment(index.column() == When ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
  }
  if (role == Qt::ForegroundRole && t.sheets == 0) return QColor(0x80, 0x80, 0x80);
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (t.sheets == 0 && index.column() != When) {
    return index.column() == Sheets ? tr("練習なし") : QString();
  }
  switch (index.column()) {
    case When:
      return spanName(span);
    case Sheets:
      return tr("%1 枚").arg(t.sheets);
    case Days:
      return tr("%1 日").arg(t.daysPractised);
    case Time:
      return coreText(durationText(t.practiceMillis));
    case Answered:
      return tr("%1 問").arg(t.answered);
    case Rate:
      return tr("%1％").arg(t.rate());
    default:
      return {};
  }
}

QVariant PracticeSpanModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kHeaders[ColumnCount] = {QT_TR_NOOP("日付"),       QT_TR_NOOP("シート"),
                                                    QT_TR_NOOP("練習した日"), QT_TR_NOOP("練習時間"),
                                                    QT_TR_NOOP("解答"),       QT_TR_NOOP("正解率")};
  if (section == When && length_ == SpanLength::Week) return tr("週");
  return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

PracticeDaysPanel::PracticeDaysPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PracticeDays"));
  auto* layout = new QVBoxLayout(this);
  caption_ = whiteLabel(QString(), this);
  caption_->setObjectName(QStringLiteral("PracticeDays.Caption"));
  layout->addWidget(caption_);

  auto* choice = new QHBoxLayout;
  byDay_ = new QRadioButton(tr("日ごと(&Y)"), this);
  byDay_->setObjectName(QStringLiteral("PracticeDays.ByDay"));
  byWeek_ = new QRadioButton(tr("週ごと(&W)"), this);
  byWeek_->setObjectName(QStringLiteral("PracticeDays.ByWeek"));
  byDay_->setChecked(true);
  auto* group = new QButtonGroup(this);
  for (QRadioButton* button : {byDay_, byWeek_}) {
    paintWordsWhite(button);
    group->addButton(button);
    choice->addWidget(button);
  }
  choice->addStretch();
  layout->addLayout(choice);

  model_ = new PracticeSpanModel(this);
  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("PracticeDays.Table"));
  view_->setAccessibleName(tr("日ごと・週ごとの練習"));
  setUpRecordTable(view_);
  view_->setModel(model_);
  view_->setTabKeyNavigation(false);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  layout->addWidget(view_, 1);

  connect(byWeek_, &QRadioButton::toggled, this, &PracticeDaysPanel::lengthChanged);
}

SpanLength PracticeDaysPanel::length() const { return byWeek_->isChecked() ? SpanLength::Week : SpanLength::Day; }

void PracticeDaysPanel::showFigures(std::vector<PracticeSpan> spans, const PracticeTotals& totals,
                                    const PracticeStreak& streak) {
  caption_->setText(practiceWords(totals, streak));
  model_->setSpans(std::move(spans), length());
  // A day is one day practised or none: the column tells something of weeks only.
  view_->setColumnHidden(PracticeSpanModel::Days, length() == SpanLength::Day);
}

}  // namespace zorbin
