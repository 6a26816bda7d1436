// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QWidget>
#include <vector>

namespace zorbin {

// A grey frame with a one-pixel border and its caption set into the top edge, like a group
// box, in a chosen fore colour (the caption and the border) and font. It also draws the
// straight lines of the problem it holds (the rule under the operands, the division
// bracket) beneath its child widgets.
class CaptionFrame : public QWidget {
  Q_OBJECT
 public:
  explicit CaptionFrame(QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  // The caption font with the places measured in it, shared by frames of one kind.
  struct Style {
    QFont font;
    int baseline = 0;  // of the caption, from the top
    int edge = 0;      // the top border line
  };
  static Style styleOf(const QFont& font);
  void setCaptionStyle(const Style& style);
  void setForeColor(const QColor& color);
  QColor foreColor() const { return foreColor_; }
  // A line in frame pixels, white unless setLineColor says otherwise.
  void addLine(const QLineF& line) { lines_.push_back(line); }
  void clearLines() { lines_.clear(); }
  void setLineColor(const QColor& color);
  // The frame filled inside its border (an invalid colour: not filled, the parent shows
  // through), and the border's width in pixels (1 unless set).
  void setFill(const QColor& fill);
  void setBorderWidth(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Style style_;
  QColor foreColor_{Qt::white};
  QColor lineColor_{Qt::white};
  QColor fill_;
  int borderWidth_ = 1;
  std::vector<QLineF> lines_;
};

}  // namespace zorbin
