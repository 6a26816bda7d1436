#include "ClockStatusBar.h"

#include <QLabel>

#include "platform/Twips.h"

namespace zorbin {

ClockStatusBar::ClockStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  setSizeGripEnabled(false);
  const Twips t = Twips::forWidget(parent);
  setFixedHeight(t.px(300));
  const int widths[4] = {7260, 2400, 1100, 1100};
  const char* tips[4] = {"", " 解答者 ", " 日付 ", " 時間 "};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setToolTip(QString::fromUtf8(tips[i]));
    if (i == 0) {
      // The hint takes what the fixed panels leave: its nominal width plus the bar's
      // spacing would push the time panel past the window's edge.
      addWidget(label, 1);
    } else {
      label->setAlignment(Qt::AlignCenter);
      label->setFixedWidth(t.px(widths[i]));
      addPermanentWidget(label);
    }
    panels_[i] = label;
  }
  setLearner({});
}

void ClockStatusBar::setHint(const QString& text) { panels_[0]->setText(text); }

void ClockStatusBar::setLearner(const QString& name) {
  panels_[1]->setText(QStringLiteral("解答者：") + name);
  panels_[1]->setAccessibleName(panels_[1]->text());
}

void ClockStatusBar::showClock(const QString& date, const QString& time) {
  panels_[2]->setText(date);
  panels_[3]->setText(time);
}

QLabel* ClockStatusBar::panel(int number) const { return panels_[number - 1]; }

}  // namespace zorbin
