// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRect>
#include <QString>
#include <span>

#include "platform/Twips.h"

class QLabel;
class QWidget;

namespace zorbin {

// The colours of the logo windows (&H00BBGGRR& values turned into RGB).
namespace logo {
inline const QColor Grey{0x80, 0x80, 0x80};         // &H00808080&
inline const QColor Yellow{0xFF, 0xFF, 0x00};       // &H0000FFFF&
inline const QColor LightYellow{0xFF, 0xFF, 0xC0};  // &H00C0FFFF&
inline const QColor Dark{0x00, 0x00, 0x00};         // the default text colour
inline const QColor White{0xFF, 0xFF, 0xFF};        // &H00FFFFFF&
inline const QColor LinkGreen{0xC0, 0xFF, 0xC0};    // &H00C0FFC0&
inline const QColor HoverGreen{0x00, 0xFF, 0x00};   // &H0000FF00&
// Ascents of the faces the logo places were drawn for, as a part of the em: "ＭＳ Ｐ明朝"
// (220 of 256 units) and Times New Roman (1825 of 2048).
inline constexpr double MinchoAscent = 220.0 / 256.0;
inline constexpr double TimesAscent = 1825.0 / 2048.0;
}  // namespace logo

// Puts a logo label at its place (pixels) as if it were set in the face the place was drawn
// for: a stand-in face whose full-width kana run wider is made just small enough to keep the
// place's width, the label moves so its baseline lies drawnAscent ems below the place's
// top, and it grows to its text, so nothing is cut off.
void placeLogoText(QLabel* label, QRect place, double drawnAscent);

// Places the controls of the splash screen and the About box on a grey client area, in
// twips: transparent labels, white lines and the program's icon.
class LogoCanvas {
 public:
  explicit LogoCanvas(QWidget* client);

  // A transparent label of the logo, named "Label1(index)". A label whose text needs more
  // room than its place grows to the right and down, so the text is never cut off.
  // With drawnAscent (logo::MinchoAscent …) the text is placed by placeLogoText.
  QLabel* label(int index, const QString& text, const QFont& font, const QColor& colour, const Place& place,
                double drawnAscent = 0);
  // The white lines of the logo, named "Line1(0)", "Line1(1)" … in their order; each is
  // horizontal or vertical. Lines do not take the mouse.
  void lines(std::span<const QLineF> lines);
  // The program's icon, named "Image1"; empty when the picture is missing.
  QLabel* icon(const QString& programDir, const Place& place);

 private:
  QWidget* client_;
  Twips twips_;
};

// Sets the text colour of a label.
void setTextColour(QLabel* label, const QColor& colour);
QColor textColour(const QLabel* label);

}  // namespace zorbin
