# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window's controls have an accessible name and can be reached from the keyboard.

Walks the accessibility tree of each window as the learner opens it, lists the controls
without a name (in the main window and the help viewer also those not shown at the moment, and
on every toolbar each part, the separators and the button for what does not fit included),
presses Tab around each dialog to find the controls the focus never reaches, and checks that
every toolbar button has a menu item doing the same (the keyboard way to it).
"""

import re
import time

import pyatspi

from learner import (DRILLS, LIST, LOG, MAIN, MULTABLE, SETTINGS, Drill, LearnerTest, correct_answer, main,
                     quit_from_menu)
from zorbin_session import describe, extents, find_all, wait_for, walk

CONTROLS = {"push button", "toggle button", "check box", "radio button", "text", "page tab", "combo box",
            "spin button", "slider", "scroll bar", "menu item", "image", "password text", "list", "table"}
ROW = ("2026/12/01,午前 09:01,10,2,2,4,90,－,")
HISTORY = "学習の記録"


def _state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def _controls(window, showing_only=True):
    for node in walk(window, showing_only):
        if node is window:
            continue
        role = node.getRoleName()
        if role in CONTROLS or (_state(node, pyatspi.STATE_FOCUSABLE) and role not in ("page tab list",)):
            yield node


def _place(node):
    x, y, w, h = extents(node)
    return "%s in %s at %d,%d %dx%d" % (describe(node), describe(node.parent), x, y, w, h)


def _menu_captions(window):
    """Captions of every item of the window's menus, without the mnemonic and the dots."""
    captions = set()
    for node in walk(window, showing_only=False):
        if node.getRoleName() == "menu item":
            captions.add(re.sub(r"\(.\)|\.\.\.$|…$", "", node.name).strip())
    return captions


