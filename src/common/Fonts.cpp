#include "Fonts.h"

#include <QStringList>

namespace zorbin {

QFont font(Face face, double points, bool bold) {
  QStringList families;
  QFont::StyleHint hint = QFont::SansSerif;
  switch (face) {
    case Face::MinchoP:
      families = {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAPMincho"),
                  QStringLiteral("IPAMincho")};
      hint = QFont::Serif;
      break;
    case Face::Gothic:
      families = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic"),
                  QStringLiteral("Noto Sans CJK JP")};
      hint = QFont::Monospace;
      break;
    case Face::GothicP:
      families = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic")};
      break;
    case Face::UiGothic:
      families = {QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic")};
      break;
    case Face::TimesNewRoman:
      families = {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                  QStringLiteral("DejaVu Serif")};
      hint = QFont::Serif;
      break;
  }
  QFont f;
  f.setFamilies(families);
  f.setStyleHint(hint);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace zorbin
