#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every folder of src/ includes only the folders its README allows, and that
core includes nothing but the C++ standard library.

    check_layering.py <source tree>

Each folder's README states the folders it may use in one list item, "- May use: ...", with
every folder in backticks (other things it uses, such as Qt modules, in plain words). An
include is read in both forms, "..." and <...>; one that names another folder of src/, or
reaches one by a relative path, must name a folder the README allows.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
MAY_USE = re.compile(r"^- May use:(.*)$")
CONTINUATION = re.compile(r"^  +(\S.*)$")
BACKTICKED = re.compile(r"`([^`]+)`")

# The headers of the C++20 standard library, and those it takes from C.
STANDARD_HEADERS = set(
    """
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
    concepts condition_variable coroutine deque exception execution filesystem format
    forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
    istream iterator latch limits list locale map memory memory_resource mutex new numbers
    numeric optional ostream queue random ranges ratio regex scoped_allocator semaphore set
    shared_mutex source_location span sstream stack stdexcept stop_token streambuf string
    string_view strstream syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
    cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
    assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h
    signal.h stdarg.h stddef.h stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h
    wctype.h
    """.split()
)


def may_use(readme):
    """The folders named in the README's "- May use:" item, or None without one."""
    lines = readme.read_text(encoding="utf-8").splitlines()
    for index, line in enumerate(lines):
        match = MAY_USE.match(line)
        if not match:
            continue
        text = [match.group(1)]
        for following in lines[index + 1 :]:
            continued = CONTINUATION.match(following)
            if not continued:
                break
            text.append(continued.group(1))
        return BACKTICKED.findall(" ".join(text))
    return None


def rules(root, src):
    """Each folder's allowed folders (itself included), and the faults of the READMEs."""
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    allowed, found = {}, []
    for folder in sorted(folders):
        readme = src / folder / "README.md"
        where = readme.relative_to(root)
        named = may_use(readme) if readme.is_file() else None
        if named is None:
            found.append(f'{where}: no "- May use:" line naming the folders it may use')
            continue
        for name in named:
            if name not in folders:
                found.append(f"{where}: may use `{name}`, which is no folder of src/")
        allowed[folder] = (set(named) & folders) | {folder}
    return allowed, found


def included_folder(src, path, bracket, name):
    """The folder of src/ an include reaches, or None when it reaches none."""
    if bracket == '"':
        relative = (path.parent / name).resolve()
        if relative.is_file() and src in relative.parents:
            return relative.relative_to(src).parts[0]
    top = name.split("/")[0] if "/" in name else None
    if top is not None and (src / top).is_dir():
        return top
    return None


def faults(root):
    src = (root / "src").resolve()
    allowed, found = rules(root, src)
    for folder in sorted(allowed):
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name = match.groups()
                where = f"{path.relative_to(src.parent)}:{number}"
                reached = included_folder(src, path, bracket, name)
                if reached is not None and reached not in allowed[folder]:
                    found.append(f"{where}: {folder} may not include {name} ({reached})")
                elif folder == "core" and reached is None and name not in STANDARD_HEADERS:
                    found.append(f"{where}: core includes {name}, which is not of the C++ standard library")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = faults(root)
    for fault in found:
        print(fault)
    print(f"layering: {len(found)} fault(s)" if found else "layering: every include is allowed")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
