// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <future>

#include "common/Fonts.h"
#include "shell/LogoCache.h"

using namespace zorbin;

namespace {

QList<LogoText> logoTexts() {
  return {
      {QStringLiteral("ぞるびん"), font(Face::MinchoP, 72, true), QColor(0xFF, 0xFF, 0), QRect(10, 20, 361, 91), 0.86},
      {QStringLiteral("for Windows"), font(Face::TimesNewRoman, 20.25), Qt::black, QRect(12, 120, 373, 27), 0.89}};
}

DrawnLogo drawnLogo(qreal ratio) {
  DrawnLogo logo;
  logo.area = QRect(10, 20, 40, 30);
  logo.labels = {QRect(10, 20, 40, 20), QRect(12, 40, 30, 10)};
  logo.picture = QImage(QSize(40, 30) * ratio, QImage::Format_RGB32);
  logo.picture.fill(QColor(0x80, 0x80, 0x80));
  logo.picture.setPixelColor(3, 4, Qt::yellow);
  logo.picture.setDevicePixelRatio(ratio);
  return logo;
}

TEST(LogoKey, ChangesWithEverythingTheDrawingDependsOn) {
  const QString base = logoKey(logoTexts(), QColor(0x80, 0x80, 0x80), 1.0);
  ASSERT_FALSE(base.isEmpty()) << "fontconfig tells the font files";
  EXPECT_EQ(logoKey(logoTexts(), QColor(0x80, 0x80, 0x80), 1.0), base);
  const std::pair<const char*, std::function<void(QList<LogoText>&, QColor&, qreal&)>> changes[] = {
      {"text", [](QList<LogoText>& t, QColor&, qreal&) { t[0].text = QStringLiteral("ぞるびんX"); }},
      {"size", [](QList<LogoText>& t, QColor&, qreal&) { t[1].font.setPointSizeF(21); }},
      {"weight", [](QList<LogoText>& t, QColor&, qreal&) { t[0].font.setBold(false); }},
      {"face", [](QList<LogoText>& t, QColor&, qreal&) { t[1].font = font(Face::Gothic, 20.25); }},
      {"colour", [](QList<LogoText>& t, QColor&, qreal&) { t[1].colour = Qt::white; }},
      {"place", [](QList<LogoText>& t, QColor&, qreal&) { t[0].place.translate(1, 0); }},
      {"ascent", [](QList<LogoText>& t, QColor&, qreal&) { t[0].drawnAscent = 0.9; }},
      {"background", [](QList<LogoText>&, QColor& b, qreal&) { b = Qt::gray; }},
      {"pixel ratio", [](QList<LogoText>&, QColor&, qreal& r) { r = 2.0; }},
  };
  for (const auto& [what, change] : changes) {
    QList<LogoText> texts = logoTexts();
    QColor background(0x80, 0x80, 0x80);
    qreal ratio = 1.0;
    change(texts, background, ratio);
    EXPECT_NE(logoKey(texts, background, ratio), base) << what;
  }
}

TEST(LogoCache, KeepsTheLogoForItsKeyAndRatioOnly) {
  QTemporaryDir folder;
  const LogoCache cache(folder.filePath(QStringLiteral("ZORBIN")));
  ASSERT_TRUE(cache.save(QStringLiteral("key"), drawnLogo(2.0)));
  const std::optional<DrawnLogo> back = cache.load(QStringLiteral("key"), 2.0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->area, drawnLogo(2.0).area);
  EXPECT_EQ(back->labels, drawnLogo(2.0).labels);
  EXPECT_EQ(back->picture, drawnLogo(2.0).picture);
  EXPECT_EQ(back->picture.devicePixelRatio(), 2.0);
  EXPECT_FALSE(cache.load(QStringLiteral("other key"), 2.0));
  EXPECT_FALSE(cache.load(QStringLiteral("key"), 1.0));

  // A newer drawing for the ratio takes the place of the old one.
  ASSERT_TRUE(cache.save(QStringLiteral("new key"), drawnLogo(2.0)));
  EXPECT_FALSE(cache.load(QStringLiteral("key"), 2.0));
  EXPECT_TRUE(cache.load(QStringLiteral("new key"), 2.0));
  EXPECT_FALSE(LogoCache(QString()).save(QStringLiteral("key"), drawnLogo(1.0))) << "no folder: nothing is kept";
}

TEST(LogoCache, ADamagedFileIsNoLogo) {
  QTemporaryDir folder;
  const LogoCache cache(folder.path());
  ASSERT_TRUE(cache.save(QStringLiteral("key"), drawnLogo(1.0)));
  const QString file = folder.filePath(QStringLiteral("logo-1x.cache"));
  QFile whole(file);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  whole.close();
  const std::pair<const char*, QByteArray> damages[] = {
      {"empty", {}},
      {"cut in the pixels", bytes.left(bytes.size() - 100)},
      {"cut in the header", bytes.left(12)},
      {"bytes after the pixels", bytes + QByteArray(4, '\0')},
      {"other bytes", QByteArray(bytes.size(), 'x')},
      {"far too large", bytes + QByteArray(17 * 1024 * 1024, '\0')},
  };
  for (const auto& [what, damaged] : damages) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(damaged);
    out.close();
    EXPECT_FALSE(cache.load(QStringLiteral("key"), 1.0)) << what;
  }
  // Not a file at all: nothing is read, nothing waits.
  QFile::remove(file);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
  EXPECT_FALSE(cache.load(QStringLiteral("key"), 1.0)) << "a device";
  QFile::remove(file);
  ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  auto load = std::async(std::launch::async, [&cache] { return cache.load(QStringLiteral("key"), 1.0); });
  if (load.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "still waiting for a FIFO nobody writes";
    QFile writer(file);  // lets the waiting reader go, so the suite can end
    writer.open(QIODevice::WriteOnly);
  }
  EXPECT_FALSE(load.get()) << "a FIFO";
}

}  // namespace
