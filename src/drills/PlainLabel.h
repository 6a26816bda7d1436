// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGlyphRun>
#include <QPixmap>
#include <QRawFont>
#include <QStaticText>
#include <QWidget>
#include <array>

namespace zorbin {

// The glyphs of the characters numbers are written with, looked up once for a font, so that
// a page of operands is drawn without shaping each number's text.
class NumberGlyphs {
 public:
  explicit NumberGlyphs(const QFont& font);
  // The glyphs of the text on a baseline at y 0, and its width; an empty run when the text
  // holds any character other than digits and a minus sign.
  QGlyphRun run(const QString& text, qreal* width) const;
  qreal ascent() const { return raw_.ascent(); }
  qreal height() const { return raw_.ascent() + raw_.descent(); }

 private:
  static constexpr char kCharacters[] = "0123456789-";
  QRawFont raw_;
  std::array<quint32, 11> glyphs_{};
  std::array<qreal, 11> advances_{};
  bool complete_ = false;
};

// A label without frame or style: one line of text or one picture, painted directly. The
// drill windows hold hundreds of operands and marks, and a plain label costs a fraction of
// a QLabel to build and to paint. Its text takes the widget's font and WindowText colour.
class PlainLabel : public QWidget {
  Q_OBJECT
 public:
  explicit PlainLabel(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_.text(); }
  void setAlignment(Qt::Alignment alignment);
  void setPixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return pixmap_; }
  // Numbers are drawn from these glyphs, which must be of the label's font and outlive it.
  void setNumberGlyphs(const NumberGlyphs* glyphs) { glyphs_ = glyphs; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  double alignedX(double textWidth) const;

  QStaticText text_;
  QPixmap pixmap_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  const NumberGlyphs* glyphs_ = nullptr;
};

}  // namespace zorbin
