# SPDX-License-Identifier: GPL-3.0-or-later
"""Printing the results log through a real print server: a cupsd of the test's own with a
cups-pdf queue, reached through the program's print dialog by keys, and the PDF that the
queue writes read back. A stopped queue and a queue that refuses jobs leave the log window
as it was, without a word."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from print_server import PrintServer  # noqa: E402
from learner import LOG, LearnerTest, find, find_all, main  # noqa: E402
from zorbin_session import wait_for  # noqa: E402

PRINT_DIALOG = "印刷"
COPIES = "印刷部数:"
ROWS = {
    1: "2026/12/01,午前 09:01,10,2,2,4,90,－,",
    2: "2026/12/03,午後 01:30,20,3,1,6,75,＋,",
    3: "2026/12/04,午後 12:05,100,8,3,12,50,÷,",
}
STATUS_BAR_HEIGHT = 40  # the clock there may move on while the test runs


class PrintQueue(LearnerTest):

    def setUp(self):
        self.server = PrintServer()
        self.addCleanup(self.server.close)

    def open_log(self):
        position = {"LogData(%d)" % n: row for n, row in ROWS.items()}
        session, _ = self.start_main(environment=self.server.client_environment(),
                                     settings={"Position": position})
        session.key("ctrl+r")
        log = session.wait_window(LOG)
        session.activate(log)
        return session, log

    def print_by_keys(self, session, log, copies=1):
        """Ctrl+P, the queue the dialog proposes, the number of copies typed, Enter."""
        session.activate(log)
        session.key("ctrl+p")
        dialog = session.wait_window(PRINT_DIALOG)
        session.activate(dialog)
        node = session.top(PRINT_DIALOG)
        self.assertEqual(find(node, role_name="combo box").name, self.server.queue,
                         "the dialog proposes the server's default queue")
        if copies != 1:
            session.key("alt+o")
            spin = find(node, name=COPIES, role_name="spin button")
            for _ in range(30):
                if _focused(spin):
                    break
                session.key("Tab")
            self.assertTrue(_focused(spin), "Tab reaches the number of copies")
            session.key("ctrl+a")
            session.type(str(copies))
        session.key("Return")
        session.wait_gone(PRINT_DIALOG)

    def assert_log_as_before(self, session, log, picture):
        """No message came up, and the window shows what it showed before printing."""
        time.sleep(1.5)
        self.assertEqual(sorted(t.name for t in session.tops() if _showing(t)), sorted(["ぞるびん for Windows", LOG]))
        window = session.top(LOG)
        for role_name in ("tool bar", "status bar"):
            self.assertTrue(find_all(window, role_name=role_name), "the %s is shown again" % role_name)
        self.assertEqual(session.picture(log, STATUS_BAR_HEIGHT), picture, "the window looks as before printing")

    def test_copies_grid_text_and_tints_reach_the_queue(self):
        session, log = self.open_log()
        before = session.picture(log, STATUS_BAR_HEIGHT)
        self.print_by_keys(session, log, copies=2)
        pdf = self.server.wait_for_pdf()
        self.assertEqual(_pages(pdf), 2, "one page per copy")
        first = Page(pdf, 1)
        self.assertEqual(Page(pdf, 2).pixels, first.pixels, "the copies are alike")
        # The log as text and lines, not a picture of the window, under the job's name. (The
        # queue's PDF keeps the shapes of the text, not the text itself; the words on the page
        # are read back in the log's print tests.)
        self.assertEqual(_images(pdf), [], "no picture on the page")
        self.assertIn("ぞるびん 成績一覧", self.server.job_names(), "the job's name")
        self.assertGreater(first.share(_white), 0.8, "white paper, not the grey window")
        self.assertEqual(first.count(_tinted), 0, "all text black by default")
        lines, bands = first.grid()
        self.assertGreaterEqual(len(lines), 27, "the header and 25 rows, each between two lines")
        header, rows = bands[0], bands[1:]
        empty = statistics.median(rows)
        self.assertGreater(header, 2.5 * empty, "the header holds text")
        self.assertTrue(all(ink > 2.5 * empty for ink in rows[:len(ROWS)]), ("the filled rows hold text", bands))
        self.assertTrue(all(ink < 1.5 * empty for ink in rows[len(ROWS):]), ("the other rows are empty", bands))
        self.assert_log_as_before(session, log, before)

        # ｵﾌﾟｼｮﾝ(&O) → ｶﾗｰ印刷(&C): problems, terms and digits printed in their tints.
        session.activate(log)
        session.key("alt+o")
        time.sleep(0.3)
        session.key("c")
        wait_for("OptCol written", lambda: session.settings()["Config"].get("OptCol") == "1")
        self.print_by_keys(session, log)
        colour = Page(self.server.wait_for_pdf(known=[pdf]), 1)
        self.assertGreater(colour.count(_cyan), 20, "problems in cyan")
        self.assertGreater(colour.count(_green), 20, "terms in green")
        self.assertGreater(colour.count(_orange), 20, "digits in orange")
        self.assertEqual(len(colour.grid()[0]), len(lines), "the same grid")

    def test_a_queue_that_refuses_or_is_stopped_leaves_the_window_as_it_was(self):
        session, log = self.open_log()
        before = session.picture(log, STATUS_BAR_HEIGHT)

        self.server.refuse_jobs()
        self.print_by_keys(session, log)
        wait_for("the server's refusal", lambda: any(
            status == "server-error-not-accepting-jobs" for status in
            self.server.requests("Create-Job") + self.server.requests("Print-Job")))
        self.assert_log_as_before(session, log, before)
        self.assertEqual(self.server.pdfs(), [], "nothing printed")
        self.server.accept_jobs()

        # A stopped queue keeps the job; it prints once the queue runs again.
        self.server.stop_queue()
        self.print_by_keys(session, log)
        held = wait_for("the job held in the stopped queue", self.server.jobs)
        self.assertEqual(len(held), 1, held)
        self.assert_log_as_before(session, log, before)
        self.assertEqual(self.server.pdfs(), [])
        self.server.start_queue()
        self.assertEqual(_pages(self.server.wait_for_pdf()), 1)


class Page:
    """One page of a PDF rendered at 75 dpi: rows of (r, g, b)."""

    DPI = 75

    def __init__(self, pdf, number):
        ppm = subprocess.run(["pdftoppm", "-r", str(self.DPI), "-f", str(number), "-l", str(number),
                              "-singlefile", pdf], capture_output=True, check=True).stdout
        magic, width, height, _, self.pixels = ppm.split(maxsplit=4)
        assert magic == b"P6"
        self.width, self.height = int(width), int(height)

    def rgb(self, y):
        row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
        return [tuple(row[3 * x:3 * x + 3]) for x in range(self.width)]

    def count(self, test, top=0, bottom=None):
        return sum(1 for y in range(top, self.height if bottom is None else bottom) for c in self.rgb(y) if test(c))

    def share(self, test):
        return self.count(test) / (self.width * self.height)

    def ink(self, top, bottom):
        return self.count(_dark, top, bottom)

    def grid(self):
        """The grid's horizontal lines (rows of the page dark across most of the grid, runs of
        them taken as one) and the ink between each line and the next. A line one pixel of the
        window thick is thinner than a row of the page and, where it falls across two rows, only
        grey in each: a row is dark where it is, together with the row below."""
        rows = [self.rgb(y) for y in range(self.height)] + [[(255, 255, 255)] * self.width]
        dark_rows = [y for y in range(self.height)
                     if sum(1 for c, below in zip(rows[y], rows[y + 1]) if _dark_together(c, below)) > self.width * 0.6]
        lines = []
        for y in dark_rows:
            if lines and y - lines[-1][1] <= 2:
                lines[-1][1] = y
            else:
                lines.append([y, y])
        # The narrow gap between the header's cells and the first row's is no row.
        gaps = sorted(lower[0] - upper[1] for upper, lower in zip(lines, lines[1:]))
        row = gaps[len(gaps) // 2] if gaps else 0
        kept = lines[:1]
        for line in lines[1:]:
            if line[0] - kept[-1][1] < row // 2:
                kept[-1][1] = line[1]
            else:
                kept.append(line)
        bands = [self.ink(upper[1] + 1, lower[0]) for upper, lower in zip(kept, kept[1:])]
        return [line[0] for line in kept], bands


def _images(pdf):
    """The pictures the PDF holds, as pdfimages lists them (after its two heading lines); the
    stencils that draw the queue's glyphs are no pictures."""
    listed = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
    return [line for line in listed.splitlines()[2:] if line.split()[2] != "stencil"]


def _pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def _white(c):
    return min(c) > 245


def _dark(c):
    return max(c) < 110


def _dark_together(c, below):
    """As dark as _dark, counting the ink of both pixels."""
    return (255 - max(c)) + (255 - max(below)) > 255 - 110


def _tinted(c):
    return max(c) - min(c) > 60


def _cyan(c):
    return c[1] > c[0] + 60 and c[2] > c[0] + 60


def _green(c):
    return c[1] > c[0] + 60 and c[1] > c[2] + 60


def _orange(c):
    return c[0] > c[2] + 80 and c[1] > c[2] + 20 and c[0] > c[1] + 20


def _state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def _focused(node):
    import pyatspi
    return _state(node, pyatspi.STATE_FOCUSED)


def _showing(node):
    import pyatspi
    return _state(node, pyatspi.STATE_SHOWING)


if __name__ == "__main__":
    main()
