// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace zorbin {

// Runs work once, just after the window has been painted for the first time (posted, so that
// the picture goes to the screen first): what the first picture does not need waits until
// the learner can see it. Nothing runs if the window goes before it is painted.
void afterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace zorbin
