# SPDX-License-Identifier: GPL-3.0-or-later
"""The wall clock set back three hours mid-sheet (by hand, or by the network's time): no answer
and no end of the sheet is dated before the sheet began, and no answer time is below zero."""

import os
import shutil
import sqlite3
import tempfile
import time

from learner import Drill, LearnerTest, correct_answer, main, quit_from_menu
from test_history import SETTINGS, answer_some, answers_in_file
from zorbin_session import wait_for


class ClockJump(LearnerTest):

    def test_a_clock_set_back_dates_no_answer_before_its_sheet(self):
        folder = tempfile.mkdtemp(prefix="zorbin-clock-")
        self.addCleanup(shutil.rmtree, folder, True)
        jump = os.path.join(folder, "jumped")
        library = os.environ["ZORBIN_CLOCK_JUMP_LIBRARY"]
        session, main_window = self.start_main(
            settings=SETTINGS, environment={"LD_PRELOAD": library, "ZORBIN_CLOCK_JUMP_FILE": jump})
        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        answer_some(session, drill, lambda n, c: str(c), 1)
        history_file = session.history
        wait_for("the first answer in the history", lambda: answers_in_file(history_file, "subtraction") == 1)
        open(jump, "w").close()
        frames = drill.frames()
        for frame in frames[1:3]:
            session.type(str(correct_answer("subtract", frame)))
            session.key("Return")
            time.sleep(0.3)
        wait_for("the third answer in the history", lambda: answers_in_file(history_file, "subtraction") == 3)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone("引き算")
        self.assertEqual(quit_from_menu(session), 0)
        with sqlite3.connect("file:%s?mode=ro" % history_file, uri=True) as db:
            started, ended = db.execute("SELECT started_at, ended_at FROM sheets WHERE imported = 0").fetchone()
            answers = db.execute("SELECT number, answered_at, millis FROM answers ORDER BY number").fetchall()
        self.assertEqual([number for number, _, _ in answers], [1, 2, 3])
        for number, answered, millis in answers:
            self.assertGreaterEqual(answered, started, "answer %d dated before its sheet began" % number)
            self.assertGreaterEqual(millis, 0)
        self.assertGreaterEqual(ended, started)


if __name__ == "__main__":
    main()
