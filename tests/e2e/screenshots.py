"""Pictures of every window of the real program at 96 dpi and at twice that (QT_SCALE_FACTOR=2).

    python3 tests/e2e/screenshots.py <path of zorbin> <output folder, e.g. docs/screens>

Each window is opened the way a learner opens it, under Xvfb and openbox, and grabbed with
ImageMagick's `import` (install imagemagick). Files: main-1x.png, main-2x.png, drill-add-1x.png ...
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


def grab(session, title, path):
    window = session.wait_window(title)
    time.sleep(0.6)
    session.x("import", "-window", str(window), path)
    print("wrote", path)


def menu_end(session, window):
    session.activate(window)
    session.key("alt+f")
    time.sleep(0.3)
    session.key("x")


def shoot(program, folder, scale):
    suffix = "-%dx.png" % scale
    size = (1280 * scale, 1024 * scale)
    factor = str(scale) if scale != 1 else None
    out = lambda name: os.path.join(folder, name + suffix)  # noqa: E731

    with Session(program, size=size, scale=factor, splash=True,
                 settings={"Config": {"OptLogo": "1", "OptSol": "Hanako"}, "Position": ROWS}) as session:
        # The splash screen is the program's only untitled window.
        splash = session.wait_window("", timeout=20)
        time.sleep(0.8)
        session.x("import", "-window", str(splash), out("splash"))
        print("wrote", out("splash"))
        main = session.wait_window(MAIN)
        session.activate(main)
        grab(session, MAIN, out("main"))

        for kind, (caption, shortcut, _, _, _, _) in DRILLS.items():
            session.activate(main)
            session.key(shortcut)
            drill = Drill(session, kind)
            for frame, right in zip(drill.frames()[:3], (True, False, True)):
                session.type(str(correct_answer(kind, frame) + (0 if right else 1)))
                session.key("Return")
                time.sleep(0.3)
            grab(session, caption, out("drill-" + kind))
            if kind == "subtract":
                grab(session, LIST, out("answer-list"))
            menu_end(session, drill.window)
            session.wait_gone(caption)

        session.activate(main)
        session.key("ctrl+t")
        session.activate(session.wait_window(MULTABLE))
        for _ in range(3):
            session.type("1")
            session.key("Return")
            time.sleep(0.2)
        grab(session, MULTABLE, out("multable"))
        menu_end(session, session.wait_window(MULTABLE))
        session.wait_gone(MULTABLE)

        session.activate(main)
        session.key("ctrl+r")
        log = session.wait_window(LOG)
        session.activate(log)
        session.click_node(_row_label(session))
        grab(session, LOG, out("log"))
        menu_end(session, log)
        session.wait_gone(LOG)

        # The learning history holds the sheets worked above and the rows of the log.
        session.activate(main)
        session.key("ctrl+h")
        history = session.wait_window(HISTORY)
        session.activate(history)
        session.key("Down")
        session.key("Up")
        grab(session, HISTORY, out("history-sheets"))
        session.key("alt+2")
        grab(session, HISTORY, out("history-charts"))
        session.key("alt+3")
        grab(session, HISTORY, out("history-weak"))
        menu_end(session, history)
        session.wait_gone(HISTORY)

        session.activate(main)
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS))
        for page in ("settings-environment", "settings-initial", "settings-grading", "settings-practice"):
            grab(session, SETTINGS, out(page))
            session.key("ctrl+Tab")
        session.key("Escape")
        session.wait_gone(SETTINGS)

        session.activate(main)
        session.key("alt+h")
        time.sleep(0.3)
        session.key("a")
        grab(session, "ﾊﾞｰｼﾞｮﾝ情報", out("about"))
        session.key("Escape")
        session.wait_gone("ﾊﾞｰｼﾞｮﾝ情報")

        session.activate(main)
        session.key("F1")
        grab(session, "ぞるびん ヘルプ", out("help"))


def _row_label(session):
    return find(session.top(LOG), name="2026/12/03", role_name="label")


def main():
    if len(sys.argv) == 4:
        shoot(sys.argv[1], sys.argv[2], int(sys.argv[3]))
        return
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    os.makedirs(sys.argv[2], exist_ok=True)
    # One process per scale: the accessibility client keeps its view of the first program.
    for scale in (1, 2):
        subprocess.run([sys.executable, "-W", "ignore", __file__, sys.argv[1], sys.argv[2], str(scale)], check=True)


if __name__ == "__main__":
    main()
