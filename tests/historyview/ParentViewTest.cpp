// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's view of 学習の記録 on four weeks of known practice (support/HistoryFixture):
// the days and weeks, what improved, the charts' ticks and tooltips, the report on paper;
// and the same weeks with answers the history could not keep.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <csignal>

#include "HistoryWindowDriver.h"
#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "history/SqliteHistoryStore.h"
#include "historyview/HistoryTables.h"
#include "historyview/HistoryWindow.h"
#include "support/FakePlatform.h"
#include "support/HistoryFixture.h"
#include "support/MemoryStore.h"

using namespace zorbin;
using namespace testsupport;

namespace {

using Kind = FakePlatform::Kind;

// One calendar serves the fixture's sheet times, the window's fixed clock and the midnight check
// on the chart, so the expected dates hold only while all three read the same local time.
const SystemCalendar kCalendar;

// One string per row, cells joined by a bar. Empty cells keep their place, so a day without
// practice reads "date|練習なし||||": six columns, the last four empty.
QStringList rows(const QAbstractItemModel* model) {
  QStringList texts;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c) cells << model->index(row, c).data().toString();
    texts << cells.join(QLatin1Char('|'));
  }
  return texts;
}

// Used for failure messages only, where the whole list is easier to read on one line.
std::string join(const QStringList& texts) { return texts.join(QStringLiteral(" / ")).toStdString(); }

// Every test runs twice over the same four weeks. The bool parameter says whether some answers of
// one sheet are missing from the history, and expectations that differ between the runs branch on
// gap().
class ParentView : public testing::TestWithParam<bool>, protected HistoryWindowSetting {
 protected:
  void SetUp() override {
    // The same name as the learner who gets the sheets below; the printed report shows it in its
    // title.
    state.settings.holdForThisRun(keys::OptSol, "けい");
    SqliteHistoryStore history(path());
    ASSERT_TRUE(history.open());
    const LearnerRecord kei = *history.learner("けい");
    // A second learner without a sheet, so every figure expected below comes from the first
    // learner's practice alone.
    history.learner("まだのひと");
    std::vector<SheetWithAnswers> sheets;
    // The fixture's sheets get their learner here, because the uuid comes from the store's own
    // record.
    for (testsupport::FixtureSheet& f : testsupport::learningWeeks(kCalendar, gap())) {
      f.sheet.learnerUuid = kei.uuid;
      sheets.push_back({f.sheet, f.answers});
    }
    // A fatal failure in SetUp keeps the test body from running, so no test compares figures
    // against a half-filled history.
    ASSERT_TRUE(history.addSheets(sheets));
  }
  bool gap() const { return GetParam(); }
  // Hides the base class's open and passes it the fixture's own time, so that "the last week"
  // always ends on 2026/12/20, whatever day the test runs.
  std::unique_ptr<HistoryWindow> open() { return HistoryWindowSetting::open(testsupport::fixtureNow(kCalendar)); }
};

TEST_P(ParentView, TheSummaryCountsTimeAndTheGapChangesNoFigureOfASheet) {
  auto window = open();
  // Percentages are cut, not rounded: the four weeks give 12+9+4+9 = 34 right answers of 45, which
  // is 75.6 and shows as 75％.
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("History.Summary"))->text(),
            QStringLiteral("シート 13 枚・解答 45 問・正解率 75％・練習時間 2分21秒"));
  const auto* model = shownSheets(*window);
  const QStringList endings = column(model, SheetTableModel::Ending);
  // Sheet 10 (12/15) is the fourth from the newest.
  EXPECT_EQ(column(model, SheetTableModel::Date)[3], QStringLiteral("2026/12/15"));
  EXPECT_EQ(endings[3], gap() ? QStringLiteral("完了（記録されていない答え 2 問）") : QStringLiteral("完了"));
  // count() compares whole strings, so the ending with the note about lost answers is not counted
  // although it also begins with 完了.
  EXPECT_EQ(endings.count(QStringLiteral("完了")), gap() ? 12 : 13);
  EXPECT_EQ(column(model, SheetTableModel::Correct)[3], QStringLiteral("3/4")) << "the lost answers still count";

  chooseSheet(*window, 3);
  // The sheet still says 3/4 while only two of its four answers have a row, so its score cannot
  // come from counting the rows shown.
  EXPECT_EQ(shownAnswers(*window)->rowCount(), gap() ? 2 : 4);
  const QString caption = window->findChild<QLabel*>(QStringLiteral("History.SheetCaption"))->text();
  EXPECT_TRUE(caption.contains(QStringLiteral("1問 1.8 秒（正解した問題の平均）"))) << caption.toStdString();
  EXPECT_EQ(caption.contains(QStringLiteral("記録されていない答え 2 問")), gap()) << caption.toStdString();
}

