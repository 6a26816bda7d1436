# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings dialog driven by keys; its changes show in the next drill and in the file."""

import pyatspi

from learner import (DEFAULT_CONFIG, LIST, MAIN, SETTINGS, Drill, LearnerTest, answer_message, find,
                     find_all, main, quit_from_menu)
from zorbin_session import wait_for, walk


def focused(node):
    for current in walk(node):
        try:
            if current.getState().contains(pyatspi.STATE_FOCUSED):
                return current
        except Exception:
            continue
    return None


class SettingsDialog(LearnerTest):
    maxDiff = None

    def tab_to(self, session, dialog, name, role_name):
        """Presses Tab until the control of that name and role has the focus (keyboard reach)."""
        for _ in range(40):
            node = focused(dialog)
            if node is not None and node.name == name and node.getRoleName() == role_name:
                return node
            session.key("Tab")
        self.fail("%s %s cannot be reached by Tab" % (role_name, name))

    def test_count_digits_and_name_set_by_keys_apply_to_the_next_drill(self):
        session, main_window = self.start_main()
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS))
        dialog = session.top(SETTINGS)
        session.key("ctrl+Tab")
        wait_for("the 初期設定 tab", lambda: focused(dialog) is not None and focused(dialog).name == "初期設定")

        self.tab_to(session, dialog, "解答者", "text")
        # Latin letters: xdotool's remapped keys for kana do not reach Qt's xkb keymap.
        session.type("Hanako")
        self.tab_to(session, dialog, "桁数", "filler")
        session.key("Down")
        self.tab_to(session, dialog, "問題数", "filler")
        session.key("Up", "Up")
        session.key("Return")
        session.wait_gone(SETTINGS)

        config = session.settings()["Config"]
        # The dialog remembers the tab it was left on (最後のアクティブタブ is on by default).
        self.assertEqual(config, dict(DEFAULT_CONFIG, OptLogo="0", OptLATab="1", OptToi="12", OptKeta="1",
                                      OptSol="Hanako"))
        session.activate(main_window)
        wait_for("the learner's name in the status bar",
                 lambda: find_all(session.top(MAIN), name="解答者：Hanako"))

        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        frames = drill.frames()
        self.assertEqual([f.caption for f in frames], ["%d/12" % n for n in range(1, 13)])
        for frame in frames:
            self.assertTrue(all(1 <= value <= 9 for _, _, value in frame.operands), frame.operands)
        self.assertIsNotNone(find(drill.node, name="解答者：Hanako"))

        # An empty answer is refused while 未解答を許す is off; the box keeps the focus.
        session.key("Return")
        self.assertEqual(answer_message(session, "入力確認"), ["答えを入力して Enter ｷｰ を押して下さい。"])
        session.activate(drill.window)
        worked = drill.work_sheet(lambda number, correct: str(correct))
        self.assertEqual(len(worked), 12)
        self.assertEqual(drill.statistic("正解率"), 100)
        session.key("ctrl+s")
        answer_message(session, "保存確認")
        session.wait_gone(drill.caption)
        session.wait_gone(LIST)

        self.assertEqual(quit_from_menu(session), 0)
        fields = session.settings()["Position"]["LogData(1)"].split(",")
        self.assertEqual(fields[2:5] + fields[6:], ["12", "2", "1", "100", "－", ""])

    def test_cancel_keeps_the_settings(self):
        session, main_window = self.start_main()
        before = session.settings()
        session.key("ctrl+k")
        session.activate(session.wait_window(SETTINGS))
        dialog = session.top(SETTINGS)
        self.tab_to(session, dialog, "正答一覧の表示(S)", "check box")
        session.key("space")
        session.key("Escape")
        session.wait_gone(SETTINGS)
        self.assertEqual(session.settings(), before)
        session.activate(main_window)
        session.key("ctrl+a")
        Drill(session, "add")
        session.wait_window(LIST)


if __name__ == "__main__":
    main()
