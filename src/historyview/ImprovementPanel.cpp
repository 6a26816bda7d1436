// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImprovementPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "common/CoreText.h"
#include "common/RecordViews.h"
#include "history/QtText.h"
#include "historyview/HistoryTables.h"
#include "historyview/WeakFactsPanel.h"

namespace zorbin {
namespace {

enum class FactMark { None, Learnt, Faster, StillWeak };

struct MarkLook {
  FactMark mark;
  const char* shown;
  const char* meaning;
  QColor colour;
};
const MarkLook kMarks[] = {
    {FactMark::Learnt, QT_TRANSLATE_NOOP("zorbin::ImprovementPanel", "できた"),
     QT_TRANSLATE_NOOP("zorbin::ImprovementPanel", "できるようになった"), QColor(0x6D, 0xC0, 0x6D)},
    {FactMark::Faster, QT_TRANSLATE_NOOP("zorbin::ImprovementPanel", "速く"),
     QT_TRANSLATE_NOOP("zorbin::ImprovementPanel", "速くなった"), QColor(0xC4, 0xE8, 0xC4)},
    {FactMark::StillWeak, QT_TRANSLATE_NOOP("zorbin::ImprovementPanel", "まだ"),
     QT_TRANSLATE_NOOP("zorbin::ImprovementPanel", "まだ練習したい"), QColor(0xF2, 0x9E, 0x9E)},
};

const MarkLook* lookOf(FactMark mark) {
  for (const MarkLook& look : kMarks) {
    if (look.mark == mark) return &look;
  }
  return nullptr;
}

QString factList(const std::vector<FactChange>& changes) {
  QStringList facts;
  for (const FactChange& c : changes) facts << QStringLiteral("%1×%2").arg(c.fact.multiplicand).arg(c.fact.multiplier);
  return facts.join(ImprovementPanel::tr("、"));
}

QString rateText(const KindFigures& f) {
  return f.answered > 0 ? ImprovementPanel::tr("%1％").arg(f.rate()) : QString();
}

QString secondsText(const KindFigures& f) {
  const auto seconds = f.secondsPerProblem();
  return seconds ? ImprovementPanel::tr("%1 秒").arg(*seconds, 0, 'f', 1) : QString();
}

QString trendName(Trend trend) {
  switch (trend) {
    case Trend::Better:
      return ImprovementPanel::tr("よくなった");
    case Trend::Worse:
      return ImprovementPanel::tr("下がった");
    case Trend::Same:
      return ImprovementPanel::tr("変わらない");
    case Trend::Unknown:
      break;
  }
  return ImprovementPanel::tr("片方の期間だけ");
}

QTableWidgetItem* cellItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  item->setToolTip(plainTip(text));
  return item;
}

}  // namespace

QString kindChangeWords(const KindChange& k) {
  const auto figure = [](const QString& before, const QString& after) {
    return QStringLiteral("%1 → %2").arg(before.isEmpty() ? ImprovementPanel::tr("－") : before,
                                         after.isEmpty() ? ImprovementPanel::tr("－") : after);
  };
  QString words = ImprovementPanel::tr("%1：正解率 %2")
                      .arg(coreText(kindName(k.kind)), figure(rateText(k.before), rateText(k.after)));
  if (k.before.secondsPerProblem() || k.after.secondsPerProblem()) {
    words += ImprovementPanel::tr("、1問 %1").arg(figure(secondsText(k.before), secondsText(k.after)));
  }
  return words;
}

ImprovementWords improvementWords(const PeriodComparison& c) {
  ImprovementWords words;
  if (!c.learnt.empty()) words.better << ImprovementPanel::tr("できるようになった九九：%1").arg(factList(c.learnt));
  if (!c.faster.empty()) words.better << ImprovementPanel::tr("速くなった九九：%1").arg(factList(c.faster));
  if (!c.stillWeak.empty()) words.practise << ImprovementPanel::tr("まだ練習したい九九：%1").arg(factList(c.stillWeak));
  for (const KindChange& k : c.kinds) {
    if (k.trend == Trend::Better) words.better << kindChangeWords(k);
    if (k.trend == Trend::Worse) words.practise << kindChangeWords(k);
  }
  return words;
}

