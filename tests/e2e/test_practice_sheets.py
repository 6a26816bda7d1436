# SPDX-License-Identifier: GPL-3.0-or-later
"""Sheets of the first school year and divisions with remainders, worked by real key presses:
what the frames ask is read through the accessibility tree, right and wrong answers are
marked, and the learning history keeps what was typed with the right answer."""

import collections
import sqlite3
import time

from learner import LIST, MAIN
from learner import SETTINGS as SETTINGS_DIALOG
from learner import Drill, LearnerTest, answer_message, find, find_all, main, quit_from_menu
from zorbin_session import extents, text_of, wait_for

HISTORY = "学習の記録"

LEARNER = "はなこ"
SETTINGS = {"OptSol": LEARNER, "OptMsg0": "2", "OptSeiDisp": "0", "OptToi": "10"}


def history_answers(path):
    """(number, operands, right answer, typed, correct) of every answer of the newest sheet."""
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5) as db:
        sheet = db.execute("SELECT id FROM sheets ORDER BY started_at DESC LIMIT 1").fetchone()
        if sheet is None:
            return []
        rows = db.execute("SELECT number, operands, answer, typed, correct FROM answers WHERE sheet_id = ?"
                          " ORDER BY number", sheet).fetchall()
    return [(n, [int(v) for v in operands.split(",")], answer, typed, bool(correct))
            for n, operands, answer, typed, correct in rows]


def hidden(node):
    _, _, width, height = extents(node)
    return width <= 0 or height <= 0


def division_frame(frame):
    """The dividend, the divisor and the two boxes (商, あまり) of a frame of a division with remainder."""
    children = [frame.node.getChildAtIndex(i) for i in range(frame.node.childCount)]
    boxes = [c for c in children if c.getRoleName() == "text"]
    values = sorted(value for _, _, value in frame.operands)
    return values[1], values[0], boxes


def table_cells(node, name):
    table = find(node, name=name, role_name="table")
    shown = table.queryTable()
    return [[text_of(shown.getAccessibleAt(row, column)) for column in range(shown.nColumns)]
            for row in range(shown.nRows)]


