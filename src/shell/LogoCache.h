// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <optional>

namespace zorbin {

// One text of a logo as it is asked for: the label's text, font and colour, and the place
// (pixels) it is fitted into with placeLogoText.
struct LogoText {
  QString text;
  QFont font;
  QColor colour;
  QRect place;
  double drawnAscent = 0;
};

// A logo's labels drawn together, as the learner sees them (the background behind them
// included), with each label's geometry in the order of its texts.
struct DrawnLogo {
  QRect area;  // the part of the parent the picture covers, in pixels
  QList<QRect> labels;
  QImage picture;  // the area at the device pixel ratio it was drawn for (opaque)
};

// What drawing these texts on this background depends on: the texts, fonts, colours and
// places, the font files and settings the faces come from (fontSetKey), the device pixel
// ratio and Qt's version. Empty when the font files cannot be told (no fontconfig): such a
// logo is drawn every time.
QString logoKey(const QList<LogoText>& texts, const QColor& background, qreal ratio);

// Drawn logos kept in a folder, the user's cache folder: one file per device pixel ratio,
// taken only for the key it was drawn for, so a start with the same fonts, texts and screen
// needs no logo face. A missing, damaged or foreign file is no logo.
class LogoCache {
 public:
  explicit LogoCache(QString folder);
  std::optional<DrawnLogo> load(const QString& key, qreal ratio) const;
  // Keeps the logo in place of the one kept for the same ratio. False when it could not be
  // written; nothing else depends on it.
  bool save(const QString& key, const DrawnLogo& logo) const;

 private:
  QString file(qreal ratio) const;
  QString folder_;
};

// A logo label that shows its part of a drawn logo instead of drawing its text, so that
// painting it loads no font face. It draws its text itself when the screen's pixel ratio is
// not the picture's.
class LogoLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The picture covers pictureArea of the parent (pixels); all labels of a logo share it.
  void showDrawn(const QPixmap& picture, const QRect& pictureArea);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap drawn_;
  QRect drawnArea_;
};

}  // namespace zorbin
