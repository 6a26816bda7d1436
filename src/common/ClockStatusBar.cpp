// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockStatusBar.h"

#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

#include "PlainText.h"
#include "common/CoreText.h"
#include "core/DateTime.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {
namespace {

// The width the date and the time panels need for their longest text at the label's font,
// every digit the widest one (a large desktop font would cut "2027/01/02" to "2027/01…");
// 0 for the other panels, whose width is the layout's.
int widestText(const QLabel& label, int panel) {
  if (panel < 2) return 0;
  const QFontMetrics metrics = label.fontMetrics();
  QChar widestDigit = QLatin1Char('0');
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
      widestDigit = QLatin1Char(digit);
  }
  const CivilTime morning{2000, 1, 1, 0, 0};
  const CivilTime afternoon{2000, 1, 1, 12, 0};
  const QString texts[] = {panel == 2 ? QString::fromStdString(dateText(morning)) : coreText(clockText(morning)),
                           panel == 2 ? QString::fromStdString(dateText(afternoon)) : coreText(clockText(afternoon))};
  int widest = 0;
  for (QString text : texts) {
    for (QChar& c : text) {
      if (c.isDigit()) c = widestDigit;
    }
    widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  return widest + 2 * (label.frameWidth() + label.margin()) + metrics.averageCharWidth();
}

}  // namespace

ClockStatusBar::ClockStatusBar(Platform& platform, QWidget* parent, const QString& timerName)
    : QStatusBar(parent), platform_(platform) {
  setObjectName(QStringLiteral("StatusBar1"));
  setSizeGripEnabled(false);
  const Twips t = Twips::forWidget(parent);
  const int widths[4] = {7260, 2400, 1100, 1100};
  const char* tips[4] = {"", QT_TR_NOOP(" 解答者 "), QT_TR_NOOP(" 日付 "), QT_TR_NOOP(" 時間 ")};
  for (int i = 0; i < 4; ++i) {
    auto* label = new OneLineLabel(this);
    label->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setUsualToolTip(tr(tips[i]));
    if (i == 0) {
      // The hint takes what the fixed panels leave: its nominal width plus the bar's
      // spacing would push the time panel past the window's edge.
      addWidget(label, 1);
    } else {
      label->setAlignment(Qt::AlignCenter);
      label->setFixedWidth(std::max(t.px(widths[i]), widestText(*label, i)));
      addPermanentWidget(label);
    }
    panels_[i] = label;
  }
  // As tall as its text at the window's font needs, never lower than in the layout.
  setFixedHeight(std::max(t.px(300), panels_[0]->fontMetrics().height() + 2 * panels_[0]->frameWidth()));
  setLearner({});

  refreshClock();
  timer_ = new QTimer(this);
  timer_->setObjectName(timerName);
  timer_->setInterval(kClockMs);
  connect(timer_, &QTimer::timeout, this, &ClockStatusBar::refreshClock);
  timer_->start();
}

void ClockStatusBar::setHint(const QString& text) { panels_[0]->setFullText(text); }

void ClockStatusBar::setLearner(const QString& name, const QString& label) { panels_[1]->setFullText(label + name); }

void ClockStatusBar::refreshClock() {
  const CivilTime now = platform_.now();
  panels_[2]->setFullText(QString::fromStdString(dateText(now)));
  panels_[3]->setFullText(coreText(clockText(now)));
}

void ClockStatusBar::stopClock() { timer_->stop(); }

QLabel* ClockStatusBar::panel(int number) const { return panels_[number - 1]; }

}  // namespace zorbin
