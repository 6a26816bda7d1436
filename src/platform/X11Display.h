// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <memory>
#include <vector>

struct _XDisplay;

namespace zorbin {

// A connection of our own to the X server, for finding another program's window, giving it
// the focus and knowing when it has taken the keys sent to it.
class X11Display {
 public:
  // The display of $DISPLAY; nullptr when there is none.
  static std::unique_ptr<X11Display> open();
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

  _XDisplay* display() const { return display_; }

  // The top-level windows the window manager manages, oldest first (without a window
  // manager, or with one that keeps no list of them: the shown children of the root window,
  // each as the program's window inside its frame).
  std::vector<unsigned long> clientWindows();
  // The process a window says it belongs to (_NET_WM_PID), 0 when it does not say.
  qint64 processOf(unsigned long window);
  // The window's title (_NET_WM_NAME, else WM_NAME); empty when it has none.
  QByteArray titleOf(unsigned long window);
  bool isShown(unsigned long window);
  // The window the window manager shows as active, 0 when none.
  unsigned long activeWindow();
  // Asks the window manager to raise and focus the window (focuses it directly when no
  // window manager runs).
  void activate(unsigned long window);
  // Whether the keyboard focus is on the window, inside it, or on the frame around it.
  bool hasFocus(unsigned long window);
  // Returns once the window has handled every event sent to it before (a _NET_WM_PING round
  // trip), or after timeoutMs. Windows that do not answer pings get a short pause instead.
  void waitUntilProcessed(unsigned long window, int timeoutMs);

 private:
  explicit X11Display(_XDisplay* display);
  unsigned long atom(const char* name);
  std::vector<unsigned long> windowProperty(unsigned long window, const char* property);
  bool windowManagerRunning();
  std::vector<unsigned long> children(unsigned long window);
  unsigned long clientInside(unsigned long frame);

  _XDisplay* display_;
  unsigned long root_;
  long pingSerial_ = 0;
};

}  // namespace zorbin
