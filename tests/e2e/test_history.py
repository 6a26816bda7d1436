# SPDX-License-Identifier: GPL-3.0-or-later
"""The learning history of the real program: sheets finished, closed part way and cut short by
a kill are all in 学習の記録 after a restart, with their marks; the missed problems are practised
again; the answers are exported as CSV and read back."""

import csv
import io
import os
import shutil
import sqlite3
import time

from learner import MAIN, Drill, LearnerTest, answer_message, correct_answer, find, main, quit_from_menu
from zorbin_session import Session, text_of, wait_for

HISTORY = "学習の記録"
LEARNER = "テスト,太郎"
SETTINGS = {"Config": {"OptSol": LEARNER, "OptMsg0": "2", "OptSeiDisp": "0", "OptToi": "10"}}


def answers_in_file(path, kind):
    """How many answers of sheets of the kind the history file holds, read beside the program."""
    if not os.path.exists(path):
        return 0
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5) as db:
        row = db.execute("SELECT count(*) FROM answers a JOIN sheets s ON s.id = a.sheet_id WHERE s.kind = ?",
                         (kind,)).fetchone()
    return row[0]


def cells(node, name):
    """The texts of the table of that accessible name, row by row."""
    table = find(node, name=name, role_name="table")
    shown = table.queryTable()
    return [[text_of(shown.getAccessibleAt(row, column)) for column in range(shown.nColumns)]
            for row in range(shown.nRows)]


def answer_some(session, drill, plan, count):
    """Answers the first `count` problems of the page; plan(number, correct) gives the text."""
    for frame in drill.frames()[:count]:
        session.type(plan(frame.number, correct_answer(drill.kind, frame)))
        session.key("Return")
        time.sleep(0.3)


