// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace zorbin {

// Which display server the program and the editors it starts talk to. The program runs as
// an X11 client, under Xwayland in a Wayland session: its windows open at their stored
// places and the answer list stays above its drill, which Wayland lets no client do, and
// the editor transfer types through the X server, which reaches only X11 windows.
namespace display_session {

// A Wayland session: WAYLAND_DISPLAY names the compositor's socket.
bool isWayland(const QProcessEnvironment& environment);

// The Qt platform plugin the program asks for: "xcb" in a Wayland session that has an X
// server (DISPLAY, Xwayland) unless QT_QPA_PLATFORM already names one; empty otherwise,
// leaving the choice to Qt.
QString preferredQtPlatform(const QProcessEnvironment& environment);

// The environment for an editor the program starts: in a Wayland session with an X server,
// the GTK and Qt switches that make the editor an X11 client under Xwayland, so the typed
// rows reach it; otherwise the environment as it is. Only the editor gets these switches.
QProcessEnvironment editorEnvironment(QProcessEnvironment environment);

}  // namespace display_session
}  // namespace zorbin
