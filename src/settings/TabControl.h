// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTabBar;

namespace zorbin {

// A row of tabs over a pane. Each page covers the whole control, tab strip included (the
// strip stays on top), so a control placed at (x, y) on a page lies x, y from the top-left
// corner of the tab control, the way the dialog's places are measured.
class TabControl : public QWidget {
  Q_OBJECT
 public:
  TabControl(const QStringList& captions, double stripTwips, QWidget* parent = nullptr);

  int count() const;
  QWidget* page(int index) const;
  int currentIndex() const;
  void setCurrentIndex(int index);

 signals:
  void currentChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showPage(int index);

  QTabBar* bar_;
  QList<QWidget*> pages_;
  int stripPx_;
};

}  // namespace zorbin
