# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of every window of the real program at 96 dpi and at twice that (QT_SCALE_FACTOR=2).

    python3 tests/e2e/screenshots.py <path of zorbin> <output folder, e.g. docs/screens> [name ...]

Each window is opened the way a learner opens it, under Xvfb and openbox, and its client area
is written as a PNG file straight from the X server. Files: main-1x.png, main-2x.png,
drill-add-1x.png ...; given names (settings-practice, multable ...), only those files are
written, the session still going through every window before them.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from learner import DRILLS, LIST, LOG, MAIN, MULTABLE, SETTINGS, Drill, correct_answer  # noqa: E402
from zorbin_session import Session, find  # noqa: E402

HISTORY = "学習の記録"

ROWS = {
    "LogData(1)": "2026/12/01,午前 09:01,10,2,2,4,90,－,",
    "LogData(2)": "2026/12/03,午後 01:30,20,3,1,6,75,＋,",
    "LogData(3)": "2026/12/04,午後 12:05,30,2,3,12,50,÷,",
    "LogData(4)": "2026/12/05,午後 04:40,10,2,2,3,100,税,",
}


# The practice choices the pictures show: the 九九 rows of the third year.
CONFIG = {"OptLogo": "1", "OptSol": "Hanako", "OptDan": "001110000"}


class Pictures:
    """Where the pictures of one scale go, and which of them are wanted (all when none is named)."""

    def __init__(self, folder, scale, names):
        self.folder, self.suffix, self.names = folder, "-%dx.png" % scale, names

    def take(self, session, window, name, settle=0.6):
        if self.names and name not in self.names:
            return
        time.sleep(settle)
        path = os.path.join(self.folder, name + self.suffix)
        session.save_png(window, path)
        print("wrote", path)


def grab(session, title, pictures, name):
    pictures.take(session, session.wait_window(title), name)


def menu_end(session, window):
    session.activate(window)
    session.key("alt+f")
    time.sleep(0.3)
    session.key("x")


def shoot(program, folder, scale, names):
    size = (1280 * scale, 1024 * scale)
    factor = str(scale) if scale != 1 else None
    pictures = Pictures(folder, scale, names)

    with Session(program, size=size, scale=factor, splash=True,
                 settings={"Config": CONFIG, "Position": ROWS}) as session:
        # The splash screen is the program's only untitled window.
        pictures.take(session, session.wait_window("", timeout=20), "splash", settle=0.8)
        main = session.wait_window(MAIN)
        session.activate(main)
        grab(session, MAIN, pictures, "main")

        for kind, (caption, shortcut, _, _, _, _) in DRILLS.items():
            session.activate(main)
            session.key(shortcut)
            drill = Drill(session, kind)
            for frame, right in zip(drill.frames()[:3], (True, False, True)):
                session.type(str(correct_answer(kind, frame) + (0 if right else 1)))
                session.key("Return")
                time.sleep(0.3)
            grab(session, caption, pictures, "drill-" + kind)
            if kind == "subtract":
                grab(session, LIST, pictures, "answer-list")
            menu_end(session, drill.window)
            session.wait_gone(caption)

        session.activate(main)
        session.key("ctrl+t")
        session.activate(session.wait_window(MULTABLE))
        for _ in range(3):
            session.type("1")
            session.key("Return")
            time.sleep(0.2)
        grab(session, MULTABLE, pictures, "multable")
        menu_end(session, session.wait_window(MULTABLE))
        session.wait_gone(MULTABLE)

        session.activate(main)
        session.key("ctrl+r")
        log = session.wait_window(LOG)
        session.activate(log)
        session.click_node(_row_label(session))
        grab(session, LOG, pictures, "log")
        menu_end(session, log)
        session.wait_gone(LOG)

        # The learning history holds the sheets worked above and the rows of the log.
        session.activate(main)
        session.key("ctrl+h")
        history = session.wait_window(HISTORY)
        session.activate(history)
        session.key("Down")
        session.key("Up")
        grab(session, HISTORY, pictures, "history-sheets")
        session.key("alt+2")
        grab(session, HISTORY, pictures, "history-charts")
        session.key("alt+3")
        grab(session, HISTORY, pictures, "history-weak")
        menu_end(session, history)
        session.wait_gone(HISTORY)

        session.activate(main)
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS))
        for page in ("settings-environment", "settings-initial", "settings-grading", "settings-practice"):
            grab(session, SETTINGS, pictures, page)
            session.key("ctrl+Tab")
        session.key("Escape")
        session.wait_gone(SETTINGS)

        session.activate(main)
        session.key("alt+h")
        time.sleep(0.3)
        session.key("a")
        grab(session, "ﾊﾞｰｼﾞｮﾝ情報", pictures, "about")
        session.key("Escape")
        session.wait_gone("ﾊﾞｰｼﾞｮﾝ情報")

        session.activate(main)
        session.key("F1")
        grab(session, "ぞるびん ヘルプ", pictures, "help")


