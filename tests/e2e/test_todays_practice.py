# SPDX-License-Identifier: GPL-3.0-or-later
"""きょうの練習 in the real program: a learner whose history has 6×7 and 7×8 missed again and
again opens it by Ctrl+G and gets those facts among the first problems of a 掛け算 sheet; a miss
comes back four problems later; the sheet is answered by key presses, its end says which fact
became できた, and 学習の記録's できた・まだ shows one fact more できた than before."""

import os
import subprocess
import tempfile
import time

from learner import Drill, LearnerTest, correct_answer, find, main, program
from zorbin_session import extents, text_of, wait_for

HISTORY = "学習の記録"
LEARNER = "さくら"
PROBLEMS = 10


def write_history(data_home):
    """Four days of the 9x9 table before today in the history of data_home (practice_history_writer)."""
    path = os.path.join(data_home, "ZORBIN", "history.sqlite")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writer = os.path.join(os.path.dirname(program()), "practice_history_writer")
    subprocess.run([writer, path, LEARNER], check=True)


def fact(frame):
    """The fact a frame asks, as the learner reads it: the upper number × the lower one."""
    upper, lower = [value for _, _, value in sorted(frame.operands)]
    return "%d×%d" % (upper, lower)


def hidden(node):
    _, _, width, height = extents(node)
    return width <= 0 or height <= 0


class TodaysPractice(LearnerTest):

    def start_with_history(self):
        folder = tempfile.mkdtemp(prefix="zorbin-e2e-practice-")
        write_history(os.path.join(folder, "data"))
        settings = {"Config": {"OptSol": LEARNER, "OptGrade": "2", "OptMsg0": "2", "OptSeiDisp": "0",
                               "OptPracticeSize": str(PROBLEMS)}}
        return self.start_main(config_home=os.path.join(folder, "config"), settings=settings)

    def table_sure(self, session, main_window):
        """The words above the 9x9 grid of 学習の記録's できた・まだ, and its cell of 7×8; the
        window is closed again."""
        session.activate(main_window)
        session.key("ctrl+h")
        window = session.wait_window(HISTORY)
        session.activate(window)
        session.key("alt+6")
        top = session.top(HISTORY)
        caption = find(top, role_name="label", predicate=lambda n: (n.name or "").startswith("九九 できた"))
        grid = find(top, name="九九の できた・まだ", role_name="table").queryTable()
        cell = text_of(grid.getAccessibleAt(6, 7))
        words = caption.name
        session.key("Escape")
        session.wait_gone(HISTORY)
        return words, cell

    def test_the_facts_missed_often_come_first_and_the_mastery_view_shows_the_change(self):
        session, main_window = self.start_with_history()
        before, cell = self.table_sure(session, main_window)
        self.assertTrue(before.startswith("九九 できた 79/81"), before)
        self.assertEqual(cell, "7×8 れんしゅうちゅう")

        session.activate(main_window)
        session.key("ctrl+g")
        drill = Drill(session, "mult")
        first = [fact(frame) for frame in drill.frames()[:3]]
        self.assertIn("6×7", first)
        self.assertIn("7×8", first)
        self.assertEqual(drill.frames()[-1].total, PROBLEMS, "the length is the setting's")

        # Problem by problem, each frame read afresh, since a miss changes those to come: the
        # first answer wrong, every other right.
        missed = None
        for number in range(1, PROBLEMS + 1):
            frame = drill.frame(number)
            right = correct_answer("mult", frame)
            if number == 1:
                missed = fact(frame)
                session.type(str(right + 1))
            else:
                session.type(str(right))
            session.key("Return")
            wait_for("problem %d answered" % number, lambda: hidden(frame.box))
            time.sleep(0.1)
            if number == 1:
                self.assertEqual(fact(drill.frame(6)), missed, "the miss comes back after four others")

        status = find(drill.node, role_name="label",
                      predicate=lambda n: (n.name or "").startswith(" きょう できるようになった"))
        self.assertEqual(status.name, " きょう できるようになった 九九: 7×8")
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(drill.caption)

        after, cell = self.table_sure(session, main_window)
        self.assertTrue(after.startswith("九九 できた 80/81"), after)
        self.assertEqual(cell, "7×8 できた")


if __name__ == "__main__":
    main()
