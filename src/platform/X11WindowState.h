// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zorbin {

// Asks the window manager to leave the top-level window out of the taskbar and the pagers
// (_NET_WM_STATE_SKIP_TASKBAR), through the program's own X connection: at once when its X
// window exists, else as soon as Qt makes it. Its type, placing, stacking and focus stay as
// they are. Does nothing when the program does not run on X11.
void keepOffTaskbarOnX11(QWidget* window);

}  // namespace zorbin