class Accessibility(LearnerTest):

    def survey(self, session, title, report, tab_round=True, hidden_too=False):
        window = session.top(title)
        parts = list(_controls(window, showing_only=not hidden_too))
        for toolbar in find_all(window, role_name="tool bar"):
            parts += [n for n in walk(toolbar, showing_only=False) if n is not toolbar]
        unnamed = list(dict.fromkeys(_place(n) for n in parts if not (n.name or "").strip()))
        if unnamed:
            report.append("%s: controls without a name: %s" % (title, "; ".join(unnamed)))

        menus = _menu_captions(window)
        for toolbar in find_all(window, role_name="tool bar"):
            for button in find_all(toolbar, role_name="push button"):
                name = button.name.strip()
                if menus and not any(c.startswith(name) or c == _ALSO_BY_KEYS.get(name) for c in menus):
                    report.append("%s: toolbar button %r has no menu item" % (title, button.name))

        if tab_round:
            reached = set()
            seen = []
            for _ in range(80):
                # A tab bar keeps reporting its current tab as focused; take every focused node.
                focus = frozenset(_key(n) for n in walk(window) if _state(n, pyatspi.STATE_FOCUSED))
                if len(seen) > 2 and focus == seen[0]:
                    break  # round the whole focus chain
                seen.append(focus)
                reached.update(focus)
                session.key("Tab")
                time.sleep(0.02)
            # Tab enters a group of radio buttons at its checked one, a tab bar at its
            # current tab and a table at its current cell; the arrow keys (and Ctrl+Tab) move
            # on inside them.
            groups = {(n.getRoleName(), _key(n.parent)) for n in _controls(window) if _key(n) in reached}
            missed = [_place(n) for n in _controls(window)
                      if _state(n, pyatspi.STATE_FOCUSABLE) and _state(n, pyatspi.STATE_ENABLED)
                      and n.getRoleName() not in ("menu item", "list item") and not _in_toolbar(n)
                      and _key(n) not in reached
                      and not (n.getRoleName() in ("radio button", "page tab")
                               and (n.getRoleName(), _key(n.parent)) in groups)
                      and not (n.getRoleName() == "table cell" and _key(n.parent) in reached)]
            if missed:
                report.append("%s: not reached by Tab: %s" % (title, "; ".join(missed)))

    def test_every_window_names_its_controls_and_lets_the_keyboard_reach_them(self):
        session, main_window = self.start_main(settings={"Position": {"LogData(1)": ROW}})
        report = []
        self.survey(session, MAIN, report, tab_round=False, hidden_too=True)

        for kind, (caption, shortcut, _, _, _, _) in DRILLS.items():
            session.activate(main_window)
            session.key(shortcut)
            drill = session.wait_window(caption)
            session.wait_window(LIST)
            session.activate(drill)
            self.survey(session, caption, report, tab_round=False)
            if kind == "add":
                self.survey(session, LIST, report, tab_round=False)
            session.activate(drill)
            session.key("alt+f")
            time.sleep(0.3)
            session.key("x")
            session.wait_gone(caption)

        for shortcut, title in (("ctrl+t", MULTABLE), ("ctrl+r", LOG), ("ctrl+h", HISTORY)):
            session.activate(main_window)
            session.key(shortcut)
            session.activate(session.wait_window(title))
            self.survey(session, title, report, tab_round=(title != MULTABLE))
            session.key("alt+f")
            time.sleep(0.3)
            session.key("x")
            session.wait_gone(title)

        session.activate(main_window)
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS))
        for page in range(4):
            self.survey(session, SETTINGS, report)
            session.key("ctrl+Tab")
            time.sleep(0.3)
        session.key("Escape")
        session.wait_gone(SETTINGS)

        session.activate(main_window)
        session.key("alt+h")
        time.sleep(0.3)
        session.key("a")
        about = session.wait_window("ﾊﾞｰｼﾞｮﾝ情報")
        session.activate(about)
        self.survey(session, "ﾊﾞｰｼﾞｮﾝ情報", report)
        session.key("Escape")
        session.wait_gone("ﾊﾞｰｼﾞｮﾝ情報")

        session.activate(main_window)
        session.key("F1")
        help_window = session.wait_window("ぞるびん ヘルプ")
        session.activate(help_window)
        self.survey(session, "ぞるびん ヘルプ", report, hidden_too=True)

        session.activate(main_window)
        self.assertEqual(quit_from_menu(session), 0)
        print("\n".join(["", "Accessibility survey:"] + (report or ["nothing to report"])))
        self.assertEqual(report, [], "\n".join(report))

    def test_a_drill_reads_as_problems_with_their_numbers_replies_marks_and_list(self):
        session, main_window = self.start_main(settings={"Config": {"OptMsg0": "2"}})
        for kind, sign in (("subtract", "−"), ("division", "÷"), ("add", "+")):
            session.activate(main_window)
            session.key(DRILLS[kind][1])
            drill = Drill(session, kind)
            answer_list = session.top(LIST)
            session.activate(drill.window)
            frames = drill.frames()
            with self.subTest(kind=kind, what="before answering"):
                for frame in frames:
                    self.assertEqual(frame.node.getRoleName(), "panel")
                    self.assertRegex(frame.caption, r"^\d+/10$")
                    self.assertTrue(frame.operands)
                    operand_nodes = [c for c in _children(frame.node) if c.getRoleName() == "label"
                                     and re.fullmatch(r"-?\d+", c.name or "")]
                    self.assertEqual(len(operand_nodes), len(frame.operands), "every operand is static text")
                    # The box reads the problem: its caption, then the operands as written.
                    written = [str(v) for _, _, v in sorted(frame.operands, key=lambda o: (o[0], o[1]))]
                    if kind == "division":
                        written = sorted(written, key=len, reverse=True)  # the dividend, then the divisor
                    self.assertEqual(frame.box.description, "%s %s" % (frame.caption, (" %s " % sign).join(written)))
                    self.assertIsNone(frame.mark())
            first, second = frames[0], frames[1]
            session.type(str(correct_answer(kind, first)))
            session.key("Return")
            session.type(str(correct_answer(kind, second) + 1))
            session.key("Return")
            wait_for("two answers", lambda: drill.frame(2).mark() == "誤り")
            with self.subTest(kind=kind, what="answered"):
                for number, mark in ((1, "正解"), (2, "誤り")):
                    frame = drill.frame(number)
                    self.assertEqual(frame.reply.getRoleName(), "label")
                    self.assertEqual(frame.reply.description, mark, "the reply says how it was marked")
                    shown = [c for c in _children(frame.node) if c.name == mark and c.getRoleName() == "image"]
                    self.assertTrue(shown and _state(shown[0], pyatspi.STATE_SHOWING))
                self.assertEqual(drill.frame(3).reply.description, "")
                # The list is a window of its own; each answer says which problem it belongs to.
                self.assertEqual(answer_list.getRoleName(), "frame")
                rows = {n.description: n.name for n in _children(answer_list) if n.getRoleName() == "label"
                        and n.description}
                self.assertEqual(rows["1 番の正答"], str(correct_answer(kind, first)))
                self.assertEqual(rows["2 番の正答"], str(correct_answer(kind, second)))
                self.assertEqual(rows["3 番の正答"], "")
            session.activate(drill.window)
            session.key("alt+f")
            time.sleep(0.3)
            session.key("x")
            session.wait_gone(drill.caption)
        self.assertEqual(quit_from_menu(session), 0)


def _children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


# Toolbar buttons whose command the window offers under another menu caption.
_ALSO_BY_KEYS = {"ﾍﾙﾌﾟ": "目次"}


def _in_toolbar(node):
    parent = node.parent
    while parent is not None:
        if parent.getRoleName() == "tool bar":
            return True
        parent = parent.parent
    return False


def _key(node):
    return (node.getRoleName(), node.name, extents(node))


if __name__ == "__main__":
    main()