# やさしい表示 for a first-year learner: the words in hiragana and the kanji of 1年.
EASY_CONFIG = {"OptLogo": "0", "OptSol": "Hanako", "OptStyle": "1", "OptGrade": "1", "OptSeiDisp": "0",
               "OptMsg0": "2", "OptDan": "001000000", "OptQmod": "1"}
EASY_NAMES = ("easy-drill", "easy-wrong", "easy-summary", "easy-multable")


def shoot_easy(program, scale, pictures):
    """The learner's screen for young children: a sheet of 足し算 as it starts, with a wrong
    answer, at its end, and a round of 九九 part-way."""
    if pictures.names and not pictures.names & set(EASY_NAMES):
        return
    size = (1280 * scale, 1024 * scale)
    with Session(program, size=size, scale=str(scale) if scale != 1 else None,
                 settings={"Config": EASY_CONFIG}) as session:
        main = session.wait_window(MAIN)
        session.activate(main)
        session.key("ctrl+a")
        caption = "足しざん"
        drill = Drill(session, "add", caption)
        session.activate(drill.window)
        frames = drill.frames()
        session.type(str(correct_answer("add", frames[0])))
        session.key("Return")
        pictures.take(session, drill.window, "easy-drill")
        session.type(str(correct_answer("add", frames[1]) + 1))
        session.key("Return")
        pictures.take(session, drill.window, "easy-wrong")
        drill.work_sheet(lambda number, right: str(right if number != 7 else right + 1),
                         first=3)
        pictures.take(session, drill.window, "easy-summary", settle=1.0)
        menu_end(session, drill.window)
        time.sleep(0.5)
        session.key("alt+n")
        session.wait_gone(caption)

        session.activate(main)
        session.key("ctrl+t")
        table = session.wait_window("九九")
        session.activate(table)
        for line in range(1, 6):
            session.type(str(3 * line + (1 if line == 4 else 0)))
            session.key("Return")
            time.sleep(0.2)
        pictures.take(session, table, "easy-multable")


def _row_label(session):
    return find(session.top(LOG), name="2026/12/03", role_name="label")


def main():
    args = sys.argv[1:]
    scale = int(args.pop(0).partition("=")[2]) if args and args[0].startswith("--scale=") else None
    if len(args) < 2:
        raise SystemExit(__doc__)
    program, folder, names = args[0], args[1], set(args[2:])
    if scale:
        shoot(program, folder, scale, names)
        shoot_easy(program, scale, Pictures(folder, scale, names))
        return
    os.makedirs(folder, exist_ok=True)
    # One process per scale: the accessibility client keeps its view of the first program.
    for scale in (1, 2):
        subprocess.run([sys.executable, "-W", "ignore", __file__, "--scale=%d" % scale, *args], check=True)


if __name__ == "__main__":
    main()
