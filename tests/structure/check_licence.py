#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every source file of the tree names its licence in its first lines (after a
script's #! line), as a comment of its own language.

    check_licence.py <source tree>
"""
import pathlib
import sys

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
COMMENTS = {".cpp": "// ", ".h": "// ", ".py": "# ", ".sh": "# ", ".cmake": "# ", ".sql": "-- "}
FOLDERS = ("src", "app", "tests", "bench", "tools", "cmake", "packaging", "assets", "translations", ".ci")


def comment_of(path):
    if path.name == "CMakeLists.txt" or path.as_posix().endswith(".ci/run"):
        return "# "
    return COMMENTS.get(path.suffix)


def sources(root):
    yield root / "CMakeLists.txt"
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.is_file() and "__pycache__" not in path.parts and comment_of(path):
                yield path


def main():
    root = pathlib.Path(sys.argv[1])
    missing = []
    for path in sources(root):
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()[:2]
        if lines and lines[0].startswith("#!"):
            lines = lines[1:]
        if not lines or lines[0] != comment_of(path) + TAG:
            missing.append(path.relative_to(root).as_posix())
    for path in missing:
        print(f"{path}: the first line (after #!) is not '{TAG}' as a comment")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
