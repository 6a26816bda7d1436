// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zorbin {

// Some window managers of Xwayland (weston's) neither tell a window where they put it (the
// synthetic ConfigureNotify that ICCCM asks of them) nor how wide its frame is
// (_NET_FRAME_EXTENTS). Qt then takes the place a window asked for as the place it has:
// menus open away from their bar, and the frame, thought to be empty, is not allowed for.
// From then on every window of the program is followed through its frame: whenever the
// frame is shown or moves, the window is told where it is, as the window manager should
// have told it; and how far the window manager moved a window off the place it asked for
// when it first showed it is kept as the offset of its frame (WindowFrame.h), so that the
// place it stores is one it opens at again.
// Does nothing unless the program runs on X11 (xcb) in a Wayland session.
void followWindowFramesOnXwayland();

}  // namespace zorbin
