// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/Twips.h"

namespace zorbin {

TabControl::TabControl(const QStringList& captions, double stripTwips, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), stripPx_(Twips::forWidget(parent).px(stripTwips)) {
  setAutoFillBackground(true);
  bar_->setExpanding(true);
  bar_->setDrawBase(false);
  for (const QString& caption : captions) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->setAccessibleName(caption);
    pages_.append(page);
  }
  bar_->raise();
  showPage(0);
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    showPage(index);
    emit currentChanged(index);
  });
}

int TabControl::count() const { return static_cast<int>(pages_.size()); }

QWidget* TabControl::page(int index) const { return pages_.at(index); }

int TabControl::currentIndex() const { return bar_->currentIndex(); }

void TabControl::setCurrentIndex(int index) { bar_->setCurrentIndex(index); }

void TabControl::showPage(int index) {
  for (int i = 0; i < count(); ++i) pages_[i]->setVisible(i == index);
}

void TabControl::resizeEvent(QResizeEvent*) {
  bar_->setGeometry(0, 0, width(), stripPx_);
  for (QWidget* page : pages_) page->setGeometry(rect());
}

void TabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  option.rect = QRect(0, stripPx_ - overlap, width(), height() - stripPx_ + overlap);
  option.shape = QTabBar::RoundedNorth;
  option.tabBarSize = bar_->size();
  option.tabBarRect = bar_->geometry();
  option.selectedTabRect = bar_->tabRect(bar_->currentIndex());
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
  const bool next = event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier;
  const bool previous =
      event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier);
  if ((next || previous) && event->modifiers() & Qt::ControlModifier) {
    setCurrentIndex((currentIndex() + (next ? 1 : count() - 1)) % count());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zorbin
