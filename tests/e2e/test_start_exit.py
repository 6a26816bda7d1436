# SPDX-License-Identifier: GPL-3.0-or-later
"""Starting the program with and without the splash screen, and ending it."""

import time

from learner import (DEFAULT_CENTRING, DEFAULT_CONFIG, MAIN, LearnerTest, main, quit_from_menu)
from zorbin_session import wait_for


class StartAndExit(LearnerTest):

    def test_first_start_shows_the_splash_then_the_main_window_and_writes_every_default(self):
        session = self.start(splash=True)
        # The splash screen is the program's first window on the screen: untitled, 8745 x 3675
        # twips inside its frame, and the main window waits for it.
        splash = wait_for("the splash screen", lambda: session.windows(""), timeout=20)[0]
        self.assertFalse(session.windows(MAIN), "the main window waits for the splash screen")
        width, height = session.geometry(splash)[2:]
        self.assertEqual((round(width * 15 / 100), round(height * 15 / 100)), (88, 37), (width, height))
        session.wait_window(MAIN, timeout=20)
        # Measured from the start of the process, so a slow machine only makes it longer.
        self.assertGreater(time.monotonic() - session.started, 5.0, "the splash screen stays for five seconds")
        self.assertFalse(session.windows(""), "the splash screen is gone")
        status = [n.name for n in _labels(session.top(MAIN))]
        self.assertIn("解答者：", status)

        self.assertEqual(quit_from_menu(session), 0)
        stored = session.settings()
        self.assertEqual(stored["Config"], DEFAULT_CONFIG)
        position = stored["Position"]
        self.assertEqual({k: v for k, v in position.items() if k.startswith("OptCenter")}, DEFAULT_CENTRING)
        self.assertEqual(sorted(k for k in position if not k.startswith("OptCenter")), ["A_Left", "A_Top"])
        # Xvfb's screen is 1280 x 1024 px = 19200 x 15360 twips; the main window opens centred.
        self.assertEqual((position["A_Left"], position["A_Top"]), ("3600", "3180"))

    def test_start_without_splash_and_end_by_the_close_box_keeps_the_moved_place(self):
        session, main_window = self.start_main(settings={"Config": {"OptLogo": "0"}})
        self.assertEqual([t.name for t in session.tops() if _showing(t)], [MAIN])
        session.x("xdotool", "windowmove", "--sync", str(main_window), "100", "80")
        time.sleep(0.5)
        session.close_window(main_window)
        self.assertEqual(session.wait_exit(), 0)
        position = session.settings()["Position"]
        left, top = int(position["A_Left"]), int(position["A_Top"])
        # The stored place is the frame's outer corner, in twips (15 per pixel).
        self.assertLessEqual(abs(left - 1500), 150, position)
        self.assertLessEqual(abs(top - 1200), 450, position)
        self.assertEqual(session.settings()["Config"]["OptLogo"], "0")

    def test_double_click_on_the_logo_ends_the_program_when_switched_on(self):
        session, main_window = self.start_main(settings={"Config": {"OptDEnd(0)": "1"}})
        logo = next(n for n in _labels(session.top(MAIN)) if n.name == "ぞるびん")
        session.click_node(logo, repeat=2)
        self.assertEqual(session.wait_exit(), 0)
        self.assertIn("A_Left", session.settings()["Position"])


def _labels(node):
    from zorbin_session import find_all
    return find_all(node, role_name="label")


def _showing(node):
    import pyatspi
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


if __name__ == "__main__":
    main()