class LearningHistory(LearnerTest):

    def open_history(self, session, main_window):
        session.activate(main_window)
        session.key("ctrl+h")
        window = session.wait_window(HISTORY)
        session.activate(window)
        return window, session.top(HISTORY)

    def test_every_sheet_is_kept_practised_again_and_exported(self):
        first, main_window = self.start_main(settings=SETTINGS)

        # A whole subtraction sheet, problems 2 and 5 wrong, saved to the log.
        first.key("ctrl+s")
        drill = Drill(first, "subtract")
        worked = drill.work_sheet(lambda n, c: str(c + 1) if n in (2, 5) else str(c))
        first.key("ctrl+s")
        answer_message(first, "保存確認")
        first.wait_gone("引き算")
        # An addition closed part way after four answers, the third wrong.
        first.activate(main_window)
        first.key("ctrl+a")
        drill = Drill(first, "add")
        answer_some(first, drill, lambda n, c: str(c + 1) if n == 3 else str(c), 4)
        first.key("alt+f")
        time.sleep(0.3)
        first.key("x")
        first.wait_gone("足し算")
        # A division cut short: the program is killed after three answers, the second wrong.
        first.activate(main_window)
        first.key("ctrl+d")
        drill = Drill(first, "division")
        answer_some(first, drill, lambda n, c: str(c + 1) if n == 2 else str(c), 3)
        history_file = first.history
        wait_for("the third answer in the history", lambda: answers_in_file(history_file, "division") == 3)
        first.proc.kill()
        first.proc.wait()

        # Started again on the same folders, the history shows all three, newest first.
        session = Session(os.environ["ZORBIN_PROGRAM"], config_home=first.config_home)
        self.addCleanup(session.close)
        main_window = session.wait_window(MAIN)
        window, node = self.open_history(session, main_window)
        sheets = cells(node, "シートの一覧")
        self.assertEqual([row[2] for row in sheets], ["割り算", "足し算", "引き算"])
        self.assertEqual([row[4] for row in sheets], ["2/3", "3/4", "8/10"])
        self.assertEqual([row[7] for row in sheets], ["中断", "途中で終了", "完了"])
        self.assertEqual([row[8] for row in sheets], ["保存なし", "保存なし", "保存"])

        # The subtraction sheet opened: every problem with what was typed and its mark.
        session.key("ctrl+End")
        wait_for("the answers of the sheet", lambda: len(cells(node, "シートの問題と答え")) == 10)
        answers = cells(node, "シートの問題と答え")
        self.assertEqual([row[4] for row in answers],
                         ["誤り" if n in (2, 5) else "正解" for n in range(1, 11)])
        self.assertEqual([(int(row[2]), row[3]) for row in answers], [(c, t) for _, c, t in worked])

        # もう一度: a subtraction drill of exactly the two missed problems, saved like any other.
        session.key("F5")
        session.wait_gone(HISTORY)
        practice = Drill(session, "subtract")
        frames = practice.frames()
        self.assertEqual([f.caption for f in frames], ["1/2", "2/2"])
        self.assertEqual([correct_answer("subtract", f) for f in frames], [worked[1][1], worked[4][1]])
        practice.work_sheet(lambda n, c: str(c))
        session.key("ctrl+s")
        answer_message(session, "保存確認")
        session.wait_gone("引き算")
        self.assertEqual(session.settings()["Position"]["LogData(2)"].split(",")[2], "2", "two problems saved")

        window, node = self.open_history(session, main_window)
        sheets = cells(node, "シートの一覧")
        self.assertEqual(len(sheets), 4)
        self.assertEqual(sheets[0][4], "2/2")
        self.assertEqual(sheets[0][9], "もう一度")

        # The answers exported as CSV: a UTF-8 file with its byte-order mark that a
        # spreadsheet reads back field by field, the comma in the learner's name included.
        exported = os.path.join(session.tmp, "answers.csv")
        session.key("alt+f")
        time.sleep(0.3)
        session.key("a")
        dialog = session.wait_window("解答をCSVで保存")
        session.activate(dialog)
        session.key("ctrl+a")
        session.type(exported)
        session.key("Return")
        wait_for("the CSV file", lambda: os.path.exists(exported))
        with open(exported, "rb") as file:
            data = file.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"))
        records = list(csv.reader(io.StringIO(data[3:].decode("utf-8"), newline="")))
        self.assertEqual(records[0][:4], ["解答者", "日付", "開始時刻", "種類"])
        self.assertEqual(len(records), 1 + 10 + 4 + 3 + 2)
        self.assertEqual({r[0] for r in records[1:]}, {LEARNER})
        self.assertEqual(sorted({r[3] for r in records[1:]}), ["割り算", "引き算", "足し算"])
        marks = [r[8] for r in records[1:] if r[3] == "引き算"]
        self.assertEqual(marks.count("誤り"), 2)

        session.activate(window)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(HISTORY)
        self.assertEqual(quit_from_menu(session), 0)

    def test_a_normal_quit_leaves_a_history_file_that_holds_everything_alone(self):
        session, main_window = self.start_main(settings=SETTINGS)
        session.key("ctrl+a")
        drill = Drill(session, "add")
        worked = drill.work_sheet(lambda n, c: str(c + 1) if n == 4 else str(c))
        session.key("ctrl+s")
        answer_message(session, "保存確認")
        session.wait_gone("足し算")
        self.assertEqual(quit_from_menu(session), 0)

        # A parent copies history.sqlite, as the help says, and nothing beside it.
        copy = os.path.join(session.tmp, "copied", "history.sqlite")
        os.makedirs(os.path.dirname(copy))
        shutil.copyfile(session.history, copy)
        with sqlite3.connect("file:%s?mode=ro" % copy, uri=True) as db:
            answers = db.execute("SELECT a.number, a.correct FROM answers a JOIN sheets s ON s.id = a.sheet_id"
                                 " WHERE s.kind = 'addition' ORDER BY a.number").fetchall()
            ending = db.execute("SELECT ending, saved FROM sheets WHERE kind = 'addition'").fetchall()
        self.assertEqual(answers, [(n, 0 if n == 4 else 1) for n in range(1, len(worked) + 1)])
        self.assertEqual(ending, [("finished", 1)])


if __name__ == "__main__":
    main()
