# SPDX-License-Identifier: GPL-3.0-or-later
"""The printed report of 学習の記録 in the real program: opened with Ctrl+H and printed at once by
keys, before any other tab was shown, to a PDF file and through a real CUPS queue. The PDF is
read back with poppler: its words with pdftotext, its pictures (none: text and lines only) with
pdfimages and pdffonts, and the rate chart's size from the page rendered with pdftoppm."""

import os
import subprocess
import sys
import tempfile
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from print_server import PrintServer  # noqa: E402
from learner import LearnerTest, find, main, program  # noqa: E402
from zorbin_session import text_of, wait_for  # noqa: E402

HISTORY = "学習の記録"
PRINT_DIALOG = "印刷"
LEARNER = "けい"
PLOT = (0xF2, 0xF6, 0xFC)  # the colour of the chart's plot area on paper


def write_fixture(data_home):
    """The four weeks of tests/support/HistoryFixture, ending today, in the history of data_home."""
    path = os.path.join(data_home, "ZORBIN", "history.sqlite")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writer = os.path.join(os.path.dirname(program()), "history_fixture_writer")
    subprocess.run([writer, path, LEARNER], check=True)
    return path


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def pages(pdf):
    info = run("pdfinfo", pdf)
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def plot_box(pdf, page=1, dpi=50):
    """The width and height of the chart's plot area on the page, as shares of the page's."""
    ppm = subprocess.run(["pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page), "-singlefile", pdf],
                         capture_output=True, check=True).stdout
    magic, width, height, _, pixels = ppm.split(maxsplit=4)
    assert magic == b"P6"
    width, height = int(width), int(height)
    xs, ys = [], []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        for x in range(width):
            if all(abs(row[3 * x + i] - PLOT[i]) <= 3 for i in range(3)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return 0.0, 0.0
    return (max(xs) - min(xs) + 1) / width, (max(ys) - min(ys) + 1) / height


class HistoryReport(LearnerTest):

    def start_with_history(self, **options):
        folder = tempfile.mkdtemp(prefix="zorbin-e2e-history-")
        config = os.path.join(folder, "config")
        write_fixture(os.path.join(folder, "data"))
        return self.start_main(config_home=config, settings={"Config": {"OptSol": LEARNER}}, **options)

    def open_history(self, session, main_window):
        session.activate(main_window)
        session.key("ctrl+h")
        window = session.wait_window(HISTORY)
        session.activate(window)
        return window

    def assert_drawn(self, pdf):
        """Text and lines, not one picture, with the rate chart across the page."""
        self.assertEqual(len(run("pdfimages", "-list", pdf).splitlines()), 2, "no picture, only the list's heading")
        self.assertGreater(len(run("pdffonts", pdf).splitlines()), 2, "text in fonts of its own")
        # The rate chart spans the page, though the window's chart tab was never shown.
        width, height = plot_box(pdf)
        self.assertGreater(width, 0.6, "the chart's plot area across the page")
        self.assertGreater(height, 0.15, "and down it")

    def assert_words(self, pdf, whole):
        # Some fonts map 日 to the radical ⽇ on the way back: both are read as one.
        words = unicodedata.normalize("NFKC", run("pdftotext", "-layout", pdf, "-"))
        for wanted in ("けい さんの学習の記録", "練習した日", "13 日", "2分21秒", "75％", "できるようになった九九：7×8、6×7",
                       "速くなった九九：9×4", "まだ練習したい九九：8×6"):
            self.assertIn(unicodedata.normalize("NFKC", wanted), words)
        self.assertEqual(unicodedata.normalize("NFKC", "シートの一覧（13 枚") in words, whole)

    def test_printed_to_a_pdf_file_by_keys_straight_after_opening(self):
        session, main_window = self.start_with_history()
        window = self.open_history(session, main_window)
        pdf = os.path.join(session.tmp, "report.pdf")
        session.key("ctrl+p")
        dialog = session.wait_window(PRINT_DIALOG)
        session.activate(dialog)
        output = find(session.top(PRINT_DIALOG), role_name="text",
                      predicate=lambda node: node.name.startswith("出力ファイル"))
        session.click_node(output, repeat=3)
        session.key("ctrl+a")
        session.type(pdf)
        session.key("Return")
        session.wait_gone(PRINT_DIALOG)
        wait_for("the PDF", lambda: os.path.exists(pdf) and subprocess.run(
            ["pdfinfo", pdf], capture_output=True).returncode == 0, timeout=30)
        self.assertGreaterEqual(pages(pdf), 2)
        self.assert_words(pdf, whole=True)
        self.assert_drawn(pdf)

        # The same figures on the screen: the days, newest first, and what improved.
        session.activate(window)
        session.key("alt+4")
        node = session.top(HISTORY)
        table = find(node, name="日ごと・週ごとの練習", role_name="table").queryTable()
        wait_for("the days", lambda: table.nRows >= 14)
        today = [text_of(table.getAccessibleAt(0, column)) for column in range(table.nColumns)]
        self.assertEqual(today[1:], ["1 枚", "1 日", "4秒", "3 問", "100％"])
        self.assertTrue(find(node, role_name="label", predicate=lambda n: n.name.startswith("れんぞく 3 日")))
        session.key("alt+5")
        words = find(node, role_name="label", predicate=lambda n: n.name.startswith("よくなったこと")).name
        self.assertIn("できるようになった九九：7×8、6×7", words)
        self.assertIn("まだ練習したい九九：8×6", words)
        session.key("Escape")
        session.wait_gone(HISTORY)

    def test_the_one_page_report_through_a_cups_queue(self):
        server = PrintServer()
        self.addCleanup(server.close)
        session, main_window = self.start_with_history(environment=server.client_environment())
        self.open_history(session, main_window)
        session.key("ctrl+shift+p")
        dialog = session.wait_window(PRINT_DIALOG)
        session.activate(dialog)
        self.assertEqual(find(session.top(PRINT_DIALOG), role_name="combo box").name, server.queue)
        session.key("Return")
        session.wait_gone(PRINT_DIALOG)
        pdf = server.wait_for_pdf()
        self.assertEqual(pages(pdf), 1, "one page for the fridge")
        # The queue's filters embed the fonts anew, without what maps them back to words: the
        # text is there as text, which pdftotext cannot read back.
        self.assert_drawn(pdf)


if __name__ == "__main__":
    main()
