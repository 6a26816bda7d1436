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

// The program's default font: the desktop's, with a Japanese gothic face behind it for what
// the desktop's face lacks, so that the kana and kanji of the menus and panels come from one
// face whatever the desktop's language, as on a Japanese desktop (elsewhere the system's
// fallback would take a second face, a Mincho, for the kanji).
QFont applicationFont(const QFont& desktopFont);

// What text in the font is drawn from, without loading its face: the file fontconfig takes
// for it (path, index, size and time) with the rendering settings it gives. Changes when the
// face would; empty where fontconfig is not used.
QString fontSourceKey(const QFont& font);

}  // namespace zorbin
