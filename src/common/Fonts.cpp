#include "Fonts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#ifdef ZORBIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

QFont applicationFont(const QFont& desktopFont) {
  QStringList families{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
  families += desktopFont.families().isEmpty() ? QStringList{desktopFont.family()} : desktopFont.families();
  QFont f = desktopFont;
  f.setFamilies(families);
  return f;
}

#ifdef ZORBIN_HAVE_FONTCONFIG
QString fontSourceKey(const QFont& font) {
  FcPattern* pattern = FcPatternCreate();
  for (const QString& family : font.families()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
  }
  FcPatternAddInteger(pattern, FC_WEIGHT, font.bold() ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, font.italic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddDouble(pattern, FC_SIZE, font.pointSizeF());
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  QString key;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    const QFileInfo info(QString::fromUtf8(reinterpret_cast<const char*>(file)));
    key = QStringLiteral("%1|%2|%3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
  }
  for (const char* property :
       {FC_INDEX, FC_HINTING, FC_HINT_STYLE, FC_AUTOHINT, FC_ANTIALIAS, FC_RGBA, FC_LCD_FILTER, FC_EMBOLDEN}) {
    int value = -1;
    FcBool flag = FcFalse;
    if (FcPatternGetInteger(match, property, 0, &value) != FcResultMatch &&
        FcPatternGetBool(match, property, 0, &flag) == FcResultMatch) {
      value = flag;
    }
    key += QStringLiteral("|%1").arg(value);
  }
  FcPatternDestroy(match);
  return key;
}
#else
QString fontSourceKey(const QFont&) { return {}; }
#endif

}  // namespace zorbin
