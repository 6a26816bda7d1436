#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The check of the shown texts on small trees of its own: wrapped texts pass, each text shown
untranslated is found where it is, and a translators' file behind the sources or a tr() that
takes a wrong context is found.

    check_texts_test.py [<lupdate> <lupdate options...>]
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_texts  # noqa: E402

LUPDATE = sys.argv[1:]
del sys.argv[1:]


def tree(files):
    folder = tempfile.TemporaryDirectory()
    root = pathlib.Path(folder.name)
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text, encoding="utf-8")
    return folder, root


class LiteralCheckTest(unittest.TestCase):
    def faults(self, files):
        folder, root = tree(files)
        with folder:
            return check_texts.literal_faults(root)

    def test_wrapped_texts_pass(self):
        code = """
        setWindowTitle(tr("成績一覧"));
        box->setText(QCoreApplication::translate("LogPrinter",
                                                 "印刷中"));
        const char* tips[] = {QT_TR_NOOP(" 日付 "), QT_TRANSLATE_NOOP("Toolbar", " 足し算 ")};
        label->setText(QStringLiteral("%1 %2").arg(tr("正解"), tr("問")));
        // a comment says "誤りです" in passing
        /* and a block: QStringLiteral("未送信") */
        const QChar comma(u'、');
        const int big = 86'400'000; label->setText(tr("秒"));
        """
        self.assertEqual(self.faults({"src/log/LogWindow.cpp": code}), [])

    def test_each_text_shown_untranslated_is_found_where_it_is(self):
        cases = [
            ("a literal", 'label->setText(QStringLiteral("成績一覧"));', 1, "成績一覧"),
            ("after a translated text", 'x = tr("正解").arg(QStringLiteral("問"));', 1, "問"),
            ("after digit separators", "const int n = 1'000;\nauto s = QString::fromUtf8(\"答え\");", 2, "答え"),
            ("in a table", 'constexpr Row kRows[] = {\n  {1, "足し算"},\n};', 2, "足し算"),
            ("past a comment's quote", '// the "\nauto s = QStringLiteral("九九");', 2, "九九"),
        ]
        for name, code, line, text in cases:
            with self.subTest(name):
                self.assertEqual(self.faults({"src/drills/DrillWindow.cpp": code}),
                                 [f'src/drills/DrillWindow.cpp:{line}: "{text}" is shown untranslated '
                                  "(tr(), QCoreApplication::translate() or a QT_TRANSLATE_NOOP marker)"])

    def test_allowed_texts_and_folders_without_windows_pass(self):
        files = {"src/common/Fonts.cpp": 'families = {QStringLiteral("ＭＳ ゴシック")};',
                 "src/roster/Roster.cpp": 'const QString heading = QStringLiteral("出席番号");'}
        self.assertEqual(self.faults(files), [])
        files["src/common/Fonts.cpp"] += '\nname = QStringLiteral("ゴシック");'
        self.assertEqual(len(self.faults(files)), 1)

    def test_core_marks_its_texts_under_core(self):
        files = {"src/core/Sheet.cpp": 'return {translatable("core", "足し算"), translatable("Sheet", "引き算")};\n'
                                       'std::string_view stored = "税";'}
        self.assertEqual(self.faults(files),
                         ['src/core/Sheet.cpp:1: core marks its texts under "core", not "Sheet"'])


@unittest.skipUnless(LUPDATE, "lupdate not given")
class TranslationsUpToDateTest(unittest.TestCase):
    def test_a_text_added_to_the_sources_makes_the_translators_file_stale(self):
        window = 'class W : public QDialog {\n  Q_OBJECT\n  void f() { setWindowTitle(tr("成績一覧")); }\n};\n'
        folder, root = tree({"src/log/LogWindow.cpp": window, "translations/zorbin.ts": ""})
        with folder:
            (root / "translations/zorbin.ts").unlink()
            subprocess.run([LUPDATE[0], *LUPDATE[1:], str(root / "src/log/LogWindow.cpp"), "-ts",
                            str(root / "translations/zorbin.ts")], check=True, capture_output=True)
            self.assertEqual(check_texts.lupdate_faults(root, LUPDATE[0], LUPDATE[1:]), [])
            (root / "src/log/LogWindow.cpp").write_text(window.replace("成績一覧", "印刷"),
                                                        encoding="utf-8")
            self.assertEqual(check_texts.lupdate_faults(root, LUPDATE[0], LUPDATE[1:]),
                             ["translations/zorbin.ts: not up to date with the sources "
                              "(cmake --build <build folder> --target update_translations)"])

    def test_a_tr_in_a_class_without_q_object_is_found(self):
        cell = 'class Cell : public QLabel {\n  void f() { setText(tr("指定中")); }\n};\n'
        folder, root = tree({"src/log/Cell.cpp": cell, "translations/zorbin.ts": ""})
        with folder:
            (root / "translations/zorbin.ts").unlink()
            subprocess.run([LUPDATE[0], *LUPDATE[1:], str(root / "src/log/Cell.cpp"), "-ts",
                            str(root / "translations/zorbin.ts")], capture_output=True)
            self.assertEqual(check_texts.lupdate_faults(root, LUPDATE[0], LUPDATE[1:]),
                             ["lupdate: src/log/Cell.cpp:2: Class 'Cell' lacks Q_OBJECT macro"])


if __name__ == "__main__":
    unittest.main()
