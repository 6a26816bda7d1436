// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <string_view>

class QWidget;

namespace zorbin {

struct AppState;

// Gives a top-level window a fixed outer size in twips (frame and title bar included):
// the client area is sized now from an estimate, and corrected once the window manager
// has framed the window. The client area is never made lower than the window's layout needs
// (its minimum size hint), so a frame that takes more than the outer size allows for makes
// the window taller; call it once the layout is built.
void setFixedOuterSize(QWidget* window, double widthTwips, double heightTwips);

// Gives a window the learner can resize its first outer size (frame and title bar included):
// the client area is sized now from an estimate of the frame, and corrected once the window
// manager has framed the window, which placeWindow then places once more with its real size.
void setFirstOuterSize(QWidget* window, QSize outer);

// Moves the window to its stored position (the numeric values of its two position texts),
// or centres it on the screen when its centring switch OptCenter(slot) is "1". A stored
// position partly off the screen is moved just enough to bring the window wholly onto the
// screen's free area (its top-left corner onto it when it is larger than the screen); one
// off every screen is centred. The position texts are not changed.
void placeWindow(QWidget* window, const AppState& state, int slot);
void placeWindow(QWidget* window, const AppState& state, std::string_view leftKey, std::string_view topKey,
                 bool centred);

// Centres the window over its parent, frame and title bar included, and brings it wholly
// onto the free area of the screen (once more when the window manager has framed it).
void placeOverParent(QWidget* window, const QWidget* parent);

// Writes the window's outer left and top edges, in twips, to its two position keys, in
// the copy and in the store. A minimised window stores its restored place. False when the
// store could not keep them.
bool storeWindowPosition(const QWidget* window, AppState& state, std::string_view leftKey, std::string_view topKey);
// The same for the window of the slot, under its two position keys (windowSlot).
bool storeWindowPosition(const QWidget* window, AppState& state, int slot);

}  // namespace zorbin
