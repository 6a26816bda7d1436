// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

namespace zorbin {

// An up-down spinner without a buddy: two stacked arrow buttons holding a whole number
// between a minimum and a maximum, step 1, without wrapping. Whoever shows the number
// listens to valueChanged. Up/Down keys and the mouse wheel step it too.
class UpDown : public QWidget {
  Q_OBJECT
 public:
  UpDown(int minimum, int maximum, QWidget* parent = nullptr);

  int value() const { return value_; }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  // Clamps into the range; emits valueChanged when the value changes.
  void setValue(int value);
  void stepUp() { setValue(value_ + 1); }
  void stepDown() { setValue(value_ - 1); }
  // Names the two arrow buttons after what the spinner counts, for screen readers.
  void nameArrows(const QString& what);

 signals:
  void valueChanged(int value);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int minimum_;
  int maximum_;
  int value_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace zorbin
