// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>
#ifdef ZORBIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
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
namespace {

// Each path of the list that exists, with its time in milliseconds, one per line. A folder
// that does not exist holds no font, whatever its name (the user's font folders follow
// XDG_DATA_HOME). The times come from stat itself: some seventy paths are asked at every start.
void appendTimes(QString& key, FcStrList* paths) {
  while (const FcChar8* path = FcStrListNext(paths)) {
    const char* name = reinterpret_cast<const char*>(path);
    struct stat info {};
    if (stat(name, &info) != 0) continue;
    const qint64 ms = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    key += QString::fromUtf8(name) + QLatin1Char(' ') + QString::number(ms) + QLatin1Char('\n');
  }
  FcStrListDone(paths);
}

}  // namespace

QString fontSetKey() {
  QString key;
  appendTimes(key, FcConfigGetFontDirs(nullptr));
  appendTimes(key, FcConfigGetConfigFiles(nullptr));
  return key;
}
#else
QString fontSetKey() { return {}; }
#endif

}  // namespace zorbin
