// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace zorbin {

class OneLineLabel;
class Platform;

// The four-panel status bar every window carries: the hint, "解答者：" with the learner's
// name, the date and the time. Panels are QLabels named "StatusBar1.Panel1".."Panel4", each
// showing its text as plain text on one line (a long name is cut, whole in the tooltip).
// The bar keeps its own clock: it shows the platform's time when it is built and reads it
// anew every 33 seconds on its own timer (named "Timer1" unless the window says otherwise).
class ClockStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kClockMs = 33000;

  ClockStatusBar(Platform& platform, QWidget* parent, const QString& timerName = QStringLiteral("Timer1"));

  void setHint(const QString& text);
  // Panel 2: "解答者：" (or the label given) and the learner's name.
  void setLearner(const QString& name, const QString& label = tr("解答者："));
  // The window is closing: the clock stands still.
  void stopClock();

  QLabel* panel(int number) const;  // 1..4

 public slots:
  // The timer's tick: the date and time read anew and shown.
  void refreshClock();

 private:
  Platform& platform_;
  OneLineLabel* panels_[4] = {};
  QTimer* timer_ = nullptr;
};

}  // namespace zorbin