TEST_P(ParentView, DaysAndWeeks) {
  auto window = open();
  choose(*window, "History.Period", QStringLiteral("1 週間"));
  showTab(*window, "PracticeDays");
  // The model is fetched once and read again after the period and the grouping change, so this
  // test relies on the table keeping its model.
  const QAbstractItemModel* days = childNamed<QTableView>(*window, QStringLiteral("PracticeDays.Table"))->model();
  const QLabel* caption = childNamed<QLabel>(*window, QStringLiteral("PracticeDays.Caption"));
  // Seven days counted from 18:00 touch eight calendar days, hence eight rows. 12/13 is listed for
  // its evening alone and shows no practice.
  EXPECT_EQ(rows(days), (QStringList{
                            "2026/12/20（日）|1 枚|1 日|4秒|3 問|100％",
                            "2026/12/19（土）|1 枚|1 日|6秒|3 問|100％",
                            "2026/12/18（金）|1 枚|1 日|12秒|4 問|75％",
                            "2026/12/17（木）|練習なし||||",
                            "2026/12/16（水）|練習なし||||",
                            "2026/12/15（火）|1 枚|1 日|8秒|4 問|75％",
                            "2026/12/14（月）|練習なし||||",
                            "2026/12/13（日）|練習なし||||",
                        }))
      << "the sheet of 12/13 11:00 lies before the week, which starts at 18:00";
  // The streak is 12/18 to 12/20; 12/15 stands alone but counts as a practised day. The time is
  // 4+6+12+8 = 30 seconds.
  EXPECT_EQ(caption->text(), QStringLiteral("れんぞく 3 日（いちばん長いのは 3 日）・練習した日 4 日・練習時間 30秒"));

  choose(*window, "History.Period", QStringLiteral("すべて"));
  childNamed<QAbstractButton>(*window, QStringLiteral("PracticeDays.ByWeek"))->click();
  // Weeks run from Monday to Sunday. The newest one pools its sheets: 3+3+3+3 right of 14 is 85.7,
  // shown as 85％. The weekly times add up to 140 seconds, one less than the caption's 2分21秒,
  // because each is shown in whole seconds.
  EXPECT_EQ(rows(days), (QStringList{
                            "2026/12/14〜12/20|4 枚|4 日|30秒|14 問|85％",
                            "2026/12/7〜12/13|4 枚|4 日|38秒|12 問|75％",
                            "2026/11/30〜12/6|2 枚|2 日|24秒|6 問|66％",
                            "2026/11/23〜11/29|3 枚|3 日|48秒|13 問|69％",
                        }));
  EXPECT_EQ(caption->text(),
            QStringLiteral("れんぞく 3 日（いちばん長いのは 3 日）・練習した日 13 日・練習時間 2分21秒"));
}

TEST_P(ParentView, WhatImprovedBetweenTheTwoWeeksAndTheTwoBefore) {
  auto window = open();
  showTab(*window, "Improvement");
  const QLabel* periods = childNamed<QLabel>(*window, QStringLiteral("Improvement.Periods"));
  EXPECT_EQ(periods->text(), QStringLiteral("後 12/7〜12/20 と 前 11/23〜12/6 をくらべます"));
  // With the gap 6×7 is no longer reported as learnt, since that needs the single answers. The
  // figures per kind below stay the same in both runs.
  const QStringList learnt =
      gap() ? QStringList{"できるようになった九九：7×8"} : QStringList{"できるようになった九九：7×8、6×7"};
  // Rates are pooled over a period's questions, not averaged over its sheets: addition has 3/4 and
  // 3/3 in the later weeks, so 6/7 gives 85％, where the mean of 75 and 100 would give 87.
  const QStringList better =
      learnt + QStringList{"速くなった九九：9×4", "足し算：正解率 66％ → 85％、1問 4.5 秒 → 2.2 秒",
                           "引き算：正解率 50％ → 75％、1問 3.0 秒 → 2.7 秒",
                           "九九：正解率 70％ → 83％、1問 3.2 秒 → 1.6 秒"};
  const QStringList practise{"まだ練習したい九九：8×6", "割り算：正解率 100％ → 50％、1問 4.0 秒 → 5.0 秒"};
  QStringList lines{QStringLiteral("よくなったこと")};
  for (const QString& line : better) lines << QStringLiteral("　") + line;
  lines << QStringLiteral("これから練習したいこと");
  for (const QString& line : practise) lines << QStringLiteral("　") + line;
  const QLabel* words = childNamed<QLabel>(*window, QStringLiteral("Improvement.Words"));
  // Comparing the complete list of lines also catches a wrong order, a missing heading or an extra
  // line.
  const QStringList shown = words->text().split(QLatin1Char('\n'));
  EXPECT_EQ(shown, lines) << join(shown);
  // A label left on automatic detection could take text that looks like markup as rich text.
  EXPECT_EQ(words->textFormat(), Qt::PlainText);

  const QTableWidget* grid = childNamed<QTableWidget>(*window, QStringLiteral("Improvement.Grid"));
  // Factors run from 1, the grid's rows and columns from 0. item() returns null for a cell never
  // set, so cells that say nothing still need an item.
  const auto mark = [grid](int r, int c) { return grid->item(r - 1, c - 1)->text(); };
  EXPECT_EQ(mark(7, 8), QStringLiteral("できた"));
  EXPECT_EQ(mark(6, 7), gap() ? QString() : QStringLiteral("できた"));
  EXPECT_EQ(mark(9, 4), QStringLiteral("速く"));
  EXPECT_EQ(mark(8, 6), QStringLiteral("まだ"));
  EXPECT_EQ(mark(3, 3), QString()) << "asked once before: nothing to say";
  const QTableWidget* kinds = childNamed<QTableWidget>(*window, QStringLiteral("Improvement.Kinds"));
  EXPECT_EQ(kinds->rowCount(), 5);
  // A kind practised in one period alone has nothing to compare with, so it has a row here but no
  // line in the words above.
  EXPECT_EQ(kinds->item(3, 5)->text(), QStringLiteral("片方の期間だけ")) << "tax, only in the later weeks";

  // One week against the one before: 12/14〜12/20 against 12/7〜12/13.
  choose(*window, "Improvement.Length", QStringLiteral("1 週間"));
  EXPECT_EQ(periods->text(), QStringLiteral("後 12/14〜12/20 と 前 12/7〜12/13 をくらべます"));
  // The count is five as before, so it is the periods' text above that shows the new length took
  // effect.
  EXPECT_EQ(kinds->rowCount(), 6 - 1) << "every kind but multiplication";
}

