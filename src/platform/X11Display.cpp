// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Display.h"

#include <QElapsedTimer>
#include <QThread>

// Xlib defines macros (Bool, Status, None) that Qt headers must not see.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

namespace zorbin {
namespace {

// Windows of other programs may vanish at any moment; a request about a vanished window is
// not a reason to end this program (Xlib's default handler would).
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::unique_ptr<X11Display> X11Display::open() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return nullptr;
  XSetErrorHandler(ignoreError);
  return std::unique_ptr<X11Display>(new X11Display(display));
}

X11Display::X11Display(_XDisplay* display) : display_(display), root_(DefaultRootWindow(display)) {
  // The answers to pings come to the root window, as structure (Qt) or substructure (GTK)
  // notifications.
  XSelectInput(display_, root_, SubstructureNotifyMask | StructureNotifyMask);
}

X11Display::~X11Display() { XCloseDisplay(display_); }

unsigned long X11Display::atom(const char* name) { return XInternAtom(display_, name, False); }

std::vector<unsigned long> X11Display::windowProperty(unsigned long window, const char* property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display_, window, atom(property), 0, 4096, False, AnyPropertyType, &type, &format, &count,
                         &remaining, &data) == Success &&
      data) {
    if (format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
      values.assign(items, items + count);
    }
    XFree(data);
  }
  return values;
}

bool X11Display::windowManagerRunning() { return !windowProperty(root_, "_NET_SUPPORTING_WM_CHECK").empty(); }

std::vector<unsigned long> X11Display::clientWindows() {
  std::vector<unsigned long> clients = windowProperty(root_, "_NET_CLIENT_LIST");
  if (!clients.empty()) return clients;
  // No list (no window manager, or one that keeps none, as weston's for Xwayland): the shown
  // children of the root window, each taken as the program's window inside the frame a
  // window manager may have put around it.
  for (const unsigned long child : children(root_)) {
    if (isShown(child)) clients.push_back(clientInside(child));
  }
  return clients;
}

std::vector<unsigned long> X11Display::children(unsigned long window) {
  std::vector<unsigned long> result;
  Window rootReturn = 0;
  Window parent = 0;
  Window* list = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, window, &rootReturn, &parent, &list, &count) && list) {
    result.assign(list, list + count);
    XFree(list);
  }
  return result;
}

unsigned long X11Display::clientInside(unsigned long frame) {
  // A program's top-level window carries WM_STATE once it is managed (ICCCM 4.1.3.1); a
  // frame does not. Frames hold the window a level or two down.
  std::vector<unsigned long> level{frame};
  for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
    std::vector<unsigned long> next;
    for (const unsigned long window : level) {
      if (!windowProperty(window, "WM_STATE").empty()) return window;
      const std::vector<unsigned long> inside = children(window);
      next.insert(next.end(), inside.begin(), inside.end());
    }
    level = std::move(next);
  }
  return frame;
}

qint64 X11Display::processOf(unsigned long window) {
  const std::vector<unsigned long> pid = windowProperty(window, "_NET_WM_PID");
  return pid.empty() ? 0 : static_cast<qint64>(pid.front());
}

QByteArray X11Display::titleOf(unsigned long window) {
  for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QByteArray title;
    if (XGetWindowProperty(display_, window, atom(property), 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data) == Success &&
        data) {
      if (format == 8) title = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
      XFree(data);
    }
    if (!title.isEmpty()) return title;
  }
  return {};
}

bool X11Display::isShown(unsigned long window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

unsigned long X11Display::activeWindow() {
  const std::vector<unsigned long> active = windowProperty(root_, "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : active.front();
}

void X11Display::activate(unsigned long window) {
  if (windowManagerRunning()) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // the request comes from a tool acting for the user
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    XRaiseWindow(display_, window);
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  }
  XSync(display_, False);
}

bool X11Display::hasFocus(unsigned long window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == None || focus == PointerRoot || focus == root_) return false;
  // The focus window, the window itself, and everything between them and the root.
  const auto ancestors = [this](Window w) {
    std::vector<Window> chain;
    while (w != 0 && w != root_) {
      chain.push_back(w);
      Window rootReturn = 0;
      Window parent = 0;
      Window* children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(display_, w, &rootReturn, &parent, &children, &count)) break;
      if (children) XFree(children);
      w = parent;
    }
    return chain;
  };
  for (const Window w : ancestors(focus)) {
    if (w == window) return true;
  }
  // The focus on the frame the window manager put around the window.
  for (const Window w : ancestors(window)) {
    if (w == focus) return true;
  }
  return false;
}

void X11Display::waitUntilProcessed(unsigned long window, int timeoutMs) {
  Atom* protocols = nullptr;
  int count = 0;
  bool answersPings = false;
  if (XGetWMProtocols(display_, window, &protocols, &count) && protocols) {
    for (int i = 0; i < count; ++i) answersPings = answersPings || protocols[i] == atom("_NET_WM_PING");
    XFree(protocols);
  }
  if (!answersPings) {
    XSync(display_, False);
    QThread::msleep(30);
    return;
  }
  const Atom wmProtocols = atom("WM_PROTOCOLS");
  const Atom ping = atom("_NET_WM_PING");
  const long serial = ++pingSerial_;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = wmProtocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = serial;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);

  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    while (XPending(display_) > 0) {
      XEvent answer{};
      XNextEvent(display_, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == wmProtocols &&
          static_cast<Atom>(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == serial) {
        return;
      }
    }
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::max<qint64>(1, timeoutMs - clock.elapsed())));
  }
}

}  // namespace zorbin
