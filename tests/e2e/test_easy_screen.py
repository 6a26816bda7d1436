# SPDX-License-Identifier: GPL-3.0-or-later
"""The learner's screen of the real program under Xvfb, with a sound server of the test's own
(PulseAudio with a recorded null sink), worked by real key presses and read back through the
accessibility tree, the screen and the learning history's file.

In やさしい表示: a sheet of 足し算 and a round of 九九. Keys typed 100 ms after an Enter land in
the next box while the answer's sound still plays, a new sound cuts off the one playing, the
digits are large, a wrong answer shows its right answer in its frame, the summary's figures
are right and its buttons do what they say, and the history keeps each answer's time as the
keys were typed. In クラシック: the window is held while a sound plays, as it always was, and
the history's times still follow the keys. In both, full-width digits pasted into a box are
marked as the number they show.
"""

import os
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from sound_server import SoundServer  # noqa: E402
from learner import MAIN, Drill, LearnerTest, answer_message, correct_answer, find, main, walk  # noqa: E402
from zorbin_session import _showing, extents, text_of, wait_for  # noqa: E402

# How far the history's time of an answer may lie from the time of its keys.
TIME_TOLERANCE = 0.050
SCREEN = (1366, 768)
EASY_ADDITION = "たしざん"
EASY_TABLE = "くく"


def history_answers(path, kind):
    """(number, typed, correct, millis) of the answers of the newest sheet of the kind."""
    with sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5) as db:
        sheet = db.execute("SELECT id FROM sheets WHERE kind = ? ORDER BY started_at DESC, id DESC LIMIT 1",
                           (kind,)).fetchone()
        if not sheet:
            return []
        return db.execute("SELECT number, typed, correct, millis FROM answers WHERE sheet_id = ? ORDER BY number",
                          (sheet[0],)).fetchall()


def sounds(server):
    """The streams the sound server plays now, by their numbers (each sound is a stream of its own)."""
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=server.env, capture_output=True, text=True)
    return {line.split()[0] for line in out.stdout.splitlines() if line.strip()}


