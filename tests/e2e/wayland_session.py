# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a Wayland session: weston with Xwayland, nested in an Xvfb of the test's own,
or sway with Xwayland, nested the same way.

Weston's x11 backend gives the compositor a seat, a keyboard and a pointer fed from that
Xvfb: the learner's keys and clicks go to the Xvfb and reach the program through the
compositor, as on a desktop. (Debian's weston 10 has no seat in its headless backend, so
nothing there could ever take the keyboard focus.) The program and the windows it opens are
looked up on the Xwayland display; the program is told only what a Wayland session tells
every program (WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY for Xwayland) and makes its own
choice of platform.
"""

import os
import pwd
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


SWAY_CONFIG = """xwayland enable
output * resolution %dx%d position 0 0
focus_follows_mouse no
exec sh -c 'xhost +si:localuser:%s >/dev/null; echo "$DISPLAY" > %s.new && mv %s.new %s'
"""
# sway refuses to run as root: for root's tests it runs as this user, and lets root's
# clients into its Xwayland.
SWAY_USER = "nobody"


class SwaySession(WaylandSession):
    """sway 1.7 with Xwayland, nested in the Xvfb through wlroots' x11 backend, drawn in
    software. Windows of a fixed size float, framed by sway's title bar and border."""

    def _start_x(self, size):
        self.input_display = self._start_xvfb(size)
        runtime = os.path.join(self.tmp, "sway")
        os.mkdir(runtime, 0o700)
        as_user = []
        if os.getuid() == 0:
            user = pwd.getpwnam(SWAY_USER)
            os.chown(runtime, user.pw_uid, user.pw_gid)
            os.chmod(self.tmp, 0o711)
            as_user = ["runuser", "-u", SWAY_USER, "--"]
        self.runtime = runtime
        told = os.path.join(runtime, "display")
        config = os.path.join(self.tmp, "sway.config")
        with open(config, "w") as file:
            file.write(SWAY_CONFIG % (size[0], size[1], pwd.getpwuid(os.getuid()).pw_name, told, told, told))
        os.chmod(config, 0o644)
        self.compositor_log_path = os.path.join(runtime, "sway.log")
        sway = subprocess.Popen(
            as_user + ["env", "-i", "PATH=/usr/bin:/bin", "HOME=" + runtime,
             "DISPLAY=" + self.input_display, "XDG_RUNTIME_DIR=" + runtime, "WLR_BACKENDS=x11",
             "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
             "sh", "-c", 'exec sway -c "$0" > "$1" 2>&1', config, self.compositor_log_path],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(sway)
        self.display = wait_for("sway's Xwayland", lambda: self._told_display(told), timeout=TIMEOUT * 2)
        self.socket = wait_for("sway's socket", self._socket)

    def _told_display(self, told):
        if self.processes[-1].poll() is not None:
            raise SessionError("sway ended: " + self.compositor_log())
        try:
            with open(told) as file:
                return file.read().strip() or None
        except FileNotFoundError:
            return None

    def _socket(self):
        found = [name for name in os.listdir(self.runtime) if re.fullmatch(r"wayland-\d+", name)]
        return found[0] if found else None

    def compositor_log(self):
        try:
            with open(self.compositor_log_path, encoding="utf-8", errors="replace") as file:
                return file.read()
        except (FileNotFoundError, AttributeError):
            return ""

    def program_environment(self, env):
        env = dict(env, WAYLAND_DISPLAY=os.path.join(self.runtime, self.socket), XDG_SESSION_TYPE="wayland")
        env.pop("QT_QPA_PLATFORM", None)
        return env
