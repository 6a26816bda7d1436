// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <optional>

class QWindow;

namespace zorbin {

// Where the window manager keeps a window's frame from Qt (weston's Xwayland), the platform
// learns how far the window's client area lies from the corner of its frame, as the window
// manager placed it, and keeps that with the window (X11FramePlaces). nullopt where nothing
// was learnt: Qt's own frame geometry holds.
std::optional<QPoint> learntFrameOffset(const QWindow* window);
void setLearntFrameOffset(QWindow* window, QPoint offset);

}  // namespace zorbin
