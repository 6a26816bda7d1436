// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>
#include <span>

class QToolBar;
class QWidget;

namespace zorbin {

// One button of a window's toolbar.
struct ToolbarButton {
  int index;            // its 1-based place on the toolbar
  const char* picture;  // the name of its picture (Pictures.h)
  const char* tip;  // its tooltip, with the blanks around it: " 足し算 ", marked QT_TRANSLATE_NOOP("Toolbar", …)
  const char* command;  // the objectName of the window's menu action it gives
};

// Makes the picture of a button from its name; windows with pictures of their own cache pass
// theirs.
using ToolbarPicture = std::function<QIcon(const char* picture)>;

// Fills a window's toolbar with `places` places: the buttons of the table at their indexes
// and separators at the others. Every place is named "Toolbar1.Button(n)", the action and the
// button's widget alike. A button is an action of its own that gives the menu command of the
// window, and is enabled and disabled with it; its widget's accessible name is its tooltip
// without the blanks. The toolbar stays in place: not movable or floatable, pictures only,
// 360 twips high.
void fillToolbar(QToolBar* toolbar, QWidget* window, int places, std::span<const ToolbarButton> buttons, QSize iconSize,
                 const ToolbarPicture& pictureOf);

// What a button of a filled toolbar says: its text (the label under its picture, or the words
// a screen reader says), and its tooltip. The button by its object name.
struct ToolbarLabel {
  QString button;
  QString text;
  QString tip;
  bool shown = true;  // a button the bar can do without where room is short
};
// The name fillToolbar gives the button at a place.
QString toolbarButtonName(int index);

// Names a filled toolbar's buttons anew: their texts, tooltips and accessible names. With
// underIcons the bar is one a child can use (やさしい表示): each button shows its label under
// its picture, and the bar takes the height its buttons need; otherwise it shows pictures
// only and is 360 twips high, as fillToolbar makes it.
void labelToolbar(QToolBar* toolbar, QWidget* window, std::span<const ToolbarLabel> labels, bool underIcons);

// Gives the parts of a toolbar that the toolkit adds unnamed an accessible name a screen reader
// can say: its separators and the button that shows what does not fit. fillToolbar does this
// itself; call it on other toolbars once they are filled.
void nameToolbarParts(QToolBar* toolbar);

}  // namespace zorbin
