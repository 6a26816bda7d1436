// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTimer;

namespace zorbin {

// A soft note that points at a control, in place of a stop box: a rounded, light yellow
// balloon with a plain text, over the window's other controls. It goes by itself after a few
// seconds, or when the learner types on.
class Balloon : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShownMs = 4000;

  explicit Balloon(QWidget* window);

  // Shows the text below the control (above it where the window has no room below), its font
  // a part of the window's height.
  void showAt(QWidget* control, const QString& text);
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QTimer* timer_;
  bool pointsUp_ = true;
};

// A large, calm note over the middle of a board while the drill stands still (ひとやすみちゅう):
// it keeps its place as the board is resized. Hidden until shown.
class RestingNote : public QWidget {
  Q_OBJECT
 public:
  RestingNote(const QString& text, QWidget* board);
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QString text_;
};

}  // namespace zorbin