ImprovementPanel::ImprovementPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Improvement"));
  auto* layout = new QVBoxLayout(this);
  auto* choice = new QHBoxLayout;
  auto* lengthCaption = whiteLabel(tr("くらべる長さ(&G)："), this);
  length_ = new QComboBox(this);
  length_->setObjectName(QStringLiteral("Improvement.Length"));
  length_->setAccessibleName(tr("くらべる長さ"));
  for (const auto& [name, days] : {std::pair{QT_TR_NOOP("1 週間"), 7},
                                   {QT_TR_NOOP("2 週間"), 14},
                                   {QT_TR_NOOP("4 週間"), 28},
                                   {QT_TR_NOOP("3 か月"), 91}}) {
    length_->addItem(tr(name), days);
  }
  length_->setCurrentIndex(1);
  lengthCaption->setBuddy(length_);
  auto* dayCaption = whiteLabel(tr("後の期間の最後の日(&Z)："), this);
  lastDay_ = new QDateEdit(this);
  lastDay_->setObjectName(QStringLiteral("Improvement.LastDay"));
  lastDay_->setAccessibleName(tr("後の期間の最後の日"));
  lastDay_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  lastDay_->setCalendarPopup(true);
  dayCaption->setBuddy(lastDay_);
  compared_ = whiteLabel(QString(), this);
  compared_->setObjectName(QStringLiteral("Improvement.Periods"));
  for (QWidget* w : std::initializer_list<QWidget*>{lengthCaption, length_, dayCaption, lastDay_, compared_}) {
    choice->addWidget(w);
  }
  choice->addStretch();
  layout->addLayout(choice);

  words_ = whiteLabel(QString(), this);
  words_->setObjectName(QStringLiteral("Improvement.Words"));
  words_->setWordWrap(true);
  layout->addWidget(words_);

  auto* tables = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  grid_ = new QTableWidget(9, 9, this);
  grid_->setObjectName(QStringLiteral("Improvement.Grid"));
  grid_->setAccessibleName(tr("九九のくらべ"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  fitNineByNine(grid_);
  left->addWidget(grid_, 1);
  auto* legend = new QHBoxLayout;
  for (const MarkLook& look : kMarks) {
    legend->addWidget(legendSwatch(look.colour, QStringLiteral("%1 = %2").arg(tr(look.shown), tr(look.meaning)), this));
  }
  legend->addStretch();
  left->addLayout(legend);
  tables->addLayout(left, 1);

  kinds_ = new QTableWidget(0, 6, this);
  kinds_->setObjectName(QStringLiteral("Improvement.Kinds"));
  kinds_->setAccessibleName(tr("種類ごとのくらべ"));
  kinds_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  kinds_->setSelectionBehavior(QAbstractItemView::SelectRows);
  kinds_->setHorizontalHeaderLabels(
      {tr("種類"), tr("前の正解率"), tr("後の正解率"), tr("前の1問"), tr("後の1問"), tr("変わり方")});
  kinds_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  kinds_->verticalHeader()->hide();
  tables->addWidget(kinds_, 1);
  layout->addLayout(tables, 1);

  connect(length_, &QComboBox::currentIndexChanged, this, &ImprovementPanel::periodsChanged);
  connect(lastDay_, &QDateEdit::dateChanged, this, &ImprovementPanel::periodsChanged);
}

void ImprovementPanel::setLastDay(const CivilTime& day) {
  const QSignalBlocker blocker(lastDay_);
  lastDay_->setDate(QDate(day.year, day.month, day.day));
}

ComparedPeriods ImprovementPanel::periods(const LocalCalendar& calendar) const {
  const QDate last = lastDay_->date();
  const std::int64_t end = dayNumber(last.year(), last.month(), last.day()) + 1;
  const int days = length_->currentData().toInt();
  ComparedPeriods p;
  p.laterEnd = midnightOf(calendar, end);
  p.laterStart = midnightOf(calendar, end - days);
  p.earlierStart = midnightOf(calendar, end - 2 * days);
  const auto name = [](std::int64_t first, std::int64_t after) {
    return tr("%1〜%2").arg(toQString(monthDayText(dateOfDay(first))), toQString(monthDayText(dateOfDay(after - 1))));
  };
  p.laterName = name(end - days, end);
  p.earlierName = name(end - 2 * days, end - days);
  return p;
}

void ImprovementPanel::showComparison(const PeriodComparison& comparison, const ComparedPeriods& periods) {
  compared_->setText(tr("後 %1 と 前 %2 をくらべます").arg(periods.laterName, periods.earlierName));
  const ImprovementWords words = improvementWords(comparison);
  QStringList lines;
  const auto section = [&lines](const QString& heading, const QStringList& items, const QString& none) {
    lines << heading;
    if (items.isEmpty()) lines << tr("　") + none;
    for (const QString& item : items) lines << tr("　") + item;
  };
  section(tr("よくなったこと"), words.better, tr("（まだありません）"));
  section(tr("これから練習したいこと"), words.practise, tr("（ありません）"));
  words_->setText(lines.join(QLatin1Char('\n')));

  std::map<std::pair<int, int>, FactMark> marks;
  for (const FactChange& c : comparison.stillWeak)
    marks[{c.fact.multiplicand, c.fact.multiplier}] = FactMark::StillWeak;
  for (const FactChange& c : comparison.faster) marks[{c.fact.multiplicand, c.fact.multiplier}] = FactMark::Faster;
  for (const FactChange& c : comparison.learnt) marks[{c.fact.multiplicand, c.fact.multiplier}] = FactMark::Learnt;
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      const auto found = marks.find({r, c});
      const MarkLook* look = lookOf(found == marks.end() ? FactMark::None : found->second);
      QTableWidgetItem* item = cellItem(look ? tr(look->shown) : QString());
      item->setBackground(look ? look->colour : QColor(Qt::white));
      item->setForeground(Qt::black);
      item->setData(Qt::AccessibleTextRole,
                    QStringLiteral("%1 × %2 %3").arg(r).arg(c).arg(look ? tr(look->meaning) : tr("－")));
      grid_->setItem(r - 1, c - 1, item);
    }
  }

  kinds_->setRowCount(static_cast<int>(comparison.kinds.size()));
  for (int row = 0; row < kinds_->rowCount(); ++row) {
    const KindChange& k = comparison.kinds[static_cast<std::size_t>(row)];
    const QStringList cells{coreText(kindName(k.kind)), rateText(k.before),   rateText(k.after),
                            secondsText(k.before),      secondsText(k.after), trendName(k.trend)};
    for (int column = 0; column < cells.size(); ++column) kinds_->setItem(row, column, cellItem(cells[column]));
  }
}

}  // namespace zorbin
