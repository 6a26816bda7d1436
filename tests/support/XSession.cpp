// SPDX-License-Identifier: GPL-3.0-or-later
#include "XSession.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <string>

// Xlib defines macros (Bool, Status, None) that Qt headers must not see.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace x11test {
namespace {

void stopChild(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

QString xdotool(const QStringList& arguments, bool* ok = nullptr) {
  QProcess process;
  process.start(QStringLiteral("xdotool"), arguments);
  const bool finished = process.waitForFinished(10000);
  if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool activate(const QString& window) {
  bool ok = false;
  xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}, &ok);
  // Openbox hands the focus over just after the activation is reported.
  QThread::msleep(150);
  return ok;
}

// Whether a client can open the display, within ten seconds.
bool acceptsClients(const std::string& display) {
  for (int tries = 0; tries < 100; ++tries) {
    if (Display* connection = XOpenDisplay(display.c_str())) {
      XCloseDisplay(connection);
      return true;
    }
    ::usleep(100000);
  }
  return false;
}

// "running", or how a child process ended (reaped here, and forgotten).
QString childState(pid_t& pid) {
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) != pid) return QStringLiteral("running");
  pid = -1;
  if (WIFEXITED(status)) return QStringLiteral("ended with status %1").arg(WEXITSTATUS(status));
  return QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
}

}  // namespace

XSession::~XSession() {
  stopChild(openbox_);
  stopChild(xvfb_);
}

bool XSession::start() {
  int fds[2];
  if (::pipe(fds) != 0) {
    error_ = QStringLiteral("no pipe");
    return false;
  }
  // -noreset: a server resets when its last client leaves, and turns away a client that
  // connects meanwhile; the first look at the screen would leave openbox turned away.
  xvfb_ = ::fork();
  if (xvfb_ == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string number;
  char c = 0;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (number.empty()) {
    error_ = QStringLiteral("Xvfb did not report its display");
    return false;
  }
  const std::string display = ":" + number;
  ::setenv("DISPLAY", display.c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::unsetenv("QT_IM_MODULE");
  ::unsetenv("XMODIFIERS");

  // The server takes clients once it has told its display; that it does is checked, so that a
  // server that ended at once is told apart from a window manager that did.
  if (!acceptsClients(display)) {
    error_ = QStringLiteral("Xvfb on %1 takes no clients (%2)").arg(QString::fromStdString(display), childState(xvfb_));
    return false;
  }

  openbox_ = ::fork();
  if (openbox_ == 0) {
    ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Openbox names itself on the root window as soon as it takes the screen, before it has read
  // its theme and fonts and set its screen up; a window mapped meanwhile may stay unmapped for
  // good (a first start's main window did, on a machine whose font caches were cold). It is
  // ready once it has said the screen's free area.
  for (int tries = 0; tries < 200; ++tries) {
    if (std::system("xprop -root _NET_WORKAREA 2>/dev/null | grep -q 'CARDINAL) ='") == 0) return true;
    if (::waitpid(openbox_, nullptr, WNOHANG) == openbox_) {
      openbox_ = -1;
      error_ = QStringLiteral("openbox ended at once on %1; the server %2")
                   .arg(QString::fromStdString(display),
                        acceptsClients(display) ? QStringLiteral("takes clients") : QStringLiteral("takes none"));
      return false;
    }
    ::usleep(50000);
  }
  error_ = QStringLiteral("openbox did not start");
  return false;
}

namespace x11 {

QStringList windows(qint64 pid, const QString& title) {
  // xdotool's --name patterns do not hold Japanese reliably: the titles are compared here.
  // --all: without it xdotool takes a window that meets any one of the conditions, so another
  // process's windows would be found too.
  const QStringList all =
      xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
               QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QStringList found;
  for (const QString& window : all) {
    bool ok = false;
    const QString name = xdotool({QStringLiteral("getwindowname"), window}, &ok);
    if (ok && name.chopped(name.endsWith(QLatin1Char('\n')) ? 1 : 0) == title) found << window;
  }
  return found;
}

QString waitForWindow(qint64 pid, const QString& title, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  do {
    const QStringList found = windows(pid, title);
    if (!found.isEmpty()) return found.first();
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return {};
}

bool waitUntilGone(qint64 pid, const QString& title, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  do {
    if (windows(pid, title).isEmpty()) return true;
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return false;
}

QString waitForWindowNamed(const QString& text, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  do {
    const QStringList all = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral(".")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& window : all) {
      if (xdotool({QStringLiteral("getwindowname"), window}).contains(text)) return window;
    }
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return {};
}

qint64 processOf(const QString& window) {
  bool ok = false;
  const qint64 pid = xdotool({QStringLiteral("getwindowpid"), window}, &ok).trimmed().toLongLong();
  return ok ? pid : 0;
}

QString clipboardText(int timeoutMs) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom property = XInternAtom(display, "ZORBIN_TEST_CLIPBOARD", False);
  XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
  XFlush(display);
  QString text;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    if (XPending(display) == 0) {
      QThread::msleep(20);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SelectionNotify) continue;
    if (event.xselection.property != None) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0;
      unsigned long remaining = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                             &remaining, &data) == Success &&
          data) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
      }
    }
    break;
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return text;
}

bool pressKeys(const QString& window, const QStringList& keys) {
  if (!activate(window)) return false;
  for (const QString& key : keys) {
    bool ok = false;
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}, &ok);
    if (!ok) return false;
    // A menu opened by the key must be up before the next key reaches it.
    QThread::msleep(key.startsWith(QStringLiteral("alt+")) ? 500 : 60);
  }
  return true;
}

bool typeText(const QString& window, const QString& text) {
  if (!activate(window)) return false;
  bool ok = false;
  xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, &ok);
  return ok;
}

}  // namespace x11
}  // namespace x11test
