# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under a large desktop font (11 pt and 13 pt, as a GTK desktop sets it): no status
panel, heading or caption is cut, which is told from the screen itself, since a label's
accessible name is its whole text however it is drawn."""

import os
import time

from learner import DATE, LOG, MAIN, MULTABLE, TIME, Drill, LearnerTest, find, find_all, main, quit_from_menu
from zorbin_session import Session, extents, wait_for

HISTORY = "学習の記録"


class DesktopFontSession(Session):
    """A desktop whose font is set for GTK and Qt's GTK theme (the settings file GTK reads when
    no settings daemon runs)."""

    def __init__(self, program, points, **options):
        self.points = points
        super().__init__(program, **options)

    def program_environment(self, env):
        folder = os.path.join(self.config_home, "gtk-3.0")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings.ini"), "w") as file:
            file.write("[Settings]\ngtk-font-name=Noto Sans CJK JP %d\n" % self.points)
        return dict(env, QT_QPA_PLATFORMTHEME="gtk3")


def _ink(session, rect, inset):
    """The pixels of the rectangle, inside `inset` pixels of its border, that differ from its
    most common colour: a set of (x, y) from its left top corner, and the area's size."""
    x, y, width, height = rect
    x, y, width, height = x + inset, y + inset, width - 2 * inset, height - 2 * inset
    picture = session.grab(x, y, width, height)
    colours = {}
    for row in range(height):
        for column in range(width):
            colour = picture.pixel(x + column, y + row)
            colours[colour] = colours.get(colour, 0) + 1
    background = max(colours, key=colours.get)
    ink = set()
    for row in range(height):
        for column in range(width):
            colour = picture.pixel(x + column, y + row)
            if sum(abs(a - b) for a, b in zip(colour, background)) > 150:
                ink.add((column, row))
    # Lines across the whole area are its frame or a neighbour's, not text.
    lines = {c for c in range(width) if sum((c, r) in ink for r in range(height)) >= height * 4 // 5}
    rows = {r for r in range(height) if sum((c, r) in ink for c in range(width)) >= width * 4 // 5}
    return {(c, r) for c, r in ink if c not in lines and r not in rows}, width, height


def _blobs(ink):
    """The connected pieces of ink, each as (left, top, right, bottom)."""
    left_over, pieces = set(ink), []
    while left_over:
        stack = [left_over.pop()]
        xs, ys = [], []
        while stack:
            px, py = stack.pop()
            xs.append(px)
            ys.append(py)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (px + dx, py + dy) in left_over:
                        left_over.remove((px + dx, py + dy))
                        stack.append((px + dx, py + dy))
        pieces.append((min(xs), min(ys), max(xs), max(ys)))
    return sorted(pieces)


def cut_text(session, rect, framed=True):
    """Why the text drawn in the rectangle is cut: it ends in an ellipsis (three small dots in
    a row) or, in a framed panel or a heading, which keep a margin, runs into its edge; None
    when it is whole."""
    ink, width, height = _ink(session, rect, 2 if framed else 0)
    if not ink:
        return None
    if framed and any(x == 0 or x == width - 1 for x, _ in ink):
        return "the text runs into the edge"
    pieces = _blobs(ink)
    last = pieces[-3:]
    small = all(right - left <= height // 5 and bottom - top <= height // 5 for left, top, right, bottom in last)
    in_a_row = len(last) == 3 and max(top for _, top, _, _ in last) - min(top for _, top, _, _ in last) <= 1
    if small and in_a_row:
        return "the text ends in an ellipsis"
    return None


def _drawn(session, rect, framed):
    """The ink of the rectangle as lines of text, for a failure's report."""
    ink, width, height = _ink(session, rect, 2 if framed else 0)
    return "\n".join("".join("#" if (x, y) in ink else "." for x in range(width)) for y in range(height))


class LargeDesktopFonts(LearnerTest):

    def check(self, session, rect, what, framed=True):
        with self.subTest(what=what):
            cut = cut_text(session, rect, framed)
            self.assertIsNone(cut, "%s at %s: %s\n%s" % (what, rect, cut, _drawn(session, rect, framed)))

    def check_status_bar(self, session, title):
        node = session.top(title)
        learner = find(node, role_name="label", predicate=lambda n: n.name.startswith("解答者："))
        row = extents(learner)[1]
        self.check(session, extents(learner), "the learner's panel of " + title)
        for name, pattern in (("date", DATE), ("time", TIME)):
            # On the status bar's row: a log row shows a date too.
            panel = find(node, role_name="label", predicate=lambda n: pattern.match(n.name) and extents(n)[1] == row)
            self.check(session, extents(panel), "the %s panel of %s" % (name, title))

    def test_no_panel_heading_or_caption_is_cut(self):
        for points in (11, 13):
            session = DesktopFontSession(os.environ["ZORBIN_PROGRAM"], points, settings={
                "Config": {"OptSol": "はな"},
                "Position": {"LogData(1)": "2026/12/01,午前 09:01,10,2,2,4,90,－,"}})
            self.addCleanup(session.close)
            main_window = session.wait_window(MAIN, timeout=30)
            session.activate(main_window)
            with self.subTest(points=points):
                self.check_status_bar(session, MAIN)
                session.key("ctrl+s")
                drill = Drill(session, "subtract")
                self.check_status_bar(session, drill.caption)
                session.activate(drill.window)
                session.key("alt+f")
                time.sleep(0.3)
                session.key("x")
                session.wait_gone(drill.caption)
                for keys, title in (("ctrl+t", MULTABLE), ("ctrl+r", LOG), ("ctrl+h", HISTORY)):
                    session.activate(main_window)
                    session.key(keys)
                    window = session.wait_window(title)
                    time.sleep(0.5)
                    self.check_status_bar(session, title)
                    if title == HISTORY:
                        self.check_history(session)
                    session.activate(window)
                    session.key("alt+f")
                    time.sleep(0.3)
                    session.key("x")
                    session.wait_gone(title)
            self.assertEqual(quit_from_menu(session), 0)
            session.close()

    def check_history(self, session):
        node = session.top(HISTORY)
        # The choices' captions, the summary, the caption of a sheet's answers: wholly in the
        # window (a label wider than the window's room runs past its edge) and not cut short.
        wx, wy, ww, wh = extents(node)
        for label in find_all(node, role_name="label"):
            x, y, width, height = extents(label)
            with self.subTest(what="the label " + label.name):
                self.assertTrue(wx <= x and x + width <= wx + ww, "the label %s runs past the window" % label.name)
            self.check(session, (x, y, width, height), "the label " + label.name, framed=False)
        for tab in find_all(node, role_name="page tab"):
            self.check(session, extents(tab), "the tab " + tab.name)
        for name in ("シートの一覧", "シートの問題と答え"):
            view = find(node, name=name, role_name="table")
            left, _, width, _ = extents(view)
            for heading in find_all(view, role_name="column header"):
                rect = extents(heading)
                # A heading scrolled partly out of the table's sight is not cut.
                if rect[2] > 0 and rect[3] > 0 and left <= rect[0] and rect[0] + rect[2] <= left + width:
                    self.check(session, rect, "the heading %s of %s" % (heading.name, name))


if __name__ == "__main__":
    main()
