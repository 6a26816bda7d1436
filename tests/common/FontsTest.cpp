#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include "common/Fonts.h"

using namespace zorbin;

namespace {

// The faces a text is drawn from in the font, and whether every character found a glyph.
QSet<QString> facesOf(const QString& text, const QFont& font, bool* allDrawn) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QSet<QString> faces;
  *allDrawn = true;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    faces.insert(run.rawFont().familyName());
    for (const quint32 glyph : run.glyphIndexes()) *allDrawn = *allDrawn && glyph != 0;
  }
  return faces;
}

// Whatever the desktop's language, the menus' and panels' kana and kanji come from one face,
// not kana from the Japanese face and kanji from a Mincho the system's fallback picks; text
// of other scripts still finds the system's faces.
TEST(ApplicationFont, JapaneseTextOfTheMenusAndPanelsComesFromOneFace) {
  const QFont font = applicationFont(QApplication::font());
  for (const char* text : {"過去ﾛｸﾞ(&L)", "解答者：山田", "消費税（TAX）(&E)", "ﾊﾞｰｼﾞｮﾝ情報"}) {
    bool allDrawn = false;
    EXPECT_EQ(facesOf(QString::fromUtf8(text), font, &allDrawn).size(), 1) << text;
    EXPECT_TRUE(allDrawn) << text;
  }
  bool allDrawn = false;
  facesOf(QStringLiteral("Ελλάδα Łódź 한국어"), font, &allDrawn);
  EXPECT_TRUE(allDrawn) << "a learner's name in another script";
}

}  // namespace
