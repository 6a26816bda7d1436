#include "LogoDrawing.h"

#include <QLabel>
#include <QPalette>
#include <algorithm>

#include "common/Pictures.h"

namespace zorbin {

LogoCanvas::LogoCanvas(QWidget* client) : client_(client), twips_(Twips::forWidget(client)) {
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, logo::Grey);
  client->setPalette(palette);
  client->setAutoFillBackground(true);
}

QLabel* LogoCanvas::label(int index, const QString& text, const QFont& font, const QColor& colour, double x,
                          double y, double width, double height) {
  auto* label = new QLabel(text, client_);
  label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(false);
  setTextColour(label, colour);
  QRect place = twips_.rect(x, y, width, height);
  place.setSize(place.size().expandedTo(label->sizeHint()));
  label->setGeometry(place);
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
  image->setAccessibleName(QStringLiteral("ぞるびん"));
  return image;
}

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace zorbin
