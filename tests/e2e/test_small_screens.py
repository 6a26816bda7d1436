# SPDX-License-Identifier: GPL-3.0-or-later
"""Places stored on a large screen, opened on the smaller screens of today's laptops."""

import time

from learner import DRILLS, LIST, LOG, MAIN, MULTABLE, SETTINGS, Drill, LearnerTest, find, main, quit_from_menu
from zorbin_session import extents, wait_for

# The places a first run on a 1280 x 1024 screen stores (twips): the main window centred,
# the drill 1400 twips right of it, the correct-answer list 1400 twips left of it.
HISTORY = "学習の記録"
HELP = "ぞるびん ヘルプ"
ABOUT = "ﾊﾞｰｼﾞｮﾝ情報"
LARGE_SCREEN_PLACES = {"A_Left": "3600", "A_Top": "3180", "S_Left": "5000", "S_Top": "3180",
                       "SE_Left": "2200", "SE_Top": "3180"}


class SmallScreens(LearnerTest):

    def assert_on_screen(self, rect, size, what):
        x, y, width, height = rect
        self.assertGreaterEqual(x, 0, what)
        self.assertGreaterEqual(y, 0, what)
        self.assertLessEqual(x + width, size[0], what)
        self.assertLessEqual(y + height, size[1], what)

    def test_windows_placed_for_a_larger_screen_open_wholly_on_a_smaller_one(self):
        for size in ((1024, 768), (1366, 768)):
            with self.subTest(screen="%dx%d" % size):
                session, main_window = self.start_main(size=size, settings={"Position": LARGE_SCREEN_PLACES})
                wait_for("the main window on the screen", lambda: session.outer_geometry(main_window)[1] < 212)
                main_place = session.outer_geometry(main_window)
                self.assert_on_screen(main_place, size, "main window")

                session.key("ctrl+s")
                drill = Drill(session, "subtract")
                answer_list = session.wait_window(LIST)
                # Each window settles once the window manager has framed it.
                time.sleep(0.5)
                drill_place = session.outer_geometry(drill.window)
                list_place = session.outer_geometry(answer_list)
                self.assert_on_screen(drill_place, size, "drill window")
                self.assertEqual(drill_place[2:], (800, 600), "12000 x 9000 twips with its frame")
                self.assert_on_screen(list_place, size, "correct-answer list")
                scroll = find(session.top(LIST), name="正答一覧のページ", role_name="scroll bar")
                self.assert_on_screen(extents(scroll), size, "the list's scroll bar")
                status = find(drill.node, name="解答者：", role_name="label")
                self.assert_on_screen(extents(status), size, "the drill's status bar")
                # A window that fits is moved no further than it has to: its top-left edge
                # stays where it was stored on the side it did not cross.
                if size[0] >= 1366:
                    self.assertEqual(drill_place[0], 5000 // 15)
                self.assertEqual(drill_place[1] + drill_place[3], size[1], "moved up just enough")
                self.assertEqual(main_place[1] + main_place[3], size[1], "moved up just enough")
                # The help viewer, larger than the other windows, shrinks to the screen's height.
                session.activate(main_window)
                session.key("F1")
                help_window = session.wait_window(HELP)
                time.sleep(0.5)
                self.assert_on_screen(session.outer_geometry(help_window), size, "help viewer")
                session.activate(help_window)
                session.key("Escape")
                session.wait_gone(HELP)

                # Nothing is stored while the windows are open.
                stored = session.settings()["Position"]
                self.assertEqual({k: stored.get(k) for k in LARGE_SCREEN_PLACES}, LARGE_SCREEN_PLACES)

                # Closing stores the places the windows have now.
                session.activate(drill.window)
                session.key("alt+f")
                time.sleep(0.3)
                session.key("x")
                session.wait_gone(drill.caption)
                stored = session.settings()["Position"]
                self.assertEqual((int(stored["S_Left"]), int(stored["S_Top"])),
                                 (drill_place[0] * 15, drill_place[1] * 15))
                self.assertEqual((int(stored["SE_Left"]), int(stored["SE_Top"])),
                                 (list_place[0] * 15, list_place[1] * 15))
                self.assertEqual((stored["A_Left"], stored["A_Top"]), ("3600", "3180"))
                self.assertEqual(quit_from_menu(session), 0)
                stored = session.settings()["Position"]
                self.assertEqual((int(stored["A_Left"]), int(stored["A_Top"])),
                                 (main_place[0] * 15, main_place[1] * 15))
                session.close()

    def test_every_window_and_dialog_lies_on_a_1024_by_600_screen(self):
        size = (1024, 600)
        session, main_window = self.start_main(
            size=size, settings={"Position": {"LogData(1)": "2026/12/01,午前 09:01,10,2,2,4,90,－,"}})

        def check(title, close_keys=("alt+f", "x"), parent=main_window, status_bar=False):
            window = session.wait_window(title)
            # Each window settles once the window manager has framed it.
            time.sleep(0.5)
            with self.subTest(window=title):
                self.assert_on_screen(session.outer_geometry(window), size, title)
                if status_bar:
                    status = find(session.top(title), name="解答者：", role_name="label")
                    self.assert_on_screen(extents(status), size, "the status bar of " + title)
            if close_keys:
                session.activate(window)
                for key in close_keys:
                    session.key(key)
                    time.sleep(0.3)
                session.wait_gone(title)
                session.activate(parent)
            return window

        check(MAIN, close_keys=None, status_bar=True)
        for kind in ("add", "subtract", "division", "mult", "tax"):
            session.key(DRILLS[kind][1])
            check(LIST, close_keys=None)
            check(DRILLS[kind][0], status_bar=True)
        for keys, title in (("ctrl+t", MULTABLE), ("ctrl+r", LOG), ("ctrl+h", HISTORY)):
            session.key(keys)
            check(title, status_bar=True)
        session.key("ctrl+k")
        check(SETTINGS, close_keys=("Escape",))
        session.key("F1")
        check(HELP, close_keys=("Escape",))
        session.key("alt+h")
        time.sleep(0.3)
        session.key("a")
        check(ABOUT, close_keys=("Return",))
        # Dialogs of the log and of 学習の記録: a question before a deletion, and a file dialog.
        session.key("ctrl+r")
        log = check(LOG, close_keys=None)
        session.activate(log)
        session.key("alt+e")
        time.sleep(0.3)
        session.key("d")
        check("全データ削除確認", close_keys=("Escape",), parent=log)
        session.activate(log)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(LOG)
        session.activate(main_window)
        session.key("ctrl+h")
        history = check(HISTORY, close_keys=None)
        session.activate(history)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("s")
        check("シートをCSVで保存", close_keys=("Escape",), parent=history)
        session.activate(history)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(HISTORY)
        self.assertEqual(quit_from_menu(session), 0)


if __name__ == "__main__":
    main()
