# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real zorbin program on a private X server and drives it the way a learner does.

A Session starts Xvfb (on a display it picks itself), openbox, a D-Bus session bus with the
accessibility bus, and the program with a fresh settings folder. Input goes only through the
X server (xdotool); what the program shows is read back through the accessibility tree.
"""

import configparser
import os
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.parse

TIMEOUT = 15.0


class SessionError(AssertionError):
    pass


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Calls probe until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise SessionError("timed out waiting for " + what)
        time.sleep(interval)


_bus = {}


def _accessibility_bus():
    """One D-Bus session bus with the accessibility bus for this test process.

    pyatspi keeps its connection for the life of the process, so the bus outlives sessions."""
    if _bus:
        return _bus
    # The accessibility bus puts its socket under XDG_RUNTIME_DIR: one folder per test
    # process, so that scenarios running side by side keep their own buses.
    runtime = tempfile.mkdtemp(prefix="zorbin-e2e-runtime-")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    daemon = subprocess.run(
        ["dbus-daemon", "--session", "--fork", "--nopidfile", "--print-address=1", "--print-pid=1"],
        capture_output=True, text=True, check=True, timeout=10)
    address, pid = daemon.stdout.split()[:2]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ.pop("DISPLAY", None)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _bus.update(address=address, pid=int(pid), launcher=launcher, runtime=runtime)

    def probe():
        check = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               capture_output=True, text=True)
        return check.returncode == 0
    wait_for("the accessibility bus", probe)
    import atexit
    atexit.register(_stop_bus)
    return _bus


def _stop_bus():
    launcher = _bus.get("launcher")
    if launcher:
        launcher.terminate()
        try:
            launcher.wait(5)
        except subprocess.TimeoutExpired:
            launcher.kill()
    if _bus.get("pid"):
        try:
            os.kill(_bus["pid"], signal.SIGTERM)
        except ProcessLookupError:
            pass
    if _bus.get("runtime"):
        shutil.rmtree(_bus["runtime"], ignore_errors=True)


def decode_key(key):
    """QSettings stores OptDEnd(0) as OptDEnd%280%29."""
    return urllib.parse.unquote(key)


def read_ini(path):
    """The settings file as {section: {decoded key: value}}, values with QSettings quoting removed."""
    parser = configparser.RawConfigParser(strict=False, interpolation=None)
    parser.optionxform = str
    with open(path, encoding="utf-8") as file:
        parser.read_file(file)
    result = {}
    for section in parser.sections():
        values = {}
        for key, value in parser.items(section):
            if len(value) >= 2 and value[0] == '"' and value[-1] == '"':
                value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
            values[decode_key(key)] = value
        result[section] = values
    return result


def write_ini(path, sections):
    """Writes a settings file the program reads at start-up (keys percent-encoded as QSettings does)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        for section, values in sections.items():
            file.write("[%s]\n" % section)
            for key, value in values.items():
                encoded = urllib.parse.quote(key, safe="_")
                if "," in value:
                    value = '"%s"' % value
                file.write("%s=%s\n" % (encoded, value))
            file.write("\n")


