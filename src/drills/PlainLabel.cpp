// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainLabel.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <cstring>

namespace zorbin {

NumberGlyphs::NumberGlyphs(const QFont& font) : raw_(QRawFont::fromFont(font, QFontDatabase::Latin)) {
  if (!raw_.isValid()) return;
  const QList<quint32> indexes = raw_.glyphIndexesForString(QString::fromLatin1(kCharacters));
  if (indexes.size() != static_cast<qsizetype>(glyphs_.size())) return;
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
  complete_ = true;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    glyphs_[i] = indexes[static_cast<qsizetype>(i)];
    advances_[i] = advances[static_cast<qsizetype>(i)].x();
    complete_ = complete_ && glyphs_[i] != 0;
  }
}

QGlyphRun NumberGlyphs::run(const QString& text, qreal* width) const {
  if (!complete_) return {};
  QList<quint32> indexes;
  QList<QPointF> positions;
  indexes.reserve(text.size());
  positions.reserve(text.size());
  qreal x = 0;
  for (const QChar c : text) {
    const char* found = c.unicode() < 128 ? std::strchr(kCharacters, c.toLatin1()) : nullptr;
    if (!found || c.unicode() == 0) return {};
    const auto i = static_cast<size_t>(found - kCharacters);
    indexes.append(glyphs_[i]);
    positions.append(QPointF(x, 0));
    x += advances_[i];
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  *width = x;
  return run;
}

PlainLabel::PlainLabel(QWidget* parent) : QWidget(parent) {
  text_.setTextFormat(Qt::PlainText);
  text_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void PlainLabel::setText(const QString& text) {
  if (text == text_.text()) return;
  text_.setText(text);
  setAccessibleName(text);
  update();
}

void PlainLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void PlainLabel::setPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PlainLabel::changeEvent(QEvent* event) {
  // The text's laid-out form is kept for the font it was drawn in.
  if (event->type() == QEvent::FontChange) text_.prepare(QTransform(), font());
  QWidget::changeEvent(event);
}

double PlainLabel::alignedX(double textWidth) const {
  if (alignment_ & Qt::AlignRight) return width() - textWidth;
  if (alignment_ & Qt::AlignHCenter) return (width() - textWidth) / 2;
  return 0;
}

void PlainLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!pixmap_.isNull()) {
    painter.drawPixmap(0, 0, pixmap_);
    return;
  }
  if (text_.text().isEmpty()) return;
  painter.setPen(palette().color(QPalette::WindowText));
  qreal runWidth = 0;
  const QGlyphRun run = glyphs_ ? glyphs_->run(text_.text(), &runWidth) : QGlyphRun();
  if (!run.isEmpty()) {
    const double baseline = (height() - glyphs_->height()) / 2 + glyphs_->ascent();
    painter.drawGlyphRun(QPointF(alignedX(runWidth), baseline), run);
    return;
  }
  painter.setFont(font());
  const QFontMetricsF metrics(font());
  painter.drawStaticText(QPointF(alignedX(text_.size().width()), (height() - metrics.height()) / 2), text_);
}

}  // namespace zorbin
