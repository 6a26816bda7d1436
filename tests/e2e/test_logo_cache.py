# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's logo, drawn with its faces at the first start and kept in the user's cache
folder: the next start shows the very same window without loading the logo's faces."""

import os
import shutil
import subprocess
import tempfile

from learner import LearnerTest, main, quit_from_menu

# The faces the logo asks for, as fontconfig resolves them (the families the program lists).
LOGO_FACES = ("ＭＳ Ｐ明朝,Noto Serif CJK JP,IPAPMincho,IPAMincho:bold",
              "Times New Roman,Liberation Serif,DejaVu Serif")
STATUS_BAR = 30  # pixels at the bottom: the clock may move on between the starts


def face_file(pattern):
    return subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                          check=True).stdout


def mapped_files(pid):
    with open("/proc/%d/maps" % pid) as maps:
        return {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}


class LogoCache(LearnerTest):

    def test_the_next_start_shows_the_kept_logo_without_loading_its_faces(self):
        cache = tempfile.mkdtemp(prefix="zorbin-cache-")
        self.addCleanup(shutil.rmtree, cache, True)
        faces = {face_file(pattern) for pattern in LOGO_FACES}
        pictures = []
        for start in ("first", "next"):
            session, window = self.start_main(environment={"XDG_CACHE_HOME": cache})
            files = mapped_files(session.proc.pid)
            pictures.append(session.picture(window, STATUS_BAR))
            if start == "first":
                self.assertTrue(faces <= files, "the first start draws the logo with its faces")
            else:
                self.assertFalse(faces & files, "the next start loads no logo face")
            self.assertEqual(quit_from_menu(session), 0)
            self.assertTrue(os.listdir(os.path.join(cache, "ZORBIN")), "the drawn logo is kept")
        self.assertEqual(pictures[0], pictures[1], "the same window as at the first start")


if __name__ == "__main__":
    main()
