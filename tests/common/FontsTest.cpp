// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QThread>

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

// The key of what faces are drawn from changes when a font folder comes or gains a font,
// without a face being loaded to tell it.
TEST(FontSetKey, ChangesWhenAFontFolderChanges) {
  const QString before = fontSetKey();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(fontSetKey(), before);

  // The system's settings with a font folder of the test's own.
  QTemporaryDir folder;
  QFile settings(folder.filePath(QStringLiteral("fonts.conf")));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(
      "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
      "<include>/etc/fonts/fonts.conf</include><dir>" +
      folder.filePath(QStringLiteral("fonts")).toUtf8() + "</dir></fontconfig>");
  settings.close();
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("fonts")));
  qputenv("FONTCONFIG_FILE", settings.fileName().toUtf8());
  ASSERT_TRUE(FcInitReinitialize());
  const QString withFolder = fontSetKey();
  EXPECT_NE(withFolder, before) << "a font folder more";

  QThread::msleep(20);
  QFile font(folder.filePath(QStringLiteral("fonts/new.ttf")));
  ASSERT_TRUE(font.open(QIODevice::WriteOnly));
  font.close();
  EXPECT_NE(fontSetKey(), withFolder) << "a font added to a folder";
  qunsetenv("FONTCONFIG_FILE");
  FcInitReinitialize();
}

}  // namespace