class Session:
    """Xvfb + openbox + the program, with its own settings folder."""

    def __init__(self, program, size=(1280, 1024), scale=None, settings=None, splash=False,
                 config_home=None, environment=None):
        self.program = program = os.path.abspath(program)
        self.tmp = tempfile.mkdtemp(prefix="zorbin-e2e-")
        self.config_home = config_home or os.path.join(self.tmp, "config")
        self.ini = os.path.join(self.config_home, "ZORBIN", "ZORBIN.ini")
        self.processes = []
        self.app = None
        _accessibility_bus()
        self._start_x(size)
        if settings is not None or not splash:
            sections = {"Config": {}, "Position": {}}
            if os.path.exists(self.ini):
                sections.update(read_ini(self.ini))
            for section, values in (settings or {}).items():
                sections.setdefault(section, {}).update(values)
            if not splash:
                sections["Config"].setdefault("OptLogo", "0")
            write_ini(self.ini, sections)
        self.data_home = os.path.join(os.path.dirname(self.config_home), "data")
        self.history = os.path.join(self.data_home, "ZORBIN", "history.sqlite")
        env = dict(os.environ, DISPLAY=self.display, XDG_CONFIG_HOME=self.config_home, XDG_DATA_HOME=self.data_home,
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="C.UTF-8", XDG_RUNTIME_DIR=self.tmp, HOME=self.tmp)
        for name in ("QT_IM_MODULE", "XMODIFIERS", "QT_SCALE_FACTOR", "QT_FONT_DPI"):
            env.pop(name, None)
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        env.update(environment or {})
        self.env = env = self.program_environment(env)
        self.started = time.monotonic()
        with open(os.path.join(self.tmp, "stderr"), "w") as errors:
            self.proc = subprocess.Popen([program], env=env, cwd=self.tmp,
                                         stdout=subprocess.DEVNULL, stderr=errors)

    # -- X server and window manager ------------------------------------------------------
    def _start_x(self, size):
        self.display = self.input_display = self._start_xvfb(size)
        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=self.display),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(openbox)
        # Ready once it has said the screen's free area: it names itself on the root window
        # before it has read its theme and set its screen up, and a window mapped meanwhile
        # may stay unmapped for good.
        wait_for("openbox", lambda: openbox.poll() is not None or "CARDINAL) =" in self.x(
            "xprop", "-root", "_NET_WORKAREA", check=False))
        if openbox.poll() is not None:
            raise SessionError("openbox ended at once")

    def _start_xvfb(self, size):
        """Starts an Xvfb on a display it picks itself; that display's name. It never resets: a
        server resets when its last client leaves and turns away a client that connects
        meanwhile, as openbox does just after the first look at the screen."""
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "%dx%dx24" % size, "-nolisten", "tcp", "-noreset", "-dpi", "96"],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise SessionError("Xvfb did not report its display")
        return ":" + number.decode().strip()

    def program_environment(self, env):
        """The program's environment, as the session it runs in sets it."""
        return env

    def x(self, *command, check=True, display=None):
        run = subprocess.run(list(command), env=dict(os.environ, DISPLAY=display or self.display),
                             capture_output=True, text=True, timeout=TIMEOUT)
        if check and run.returncode != 0:
            raise SessionError("%s failed: %s" % (" ".join(command), run.stderr.strip()))
        return run.stdout

    # -- windows by title -----------------------------------------------------------------
    def windows(self, title):
        """X ids of the program's mapped top-level windows whose title is exactly `title`."""
        found = self.x("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                       "--name", "^%s$" % _regex(title), check=False).split()
        return [int(w) for w in found]

    def wait_window(self, title, timeout=TIMEOUT):
        window = wait_for("window " + title, lambda: self.windows(title), timeout)[0]
        return window

    def wait_gone(self, title, timeout=TIMEOUT):
        wait_for("window %s to close" % title, lambda: not self.windows(title), timeout)

    def activate(self, window):
        self.x("xdotool", "windowactivate", "--sync", str(window))
        wait_for("focus on %d" % window, lambda: self.active_window() == window)

    def close_window(self, window):
        """Asks the window manager to close the window, as its close box or Alt+F4 does, but
        without a key: a key reaches the window manager's binding only once it has settled
        after a focus change, and under load a key sent at once goes to the program itself."""
        _ask_window_manager(self.display, window, "_NET_CLOSE_WINDOW", [0, 2])

    def active_window(self):
        out = self.x("xdotool", "getactivewindow", check=False).strip()
        return int(out) if out else None

    def picture(self, window, bottom_margin=0):
        """The window's client area as the X server shows it, without its lowest rows: raw
        pixels (32 bits each), for comparing two moments."""
        x, y, width, height = self.geometry(window)
        return _grab(self.display, window, width, height - bottom_margin)

    def save_png(self, window, path):
        """Writes the window's client area as the X server shows it to a PNG file."""
        x, y, width, height = self.geometry(window)
        write_png(path, _grab(self.display, window, width, height), width, height)

    def geometry(self, window):
        """(x, y, width, height) of the window's client area on the screen."""
        values = {}
        for line in self.x("xdotool", "getwindowgeometry", "--shell", str(window)).splitlines():
            name, _, value = line.partition("=")
            values[name] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def outer_geometry(self, window):
        """(x, y, width, height) of the window with its frame, on the screen. (xdotool's
        window geometry counts the frame's offset twice; xwininfo's is the true one.)"""
        info = {}
        for line in self.x("xwininfo", "-id", str(window)).splitlines():
            name, _, value = line.strip().partition(":")
            info[name] = value.strip()
        frame = self.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS").partition("=")[2]
        left, right, top, bottom = (int(v) for v in frame.split(",")) if frame.strip() else (0, 0, 0, 0)
        return (int(info["Absolute upper-left X"]) - left, int(info["Absolute upper-left Y"]) - top,
                int(info["Width"]) + left + right, int(info["Height"]) + top + bottom)

    def grab(self, x, y, width, height):
        """What the screen shows in the rectangle, as a Picture."""
        return Picture(_grab(self.display, None, width, height, x, y), width, x, y)

    # -- input ----------------------------------------------------------------------------
    def key(self, *keys):
        self.x("xdotool", "key", "--delay", "30", *keys, display=self.input_display)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "15", text, display=self.input_display)

    def click(self, x, y, button=1, repeat=1):
        # Not --sync: it waits for a motion event, which never comes if the pointer is there.
        self.x("xdotool", "mousemove", str(int(x)), str(int(y)), display=self.input_display)
        time.sleep(0.1)
        self.x("xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button), display=self.input_display)

    def click_node(self, node, repeat=1):
        x, y, width, height = extents(node)
        if width <= 0 or height <= 0:
            raise SessionError("%s has no place on the screen" % describe(node))
        self.click(x + width // 2, y + height // 2, repeat=repeat)

    # -- accessibility tree ---------------------------------------------------------------
    def application(self):
        import pyatspi

        def probe():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                try:
                    # Qt's GTK theme brings GTK's own bridge, an application of the same
                    # process without windows: the program's is the one with windows.
                    if app is not None and app.get_process_id() == self.proc.pid and app.childCount > 0:
                        return app
                except Exception:
                    continue
            return None
        if self.app is None:
            self.app = wait_for("the program in the accessibility tree", probe)
        return self.app

    def top(self, title, timeout=TIMEOUT):
        """The accessible top-level window (frame or dialog) of that title."""
        def probe():
            app = self.application()
            for index in range(app.childCount):
                child = app.getChildAtIndex(index)
                if child is not None and child.name == title and _showing(child):
                    return child
            return None
        return wait_for("accessible window " + title, probe, timeout)

    def tops(self):
        app = self.application()
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    # -- end ------------------------------------------------------------------------------
    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise SessionError("the program did not end")

    def stderr(self):
        with open(os.path.join(self.tmp, "stderr"), encoding="utf-8", errors="replace") as file:
            return file.read()

    def settings(self):
        return read_ini(self.ini)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def _ask_window_manager(display_name, window, request, values):
    """Sends the window manager the EWMH client message `request` about the window, with up to
    five long values, as a pager does."""
    import ctypes

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 24)]

    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(ClientMessage)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise SessionError("cannot open the display " + display_name)
    try:
        client_message, substructure_notify, substructure_redirect = 33, 1 << 19, 1 << 20
        event = ClientMessage(type=client_message, send_event=1, display=display, window=window,
                              message_type=xlib.XInternAtom(display, request.encode(), 0), format=32)
        for index, value in enumerate(values):
            event.data[index] = value
        if not xlib.XSendEvent(display, xlib.XDefaultRootWindow(display), 0,
                               substructure_notify | substructure_redirect, ctypes.byref(event)):
            raise SessionError("the window manager was not sent " + request)
        xlib.XSync(display, 0)
    finally:
        xlib.XCloseDisplay(display)


