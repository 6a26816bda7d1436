"""The program in a Wayland session: weston with Xwayland, nested in an Xvfb of the test's own.

Weston's x11 backend gives the compositor a seat, a keyboard and a pointer fed from that
Xvfb: the learner's keys and clicks go to the Xvfb and reach the program through the
compositor, as on a desktop. (Debian's weston 10 has no seat in its headless backend, so
nothing there could ever take the keyboard focus.) The program and the windows it opens are
looked up on the Xwayland display; the program is told only what a Wayland session tells
every program (WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY for Xwayland) and makes its own
choice of platform.
"""

import os
import re
import subprocess
import time

from zorbin_session import TIMEOUT, Session, SessionError, wait_for

SOCKET = "zorbin-wayland"
WESTON_INI = """[core]
idle-time=0
[shell]
locking=false
panel-position=none
"""


class WaylandSession(Session):

    def _start_x(self, size):
        self.input_display = self._start_xvfb(size)
        # The session's runtime folder holds the compositor's socket; only its user may enter.
        os.chmod(self.tmp, 0o700)
        config = os.path.join(self.tmp, "weston.ini")
        with open(config, "w") as file:
            file.write(WESTON_INI)
        self.weston_log = os.path.join(self.tmp, "weston.log")
        # Drawn in software (pixman): no GPU or GL driver is needed.
        weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--socket=" + SOCKET, "--xwayland",
             "--width=%d" % size[0], "--height=%d" % size[1], "--config=" + config, "--log=" + self.weston_log],
            env=dict(os.environ, DISPLAY=self.input_display, XDG_RUNTIME_DIR=self.tmp),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(weston)
        self.display = wait_for("weston's Xwayland", self._xwayland_display, timeout=TIMEOUT * 2)

    def _xwayland_display(self):
        if self.processes[-1].poll() is not None:
            raise SessionError("weston ended: " + self.compositor_log())
        found = re.search(r"xserver listening on display (:\d+)", self.compositor_log())
        return found.group(1) if found else None

    def compositor_log(self):
        try:
            with open(self.weston_log, encoding="utf-8", errors="replace") as file:
                return file.read()
        except FileNotFoundError:
            return ""

    def program_environment(self, env):
        env = dict(env, WAYLAND_DISPLAY=SOCKET, XDG_SESSION_TYPE="wayland", XDG_RUNTIME_DIR=self.tmp)
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def activate(self, window):
        """Weston gives the focus to a window the learner clicks (it takes no requests from
        X clients): a click on its title bar."""
        if self.active_window() == window:
            return
        x, y, width, _ = self.geometry(window)
        self.click(x + width // 2, y - 12)
        wait_for("focus on %d" % window, lambda: self.active_window() == window)
        time.sleep(0.1)
