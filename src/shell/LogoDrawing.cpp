// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogoDrawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "common/Pictures.h"

namespace zorbin {

LogoCanvas::LogoCanvas(QWidget* client) : client_(client), twips_(Twips::forWidget(client)) {
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, logo::Grey);
  client->setPalette(palette);
  client->setAutoFillBackground(true);
}

void placeLogoText(QLabel* label, QRect place, double drawnAscent) {
  QFont f = label->font();
  const double advance = QFontMetricsF(f).horizontalAdvance(label->text());
  if (advance > place.width()) {
    f.setPointSizeF(std::floor(f.pointSizeF() * place.width() / advance * 4.0) / 4.0);
    label->setFont(f);
  }
  const double shift = QFontMetricsF(label->font()).ascent() - drawnAscent * label->fontInfo().pixelSize();
  place.translate(0, -static_cast<int>(std::lround(shift)));
  label->setGeometry(QRect(place.topLeft(), place.size().expandedTo(label->sizeHint())));
}

QLabel* LogoCanvas::label(int index, const QString& text, const QFont& font, const QColor& colour, double x, double y,
                          double width, double height, double drawnAscent) {
  auto* label = new QLabel(text, client_);
  label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(false);
  setTextColour(label, colour);
  QRect place = twips_.rect(x, y, width, height);
  if (drawnAscent > 0) {
    placeLogoText(label, place, drawnAscent);
  } else {
    place.setSize(place.size().expandedTo(label->sizeHint()));
    label->setGeometry(place);
  }
  label->setAccessibleName(text);
  label->raise();
  return label;
}

void LogoCanvas::line(int index, double x1, double y1, double x2, double y2) {
  auto* line = new QWidget(client_);
  line->setObjectName(QStringLiteral("Line1(%1)").arg(index));
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, logo::White);
  line->setPalette(palette);
  line->setAutoFillBackground(true);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  const QPoint from = twips_.point(std::min(x1, x2), std::min(y1, y2));
  const QPoint to = twips_.point(std::max(x1, x2), std::max(y1, y2));
  line->setGeometry(QRect(from, to));  // corners inclusive: one pixel wide or high
  line->raise();
}

QLabel* LogoCanvas::icon(const QString& programDir, double x, double y, double width, double height) {
  auto* image = new QLabel(client_);
  image->setObjectName(QStringLiteral("Image1"));
  const QRect place = twips_.rect(x, y, width, height);
  image->setGeometry(place);
  const QIcon picture = zorbin::picture(programDir, QStringLiteral("zorbin"));
  if (!picture.isNull()) image->setPixmap(picture.pixmap(place.size()));
  image->setAccessibleName(QCoreApplication::translate("LogoDrawing", "ぞるびん"));
  return image;
}

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace zorbin
