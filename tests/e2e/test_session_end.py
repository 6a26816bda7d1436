# SPDX-License-Identifier: GPL-3.0-or-later
"""The program ended by its session: SIGTERM and SIGHUP (a logout, a shutdown) mid-sheet end it
as its exit does, with the open sheet closed part way in the history file itself."""

import os
import shutil
import sqlite3

from learner import Drill, LearnerTest, main
from test_history import SETTINGS, answer_some, answers_in_file
from zorbin_session import wait_for


class SessionEnd(LearnerTest):

    def test_a_session_ending_closes_the_open_sheet_into_the_file_itself(self):
        for signal in (15, 1):
            with self.subTest(signal="SIGTERM" if signal == 15 else "SIGHUP"):
                session, main_window = self.start_main(settings=SETTINGS)
                session.key("ctrl+s")
                drill = Drill(session, "subtract")
                answer_some(session, drill, lambda n, c: str(c + 1) if n == 2 else str(c), 3)
                history_file = session.history
                wait_for("the third answer in the history", lambda: answers_in_file(history_file, "subtraction") == 3)
                session.proc.send_signal(signal)
                self.assertEqual(session.wait_exit(), 0)
                # What a logout leaves is in the history file itself: no journal beside it
                # holds any of it.
                journal = history_file + "-wal"
                self.assertFalse(os.path.exists(journal) and os.path.getsize(journal) > 0, "a journal was left")
                alone = os.path.join(session.tmp, "alone.sqlite")
                shutil.copyfile(history_file, alone)
                with sqlite3.connect("file:%s?mode=ro" % alone, uri=True) as db:
                    rows = db.execute("SELECT kind, ending, answered, correct, ended_at IS NOT NULL FROM sheets "
                                      "WHERE imported = 0").fetchall()
                self.assertEqual(rows, [("subtraction", "closed", 3, 2, 1)])
                self.assertIn("A_Left", session.settings()["Position"], "the main window's place was not stored")


if __name__ == "__main__":
    main()