// Flattens the tooltips series by series and point by point, so two charts compare equal only if
// their points also come in the same order.
std::vector<QString> tipsOf(const ChartData& chart) {
  std::vector<QString> tips;
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    for (std::size_t p = 0; p < chart.series[s].points.size(); ++p) tips.push_back(chart.tip(s, p));
  }
  return tips;
}

TEST_P(ParentView, ChartTicksOnLocalMidnightsAndTooltipsThatHoldAfterEverySort) {
  auto window = open();
  // Asks the window for its chart anew at each call, so it follows the period chosen last.
  const auto labels = [&window] {
    QStringList texts;
    for (const ChartSpan& span : window->chartData().first.spans) texts << span.label;
    return texts;
  };
  EXPECT_EQ(labels(), (QStringList{"11/23〜", "11/30〜", "12/7〜", "12/14〜"}));
  choose(*window, "History.Period", QStringLiteral("1 週間"));
  // The axis starts on 12/15, the day of the first sheet within the week, not on 12/13 where the
  // week opens. 12/16 and 12/17 keep their ticks without practice.
  EXPECT_EQ(labels(), (QStringList{"12/15", "12/16", "12/17", "12/18", "12/19", "12/20"}));
  for (const ChartSpan& span : window->chartData().first.spans) {
    EXPECT_EQ(kCalendar.civil(span.start).hour, 0) << span.label.toStdString();
  }
  // Back to the whole history, because the points checked below reach back to 11/26.
  choose(*window, "History.Period", QStringLiteral("すべて"));

  // The addition and division points, oldest first, as their tooltips tell them.
  const auto [rate, time] = window->chartData();
  // Looks a series up by name, so the test does not depend on the order of the series. An unknown
  // name gives the number of series, one past the last index.
  const auto seriesIndex = [&rate](const char* name) {
    for (std::size_t s = 0; s < rate.series.size(); ++s) {
      if (rate.series[s].name == QString::fromUtf8(name)) return s;
    }
    return rate.series.size();
  };
  const std::size_t addition = seriesIndex("足し算"), division = seriesIndex("割り算"), table = seriesIndex("九九");
  const std::vector<std::tuple<std::size_t, std::size_t, QString>> expected = {
      {addition, 0, "2026/11/26 17:10 足し算\n正解率 66％（2/3）\n1問 4.5 秒（正解した問題）"},
      {addition, 1, "2026/12/10 17:00 足し算\n正解率 75％（3/4）\n1問 2.3 秒（正解した問題）"},
      {addition, 2, "2026/12/19 09:00 足し算\n正解率 100％（3/3）\n1問 2.0 秒（正解した問題）"},
      {division, 0, "2026/11/30 15:00 割り算\n正解率 100％（2/2）\n1問 4.0 秒（正解した問題）"},
      {division, 1, "2026/12/12 15:00 割り算\n正解率 50％（1/2）\n1問 5.0 秒（正解した問題）"},
      {table, 3,
       gap() ? "2026/12/15 17:00 九九\n正解率 75％（3/4）\n1問 1.8 秒（正解した問題）\n記録されていない答え 2 問"
             : "2026/12/15 17:00 九九\n正解率 75％（3/4）\n1問 1.8 秒（正解した問題）"},
  };
  for (const auto& [series, point, tip] : expected) EXPECT_EQ(rate.tip(series, point), tip);
  const std::vector<QString> before = tipsOf(rate);
  const std::vector<QString> timeBefore = tipsOf(time);
  auto* view = window->findChild<QTableView*>(QStringLiteral("History.Sheets"));
  // Sorting the table must not reach the charts: after each column in each direction, a newly
  // fetched chart has to give the same tooltips in the same order.
  for (int c = 0; c < SheetTableModel::ColumnCount; ++c) {
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
      view->sortByColumn(c, order);
      SCOPED_TRACE(testing::Message() << "sorted by column " << c << (order == Qt::AscendingOrder ? " up" : " down"));
      const auto [sortedRate, sortedTime] = window->chartData();
      EXPECT_EQ(tipsOf(sortedRate), before);
      EXPECT_EQ(tipsOf(sortedTime), timeBefore);
      // A chart drawn before the sort keeps telling its own points.
      for (const auto& [series, point, tip] : expected) EXPECT_EQ(rate.tip(series, point), tip);
    }
  }
}

