#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layering check on small trees of its own: a clean tree passes, and each breach is
found, in the file and line where it is."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layering  # noqa: E402

READMES = {
    "core": "# src/core\n\n- May use: the C++ standard library only.\n- Must never include: Qt.\n",
    "platform": "# src/platform\n\n- May use: `core`, Qt Core, Xlib (and, in its modules\n  only, XTest).\n",
    "drills": "# src/drills\n\n- May use: `core`,\n  `platform`.\n- Must never include: `log`.\n",
    "log": "# src/log\n\n- May use: `core`, `platform`.\n- Must never include: `drills`.\n",
}

CLEAN = {
    "core/Sheet.h": "#pragma once\n#include <cstdint>\n#include <string>\n#include <stdio.h>\n",
    "core/Sheet.cpp": '#include "Sheet.h"\n#include "core/Sheet.h"\n',
    "platform/Platform.h": "#pragma once\n#include <QString>\n#include <X11/Xlib.h>\n#include <core/Sheet.h>\n",
    "drills/DrillWindow.h": '#pragma once\n#include <QWidget>\n#include "platform/Platform.h"\n#include "core/Sheet.h"\n',
    "drills/DrillWindow.cpp": '#include "DrillWindow.h"\n#include "DrillWindow.moc"\n',
    "log/LogWindow.cpp": '#include "platform/Platform.h"\n#include <sqlite3.h>\n',
}


class LayeringCheckTest(unittest.TestCase):
    def tree(self, extra=None, readmes=None):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        for name, text in (readmes or READMES).items():
            (root / "src" / name).mkdir(parents=True)
            (root / "src" / name / "README.md").write_text(text, encoding="utf-8")
        for name, text in {**CLEAN, **(extra or {})}.items():
            path = root / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return root

    def test_a_tree_within_its_rules_passes(self):
        self.assertEqual(check_layering.faults(self.tree()), [])

    def test_each_breach_is_found_where_it_is(self):
        cases = [
            ("an angle-bracket include of a layer", "log/LogWindow.h", "#pragma once\n#include <drills/DrillWindow.h>\n",
             "src/log/LogWindow.h:2: log may not include drills/DrillWindow.h (drills)"),
            ("a quoted include of a layer", "log/LogPrinter.cpp", '#include <QPainter>\n#include "drills/DrillWindow.h"\n',
             "src/log/LogPrinter.cpp:2: log may not include drills/DrillWindow.h (drills)"),
            ("a relative path into a layer", "log/Save.cpp", '#include "../drills/DrillWindow.h"\n',
             "src/log/Save.cpp:1: log may not include ../drills/DrillWindow.h (drills)"),
            ("a lower layer including a higher one", "platform/Sound.h", "#include <log/LogWindow.cpp>\n",
             "src/platform/Sound.h:1: platform may not include log/LogWindow.cpp (log)"),
            ("a module's source, in a subfolder", "platform/sound/Module.cpp", '#include "drills/DrillWindow.h"\n',
             "src/platform/sound/Module.cpp:1: platform may not include drills/DrillWindow.h (drills)"),
            ("core including another layer", "core/Csv.cpp", '#include "platform/Platform.h"\n',
             "src/core/Csv.cpp:1: core may not include platform/Platform.h (platform)"),
            ("a system library in core", "core/Store.cpp", "#include <string>\n#include <sqlite3.h>\n",
             "src/core/Store.cpp:2: core includes sqlite3.h, which is not of the C++ standard library"),
            ("a POSIX header in core", "core/Clock.cpp", "#  include <unistd.h>\n",
             "src/core/Clock.cpp:1: core includes unistd.h, which is not of the C++ standard library"),
            ("Qt in core", "core/Text.h", "#include <QtCore/QString>\n",
             "src/core/Text.h:1: core includes QtCore/QString, which is not of the C++ standard library"),
            ("a quoted system header in core", "core/Wave.cpp", '#include "sqlite3.h"\n',
             "src/core/Wave.cpp:1: core includes sqlite3.h, which is not of the C++ standard library"),
        ]
        for what, name, text, fault in cases:
            with self.subTest(what):
                self.assertEqual(check_layering.faults(self.tree({name: text})), [fault])

    def test_a_readme_without_its_rule_or_naming_no_folder_is_a_fault(self):
        cases = [
            ("no rule", "# src/log\n\nThe results log.\n",
             'src/log/README.md: no "- May use:" line naming the folders it may use'),
            ("an unknown folder", "# src/log\n\n- May use: `core`, `platfrom`.\n",
             "src/log/README.md: may use `platfrom`, which is no folder of src/"),
        ]
        for what, readme, fault in cases:
            with self.subTest(what):
                root = self.tree(readmes={**READMES, "log": readme})
                self.assertIn(fault, check_layering.faults(root))

    def test_the_rule_read_from_a_readme_decides(self):
        root = self.tree(
            {"log/LogWindow.h": '#include "drills/DrillWindow.h"\n'},
            {**READMES, "log": "# src/log\n\n- May use: `core`, `platform`, `drills`.\n"},
        )
        self.assertEqual(check_layering.faults(root), [])


if __name__ == "__main__":
    unittest.main()
