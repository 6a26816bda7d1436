// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

namespace x11test {

// Xvfb and openbox on a free display of their own, for the whole test program.
class XSession {
 public:
  XSession() = default;
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;
  ~XSession();

  // Starts both and sets DISPLAY; false with a reason in error().
  bool start();
  const QString& error() const { return error_; }

 private:
  pid_t xvfb_ = -1;
  pid_t openbox_ = -1;
  QString error_;
};

// Window commands through xdotool on the session's display.
namespace x11 {

// The visible windows of process pid whose title is exactly `title`.
QStringList windows(qint64 pid, const QString& title);
// Waits until such a window is mapped; its id, or empty text after timeoutMs.
QString waitForWindow(qint64 pid, const QString& title, int timeoutMs);
// Waits until no such window is visible.
bool waitUntilGone(qint64 pid, const QString& title, int timeoutMs);
// Waits until a visible window of any process has a title holding the text; its id, or empty
// text after timeoutMs.
QString waitForWindowNamed(const QString& text, int timeoutMs);
// The process the window says it belongs to; 0 when it does not say.
qint64 processOf(const QString& window);
// The text on the clipboard (the CLIPBOARD selection) as its owner gives it; empty when there
// is none after timeoutMs.
QString clipboardText(int timeoutMs);
// Activates the window and presses the keys in turn (xdotool key names, "ctrl+s", "Return").
bool pressKeys(const QString& window, const QStringList& keys);
// Activates the window and types the text.
bool typeText(const QString& window, const QString& text);

}  // namespace x11
}  // namespace x11test
