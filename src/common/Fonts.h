// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace zorbin {

// The faces the windows are drawn in. Where the Windows face is not installed, a Japanese
// face of the same kind stands in (Noto CJK or IPA), and a Times-like serif for the Latin
// lines.
enum class Face {
  MinchoP,        // "ＭＳ Ｐ明朝": the logo
  Gothic,         // "ＭＳ ゴシック": numbers, operands, answers (fixed width)
  GothicP,        // "ＭＳ Ｐゴシック": frame captions and headers
  UiGothic,       // "MS UI Gothic": buttons and dialogs
  TimesNewRoman,  // "Times New Roman": the Latin logo lines
};

QFont font(Face face, double points, bool bold = false);

// The program's default font: the desktop's size in a Japanese gothic face (Noto Sans CJK
// JP, else IPA's), the desktop's face behind it for what that lacks. All of the program's
// text is Japanese: its menus and panels draw kana, kanji and digits from one face whatever
// the desktop's language, as a Japanese desktop does (elsewhere the system's fallback would
// add a Mincho face for the kanji), and Qt looks for fallback faces far less often.
QFont applicationFont(const QFont& desktopFont);

// What the faces of every font are drawn from, told without loading one: the font folders
// and the settings files fontconfig reads, with their times. It changes when a font is added,
// removed or replaced or a setting changes, as fontconfig's own cache notices it; empty where
// fontconfig is not used.
QString fontSetKey();

}  // namespace zorbin
