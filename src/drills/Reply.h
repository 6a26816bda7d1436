// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QPainter;

#include "drills/PlainLabel.h"

namespace zorbin {

// A problem's reply: the answer as typed, in a bordered box at its place on the
// frame. A reply longer than the box widens it toward the side its alignment leaves free
// (a left-aligned box to the right, a right-aligned one to the left), never past its
// frame, so that the whole reply is read.
class ReplyLabel : public QLabel {
  Q_OBJECT
 public:
  // place: the box's least size and its place, in the frame's pixels.
  ReplyLabel(const QRect& place, Qt::Alignment alignment, QWidget* frame);

  void showReply(const QString& text);
  // Back to the box's own place, keeping the text (the empty answer box of the next page
  // covers it).
  void returnToPlace() { setGeometry(place_); }
  // A new place for the box (the frame was scaled), the text widening it as before.
  void setPlace(const QRect& place);
  // A wrong reply is struck through in the colour given, so that the right answer beside it
  // is the one read; an invalid colour: not struck through.
  void setCrossedOut(const QColor& color);
  // Where the reply's characters are drawn, in the frame's pixels.
  QRect charactersInFrame() const;
  // Draws the reply's characters as the label does, moved by `at` from its own pixels.
  void drawCharacters(QPainter& painter, const QPoint& at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textRect() const;

  QRect place_;
  QColor crossedOut_;
};

// A mark (the circle or the check mark) over a reply: the reply's characters are drawn
// again over the picture, so that the reply stays readable under the mark and the mark
// shows between and around them.
//
// While the mark shows, the reply describes itself by the mark's name ("正解", "誤り") to
// screen readers.
class ReplyMark : public PlainLabel {
  Q_OBJECT
 public:
  ReplyMark(ReplyLabel* reply, QWidget* frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  ReplyLabel* reply_;
};

}  // namespace zorbin
