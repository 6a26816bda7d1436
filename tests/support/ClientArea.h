// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The frames of the window (the objects named Frame1(k) and Frame2(k)) whose rectangle
// leaves the part of the client area between the bottom of its toolbar and the top of its
// status bar: one line each, naming the frame and both rectangles in window pixels; empty
// when every frame is wholly shown there. Hidden frames count too, so that every frame of a
// sheet is checked before its page is shown.
QStringList framesOutsideTheBoard(const QWidget& window);

}  // namespace testsupport
