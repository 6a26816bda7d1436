// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace zorbin {

// The desktop's style, except that the arrows a menu bar or toolbar shows when it overflows
// are read from Qt's pictures when first drawn instead of when the bar is made: Qt reads them
// in a way that loads every image plugin, and with them the SVG and JPEG libraries, and our
// windows' bars never overflow at their fixed sizes.
class DeferredStyleIcons : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zorbin
