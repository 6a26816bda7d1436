#pragma once

#include <QStatusBar>

class QLabel;

namespace zorbin {

// The four-panel status bar every window carries: the hint, "解答者：" with the learner's
// name, the date and the time. Panels are QLabels named "StatusBar1.Panel1".."Panel4".
class ClockStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit ClockStatusBar(QWidget* parent = nullptr);

  void setHint(const QString& text);
  void setLearner(const QString& name);  // panel 2 = "解答者：" + name
  void showClock(const QString& date, const QString& time);

  QLabel* panel(int number) const;  // 1..4

 private:
  QLabel* panels_[4] = {};
};

}  // namespace zorbin
