#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every text the windows show can be translated, and that the translators' file
lists them all.

    check_texts.py <source tree> [<lupdate> <lupdate options...>]

1. A Japanese string literal in the windows' code (every folder of src/ but core and those of
   NOT_WINDOWS, and app/)
   stands inside tr(), QCoreApplication::translate() or a QT_TR_NOOP / QT_TRANSLATE_NOOP
   marker, unless ALLOWED lists it as no text the learner reads. Core marks its texts with
   translatable("core", ...), always with the context "core" the windows translate them in.
2. With lupdate given: lupdate, run as the target update_translations runs it, finds nothing
   to change in translations/*.ts and nothing to warn of.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

JAPANESE = re.compile(r"[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")
WRAPPERS = re.compile(r"\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|translatable)\s*\(")
CORE_MARKER = re.compile(r"\btranslatable\s*\(\s*\"([^\"]*)\"")
WINDOW_FOLDERS = ("src", "app")

# Japanese literals that are no text for the learner: (file, literal).
ALLOWED = {
    # font family names, looked up in the font database
    ("src/common/Fonts.cpp", "ＭＳ Ｐ明朝"),
    ("src/common/Fonts.cpp", "ＭＳ ゴシック"),
    ("src/common/Fonts.cpp", "ＭＳ Ｐゴシック"),
    # what a caption's height is measured with, never drawn
    ("src/drills/CaptionFrame.cpp", "0経"),
    # the full-width space that joins the lines of a learner's words in the status bar
    ("src/drills/DrillWindow.cpp", "　"),
}

# Folders with no window: the administrator's command zorbin-classroom (src/roster) prints to a
# terminal and loads no translation, and the headings it reads from a roster (出席番号, 氏名 …)
# are the keys of that file.
NOT_WINDOWS = ("src/roster/",)


def strip_comments(text):
    """The text with its comments blanked and its literals kept, line breaks in place."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif opens_literal(text, i):
            end = literal_end(text, i)
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def is_digit_separator(text, i):
    """Whether the quote at i separates digits, as in 86'400'000."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "'."):
        j -= 1
    return j < i and text[j].isdigit()


def opens_literal(text, i):
    return text[i] == '"' or (text[i] == "'" and not is_digit_separator(text, i))


def literal_end(text, start):
    """Where the quoted literal starting at `start` ends (after its closing quote)."""
    quote, i = text[start], start + 1
    while i < len(text) and text[i] != quote and text[i] != "\n":
        i += 2 if text[i] == "\\" else 1
    return i + 1


def literals(code):
    """(offset, contents) of every string literal of comment-free code."""
    found, i = [], 0
    while i < len(code):
        if code[i] == "'" and opens_literal(code, i):
            i = literal_end(code, i)
        elif code[i] == '"':
            end = literal_end(code, i)
            found.append((i, code[i + 1 : end - 1]))
            i = end
        else:
            i += 1
    return found


def wrapped_spans(code):
    """The (start, end) offsets of the argument lists of tr(), translate() and the markers."""
    spans = []
    for match in WRAPPERS.finditer(code):
        depth, i = 1, match.end()
        while i < len(code) and depth:
            if opens_literal(code, i):
                i = literal_end(code, i)
                continue
            depth += {"(": 1, ")": -1}.get(code[i], 0)
            i += 1
        spans.append((match.end(), i))
    return spans


def faults_in(relative, text):
    code = strip_comments(text)
    line_of = lambda offset: code.count("\n", 0, offset) + 1  # noqa: E731
    found = []
    if relative.startswith("src/core/"):
        for match in CORE_MARKER.finditer(code):
            if match.group(1) != "core":
                found.append(f'{relative}:{line_of(match.start())}: core marks its texts under "core", '
                             f'not "{match.group(1)}"')
        return found
    spans = wrapped_spans(code)
    for offset, contents in literals(code):
        if not JAPANESE.search(contents) or (relative, contents) in ALLOWED:
            continue
        if any(start <= offset < end for start, end in spans):
            continue
        found.append(f'{relative}:{line_of(offset)}: "{contents}" is shown untranslated '
                     "(tr(), QCoreApplication::translate() or a QT_TRANSLATE_NOOP marker)")
    return found


def sources(root):
    return sorted(path for folder in WINDOW_FOLDERS for path in (root / folder).rglob("*")
                  if path.suffix in (".h", ".cpp") and path.is_file())


def literal_faults(root):
    found = []
    for path in sources(root):
        relative = path.relative_to(root).as_posix()
        if not relative.startswith(NOT_WINDOWS):
            found += faults_in(relative, path.read_text(encoding="utf-8"))
    return found


def lupdate_faults(root, lupdate, options):
    """The .ts files of translations/ that lupdate would change, and what lupdate warns of
    (a tr() in a class without Q_OBJECT takes the context of a Qt class)."""
    originals = sorted((root / "translations").glob("*.ts"))
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for original in originals:
            copies.append(pathlib.Path(folder) / original.name)
            shutil.copyfile(original, copies[-1])
        files = pathlib.Path(folder) / "sources.lst"
        files.write_text("".join(f"{path}\n" for path in sources(root)), encoding="utf-8")
        run = subprocess.run([lupdate, *options, f"-I{root / 'src'}", f"@{files}", "-ts", *map(str, copies)],
                             check=True, capture_output=True, text=True)
        warnings = [line.replace(f"{root}/", "") for line in run.stderr.splitlines() if line.strip()]
        stale = [f"{original.relative_to(root)}: not up to date with the sources "
                 "(cmake --build <build folder> --target update_translations)"
                 for original, copy in zip(originals, copies) if original.read_bytes() != copy.read_bytes()]
        return stale + [f"lupdate: {warning}" for warning in warnings]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = literal_faults(root)
    if len(sys.argv) > 2:
        found += lupdate_faults(root, sys.argv[2], sys.argv[3:])
    for fault in found:
        print(fault)
    print(f"texts: {len(found)} fault(s)" if found else "texts: every shown text can be translated")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
