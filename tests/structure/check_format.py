#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every C++ file of the tree is formatted as .clang-format says, with the
clang-format of Debian 12 (version 14; other versions lay some lines out differently).

    check_format.py <source tree>

Exits 77 (ctest's skip) with a message when clang-format 14 is not installed.
"""
import concurrent.futures
import pathlib
import re
import shutil
import subprocess
import sys

FOLDERS = ("src", "app", "tests", "bench")
SKIP = 77


def clang_format():
    for name in ("clang-format-14", "clang-format"):
        program = shutil.which(name)
        if not program:
            continue
        version = subprocess.run([program, "--version"], capture_output=True, text=True).stdout
        if re.search(r"version 14\.", version):
            return program
    return None


def unformatted(program, path):
    result = subprocess.run([program, "--dry-run", "-Werror", str(path)], capture_output=True, text=True)
    return result.returncode != 0


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    program = clang_format()
    if not program:
        print("format: skipped, clang-format 14 is not installed (apt-get install clang-format)")
        return SKIP
    files = sorted(path for folder in FOLDERS for path in (root / folder).rglob("*")
                   if path.suffix in (".h", ".cpp") and path.is_file())
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda path: unformatted(program, path), files))
    bad = [path for path, wrong in zip(files, results) if wrong]
    for path in bad:
        print(f"{path.relative_to(root)}: not formatted (clang-format -i {path.relative_to(root)})")
    print(f"format: {len(bad)} of {len(files)} file(s) not formatted" if bad
          else f"format: {len(files)} files formatted")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