// The report printed straight after the window opened (the chart tab never shown): text and
// lines at the page's size, one page for the fridge or the whole report.
TEST_P(ParentView, TheReportPrintsAtThePagesSizeAsTextAndLines) {
  auto window = open();
  // Both print actions below write to this one file, so each check has to follow the action whose
  // output it reads.
  const QString pdf = printIntoPdf(1);
  // Gives 0 when pdfinfo prints no page count, so a missing or broken file fails the page checks.
  const auto pages = [&] {
    const QString info = outputOf(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return found.hasMatch() ? found.captured(1).toInt() : 0;
  };

  action(*window, "mnuFilePrintOnePage")->trigger();
  EXPECT_EQ(pages(), 1);
  const QString words = outputOf(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  for (const char* wanted : {"けい さんの学習の記録", "練習した日", "13 日", "れんぞく", "2分21秒", "正解率", "75％",
                             "速くなった九九：9×4", "まだ練習したい九九：8×6", "11/23〜"}) {
    EXPECT_TRUE(words.contains(QString::fromUtf8(wanted))) << wanted << "\n" << words.toStdString();
  }
  // Searches for both facts in one line, which is there only when no answer was lost.
  EXPECT_EQ(words.contains(QStringLiteral("できるようになった九九：7×8、6×7")), !gap());
  EXPECT_EQ(outputOf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).count(QLatin1Char('\n')), 2)
      << "no picture: the heading of the list and its rule only";

  // The rate chart spans the page, whatever size the window's chart tab had (never shown).
  outputOf(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
  // With -singlefile pdftoppm adds no page number, so the picture is exactly page.png.
  const QImage page(dir.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(page.isNull());
  // Grows into the box around every pixel close to the colour F2F6FC, with 3 steps of tolerance
  // per channel. Lines drawn across that area do not shrink it, and if nothing matches, its width
  // stays 0 and the checks below fail.
  QRect plot;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (std::abs(c.red() - 0xF2) <= 3 && std::abs(c.green() - 0xF6) <= 3 && std::abs(c.blue() - 0xFC) <= 3) {
        plot = plot.united(QRect(x, y, 1, 1));
      }
    }
  }
  // On a picture 400 pixels wide, for example, the box must be wider than 240.
  EXPECT_GT(plot.width(), page.width() * 0.6) << plot.width() << " of " << page.width();
  EXPECT_GT(plot.height(), page.height() * 0.15) << plot.height() << " of " << page.height();

  action(*window, "mnuFilePrint")->trigger();
  EXPECT_GE(pages(), 2);
  const QString whole = outputOf(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (const char* wanted :
       {"にかかった秒数（正解した問題）", "日ごと", "九九の苦手", "シートの一覧（13 枚", "2026/11/24"}) {
    EXPECT_TRUE(whole.contains(QString::fromUtf8(wanted))) << wanted << "\n" << whole.toStdString();
  }
  // The whole report carries the note on lost answers, and only in the run with the gap.
  EXPECT_EQ(whole.contains(QStringLiteral("記録されていない答え 2 問")), gap());
}

// The generator names the two runs "whole" and "with_a_gap" instead of by index. Such names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixture, ParentView, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "with_a_gap" : "whole"; });

}  // namespace
