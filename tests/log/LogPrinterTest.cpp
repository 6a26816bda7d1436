// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "log/LogPrinter.h"
#include "log/LogWindow.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

struct Rgb {
  int r, g, b;
};

class LogPrinterTest : public testing::Test {
 protected:
  LogPrinterTest() {
    state.settings.change(keys::OptCol, "0");
    state.settings.change(keys::OptStat, "0");
    state.settings.holdForThisRun(keys::OptCenter(windowIndex::Log), "1");
    state.settings.holdForThisRun(keys::OptSol, "山田");
    const char* marks[] = {"＋", "－", "×", "税", "÷"};
    ResultsLog log;
    for (int n = 1; n <= 12; ++n) {
      LogRow& row = log.row(n);
      row[LogDate] = "2026/12/" + std::to_string(n + 9);
      row[LogTime] = n % 2 ? "午前 09:05" : "午後 12:30";
      row[LogToi] = "100";
      row[LogKou] = "8";
      row[LogKeta] = "3";
      row[LogAve] = std::to_string(n * 7);
      row[LogRate] = std::to_string(100 - n);
      row[LogKind] = marks[n % 5];
    }
    writeResultsLog(log, store);
    state.resultsLog.load();
    window = std::make_unique<LogWindow>(state, platform, opener);
    window->show();
  }

  // The dialog "chooses" a PDF file and the number of copies.
  // On A4 with margins of 15 mm, as a printer's own margins are.
  void choosePdf(const QString& file, int copies) {
    platform.printDialog = [file, copies](int& chosen) -> std::unique_ptr<QPagedPaintDevice> {
      chosen = copies;
      auto writer = std::make_unique<QPdfWriter>(file);
      writer->setPageSize(QPageSize(QPageSize::A4));
      writer->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
      return writer;
    };
  }
  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  // Page n of the file rendered at dpi, as a picture.
  QImage page(const QString& file, int n, int dpi) const {
    const QString prefix = dir.filePath(QStringLiteral("page-%1").arg(dpi));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-f"), QString::number(n),
         QStringLiteral("-l"), QString::number(n), QStringLiteral("-singlefile"), file, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  }
  static constexpr qreal kMarginMm = 15;
  void print(bool designated = false) { printLog(platform, window.get(), *window, state, designated); }
  QString pdf(const QString& name) const { return dir.filePath(name); }

  static int pageCount(const QString& file) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  // Page n of the file, rendered at 50 dpi.
  QImage page(const QString& file, int n) const {
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                              QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                              QString::number(n), QStringLiteral("-singlefile"), file, prefix});
    render.waitForFinished();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  }
  static int count(const QImage& image, const std::function<bool(Rgb)>& test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (test({qRed(p), qGreen(p), qBlue(p)})) ++n;
      }
    }
    return n;
  }
  // The lowest row of the page that holds anything but white.
  static int lowestInk(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 200) return y;
      }
    }
    return -1;
  }

  QTemporaryDir dir;
  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  NoWindowOpener opener;
  std::unique_ptr<LogWindow> window;
};

bool white(Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }
bool dark(Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90; }
bool tinted(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60; }
bool cyan(Rgb c) { return c.g > c.r + 60 && c.b > c.r + 60; }
bool green(Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; }
bool orange(Rgb c) { return c.r > c.b + 80 && c.g > c.b + 20 && c.r > c.g + 20; }

TEST_F(LogPrinterTest, OnePagePerCopy) {
  const QImage screen = window->grab().toImage();
  choosePdf(pdf(QStringLiteral("three.pdf")), 3);
  print();
  EXPECT_EQ(pageCount(pdf(QStringLiteral("three.pdf"))), 3);
  const QImage first = page(pdf(QStringLiteral("three.pdf")), 1);
  EXPECT_EQ(page(pdf(QStringLiteral("three.pdf")), 2), first);
  EXPECT_EQ(page(pdf(QStringLiteral("three.pdf")), 3), first);
  EXPECT_EQ(platform.trace(), QStringList{QStringLiteral("print-dialog")}) << "no message on success";
  EXPECT_EQ(window->grab().toImage(), screen) << "the window looks as before printing";
}

TEST_F(LogPrinterTest, DefaultPageIsBlackTextOnWhiteWithoutTintsOrStatusBar) {
  choosePdf(pdf(QStringLiteral("plain.pdf")), 1);
  print();
  ASSERT_EQ(pageCount(pdf(QStringLiteral("plain.pdf"))), 1);
  const QImage image = page(pdf(QStringLiteral("plain.pdf")), 1);
  ASSERT_FALSE(image.isNull());
  const int all = image.width() * image.height();
  // The window covers about half of the page: on a grey background far less would be white.
  EXPECT_GT(count(image, white), all * 8 / 10) << "white paper, not the grey window";
  EXPECT_GT(count(image, dark), 200) << "the grid's text in black";
  EXPECT_EQ(count(image, tinted), 0) << "no coloured text in the default mode";
}

TEST_F(LogPrinterTest, ColourModeKeepsTheThreeTintedColumns) {
  state.settings.change(keys::OptCol, "1");
  choosePdf(pdf(QStringLiteral("colour.pdf")), 1);
  print();
  const QImage image = page(pdf(QStringLiteral("colour.pdf")), 1);
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(count(image, cyan), 20) << "problems";
  EXPECT_GT(count(image, green), 20) << "terms";
  EXPECT_GT(count(image, orange), 20) << "digits";
  EXPECT_GT(count(image, dark), 200) << "the other columns stay black";
  EXPECT_GT(count(image, white), image.width() * image.height() * 7 / 10);
}

