# SPDX-License-Identifier: GPL-3.0-or-later
"""A learner's session on a Wayland desktop: weston with Xwayland, a fresh settings folder, a
drill answered and saved, the log opened and typed into a real mousepad; and the program's
windows and menus under weston and under sway as they are under X11."""

import os
import shutil
import signal
import tempfile
import time

from learner import DATE, LIST, LOG, MAIN, Drill, LearnerTest, answer_message, main, program, quit_from_menu
from wayland_session import SwaySession, WaylandSession
from zorbin_session import Session, find, find_all, text_of, wait_for

MIMEAPPS = """[Default Applications]
text/plain=org.xfce.mousepad.desktop
"""


class WaylandDesktop(LearnerTest):

    def test_a_sheet_saved_the_log_shown_and_typed_into_mousepad(self):
        # A fresh settings folder: the program writes its defaults, with the splash screen.
        session = WaylandSession(program(), splash=True)
        self.addCleanup(session.close)
        self.assertFalse(os.path.exists(session.ini))
        # The desktop's editor for plain text is mousepad (the user's own choice, not the program's).
        os.makedirs(session.config_home, exist_ok=True)
        with open(os.path.join(session.config_home, "mimeapps.list"), "w") as file:
            file.write(MIMEAPPS)

        # The program chose Xwayland: its windows are X11 windows there.
        main_window = session.wait_window(MAIN, timeout=30)
        session.activate(main_window)
        # The clock's date in the status bar.
        self.assertTrue(find_all(session.top(MAIN), role_name="label", predicate=lambda n: DATE.match(n.name)))
        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        session.wait_window(LIST)
        session.activate(drill.window)
        worked = drill.work_sheet(lambda number, correct: str(correct))
        self.assertEqual(len(worked), 10)
        self.assertEqual(drill.statistic("正解率"), 100)
        session.key("ctrl+s")
        self.assertEqual(answer_message(session, "保存確認"), ["成績を保存しました。"])
        session.wait_gone(drill.caption)
        session.wait_gone(LIST)
        row = session.settings()["Position"]["LogData(1)"].split(",")
        self.assertEqual(row[2:5] + row[6:8], ["10", "2", "2", "100", "－"])

        session.activate(main_window)
        session.key("ctrl+r")
        log = session.wait_window(LOG)
        session.activate(log)
        shown = {label.name for label in find_all(session.top(LOG), role_name="label")}
        self.assertTrue(set(row[:8]) <= shown, (row, "the saved row in the log window"))

        # 編集ｿﾌﾄの起動: mousepad starts as an X11 client under Xwayland and gets the row.
        session.key("ctrl+r")
        editor = wait_for("mousepad's window on Xwayland", lambda: session.x(
            "xdotool", "search", "--onlyvisible", "--class", "mousepad", check=False).split(), timeout=30)[0]
        editor_pid = int(session.x("xdotool", "getwindowpid", editor).strip())
        self.addCleanup(_end, editor_pid)
        typed = wait_for("the row in mousepad", lambda: _editor_text(editor_pid), timeout=30)
        self.assertEqual(typed, " ".join(row[:8]) + "\n")
        self.assertFalse(session.windows("転送確認"), "no message about the transfer")

        # Ended outright, and its window awaited, so that it cannot lie over the title bar
        # the next click aims at.
        _end(editor_pid)
        wait_for("mousepad's window to close", lambda: not session.x(
            "xdotool", "search", "--onlyvisible", "--class", "mousepad", check=False).split())
        session.activate(log)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(LOG)
        self.assertEqual(quit_from_menu(session), 0)
        position = session.settings()["Position"]
        self.assertRegex(position["A_Left"], r"^-?\d+$", "the exit writes the main window's place")
        self.assertRegex(position["A_Top"], r"^-?\d+$")
        self.assertEqual(position["LogData(1)"].split(","), row)

    def test_an_editor_that_stays_a_wayland_client_gets_the_message_instead_of_keys(self):
        # An editor that insists on Wayland, whatever the program asks of it.
        folder = tempfile.mkdtemp(prefix="zorbin-e2e-editor-")
        self.addCleanup(shutil.rmtree, folder, True)
        editor = os.path.join(folder, "wayland-editor")
        with open(editor, "w") as file:
            file.write("#!/bin/sh\nexec env GDK_BACKEND=wayland mousepad\n")
        os.chmod(editor, 0o755)
        session = WaylandSession(program(), settings={
            "Config": {"OptEdit": "1", "OptEdit2": editor},
            "Position": {"LogData(1)": "2026/12/01,午前 09:01,10,2,2,4,90,－,"}})
        self.addCleanup(session.close)
        session.activate(session.wait_window(MAIN, timeout=30))
        session.key("ctrl+r")
        log = session.wait_window(LOG)
        session.activate(log)
        session.key("ctrl+r")
        # Its window never shows on Xwayland; after the program's wait, it says so.
        session.wait_window("転送確認", timeout=30)
        self.assertEqual(answer_message(session, "転送確認"),
                         ["編集ソフトのウィンドウが現れないため、成績を転送できませんでした。"])
        self.assertFalse(session.x("xdotool", "search", "--onlyvisible", "--class", "mousepad", check=False).split())


