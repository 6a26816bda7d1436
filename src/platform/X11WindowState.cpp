// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11WindowState.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

// Xlib defines macros (Bool, Status, None) that Qt headers must not see.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zorbin {
namespace {

void addSkipTaskbarState(QWidget* window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return;
  const Window id = static_cast<Window>(window->internalWinId());
  Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  if (!window->isVisible()) {
    // Before the window is mapped the state is its own property; Qt adds its states to
    // what the property holds when it maps the window.
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&skipTaskbar), 1);
  } else {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // _NET_WM_STATE_ADD
    event.xclient.data.l[1] = static_cast<long>(skipTaskbar);
    event.xclient.data.l[3] = 1;  // asked by an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  XFlush(display);
}

// Sets the state when Qt makes the window's X window, between its placing and its mapping.
// (Making it earlier, to set the state at once, would change how the window manager places
// it: Qt chooses the window's gravity when it makes it.)
class SkipTaskbarWhenMade : public QObject {
 public:
  explicit SkipTaskbarWhenMade(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WinIdChange && window_->internalWinId())
      addSkipTaskbarState(window_);
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void keepOffTaskbarOnX11(QWidget* window) {
  if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return;
  if (window->internalWinId()) addSkipTaskbarState(window);
  window->installEventFilter(new SkipTaskbarWhenMade(window));
}

}  // namespace zorbin