def paste(session, text):
    """Puts the text on the clipboard and pastes it into the focused box, as an input method
    that sends full-width digits would leave it."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True,
                   env=dict(os.environ, DISPLAY=session.display), timeout=10)
    session.key("ctrl+v")


def digit_height(session, node):
    """The height in pixels of the dark strokes the screen shows inside the node: its longest
    run of rows that hold one (a neighbour's strokes reaching into it make a run of their own)."""
    x, y, width, height = extents(node)
    picture = session.grab(x, y, width, height)
    longest = run = 0
    for row in range(y, y + height):
        dark = any(max(picture.pixel(column, row)) < 110 for column in range(x, x + width))
        run = run + 1 if dark else 0
        longest = max(longest, run)
    return longest


def bluish(session, node):
    """Whether the node is drawn with the blue of a right answer."""
    x, y, width, height = extents(node)
    picture = session.grab(x, y, width, height)
    for row in range(y, y + height):
        for column in range(x, x + width):
            red, green, blue = picture.pixel(column, row)
            if blue > 150 and red < 90 and green < 130:
                return True
    return False


class Timer:
    """Sends keys and notes when each answer's keys and Enter were typed."""

    def __init__(self, session):
        self.session = session
        self.first = {}  # problem number -> the moment its first key was typed
        self.enter = {}  # problem number -> the moment its Enter was typed

    def keys(self, number, text):
        self.first.setdefault(number, time.monotonic())
        self.session.type(text)

    def press_enter(self, number):
        before = time.monotonic()
        self.session.key("Return")
        self.enter[number] = (before + time.monotonic()) / 2


class EasyScreen(LearnerTest):

    def setUp(self):
        self.server = SoundServer()
        self.addCleanup(self.server.close)

    def start_screen(self, style, **config):
        settings = {"Config": dict({"OptStyle": style, "OptSeiDisp": "0", "OptMsg0": "1", "OptGrade": "0",
                                    "OptSol": "はなこ"}, **config)}
        return self.start_main(size=SCREEN, settings=settings, environment=self.server.client_environment())

    def next_drill(self, session, before):
        """The drill window that opens in place of `before`."""
        window = wait_for("a new drill window in place of %d" % before.window,
                          lambda: [w for w in session.windows(EASY_ADDITION) if w != before.window])[0]
        drill = Drill.__new__(Drill)
        drill.session, drill.kind, drill.caption, drill.window = session, "add", EASY_ADDITION, window
        drill.node = wait_for("its accessible window", lambda: next(
            (t for t in session.tops() if t.name == EASY_ADDITION and t != before.node and _showing(t)), None))
        return drill

    def assert_times_follow_the_keys(self, answers, expected, what):
        self.assertTrue(expected, "answers to compare")
        by_number = {number: millis for number, _, _, millis in answers}
        for number, seconds in expected.items():
            self.assertAlmostEqual(by_number[number] / 1000, seconds, delta=TIME_TOLERANCE,
                                   msg="%s: problem %d" % (what, number))

    def test_easy_screen_addition_sheet_and_9x9_round(self):
        session, main_window = self.start_screen("1", OptToi="10", OptDan="001000000", OptQmod="1", OptPer="0")
        session.key("ctrl+a")
        drill = Drill(session, "add", EASY_ADDITION)
        session.activate(drill.window)
        frames = drill.frames()
        self.assertEqual(len(frames), 5, "five larger frames a page")

        # The digits at the window's first size on a 1366 x 768 screen.
        operand = next(n for n in walk(frames[0].node) if (n.name or "").isdigit() and n.getRoleName() != "text")
        self.assertGreaterEqual(digit_height(session, operand), 32)
        self.assertTrue(any(n.name == "＋" for n in walk(frames[0].node)), "the operator beside the lowest term")

        # The sheet: problems 2 and 7 wrong, 5 pasted as full-width digits; each answer after a
        # gap of its own.
        timer = Timer(session)
        gaps = [0.0, 0.9, 0.7, 1.1, 0.8, 0.6, 1.0, 0.75, 0.9, 0.65]
        wrong = {2, 7}
        plan = {}
        number = 1
        new_page = False
        while number <= 10:
            for frame in drill.frames():
                if frame.number != number:
                    continue
                right = correct_answer("add", frame)
                plan[number] = right
                text = str(right + 1) if number in wrong else str(right)
                if number > 1:
                    # Once the last answer's sound plays, and 100 ms after its Enter at the
                    # earliest, the keys land in this box while that sound still plays. A new
                    # page is read first, which may take longer than the sound; a paste waits
                    # for the clipboard's owner.
                    sound = None if new_page else wait_for("the sound of problem %d" % (number - 1),
                                                           lambda: sounds(self.server) - earlier_sounds, timeout=1)
                    time.sleep(max(0.0, timer.enter[number - 1] + 0.1 - time.monotonic()))
                    box = frame.box
                    if number == 5:
                        # The clipboard's owner is another program, which may take its time to
                        # hand the text over: the Enter waits until the answer is in the box.
                        timer.first.setdefault(number, time.monotonic())
                        paste(session, "".join(chr(ord("０") + int(d)) for d in text))
                        wait_for("the pasted answer in the box of problem 5", lambda: text_of(box).strip())
                    else:
                        timer.keys(number, text[0])
                        wait_for("a key in the box of problem %d" % number, lambda: text[0] in text_of(box),
                                 timeout=0.3)
                    if sound and number != 5:
                        self.assertTrue(sound & sounds(self.server),
                                        "the sound of problem %d still plays as the keys land" % (number - 1))
                    if number != 5 and len(text) > 1:
                        timer.keys(number, text[1:])
                    time.sleep(max(0.0, gaps[number - 1] - 0.1))
                else:
                    timer.keys(number, text)
                earlier_sounds = sounds(self.server)
                timer.press_enter(number)
                number += 1
                new_page = False
            if number <= 10:
                wait_for("the page of problem %d" % number,
                         lambda: any(f.number == number for f in drill.frames()))
                new_page = True

        # The summary hides the board until the learner looks at the sheet: problem 7's frame
        # shows its right answer, in blue; the toolbar's きろく brings the summary back.
        find(drill.node, name="できた！")
        session.click_node(find(drill.node, name="シートを みる", role_name="push button"))
        seventh = wait_for("problem 7", lambda: drill.frame(7))
        right = find(seventh.node, name="正しい答え %d" % plan[7])
        self.assertTrue(bluish(session, right), "the right answer in the colour of right answers")
        self.assertEqual(seventh.mark(), "誤り")
        session.click_node(find(drill.node, name="きろく", role_name="push button"))
        find(drill.node, name="できた！")
        history = wait_for("the sheet's answers in the history",
                           lambda: len(history_answers(session.history, "addition")) == 10 and
                           history_answers(session.history, "addition"))
        self.assertEqual([correct for _, _, correct, _ in history], [0 if n in wrong else 1 for n in range(1, 11)])
        self.assertEqual(history[4][1], "".join(chr(ord("０") + int(d)) for d in str(plan[5])),
                         "the reply as typed, marked as the number it shows")
        self.assert_times_follow_the_keys(
            history, {n: timer.enter[n] - timer.enter[n - 1] for n in range(2, 11)}, "やさしい表示")

        # The summary's figures.
        labels = {n.name for n in walk(drill.node) if n.getRoleName() == "label"}
        self.assertIn("せいかい　8 / 10", labels)
        self.assertIn("せいかいりつ　80％", labels)
        total = sum(millis for _, _, _, millis in history) / 1000
        shown = next(label for label in labels if label.startswith("かかった じかん　"))
        minutes, _, seconds = shown.removeprefix("かかった じかん　").removesuffix("びょう").strip().rpartition("ふん")
        self.assertAlmostEqual(int(minutes or 0) * 60 + int(seconds), total, delta=0.5)
        each = next(label for label in labels if label.startswith("1もん あたり　"))
        self.assertAlmostEqual(float(each.split("　")[1].split()[0]), total / 10, delta=0.051)

        # Its buttons: きろくする keeps the sheet in 成績一覧 and the window stays.
        session.click_node(find(drill.node, name="きろくする", role_name="push button"))
        find(drill.node, name="せいせきいちらんに きろくしました")
        self.assertTrue(session.settings()["Position"]["LogData(1)"].startswith("20"))
        # The missed problems again: a sheet of the two, in a new window.
        session.click_node(find(drill.node, name="まちがえた もんだいを もういちど", role_name="push button"))
        again = self.next_drill(session, drill)
        session.activate(again.window)
        retried = again.frames()
        self.assertEqual([f.total for f in retried], [2, 2])
        self.assertEqual(sorted(correct_answer("add", f) for f in retried), sorted(plan[n] for n in wrong))
        for frame in retried:
            session.type(str(correct_answer("add", frame)))
            session.key("Return")
            time.sleep(0.3)
        find(again.node, name="せいかい　2 / 2")
        # The next sheet, in place of one not kept: asked whether to keep it, the learner says
        # no; a new sheet of ten opens. おわる on an unfinished sheet closes it at once.
        session.click_node(find(again.node, name="つぎのシート", role_name="push button"))
        self.assertEqual(answer_message(session, "きろく", key="alt+n"),
                         ["この シートを せいせきいちらんに のこしますか？"])
        third = self.next_drill(session, again)
        self.assertEqual(third.frames()[0].caption, "1/10")
        session.activate(third.window)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(EASY_ADDITION)

        # A right answer cut off by the next one: only the newest sound is heard.
        before = self.server.heard()
        session.activate(main_window)
        session.key("ctrl+a")
        fourth = Drill(session, "add", EASY_ADDITION)
        session.activate(fourth.window)
        first, second = fourth.frames()[:2]
        session.type(str(correct_answer("add", first)))
        session.key("Return")
        time.sleep(0.12)
        session.type(str(correct_answer("add", second) + 1))
        session.key("Return")
        heard = self.server.heard(settle=1.0) - before
        self.assertLess(heard, 0.4 + 0.5 - 0.15, "the first sound was cut off")
        self.assertGreater(heard, 0.5 - 0.15, "the second sound was heard")
        session.activate(fourth.window)
        session.key("alt+f")
        time.sleep(0.3)
        session.key("x")
        session.wait_gone(EASY_ADDITION)

        # 九九: a round of the third row, in order, the fourth line wrong.
        session.activate(main_window)
        session.key("ctrl+t")
        table_window = session.wait_window(EASY_TABLE)
        session.activate(table_window)
        table = session.top(EASY_TABLE)
        cells = {n.description: n for n in walk(table) if (n.description or "").startswith("くく 3 × ")}
        self.assertEqual(len(cells), 9)
        self.assertEqual({text_of(c) for c in cells.values()}, {"?"}, "no answer is shown before it is given")
        box = find(table, role_name="text")
        table_timer = Timer(session)
        for line in range(1, 10):
            product = 3 * line + (1 if line == 4 else 0)
            if line > 1:
                time.sleep(0.5 + 0.1 * (line % 3))
            table_timer.keys(line, str(product))
            table_timer.press_enter(line)
            wait_for("the line %d answered" % line, lambda: text_of(cells["くく 3 × %d" % line]) != "?")
            if line < 9:
                find(table, name="%d/9" % (line + 1))
        self.assertEqual(text_of(cells["くく 3 × 4"]), "12", "the right product of the wrong line")
        marks = [n.name for n in walk(table) if n.name in ("正解", "誤り")]
        self.assertEqual(sorted(marks), ["正解"] * 8 + ["誤り"])
        find(table, name="せいかい　8 / 9")
        round_answers = wait_for("the round in the history", lambda: len(history_answers(session.history, "multtable"))
                                 == 9 and history_answers(session.history, "multtable"))
        self.assert_times_follow_the_keys(
            round_answers, {n: table_timer.enter[n] - table_timer.enter[n - 1] for n in range(2, 10)}, "九九")
        self.assertTrue(box)
        session.click_node(find(table, name="おわる", role_name="push button"))
        session.wait_gone(EASY_TABLE)

    def test_classic_screen_holds_the_window_and_times_follow_the_keys(self):
        session, _ = self.start_screen("0", OptToi="6")
        session.key("ctrl+a")
        drill = Drill(session, "add")
        session.activate(drill.window)
        frames = drill.frames()
        timer = Timer(session)
        boxes = {f.number: extents(f.box) for f in frames}
        texts = {f.number: str(correct_answer("add", f) + (1 if f.number == 3 else 0)) for f in frames}
        held = []
        timer.keys(1, texts[1])
        timer.press_enter(1)
        for number in range(2, 7):
            # 100 ms after the Enter its sound holds the window: what is typed now waits, and
            # reaches the box only once the sound has ended.
            time.sleep(0.1)
            x, y, width, height = boxes[number]
            before = session.grab(x, y, width, height).pixels
            if number == 4:
                timer.first.setdefault(number, time.monotonic())
                paste(session, "".join(chr(ord("０") + int(d)) for d in texts[number]))
            else:
                timer.keys(number, texts[number])
            time.sleep(0.1)
            held.append(session.grab(x, y, width, height).pixels == before)
            frame = drill.frame(number)
            wait_for("the keys of problem %d in its box" % number, lambda: text_of(frame.box) != "")
            time.sleep(0.2)
            timer.press_enter(number)
        wait_for("problem 6 answered", lambda: drill.frame(6).mark())
        self.assertTrue(all(held), "every box showed nothing while the sound held the window: %s" % held)
        self.assertEqual([drill.frame(n).mark() for n in range(1, 7)], ["正解", "正解", "誤り", "正解", "正解", "正解"])
        history = wait_for("the sheet in the history", lambda: len(history_answers(session.history, "addition")) == 6
                           and history_answers(session.history, "addition"))
        # Keys typed while the window was held count from when they were typed.
        self.assert_times_follow_the_keys(history, {n: timer.enter[n] - timer.first[n] for n in range(2, 7)},
                                          "クラシック")


if __name__ == "__main__":
    main()
