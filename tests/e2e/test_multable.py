# SPDX-License-Identifier: GPL-3.0-or-later
"""The 九九 drill, asked in table order and at random."""

import re
import time

from learner import MULTABLE, LearnerTest, answer_message, main, quit_from_menu
from zorbin_session import find, focused_box, text_of, wait_for, walk

QUESTION = re.compile(r"^(\d) × (\d) の答え$")


class MultiplicationTable(LearnerTest):

    def open_table(self, order):
        session, main_window = self.start_main(settings={"Config": {"OptQmod": order}})
        session.key("ctrl+t")
        window = session.wait_window(MULTABLE)
        session.activate(window)
        return session, session.top(MULTABLE)

    def answer(self, session, table, wrong):
        """Answers the question whose box has the focus; returns (row, column, typed text)."""
        box = wait_for("the box with the focus", lambda: focused_box(table))
        row, column = (int(v) for v in QUESTION.match(box.name).groups())
        text = str(row * column + (1 if wrong else 0))
        session.type(text)
        wait_for("the typed answer", lambda: text_of(box) == text)
        session.key("Return")
        def next_question_asked():
            # At random the same line may be asked again at once: its box is then emptied
            # for the new question instead of showing the product.
            focused = focused_box(table)
            return (focused is not None and text_of(focused) == ""
                    and (text_of(box) == str(row * column) or focused.name == box.name))
        wait_for("the next question", next_question_asked)
        return row, column, text

    def rate(self, table):
        frame = find(table, name="正解率")
        return int(next(n.name for n in walk(frame) if re.fullmatch(r"\d+", n.name or "")))

    def close_and_quit(self, session):
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(MULTABLE)
        self.assertEqual(quit_from_menu(session), 0)
        position = session.settings()["Position"]
        self.assertRegex(position["MT_Left"], r"^-?\d+$")
        self.assertRegex(position["MT_Top"], r"^-?\d+$")

    def test_in_table_order_goes_down_each_row_and_on_to_the_next(self):
        session, table = self.open_table("1")
        asked = [self.answer(session, table, wrong=(n == 4)) for n in range(12)]
        self.assertEqual([(r, c) for r, c, _ in asked], [(1, c) for c in range(1, 10)] + [(2, 1), (2, 2), (2, 3)])
        # 11 of 12 right.
        self.assertEqual(self.rate(table), 91)
        # The wrong answer was replaced by the product.
        box = find(table, name="1 × 5 の答え", role_name="text")
        self.assertEqual(text_of(box), "5")
        self.close_and_quit(session)

    def test_at_random_asks_any_line_and_refuses_an_empty_answer(self):
        session, table = self.open_table("0")
        session.key("Return")
        self.assertEqual(answer_message(session, "入力確認"), ["答えを入力して Enter ｷｰを押して下さい。"])
        session.activate(session.wait_window(MULTABLE))
        asked = [self.answer(session, table, wrong=(n in (1, 6))) for n in range(10)]
        self.assertTrue(all(1 <= r <= 9 and 1 <= c <= 9 for r, c, _ in asked))
        self.assertGreater(len({(r, c) for r, c, _ in asked}), 1, "the questions are drawn at random")
        self.assertEqual(self.rate(table), 80)
        self.close_and_quit(session)


if __name__ == "__main__":
    main()
