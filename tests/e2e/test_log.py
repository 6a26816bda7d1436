# SPDX-License-Identifier: GPL-3.0-or-later
"""The results log window: compaction at opening, designation, deletion, printing to PDF."""

import os
import subprocess
import time

from zorbin_session import wait_for
from learner import EMPTY_ROW, LOG, LearnerTest, answer_message, find, find_all, main, quit_from_menu

PRINT_DIALOG = "印刷"

ROWS = {
    1: "2026/12/01,午前 09:01,10,2,2,4,90,－,",
    3: "2026/12/03,午後 01:30,20,3,1,6,75,＋,",
    4: "2026/12/04,午後 12:05,30,2,3,12,50,÷,",
}


class ResultsLog(LearnerTest):

    def grid(self, session):
        """The log rows as the window shows them: [[eight column texts], ...] for rows 1..25."""
        labels = find_all(session.top(LOG), role_name="label",
                          predicate=lambda n: n.queryComponent().getExtents(0).y > 0)
        places = {}
        for label in labels:
            box = label.queryComponent().getExtents(0)
            places.setdefault(box.y, []).append((box.x, label.name, label))
        lines = [sorted(places[y], key=lambda cell: cell[0]) for y in sorted(places)]
        # The header line, then 25 rows of eight labels; the status bar's labels come last.
        header = next(i for i, line in enumerate(lines) if line[0][1] == "練習年月日")
        return lines[header + 1:header + 26]

    def texts(self, session):
        return [[cell[1] for cell in line[:8]] for line in self.grid(session)]

    def test_open_designate_delete_print_and_toggle_colour(self):
        session, main_window = self.start_main(
            settings={"Position": {"LogData(%d)" % n: row for n, row in ROWS.items()}})
        session.key("ctrl+r")
        log = session.wait_window(LOG)
        session.activate(log)
        rows = self.texts(session)
        self.assertEqual(len(rows), 25)
        self.assertEqual([",".join(r) + "," for r in rows[:3]], [ROWS[1], ROWS[3], ROWS[4]],
                         "the gap closes when the window opens")
        self.assertTrue(all(not any(r) for r in rows[3:]))
        # The store is rewritten without the gap at once.
        position = session.settings()["Position"]
        self.assertEqual(position["LogData(2)"], ROWS[3])
        self.assertEqual(position["LogData(4)"], EMPTY_ROW)

        # A designated row blocks printing; clicking it again lifts the designation.
        second = self.grid(session)[1][0][2]
        session.click_node(second)
        session.key("ctrl+p")
        self.assertIn("削除指定中確認", _title_of_next_message(session))
        session.activate(log)
        session.click_node(self.grid(session)[1][0][2])

        # Designate the second row again and delete it through the toolbar button.
        session.click_node(self.grid(session)[1][2][2])
        session.click_node(find(session.top(LOG), name="指定ﾃﾞｰﾀ削除", role_name="push button"))
        self.assertEqual(answer_message(session, "指定データ削除確認"),
                         ["指定データは削除されます。データを削除しますか？"])
        rows = self.texts(session)
        self.assertEqual([",".join(r) + "," for r in rows[:2]], [ROWS[1], ROWS[4]])
        self.assertEqual(session.settings()["Position"]["LogData(2)"], ROWS[4])
        self.assertEqual(session.settings()["Position"]["LogData(3)"], EMPTY_ROW)

        # Nothing designated: the delete command asks for a designation first.
        session.activate(log)
        session.click_node(find(session.top(LOG), name="指定ﾃﾞｰﾀ削除", role_name="push button"))
        self.assertEqual(answer_message(session, "削除データ指定確認"), ["削除するデータを指定して下さい。"])

        # Print to a PDF file through the print dialog, by keys.
        pdf = os.path.join(session.tmp, "log.pdf")
        session.activate(log)
        session.key("ctrl+p")
        # The program loads Qt's Japanese texts, so the system print dialog is "印刷".
        dialog = session.wait_window(PRINT_DIALOG)
        session.activate(dialog)
        output = find(session.top(PRINT_DIALOG), role_name="text",
                      predicate=lambda node: node.name.startswith("出力ファイル"))
        session.click_node(output, repeat=3)
        session.key("ctrl+a")
        session.type(pdf)
        session.key("Return")
        session.wait_gone(PRINT_DIALOG)
        info = _wait_pdf(pdf)
        self.assertRegex(info, r"Pages:\s+1\n")

        # ｵﾌﾟｼｮﾝ(&O) → ｶﾗｰ印刷(&C) turns colour printing on at once.
        session.activate(log)
        session.key("alt+o")
        time.sleep(0.3)
        session.key("c")
        wait_for("OptCol written", lambda: session.settings()["Config"].get("OptCol") == "1")

        session.activate(log)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(LOG)
        self.assertEqual(quit_from_menu(session), 0)
        stored = session.settings()
        self.assertEqual(stored["Config"]["OptCol"], "1")
        self.assertEqual(stored["Config"]["OptStat"], "0")
        self.assertRegex(stored["Position"]["L_Left"], r"^-?\d+$")
        self.assertRegex(stored["Position"]["L_Top"], r"^-?\d+$")
        expected = {1: ROWS[1], 2: ROWS[4]}
        for row in range(1, 26):
            self.assertEqual(stored["Position"]["LogData(%d)" % row], expected.get(row, EMPTY_ROW), row)


def _title_of_next_message(session):
    """Waits for the refusal above the log, answers it with Enter and returns its title."""
    title = "削除指定中確認"
    return title if answer_message(session, title) is not None else None


def _wait_pdf(path):
    def probe():
        if not os.path.exists(path):
            return None
        run = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
        return run.stdout if run.returncode == 0 else None
    return wait_for("the PDF " + path, probe, timeout=20)


if __name__ == "__main__":
    main()
