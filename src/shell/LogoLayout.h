// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <array>

#include "platform/Twips.h"

namespace zorbin {

// A line of text of a logo, drawn twice: a yellow copy up and to the left, and the dark one
// over it.
struct LogoLinePlaces {
  Place yellow;
  Place dark;
};

// What the splash screen and the About box both draw on their grey client area, in twips:
// the program's name, its version and the systems it was made for, the program's icon and
// the white lines Line1(0)..Line1(4) around them.
struct LogoPlaces {
  double width, height;  // of the client area
  LogoLinePlaces name;
  LogoLinePlaces version;
  LogoLinePlaces platforms;
  Place icon;
  std::array<QLineF, 5> lines;
};

// The About box: its logo, the links to the maker (the e-mail address's caption and the
// address; the home page's caption and its address over two lines), the OK button and the
// terms of the licence in the corner the lines leave open.
struct AboutLayout {
  LogoPlaces logo;
  std::array<Place, 2> mailLink;
  std::array<Place, 3> homePageLink;
  Place ok;
  Place licence;
};

const AboutLayout& aboutLayout();
const LogoPlaces& splashLayout();

}  // namespace zorbin