class PracticeSheets(LearnerTest):

    def test_a_division_with_remainders_takes_both_answers_marks_them_and_the_history_keeps_both(self):
        config = dict(SETTINGS, OptRem="1", OptDivKeta="1", OptQuoKeta="1", OptSeiDisp="1")
        session, main_window = self.start_main(settings={"Config": config})
        session.key("ctrl+d")
        drill = Drill(session, "division")
        session.wait_window(LIST)
        session.activate(drill.window)
        # Right, the remainder wrong, the quotient wrong, the remainder left empty, then right.
        plans = {2: lambda q, r: (q, r + 1), 3: lambda q, r: (q + 1, r), 4: lambda q, r: (q, None)}
        typed = []
        for frame in drill.frames():
            dividend, divisor, boxes = division_frame(frame)
            self.assertEqual([b.name for b in boxes], ["商", "あまり"])
            quotient, remainder = dividend // divisor, dividend % divisor
            self.assertTrue(1 <= quotient <= 9 and 1 <= divisor <= 9 and remainder >= 1, (dividend, divisor))
            q, r = plans.get(frame.number, lambda q, r: (q, r))(quotient, remainder)
            session.type(str(q))
            session.key("Return")
            if r is not None:
                session.type(str(r))
            session.key("Return")
            wait_for("problem %d answered" % frame.number, lambda: hidden(boxes[0]) and hidden(boxes[1]))
            typed.append((frame.number, dividend, divisor, quotient, remainder,
                          "%d あまり %d" % (q, r) if r is not None else str(q)))
        marks = [frame.mark() for frame in drill.frames()]
        self.assertEqual(marks, ["誤り" if n in (2, 3, 4) else "正解" for n in range(1, 11)])
        self.assertEqual(drill.statistic("正解率"), 70)
        # The answer list writes each right answer with its remainder, 5…3, read "5 あまり 3".
        listed = [n.name for n in find_all(session.top(LIST), role_name="label")]
        for _, _, _, q, r, _ in typed:
            self.assertIn("%d あまり %d" % (q, r), listed)

        wait_for("the sheet's answers in the history", lambda: len(history_answers(session.history)) == 10)
        kept = history_answers(session.history)
        self.assertEqual([(operands, answer, t) for _, operands, answer, t, _ in kept],
                         [([d, v], q, t) for _, d, v, q, _, t in typed])
        self.assertEqual([correct for *_, correct in kept], [n not in (2, 3, 4) for n in range(1, 11)])

        # 学習の記録 shows the right answer and what was typed, both with their remainders.
        session.key("alt+f")
        session.key("x")
        session.wait_gone(drill.caption)
        session.activate(session.wait_window(MAIN))
        session.key("ctrl+h")
        window = session.wait_window(HISTORY)
        session.activate(window)
        node = session.top(HISTORY)
        session.key("ctrl+Home")
        wait_for("the answers of the sheet", lambda: len(table_cells(node, "シートの問題と答え")) == 10)
        rows = table_cells(node, "シートの問題と答え")
        self.assertEqual([(row[2], row[3]) for row in rows],
                         [("%d あまり %d" % (q, r), t) for _, _, _, q, r, t in typed])
        session.key("alt+f")
        session.key("x")
        session.wait_gone(HISTORY)
        self.assertEqual(quit_from_menu(session), 0)

    def test_twenty_less_one_digit_borrows_from_the_ten_and_is_marked_and_kept(self):
        session, main_window = self.start_main(settings={"Config": dict(SETTINGS, OptSubRange="2")})
        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        for frame in drill.frames():
            upper, lower = (value for _, _, value in sorted(frame.operands))
            self.assertTrue(11 <= upper <= 18 and 1 <= lower <= 9, (upper, lower))
            self.assertGreater(lower, upper % 10, "the ones of %d less %d borrow" % (upper, lower))

        wrong = {3, 7}
        worked = drill.work_sheet(lambda n, c: str(c + 1) if n in wrong else str(c))
        marks = [frame.mark() for frame in drill.frames()]
        self.assertEqual(marks, ["誤り" if n in wrong else "正解" for n in range(1, 11)])
        self.assertEqual(drill.statistic("正解率"), 80)

        wait_for("the sheet's answers in the history", lambda: len(history_answers(session.history)) == 10)
        kept = history_answers(session.history)
        self.assertEqual([(operands[1] - operands[0], typed, correct) for _, operands, _, typed, correct in kept],
                         [(c, t, n not in wrong) for n, c, t in worked])
        self.assertEqual([answer for _, _, answer, _, _ in kept], [c for _, c, _ in worked])

        session.key("alt+f")
        session.key("x")
        session.wait_gone(drill.caption)
        self.assertEqual(quit_from_menu(session), 0)


    def test_too_few_problems_are_asked_about_and_the_sheet_opens_when_the_parent_insists(self):
        session, main_window = self.start_main(settings={"Config": dict(SETTINGS, OptToi="20", OptUnique="1")})
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS_DIALOG))
        dialog = session.top(SETTINGS_DIALOG)
        session.click_node(find(dialog, name="練習内容", role_name="page tab"))
        ranges = find(dialog, role_name="combo box", predicate=lambda n: n.description == "引き算の範囲")
        session.click_node(ranges)
        time.sleep(0.3)
        session.key("Down")
        session.key("Return")
        wait_for("10からひく chosen", lambda: ranges.name == "10からひく")
        session.click_node(find(dialog, name="OK", role_name="push button"))
        texts = answer_message(session, "設定確認")
        self.assertTrue(any("引き算：10 通り" in t and "20 問" in t for t in texts), texts)
        session.wait_gone(SETTINGS_DIALOG)
        self.assertEqual(session.settings()["Config"]["OptSubRange"], "1")

        # Twenty problems of 10 less a number: each of the ten twice, none twice before all came.
        session.activate(main_window)
        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        asked = [tuple(value for _, _, value in sorted(frame.operands)) for frame in drill.frames()]
        self.assertEqual(len(asked), 20)
        self.assertEqual({upper for upper, _ in asked}, {10})
        self.assertEqual(collections.Counter(lower for _, lower in asked), {n: 2 for n in range(1, 11)})
        self.assertEqual(len(set(asked[:10])), 10)
        session.key("alt+f")
        session.key("x")
        session.wait_gone(drill.caption)
        self.assertEqual(quit_from_menu(session), 0)


if __name__ == "__main__":
    main()