TEST_F(LogPrinterTest, StatusBarIsPrintedOnlyWhenChosen) {
  choosePdf(pdf(QStringLiteral("grid.pdf")), 1);
  print();
  state.settings.change(keys::OptStat, "1");
  choosePdf(pdf(QStringLiteral("status.pdf")), 1);
  print();
  const QImage grid = page(pdf(QStringLiteral("grid.pdf")), 1);
  const QImage status = page(pdf(QStringLiteral("status.pdf")), 1);
  ASSERT_FALSE(grid.isNull());
  ASSERT_FALSE(status.isNull());
  EXPECT_GT(lowestInk(status), lowestInk(grid) + 5) << "the status bar lies below the grid";
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("StatusBar1"))->isHidden());
}

TEST_F(LogPrinterTest, CancelChangesNothingAndSaysNothing) {
  const QImage screen = window->grab().toImage();
  print();  // no printer chosen
  EXPECT_EQ(platform.trace(), QStringList{QStringLiteral("print-dialog")});
  EXPECT_EQ(window->grab().toImage(), screen);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LogPrinterTest, AFailedJobStillGivesTheWindowItsLookBack) {
  state.settings.change(keys::OptCol, "1");
  state.settings.change(keys::OptStat, "0");
  const QImage screen = window->grab().toImage();
  choosePdf(dir.filePath(QStringLiteral("missing-folder/log.pdf")), 2);
  print();
  EXPECT_EQ(window->grab().toImage(), screen);
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Toolbar1"))->isHidden());
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("StatusBar1"))->isHidden());
  EXPECT_EQ(platform.trace(), QStringList{QStringLiteral("print-dialog")}) << "ends without a message";
}

// The grid's and the status bar's words are text on the page, not a picture of them, under
// the job's name, all inside the printer's margins, and the status bar as wide as the grid.
TEST_F(LogPrinterTest, TheLogIsPrintedAsTextInsideTheMarginsUnderItsJobName) {
  state.settings.change(keys::OptStat, "1");
  const QString file = pdf(QStringLiteral("text.pdf"));
  choosePdf(file, 1);
  print();
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].text, QStringLiteral("ぞるびん 成績一覧"));

  // Compatibility forms folded: the font's table names some kanji by their radicals (月 as ⽉).
  const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                           .normalized(QString::NormalizationForm_KC);
  for (const QString& words :
       {QStringLiteral("練習年月日"), QStringLiteral("平均解答時間（秒）"), QStringLiteral("2026/12/10"),
        QStringLiteral("2026/12/21"), QStringLiteral("午後 12:30"), QStringLiteral("解答者：山田")})
    EXPECT_TRUE(text.contains(words.normalized(QString::NormalizationForm_KC)))
        << words.toStdString() << " is not text on the page:\n"
        << text.toStdString();
  const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
  EXPECT_EQ(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2) << "no picture on the page:\n"
                                                                           << images.toStdString();

  constexpr int kDpi = 100;
  const QImage image = page(file, 1, kDpi);
  ASSERT_FALSE(image.isNull());
  const int margin = qRound(kMarginMm / 25.4 * kDpi) - 1;
  QRect ink;
  QRect lowest;  // the ink of the status bar's row of panels, below the grid
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_TRUE(ink.isValid());
  EXPECT_GE(ink.left(), margin);
  EXPECT_GE(ink.top(), margin);
  EXPECT_LE(ink.right(), image.width() - margin);
  EXPECT_LE(ink.bottom(), image.height() - margin);
  for (int x = 0; x < image.width(); ++x) {
    // The status bar's band: its panels' upper edges are drawn dark, their lower ones light.
    for (int y = ink.bottom() - kDpi / 6; y <= ink.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) < 200) lowest |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_LE(std::abs(lowest.left() - ink.left()), 3) << "the status bar starts where the grid does";
  EXPECT_LE(std::abs(lowest.right() - ink.right()), 3) << "and ends where it does";
}

// Contrast against white by the relative luminance of sRGB (WCAG 2).
double contrastOnWhite(Rgb c) {
  const auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  return 1.05 / (luminance + 0.05);
}

// Each tinted column reads on paper: its colour's core (its darkest pixels) stands out from
// white at 4.5:1 at least.
TEST_F(LogPrinterTest, TheTintsOfAColourPrintReadOnWhitePaper) {
  state.settings.change(keys::OptCol, "1");
  const QString file = pdf(QStringLiteral("tints.pdf"));
  choosePdf(file, 1);
  print();
  const QImage image = page(file, 1, 300);
  ASSERT_FALSE(image.isNull());
  const std::pair<const char*, bool (*)(Rgb)> tints[] = {{"cyan", cyan}, {"green", green}, {"orange", orange}};
  for (const auto& [name, test] : tints) {
    double best = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        const Rgb c{qRed(p), qGreen(p), qBlue(p)};
        if (test(c)) best = std::max(best, contrastOnWhite(c));
      }
    }
    EXPECT_GE(best, 4.5) << name;
  }
}

TEST_F(LogPrinterTest, RefusesWhileARowIsDesignated) {
  window->setDesignated(2, true);
  const QImage screen = window->grab().toImage();
  choosePdf(pdf(QStringLiteral("refused.pdf")), 1);
  print(true);
  ASSERT_EQ(platform.calls.size(), 1) << "the print dialog does not open";
  const FakePlatform::Call& call = platform.calls[0];
  EXPECT_EQ(call.kind, FakePlatform::Kind::Message);
  EXPECT_EQ(
      call.text,
      QStringLiteral("データの削除を指定中です。\n\nデータを削除するか、指定を解除してから印刷を実行して下さい。"));
  EXPECT_EQ(call.title, QStringLiteral("削除指定中確認"));
  EXPECT_EQ(call.number, static_cast<int>(MessageIcon::Stop));
  EXPECT_EQ(window->grab().toImage(), screen);
  EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("refused.pdf"))));
}

}  // namespace
