// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zorbin {

// Pictures lie beside the executable. A picture by name ("tb_add", "mark_circle") is taken
// from its renderings at the sizes the windows draw it, "name-16.png" to "name-96.png"
// (single, scaled and doubled screens), so that no SVG needs reading; from "name.svg" when
// there are none, else from "name.png". A missing picture, or anything but a file of a
// picture's size in its place, gives a null icon: nothing is shown and nothing fails.
QIcon picture(const QString& programDir, const QString& name);

// The program's icon as a window carries it: the renderings for 16, 24, 32 and 48 pixels on
// a screen of that pixel ratio, the sizes window managers show. Each size the icon holds is
// read and handed to the window manager when the window is made, so it holds no others.
QIcon programIcon(const QString& programDir, qreal ratio);

// An icon file named by file name ("MULT2.ICO"), beside the executable. Null when missing.
QIcon iconFile(const QString& programDir, const QString& fileName);

// A picture by name (or an icon file, isIconFile) rendered at its size on a screen of the
// pixel ratio. Windows that show the same few pictures again and again take them from Qt's
// pixmap cache instead of reading and rendering the files each time. A missing picture
// gives a null pixmap.
QPixmap renderedPicture(const QString& programDir, const QString& name, bool isIconFile, QSize size, double ratio);

}  // namespace zorbin
