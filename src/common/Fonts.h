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

}  // namespace zorbin
