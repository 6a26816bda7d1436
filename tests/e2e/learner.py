# SPDX-License-Identifier: GPL-3.0-or-later
"""What a learner does in the program's windows, on top of a Session."""

import os
import re
import sys
import time
import unittest

# find and find_all are also the scenarios' way to look controls up.
from zorbin_session import Session, SessionError, extents, find, find_all, wait_for, walk  # noqa: F401

MAIN = "ぞるびん for Windows"
LIST = "           【 正 答 一 覧 】"
LOG = "成績一覧"
SETTINGS = "各種設定"
MULTABLE = "九九"

# Caption, menu shortcut, toolbar tooltip name, log mark, position key prefix, page size.
DRILLS = {
    "add": ("足し算", "ctrl+a", "足し算", "＋", "AD_", 30),
    "subtract": ("引き算", "ctrl+s", "引き算", "－", "S_", 50),
    "division": ("割り算", "ctrl+d", "割り算", "÷", "D_", 30),
    "mult": ("掛け算", "ctrl+m", "掛け算", "×", "M_", 50),
    "tax": ("消費税", "ctrl+e", "消費税", "税", "T_", 50),
}

# Every "Config" key a first start writes, with the value it writes.
DEFAULT_CONFIG = {
    "OptLogo": "1", "OptSeiDisp": "1", "OptLAct": "1", "OptLATab": "0",
    **{"OptDEnd(%d)" % n: "0" for n in range(8)},
    "OptMin": "0", "OptPer": "0", "OptQmod": "0", "OptMsg0": "1", "OptMsg1": "1", "OptMsg2": "1",
    "OptWave(0)": "SEIKAI.WAV", "OptWave(1)": "MACHIGAE.WAV", "OptEdit": "0", "OptEdit2": "NOTEPAD.EXE",
    "OptSend": "0", "OptToi": "10", "OptLim": "1", "OptKeta": "2", "OptKeta2": "0", "OptKou": "2",
    "OptSaiten(0)": "80", "OptSaiten(1)": "99", "OptSaiten(2)": "50", "OptSaiten(3)": "79",
    "OptSaiten(4)": "0", "OptSaiten(5)": "49",
    "OptWave2(0)": "MANTEN.WAV", "OptWave2(1)": "YOKUDEKI.WAV", "OptWave2(2)": "SONOCHOU.WAV",
    "OptWave2(3)": "MOTTOGAN.WAV", "OptCol": "0", "OptStat": "0",
    "OptCarry": "0", "OptBorrow": "0", "OptDan": "111111111", "OptDanOrder": "0", "OptTaxRate": "5",
    "OptTaxMode": "0", "OptGrade": "0",
    **{key: "0" for key in ("OptMulKeta1", "OptMulKeta2", "OptDivKeta", "OptQuoKeta", "OptRem", "OptAddRange",
                            "OptSubRange", "OptUnique")},
    "OptStyle": "0", "OptPracticeSize": "20",
}
DEFAULT_CENTRING = {"OptCenter(%d)" % n: "0" for n in range(8)}
EMPTY_ROW = ",,,,,,,,"
DATE = re.compile(r"^\d{4}/\d{2}/\d{2}$")
TIME = re.compile(r"^午[前後] (0\d|1[0-2]):[0-5]\d$")


def program():
    path = os.environ.get("ZORBIN_PROGRAM") or (sys.argv[1] if len(sys.argv) > 1 else "")
    if not path or not os.access(path, os.X_OK):
        raise SystemExit("usage: ZORBIN_PROGRAM=<path of zorbin> %s" % sys.argv[0])
    return path


def main():
    """unittest entry point; the program's path comes from ZORBIN_PROGRAM or argv[1]."""
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        os.environ["ZORBIN_PROGRAM"] = sys.argv.pop(1)
    unittest.main(verbosity=2)


class LearnerTest(unittest.TestCase):
    """A test case that starts the program and always tears it down."""

    def start(self, **options):
        session = Session(program(), **options)
        self.addCleanup(session.close)
        return session

    def start_main(self, **options):
        session = self.start(**options)
        main = session.wait_window(MAIN)
        session.activate(main)
        return session, main


