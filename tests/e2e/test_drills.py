# SPDX-License-Identifier: GPL-3.0-or-later
"""The five sheet drills, opened by shortcut and by toolbar, worked, paged and saved."""

import time

from learner import (DATE, DRILLS, LIST, MAIN, TIME, Drill, LearnerTest, answer_message, correct_answer, find,
                     find_all, main, quit_from_menu)
from zorbin_session import extents, wait_for

WRONG = {2, 5}
EMPTY = {7}


def mixed(number, correct):
    """Right answers, two wrong ones and an empty one (accepted when OptPer is 1)."""
    if number in WRONG:
        return str(correct + 1)
    if number in EMPTY:
        return ""
    return str(correct)


class DrillSessions(LearnerTest):

    def check_marks(self, drill, worked):
        for number, correct, text in worked:
            frame = drill.frame(number)
            with self.subTest(drill=drill.kind, problem=number):
                self.assertEqual(frame.reply_text(), text)
                self.assertEqual(frame.mark(), "正解" if text == str(correct) else "誤り")

    def list_answers(self, session):
        """The correct-answer list as {problem number: answer text}."""
        labels = [n for n in find_all(session.top(LIST), role_name="label")]
        rows = {}
        for label in labels:
            x, y = label.queryComponent().getExtents(0).x, label.queryComponent().getExtents(0).y
            rows.setdefault((y, x < 0), []).append((x, label.name))
        answers = {}
        # Each row is a number label and, right of it, its answer label; two columns per line.
        for (y, _), cells in rows.items():
            cells.sort()
            for i in range(0, len(cells) - 1, 2):
                if cells[i][1]:
                    answers[int(cells[i][1])] = cells[i + 1][1]
        return answers

    def test_each_drill_by_shortcut_worked_with_right_wrong_and_empty_answers_and_saved(self):
        session, main_window = self.start_main(settings={"Config": {"OptPer": "1"}})
        kinds = ["add", "subtract", "division", "mult", "tax"]
        for kind in kinds:
            caption, shortcut, _, _, _, _ = DRILLS[kind]
            session.activate(main_window)
            session.key(shortcut)
            drill = Drill(session, kind)
            session.wait_window(LIST)
            worked = drill.work_sheet(mixed)
            self.check_marks(drill, worked)
            self.assertEqual(drill.statistic("正解率"), 70, kind)
            answers = self.list_answers(session)
            self.assertEqual(answers, {n: str(c) for n, c, _ in worked}, kind)
            self.assertEqual(drill.statistic("経過時間"), 0, "the timer stops at the end of the sheet")
            session.key("ctrl+s")
            self.assertEqual(answer_message(session, "保存確認"), ["成績を保存しました。"])
            session.wait_gone(caption)
            session.wait_gone(LIST)
        self.assertEqual(quit_from_menu(session), 0)

        stored = session.settings()
        position = stored["Position"]
        for row, kind in enumerate(kinds, start=1):
            fields = position["LogData(%d)" % row].split(",")
            with self.subTest(row=row, kind=kind):
                self.assertEqual(len(fields), 9)
                self.assertRegex(fields[0], DATE)
                self.assertRegex(fields[1], TIME)
                self.assertEqual(fields[2:5], ["10", "2", "2"])
                self.assertRegex(fields[5], r"^\d+$")
                self.assertEqual(fields[6:], ["70", DRILLS[kind][3], ""])
                prefix = DRILLS[kind][4]
                self.assertRegex(position[prefix + "Left"], r"^-?\d+$")
                self.assertRegex(position[prefix + "Top"], r"^-?\d+$")
        for row in range(len(kinds) + 1, 26):
            self.assertEqual(position["LogData(%d)" % row], ",,,,,,,,")
        self.assertRegex(position["SE_Left"], r"^-?\d+$")
        # Every window that closed stored its place; nothing else is in the section.
        places = {prefix + side for prefix in ("A_", "AD_", "S_", "D_", "M_", "T_", "SE_") for side in ("Left", "Top")}
        self.assertEqual(set(position), places | {"OptCenter(%d)" % n for n in range(8)}
                         | {"LogData(%d)" % n for n in range(1, 26)})
        self.assertEqual(stored["Config"]["OptPer"], "1")

    def test_toolbar_opens_each_drill_and_a_two_page_sheet_pages_back_and_saves_by_toolbar(self):
        session, main_window = self.start_main(settings={"Config": {"OptToi": "35"}})
        toolbar = find(session.top(MAIN), name="Toolbar1")
        for kind in ["subtract", "division", "mult", "tax"]:
            session.activate(main_window)
            session.click_node(find(toolbar, name=DRILLS[kind][2], role_name="push button"))
            drill = Drill(session, kind)
            frames = drill.frames()
            pages = DRILLS[kind][5]
            self.assertEqual([f.caption for f in frames],
                             ["%d/35" % n for n in range(1, min(35, pages) + 1)], kind)
            session.activate(drill.window)
            session.key("alt+f")
            time.sleep(0.3)
            session.key("x")
            session.wait_gone(drill.caption)
            session.wait_gone(LIST)

        session.activate(main_window)
        session.click_node(find(toolbar, name="足し算", role_name="push button"))
        drill = Drill(session, "add")
        back = find(drill.node, name="前ページ", role_name="push button")
        save = find(drill.node, name="成績の保存", role_name="push button")
        self.assertFalse(_enabled(back))
        self.assertFalse(_enabled(save))
        worked = drill.work_sheet(lambda number, correct: str(correct if number % 3 else correct - 1))
        self.assertEqual([f.caption for f in drill.frames()], ["%d/35" % n for n in range(31, 36)])
        self.check_marks(drill, worked[30:])
        self.assertTrue(_enabled(back))
        self.assertTrue(_enabled(save))

        session.key("ctrl+b")
        self.assertEqual([f.caption for f in drill.frames()][:1], ["1/35"])
        self.check_marks(drill, worked[:30])
        session.key("ctrl+n")
        self.assertEqual([f.caption for f in drill.frames()][:1], ["31/35"])

        session.click_node(save)
        answer_message(session, "保存確認")
        session.wait_gone("足し算")
        self.assertEqual(quit_from_menu(session), 0)
        fields = session.settings()["Position"]["LogData(1)"].split(",")
        # 11 of the 35 answers were wrong (every third one).
        self.assertEqual(fields[2:5] + fields[6:], ["35", "2", "2", "68", "＋", ""])

    def test_closing_a_drill_part_way_by_its_close_box_closes_the_list_and_stores_both_places(self):
        session, main_window = self.start_main()
        session.key("ctrl+m")
        drill = Drill(session, "mult")
        session.wait_window(LIST)
        for frame in drill.frames()[:2]:
            session.type(str(frame.operands[0][2] * frame.operands[1][2]))
            session.key("Return")
            wait_for("problem %d answered" % frame.number, lambda: extents(frame.box)[2] == 0)
        self.assertEqual(drill.frame(2).mark(), "正解")
        session.close_window(drill.window)
        session.wait_gone(drill.caption)
        session.wait_gone(LIST)
        position = session.settings()["Position"]
        for key in ("M_Left", "M_Top", "SE_Left", "SE_Top"):
            self.assertRegex(position.get(key, ""), r"^-?\d+$", key)
        self.assertNotIn("LogData(1)", position, "closing without saving adds no row")
        self.assertEqual(quit_from_menu(session), 0)

    def test_a_sheet_longer_than_one_list_page_turns_the_list_and_its_scroll_bar_pages_back(self):
        session, main_window = self.start_main(settings={"Config": {"OptToi": "52"}})
        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        session.wait_window(LIST)
        scroll = find(session.top(LIST), name="正答一覧のページ", role_name="scroll bar")
        worked = drill.work_sheet(lambda number, correct: str(correct))
        self.assertEqual(drill.statistic("正解率"), 100)
        # At the end the list shows its second page (problems 51 and 52) and can turn back.
        self.assertEqual(self.list_answers(session), {n: str(c) for n, c, _ in worked[50:]})
        self.assertTrue(_enabled(scroll))
        x, y, width, height = extents(scroll)
        session.click(x + 4, y + height // 2)
        wait_for("the first list page", lambda: 1 in self.list_answers(session))
        self.assertEqual(self.list_answers(session), {n: str(c) for n, c, _ in worked[:50]})
        session.activate(drill.window)
        session.key("ctrl+s")
        answer_message(session, "保存確認")
        self.assertEqual(quit_from_menu(session), 0)
        fields = session.settings()["Position"]["LogData(1)"].split(",")
        self.assertEqual(fields[2:5] + fields[6:], ["52", "2", "2", "100", "－", ""])

    def test_the_yellow_frame_follows_the_focus_with_every_kind_of_feedback_across_a_page_turn(self):
        # "0" message box, "1" sound, "2" none; 32 problems: 30 on page 1, 2 on page 2.
        for feedback in ("0", "1", "2"):
            session, main_window = self.start_main(
                settings={"Config": {"OptMsg0": feedback, "OptToi": "32", "OptPer": "1"}})
            session.key("ctrl+a")
            drill = Drill(session, "add")
            session.activate(drill.window)
            page = drill.frames()
            for number in range(1, 33):
                if number == 31:
                    wait_for("page 2", lambda: drill.frames()[0].number == 31)
                    page = drill.frames()
                frame = next(f for f in page if f.number == number)
                wait_for("the focus in the box of problem %d" % number, lambda: _focused(frame.box))
                with self.subTest(feedback=feedback, problem=number):
                    self.assertEqual(_yellow_frames(session, drill, page), [number])
                correct = correct_answer("add", frame)
                text = mixed(number, correct)
                if text:
                    session.type(text)
                session.key("Return")
                if feedback == "0":
                    answer_message(session, "正解確認" if text == str(correct) else "誤り確認")
                    session.activate(drill.window)
            wait_for("the end of the sheet", lambda: _hidden(frame.box))
            with self.subTest(feedback=feedback, what="finished"):
                self.assertEqual(_yellow_frames(session, drill, page, settle=False), [])
            session.close()

    def test_add_and_subtract_stay_off_the_taskbar_and_every_drill_opens_in_front_with_the_focus(self):
        session, main_window = self.start_main()
        for kind, off_taskbar, window_type in (("add", True, "_NET_WM_WINDOW_TYPE_DIALOG"),
                                               ("subtract", True, "_NET_WM_WINDOW_TYPE_DIALOG"),
                                               ("mult", True, "_NET_WM_WINDOW_TYPE_DIALOG"),
                                               ("division", False, "_NET_WM_WINDOW_TYPE_NORMAL")):
            session.activate(main_window)
            session.key(DRILLS[kind][1])
            drill = Drill(session, kind)
            answer_list = session.wait_window(LIST)
            with self.subTest(kind=kind):
                wait_for("the focus in the drill", lambda: session.active_window() == drill.window)
                states = _atoms(session, drill.window, "_NET_WM_STATE")
                self.assertEqual("_NET_WM_STATE_SKIP_TASKBAR" in states, off_taskbar, states)
                self.assertEqual(_atoms(session, drill.window, "_NET_WM_WINDOW_TYPE")[0], window_type)
                stacking = _atoms(session, "root", "_NET_CLIENT_LIST_STACKING")
                self.assertLess(stacking.index(drill.window), stacking.index(answer_list), "the list stays on top")
                self.assertLess(stacking.index(main_window), stacking.index(drill.window))
            session.activate(drill.window)
            session.key("alt+f")
            time.sleep(0.3)
            session.key("x")
            session.wait_gone(drill.caption)
        self.assertEqual(quit_from_menu(session), 0)


def _colour_of_frame(picture, frame):
    """'yellow' or 'white' by the frame's left border line, None when it is neither."""
    x, y, width, height = extents(frame.node)
    # Below the caption, and above the status bar, which covers the foot of the lowest row.
    line = [picture.pixel(x, py) for py in range(y + 12, y + min(height, 60))]
    yellow = sum(1 for r, g, b in line if r > 200 and g > 200 and b < 100)
    white = sum(1 for r, g, b in line if min(r, g, b) > 200)
    if yellow > 0.8 * len(line):
        return "yellow"
    return "white" if white > 0.8 * len(line) else None


def _yellow_frames(session, drill, page, settle=True):
    """Numbers of the problems of the page whose frames the screen shows yellow.

    With settle, waits a little for exactly one (a repaint may still be on its way)."""
    def look():
        x, y, width, height = extents(drill.node)
        picture = session.grab(x, y, width, height)
        colours = {frame.number: _colour_of_frame(picture, frame) for frame in page}
        if None in colours.values():
            return None
        return [number for number, colour in sorted(colours.items()) if colour == "yellow"]
    seen = []

    def drawn():
        colours = look()
        seen[:] = [None] if colours is None else colours
        return colours is not None and (not settle or len(colours) == 1)
    try:
        wait_for("the frames drawn", drawn, timeout=3)
    except AssertionError:
        pass
    return seen


def _hidden(node):
    return extents(node)[2] <= 0


def _focused(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def _atoms(session, window, prop):
    """A window property of atoms (as names) or of windows (as ids), e.g.
    "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400008, 0x600005"."""
    where = ["-root"] if window == "root" else ["-id", str(window)]
    text = session.x("xprop", *where, prop).replace("window id #", "")
    line = text.partition("=")[2] if "=" in text else text.partition(":")[2]
    values = [v.strip() for v in line.split(",") if v.strip()]
    return [int(v, 16) if v.startswith("0x") else v for v in values]


def _enabled(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_ENABLED)


if __name__ == "__main__":
    main()
