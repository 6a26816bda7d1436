// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordViews.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/HistoryStatistics.h"

namespace zorbin {
namespace {

const QColor kGrey(0x80, 0x80, 0x80);

struct PeriodChoice {
  Period period;
  const char* name;
};
constexpr PeriodChoice kPeriods[] = {{Period::Week, QT_TRANSLATE_NOOP("RecordViews", "1 週間")},
                                     {Period::Month, QT_TRANSLATE_NOOP("RecordViews", "1 か月")},
                                     {Period::ThreeMonths, QT_TRANSLATE_NOOP("RecordViews", "3 か月")},
                                     {Period::All, QT_TRANSLATE_NOOP("RecordViews", "すべて")}};

}  // namespace

void paintGrey(QWidget* widget) {
  QPalette grey = widget->palette();
  grey.setColor(QPalette::Window, kGrey);
  widget->setPalette(grey);
  widget->setAutoFillBackground(true);
}

void paintWordsWhite(QWidget* widget) {
  QPalette white = widget->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(white);
}

QLabel* whiteLabel(const QString& words, QWidget* parent) {
  auto* label = new QLabel(words, parent);
  label->setTextFormat(Qt::PlainText);
  paintWordsWhite(label);
  return label;
}

QHBoxLayout* choiceRow(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 6, 8, 6);
  return row;
}

QComboBox* addChoice(QHBoxLayout* row, const QString& caption, const char* name, const QString& accessibleName) {
  QWidget* bar = row->parentWidget();
  QLabel* label = whiteLabel(caption, bar);
  auto* box = new QComboBox(bar);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessibleName);
  label->setBuddy(box);
  row->addWidget(label);
  row->addWidget(box);
  row->addSpacing(12);
  return box;
}

void widenForNames(QComboBox* box) {
  box->setMinimumContentsLength(10);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void addPeriodChoices(QComboBox* box) {
  for (const PeriodChoice& p : kPeriods)
    box->addItem(QCoreApplication::translate("RecordViews", p.name), static_cast<int>(p.period));
}

void setUpRecordTable(QTableView* view) {
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAlternatingRowColors(true);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
}

void keepHeadingsWhole(QTableView* view) {
  QHeaderView* header = view->horizontalHeader();
  int widest = header->minimumSectionSize();
  for (int section = 0; section < header->count(); ++section)
    widest = std::max(widest, header->sectionSizeHint(section));
  header->setMinimumSectionSize(widest);
  // The columns' width never widens the window: the table scrolls.
  view->setMinimumWidth(1);
}

QWidget* framedTabs(QTabWidget* tabs, QWidget* parent) {
  for (int page = 0; page < tabs->count(); ++page) tabs->widget(page)->setAutoFillBackground(true);
  auto* area = new QWidget(parent);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(6, 0, 6, 4);
  layout->addWidget(tabs);
  return area;
}

}  // namespace zorbin
