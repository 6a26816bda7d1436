# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice choices made on the 練習内容 tab: the sheets that follow ask what was chosen."""

import re
import time

import pyatspi

from learner import LIST, MULTABLE, SETTINGS, Drill, LearnerTest, answer_message, find, main, quit_from_menu
from zorbin_session import focused_box, text_of, wait_for

QUESTION = re.compile(r"^(\d) × (\d) の答え$")


def digits(value):
    """The digits of a number from the ones up: 47 -> [7, 4]."""
    return [int(d) for d in reversed(str(value))]


def carries(terms):
    """Whether the written sum of the terms carries in some column, worked column by column."""
    columns = max(len(str(t)) for t in terms)
    carry = 0
    for column in range(columns):
        total = carry + sum(digits(t)[column] if column < len(str(t)) else 0 for t in terms)
        carry = total // 10
        if carry:
            return True
    return False


class PracticeChoices(LearnerTest):

    def open_settings(self, session, main_window, tab):
        session.activate(main_window)
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS))
        dialog = session.top(SETTINGS)
        session.click_node(find(dialog, name=tab, role_name="page tab"))
        return dialog

    def press_ok(self, session, dialog):
        session.click_node(find(dialog, name="OK", role_name="push button"))
        session.wait_gone(SETTINGS)

    def close_drill(self, session, drill):
        session.activate(drill.window)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(drill.caption)
        session.wait_gone(LIST)

    def test_without_carrying_and_the_seventh_row_reach_the_sheets_and_the_table(self):
        session, main_window = self.start_main(settings={"Config": {"OptToi": "30"}})

        dialog = self.open_settings(session, main_window, "練習内容")
        without = find(dialog, name="繰り上がりなし", role_name="radio button")
        session.click_node(without)
        wait_for("繰り上がりなし chosen", lambda: without.getState().contains(pyatspi.STATE_CHECKED))
        for row in (1, 2, 3, 4, 5, 6, 8, 9):
            box = find(dialog, name="%dの段" % row, role_name="check box")
            session.click_node(box)
            wait_for("%dの段 unticked" % row, lambda: not box.getState().contains(pyatspi.STATE_CHECKED))
        self.press_ok(session, dialog)
        config = session.settings()["Config"]
        self.assertEqual((config["OptCarry"], config["OptDan"], config["OptKeta"]), ("1", "000000100", "2"))

        # Addition of two-digit numbers: no column of any problem on screen carries.
        session.activate(main_window)
        session.key("ctrl+a")
        drill = Drill(session, "add")
        session.wait_window(LIST)
        frames = drill.frames()
        self.assertEqual(len(frames), 30)
        for frame in frames:
            terms = [value for _, _, value in frame.operands]
            with self.subTest(problem=frame.number, terms=terms):
                self.assertEqual(len(terms), 2)
                self.assertTrue(all(10 <= t <= 99 for t in terms))
                self.assertFalse(carries(terms))
        session.activate(drill.window)
        worked = drill.work_sheet(lambda number, correct: str(correct))
        self.assertEqual(len(worked), 30)
        self.assertEqual(drill.statistic("正解率"), 100)
        self.close_drill(session, drill)

        # One digit on 初期設定: the multiplication sheet asks the seventh row only.
        dialog = self.open_settings(session, main_window, "初期設定")
        session.click_node(find(dialog, name="桁数を減らす"))
        wait_for("one digit", lambda: find(dialog, name="1", role_name="label") is not None)
        self.press_ok(session, dialog)
        self.assertEqual(session.settings()["Config"]["OptKeta"], "1")

        session.activate(main_window)
        session.key("ctrl+m")
        drill = Drill(session, "mult")
        session.wait_window(LIST)
        lowers = set()
        for frame in drill.frames():
            (_, _, upper), (_, _, lower) = sorted(frame.operands)
            with self.subTest(problem=frame.number):
                self.assertEqual(upper, 7)
                self.assertTrue(1 <= lower <= 9)
            lowers.add(lower)
        self.assertGreater(len(lowers), 3, "the multipliers vary")
        self.close_drill(session, drill)

        # The 九九 table at random puts only lines of 七の段.
        session.activate(main_window)
        session.key("ctrl+t")
        session.activate(session.wait_window(MULTABLE))
        table = session.top(MULTABLE)
        for _ in range(8):
            box = wait_for("the box with the focus", lambda: focused_box(table))
            row, column = (int(v) for v in QUESTION.match(box.name).groups())
            self.assertEqual(row, 7, box.name)
            session.type(str(row * column))
            wait_for("the typed answer", lambda: text_of(box) == str(row * column))
            session.key("Return")
            wait_for("the next question", lambda: focused_box(table) is not None and text_of(focused_box(table)) == "")
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(MULTABLE)
        self.assertEqual(quit_from_menu(session), 0)

    def test_a_borrow_with_one_digit_is_refused_and_nothing_is_stored(self):
        session, main_window = self.start_main(settings={"Config": {"OptKeta": "1"}})
        before = session.settings()
        dialog = self.open_settings(session, main_window, "練習内容")
        session.click_node(find(dialog, name="繰り下がりあり", role_name="radio button"))
        session.click_node(find(dialog, name="OK", role_name="push button"))
        texts = answer_message(session, "設定確認")
        self.assertTrue(any("繰り下がり" in text for text in texts), texts)
        self.assertEqual(session.settings(), before)
        session.activate(session.wait_window(SETTINGS))
        session.key("Escape")
        session.wait_gone(SETTINGS)
        session.activate(main_window)
        self.assertEqual(quit_from_menu(session), 0)


if __name__ == "__main__":
    main()
