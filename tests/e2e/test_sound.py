# SPDX-License-Identifier: GPL-3.0-or-later
"""Sounds heard through a sound server of the test's own (PulseAudio with a null sink whose
output is recorded): the farewell sound of an exit right after start-up, while the sound
support may still be loading, and the answer sounds of a drill. Each plays to its end before
the program goes on."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from sound_server import SoundServer, wave_sounding_seconds  # noqa: E402
from learner import Drill, LearnerTest, correct_answer, main, program, quit_from_menu  # noqa: E402
from zorbin_session import wait_for  # noqa: E402

# What the recording may differ from the file by: device buffering and the start of the
# stream, not a sound cut short or played twice.
TOLERANCE = 0.25


def sound_file(name):
    return os.path.join(os.path.dirname(os.path.abspath(program())), name)


class Sounds(LearnerTest):

    def setUp(self):
        self.server = SoundServer()
        self.addCleanup(self.server.close)

    def test_exit_right_after_start_plays_the_whole_farewell_before_the_program_ends(self):
        session, _ = self.start_main(environment=self.server.client_environment())
        asked = time.monotonic()
        self.assertEqual(quit_from_menu(session), 0)
        took = time.monotonic() - asked
        farewell = wave_sounding_seconds(sound_file("BYEBYE.WAV"))
        self.assertAlmostEqual(self.server.heard(), farewell, delta=TOLERANCE)
        self.assertGreater(took, farewell - TOLERANCE, "the program ends after its farewell, not before")

    def test_a_right_and_a_wrong_answer_each_play_their_sound_to_its_end(self):
        session, _ = self.start_main(environment=self.server.client_environment(),
                                     settings={"Config": {"OptSeiDisp": "0"}})
        session.key("ctrl+s")
        drill = Drill(session, "subtract")
        session.activate(drill.window)
        first, second = drill.frames()[:2]
        for frame, text in ((first, str(correct_answer("subtract", first))),
                            (second, str(correct_answer("subtract", second) + 1))):
            session.type(text)
            session.key("Return")
            wait_for("the mark of problem %d" % frame.number, lambda: drill.frame(frame.number).mark())
        self.assertEqual([drill.frame(1).mark(), drill.frame(2).mark()], ["正解", "誤り"])
        both = wave_sounding_seconds(sound_file("SEIKAI.WAV")) + wave_sounding_seconds(sound_file("MACHIGAE.WAV"))
        self.assertAlmostEqual(self.server.heard(), both, delta=TOLERANCE)


if __name__ == "__main__":
    main()