def _grab(display_name, window, width, height, x=0, y=0):
    """Raw pixels (32 bits each, blue green red unused) of the window, or of the screen when
    window is None, from (x, y) within it."""
    import ctypes

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise SessionError("cannot open the display " + display_name)
    try:
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        if window is None:
            window = xlib.XDefaultRootWindow(display)
        image = xlib.XGetImage(display, window, x, y, width, height, all_planes, z_pixmap)
        if not image:
            raise SessionError("no picture of window %d" % window)
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        finally:
            xlib.XDestroyImage(image)
    finally:
        xlib.XCloseDisplay(display)


def write_png(path, pixels, width, height):
    """Writes raw pixels (32 bits each, blue green red unused, as _grab gives them) as an RGB PNG."""
    import struct
    import zlib

    rows = bytearray()
    stride = width * 4
    for y in range(height):
        row = pixels[y * stride:(y + 1) * stride]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB, no interlace
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                   + chunk(b"IEND", b""))


class Picture:
    """Raw pixels of a part of the screen (32 bits each), addressed in screen coordinates."""

    def __init__(self, pixels, width, left, top):
        self.pixels, self.width, self.left, self.top = pixels, width, left, top

    def pixel(self, x, y):
        """(red, green, blue) at the screen point."""
        offset = ((y - self.top) * self.width + (x - self.left)) * 4
        blue, green, red = self.pixels[offset:offset + 3]
        return red, green, blue


def _regex(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)


def _showing(node):
    import pyatspi
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def extents(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def role(node):
    return node.getRoleName()


def describe(node):
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:
        return "<gone>"


def walk(node, showing_only=True):
    """Every descendant of node, depth first."""
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        try:
            children = [current.getChildAtIndex(i) for i in range(current.childCount)]
        except Exception:
            continue
        for child in reversed(children):
            if child is not None and (not showing_only or _showing(child)):
                stack.append(child)


def find_all(node, name=None, role_name=None, predicate=None):
    found = []
    for current in walk(node):
        try:
            if name is not None and current.name != name:
                continue
            if role_name is not None and current.getRoleName() != role_name:
                continue
            if predicate is not None and not predicate(current):
                continue
        except Exception:
            continue
        found.append(current)
    return found


def find(node, name=None, role_name=None, predicate=None, timeout=TIMEOUT):
    return wait_for("%s %r in %s" % (role_name or "control", name, describe(node)),
                    lambda: (find_all(node, name, role_name, predicate) or [None])[0], timeout)


def focused_box(window):
    """The editable box of the window that has the keyboard focus; None when there is none."""
    import pyatspi
    for node in walk(window):
        try:
            if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            continue
    return None


def text_of(node):
    """What the control shows: its text for editable boxes, else its accessible name."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return node.name
