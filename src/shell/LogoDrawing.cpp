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

QLabel* LogoCanvas::label(int index, const QString& text, const QFont& font, const QColor& colour, const Place& place,
                          double drawnAscent) {
  auto* label = new QLabel(text, client_);
  label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(false);
  setTextColour(label, colour);
  QRect rect = twips_.rect(place);
  if (drawnAscent > 0) {
    placeLogoText(label, rect, drawnAscent);
  } else {
    rect.setSize(rect.size().expandedTo(label->sizeHint()));
    label->setGeometry(rect);
  }
  label->setAccessibleName(text);
  label->raise();
  return label;
}

void LogoCanvas::lines(std::span<const QLineF> lines) {
  for (size_t index = 0; index < lines.size(); ++index) {
    const QLineF& line = lines[index];
    auto* widget = new QWidget(client_);
    widget->setObjectName(QStringLiteral("Line1(%1)").arg(index));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, logo::White);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint from = twips_.point(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
    const QPoint to = twips_.point(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()));
    widget->setGeometry(QRect(from, to));  // corners inclusive: one pixel wide or high
    widget->raise();
  }
}

QLabel* LogoCanvas::icon(const QString& programDir, const Place& place) {
  auto* image = new QLabel(client_);
  image->setObjectName(QStringLiteral("Image1"));
  const QRect rect = twips_.rect(place);
  image->setGeometry(rect);
  const QIcon picture = zorbin::picture(programDir, QStringLiteral("zorbin"));
  if (!picture.isNull()) image->setPixmap(picture.pixmap(rect.size()));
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