def answer_message(session, title, key="Return"):
    """Waits for a message box of that title and answers it by key (Return = its default button)."""
    box = session.wait_window(title)
    session.activate(box)
    node = session.top(title)
    texts = [n.name for n in walk(node) if n.getRoleName() == "label" and n.name]
    session.key(key)
    session.wait_gone(title)
    return texts


def quit_from_menu(session):
    """ﾌｧｲﾙ(&F) → ぞるびんの終了(&X) in the main window, by keys."""
    session.activate(session.wait_window(MAIN))
    session.key("alt+f")
    time.sleep(0.3)
    session.key("x")
    return session.wait_exit()


class Frame:
    """One problem frame of a drill page as the learner sees it."""

    def __init__(self, node):
        self.node = node
        self.caption = node.name
        self.number, self.total = (int(part) for part in self.caption.split("/"))
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        at = next(i for i, c in enumerate(children) if c.getRoleName() == "text")
        self.box = children[at]
        # The frame's children in the order the window makes them: the operands, the reply,
        # the answer box and the two marks.
        self.reply = children[at - 1] if at > 0 else None
        self.operands = []
        self.marks = {}
        for child in children[:at - 1]:
            place = extents(child)
            if re.fullmatch(r"-?\d+", child.name or ""):
                self.operands.append((place[1], place[0], int(child.name)))
        for child in children[at + 1:]:
            if child.name in ("正解", "誤り"):
                place = extents(child)
                self.marks[child.name] = place[2] > 0 and place[3] > 0

    def mark(self):
        shown = [name for name, visible in self.marks.items() if visible]
        return shown[0] if shown else None

    def reply_text(self):
        return self.reply.name if self.reply is not None else None


def _hidden(node):
    x, y, w, h = extents(node)
    return w <= 0 or h <= 0


def correct_answer(kind, frame):
    """The answer a learner works out from the operands shown in the frame."""
    values = [value for _, _, value in sorted(frame.operands)]
    if kind == "subtract":
        upper, lower = values
        return upper - lower
    if kind in ("mult", "tax"):
        return values[0] * values[1]
    if kind == "add":
        return sum(values)
    if kind == "division":
        return max(values) // min(values)
    raise ValueError(kind)


class Drill:
    """An open drill window of one kind."""

    def __init__(self, session, kind, caption=None):
        self.session = session
        self.kind = kind
        self.caption = caption or DRILLS[kind][0]
        self.window = session.wait_window(self.caption)
        self.node = session.top(self.caption)

    def frames(self):
        """The frames of the page now shown, in problem order."""
        grid = [n for n in walk(self.node) if re.fullmatch(r"\d+/\d+", n.name or "") and n.childCount > 0]
        return sorted((Frame(n) for n in grid), key=lambda f: f.number)

    def frame(self, number):
        for frame in self.frames():
            if frame.number == number:
                return frame
        raise SessionError("problem %d is not on the page" % number)

    def statistic(self, caption):
        """The number shown by one of the statistics boxes (経過時間, 平均所要, 正解率)."""
        box = find(self.node, name=caption)
        for current in walk(box):
            if current is not box and re.fullmatch(r"-?\d+", current.name or ""):
                return int(current.name)
        raise SessionError("no number in " + caption)

    def work_sheet(self, plan, first=1):
        """Answers every problem from `first` (the one whose box has the focus), page by page,
        as the focus moves on.

        plan(number, correct) gives the text to type. Returns [(number, correct, typed)]."""
        worked = []
        while True:
            page = self.frames()
            for index, frame in enumerate(page):
                if frame.number < first:
                    continue
                correct = correct_answer(self.kind, frame)
                text = plan(frame.number, correct)
                if text:
                    self.session.type(text)
                self.session.key("Return")
                worked.append((frame.number, correct, text))
                if frame.number == frame.total or index + 1 < len(page):
                    wait_for("problem %d answered" % frame.number, lambda: _hidden(frame.box))
                if frame.number == frame.total:
                    return worked
            first = page[-1].number + 1
            wait_for("page of problem %d" % first,
                     lambda: any(n.name.startswith("%d/" % first) for n in walk(self.node)))
