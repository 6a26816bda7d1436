#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes src/core/KanjiGrades.cpp, the school year in which each of the 1 026 kanji of the
学年別漢字配当表 is taught, from KANJIDIC2 (Debian's kanjidic-xml package).

    make-kanji-grades.py [--check] [kanjidic2.xml.gz] [KanjiGrades.cpp]

With --check it writes nothing and fails when the file in the tree differs from what it would
write: the table the program carries is the dictionary's.
"""
import gzip
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DICTIONARY = "/usr/share/edict/kanjidic2.xml.gz"
TABLE = ROOT / "src" / "core" / "KanjiGrades.cpp"
PER_LINE = 40


def grades(path):
    """{grade: [kanji in the dictionary's order]} for grades 1 to 6."""
    with gzip.open(path, "rt", encoding="utf-8") as file:
        text = file.read()
    found = {grade: [] for grade in range(1, 7)}
    for match in re.finditer(r"<character>\s*<literal>(.)</literal>(.*?)</character>", text, re.S):
        grade = re.search(r"<grade>(\d+)</grade>", match.group(2))
        if grade and 1 <= int(grade.group(1)) <= 6:
            found[int(grade.group(1))].append(match.group(1))
    return found


def source(found):
    lines = ["// SPDX-License-Identifier: GPL-3.0-or-later",
             "// Written by tools/make-kanji-grades.py from KANJIDIC2; do not edit.",
             '#include "KanjiGrades.h"', "", "namespace zorbin {", "", "namespace {", "",
             "// The kanji of each school year, 1年 first, as UTF-8.",
             "constexpr std::string_view kByGrade[] = {"]
    for grade in range(1, 7):
        kanji = sorted(found[grade])
        lines.append("    // %d年: %d" % (grade, len(kanji)))
        chunks = ["".join(kanji[i:i + PER_LINE]) for i in range(0, len(kanji), PER_LINE)]
        for index, chunk in enumerate(chunks):
            lines.append('    "%s"%s' % (chunk, "," if index == len(chunks) - 1 else ""))
    lines += ["};", "", "}  // namespace", "", "std::span<const std::string_view> kanjiOfEachGrade() { return kByGrade; }",
              "", "}  // namespace zorbin", ""]
    return "\n".join(lines)


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    dictionary = rest[0] if rest else DICTIONARY
    table = pathlib.Path(rest[1]) if len(rest) > 1 else TABLE
    wanted = source(grades(dictionary))
    if check:
        if table.read_text(encoding="utf-8") != wanted:
            print("%s differs from %s: run tools/make-kanji-grades.py" % (table, dictionary))
            return 1
        print("kanji grades: %s matches %s" % (table.name, dictionary))
        return 0
    table.write_text(wanted, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