MENU = "ZORBIN"  # the title Qt gives a menu's popup window
HELP = "ぞるびん ヘルプ"


def _shapes(session):
    """The client sizes of the main window, a drill with its answer list and the log, the
    places of the ﾌｧｲﾙ menus of the main window and the log against their windows, and
    whether F1 in the main window opens the help."""
    shapes = {}
    main_window = session.wait_window(MAIN, timeout=30)

    def menus():
        # A popup has no process of its own to be found by, and its title is no name to
        # search for; it has the program's class.
        shown = session.x("xdotool", "search", "--onlyvisible", "--class", "zorbin", check=False).split()
        return [w for w in shown if session.x("xdotool", "getwindowname", w, check=False).strip() == MENU]

    def menu_place(window):
        session.activate(window)
        session.key("alt+f")
        menu = wait_for("the ﾌｧｲﾙ menu", menus)[0]
        x, y = _client_place(session, window)
        mx, my = _client_place(session, menu)
        session.key("Escape")
        wait_for("the ﾌｧｲﾙ menu to close", lambda: not menus())
        return mx - x, my - y

    shapes["main"] = session.geometry(main_window)[2:]
    shapes["main menu"] = menu_place(main_window)
    session.activate(main_window)
    session.key("F1")
    help_window = session.wait_window(HELP)
    shapes["help"] = True
    session.activate(help_window)
    session.key("Escape")
    session.wait_gone(HELP)

    session.activate(main_window)
    session.key("ctrl+s")
    drill = session.wait_window("引き算")
    shapes["drill"] = session.geometry(drill)[2:]
    shapes["answer list"] = session.geometry(session.wait_window(LIST))[2:]
    session.activate(drill)
    session.key("alt+f")
    time.sleep(0.3)
    session.key("x")
    session.wait_gone("引き算")

    session.activate(main_window)
    session.key("ctrl+r")
    log = session.wait_window(LOG)
    shapes["log"] = session.geometry(log)[2:]
    shapes["log menu"] = menu_place(log)
    session.activate(log)
    session.key("alt+f")
    time.sleep(0.3)
    session.key("x")
    session.wait_gone(LOG)
    return shapes


def _client_place(session, window):
    """Where the window's client area lies on the screen, as the X server has it."""
    info = dict(line.strip().partition(":")[::2] for line in session.x("xwininfo", "-id", str(window)).splitlines())
    return int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])


def _settled_place(session, window):
    """The window's client place once it has stayed the same for half a second."""
    seen = []

    def settled():
        seen.append(_client_place(session, window))
        time.sleep(0.5)
        return seen[-1] if _client_place(session, window) == seen[-1] else None
    return wait_for("the window's place to settle", settled)


class WaylandWindows(LearnerTest):

    def test_every_window_keeps_its_client_size_and_every_menu_opens_at_its_bar(self):
        shapes = {}
        for name, kind in (("X11", Session), ("weston", WaylandSession), ("sway", SwaySession)):
            session = kind(program())
            try:
                shapes[name] = _shapes(session)
                self.assertEqual(quit_from_menu(session), 0)
            finally:
                session.close()
        for name in ("weston", "sway"):
            with self.subTest(compositor=name):
                self.assertEqual(shapes[name], shapes["X11"])

    def test_the_main_window_opens_again_where_it_was_under_weston(self):
        kept = tempfile.mkdtemp(prefix="zorbin-e2e-config-")
        self.addCleanup(shutil.rmtree, kept, True)
        places = []
        for _ in range(3):
            session = WaylandSession(program(), config_home=kept if places else None)
            try:
                main_window = session.wait_window(MAIN, timeout=30)
                # Once weston has placed it: it shows a window at the screen's corner first.
                session.activate(main_window)
                places.append(_settled_place(session, main_window))
                self.assertEqual(quit_from_menu(session), 0)
                if len(places) == 1:
                    shutil.rmtree(kept)
                    shutil.copytree(session.config_home, kept)
            finally:
                session.close()
        self.assertEqual(places, [places[0]] * 3)


def _editor_text(pid):
    """The text of mousepad's document once it holds a whole line, through the accessibility tree."""
    import pyatspi
    from gi.repository import GLib
    # The tree of an application is cached on this side and kept up to date by the signals
    # it sends; they are handled only when the main loop runs.
    while GLib.MainContext.default().iteration(False):
        pass
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for node in find_all(app, role_name="text"):
            text = text_of(node)
            if text.endswith("\n"):
                return text
    return None


def _end(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


if __name__ == "__main__":
    main()
