// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <csignal>
#include <cstring>

#include "HistoryWindowDriver.h"
#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "history/SqliteHistoryStore.h"
#include "historyview/HistoryTables.h"
#include "historyview/HistoryWindow.h"
#include "historyview/MasteryPanel.h"
#include "historyview/ProgressChart.h"
#include "historyview/WeakFactsPanel.h"
#include "support/FakePlatform.h"
#include "support/HostileTexts.h"
#include "support/MemoryStore.h"
#include "support/PlainTextCheck.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using namespace zorbin;
using namespace testsupport;

namespace {

using Kind = FakePlatform::Kind;
constexpr std::int64_t kDay = 86'400'000;
const std::int64_t kNow = QDateTime(QDate(2026, 12, 20), QTime(18, 0)).toMSecsSinceEpoch();

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

AnswerRecord answer(int number, std::vector<std::int32_t> operands, std::int32_t right, std::string typed) {
  AnswerRecord a;
  a.number = number;
  a.operands = std::move(operands);
  a.answer = right;
  a.correct = typed == std::to_string(right);
  a.typed = std::move(typed);
  a.millis = 2000 + 100 * number;
  a.seconds = a.millis / 1000;
  return a;
}

// A sheet of the learner `daysAgo` days before now, its figures from its answers.
SheetWithAnswers sheet(const LearnerRecord& learner, SheetKind kind, double daysAgo,
                       std::vector<AnswerRecord> answers) {
  SheetWithAnswers s;
  s.sheet.uuid = newUuid();
  s.sheet.learnerUuid = learner.uuid;
  s.sheet.kind = kind;
  s.sheet.settings.problems = static_cast<int>(answers.size());
  s.sheet.settings.digits = 2;
  s.sheet.startedAt = kNow - static_cast<std::int64_t>(daysAgo * kDay);
  s.sheet.ending = SheetEnding::Finished;
  for (const AnswerRecord& a : answers) {
    s.sheet.answered += 1;
    if (a.correct) {
      s.sheet.correct += 1;
      s.sheet.correctMillis += a.millis;
    }
  }
  s.sheet.rate = correctRate(s.sheet.correct, s.sheet.answered);
  s.answers = std::move(answers);
  return s;
}

class HistoryWindowTest : public testing::Test, protected HistoryWindowSetting {
 protected:
  void SetUp() override {
    state.settings.holdForThisRun(keys::OptSol, "けい,\"子\"");
    SqliteHistoryStore history(path());
    ASSERT_TRUE(history.open());
    kei = *history.learner("けい,\"子\"");
    other = *history.learner("ほか");
    sheets = {
        sheet(kei, SheetKind::Addition, 0.1,
              {answer(1, {8, 5}, 13, "13"), answer(2, {7, 7}, 14, "<b>15</b>"), answer(3, {15, 27}, 42, "32")}),
        sheet(kei, SheetKind::Subtraction, 2, {answer(1, {15, 42}, 27, "33"), answer(2, {3, 9}, 6, "6")}),
        sheet(kei, SheetKind::MultTable, 10,
              {answer(1, {7, 8}, 56, "54"), answer(2, {6, 7}, 42, "42"), answer(3, {7, 8}, 56, "56")}),
        sheet(kei, SheetKind::Multiplication, 45, {answer(1, {8, 7}, 56, "48"), answer(2, {12, 3}, 36, "36")}),
        sheet(other, SheetKind::Division, 1, {answer(1, {84, 7}, 12, "12")}),
    };
    ASSERT_TRUE(history.addSheets(sheets));
    SheetRecord imported = *importedSheet(decodeRecord("2026/11/01,午前 09:05,10,2,2,4,90,÷,"), kNow - 49 * kDay);
    imported.learnerUuid = kei.uuid;
    ASSERT_TRUE(history.importLogOnce(std::vector<SheetRecord>{imported}));
  }

  std::unique_ptr<HistoryWindow> open() { return HistoryWindowSetting::open(kNow); }

  LearnerRecord kei, other;
  std::vector<SheetWithAnswers> sheets;
};

TEST_F(HistoryWindowTest, SheetsOfTheChosenLearnerNewestFirstByKindAndPeriod) {
  auto window = open();
  const auto* model = shownSheets(*window);
  EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("History.Learner"))->currentText(),
            QStringLiteral("けい,\"子\""))
      << "the learner of OptSol first";
  EXPECT_EQ(column(model, SheetTableModel::Kind), (QStringList{"足し算", "引き算", "九九", "掛け算", "割り算"}));
  EXPECT_EQ(column(model, SheetTableModel::Correct), (QStringList{"1/3", "1/2", "2/3", "1/2", "9/10"}));
  EXPECT_EQ(column(model, SheetTableModel::Practice).last(), QStringLiteral("取り込み"));
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("History.Summary"))->text(),
            QStringLiteral("シート 5 枚・解答 20 問・正解率 70％・練習時間 1分02秒"));

  choose(*window, "History.Period", QStringLiteral("1 週間"));
  EXPECT_EQ(column(model, SheetTableModel::Kind), (QStringList{"足し算", "引き算"}));
  choose(*window, "History.Period", QStringLiteral("1 か月"));
  EXPECT_EQ(model->rowCount(), 3);
  choose(*window, "History.Kind", QStringLiteral("九九"));
  EXPECT_EQ(column(model, SheetTableModel::Kind), (QStringList{"九九"}));
  choose(*window, "History.Kind", QStringLiteral("すべての種類"));
  choose(*window, "History.Learner", QStringLiteral("ほか"));
  EXPECT_EQ(column(model, SheetTableModel::Kind), (QStringList{"割り算"}));
}

TEST_F(HistoryWindowTest, ASheetOpensWithItsProblemsTypedAndRightAnswersMarked) {
  auto window = open();
  chooseSheet(*window, 0);
  const auto* answers = shownAnswers(*window);
  ASSERT_EQ(answers->rowCount(), 3);
  EXPECT_EQ(column(answers, AnswerTableModel::Problem), (QStringList{"5 ＋ 8", "7 ＋ 7", "27 ＋ 15"}));
  EXPECT_EQ(column(answers, AnswerTableModel::Right), (QStringList{"13", "14", "42"}));
  EXPECT_EQ(column(answers, AnswerTableModel::Typed), (QStringList{"13", "<b>15</b>", "32"}))
      << "what was typed is shown as it was typed";
  EXPECT_EQ(column(answers, AnswerTableModel::Mark), (QStringList{"○", "✓", "✓"}));
  EXPECT_EQ(answers->index(1, AnswerTableModel::Mark).data(Qt::AccessibleTextRole).toString(), QStringLiteral("誤り"));
  const QString caption = window->findChild<QLabel*>(QStringLiteral("History.SheetCaption"))->text();
  EXPECT_TRUE(caption.contains(QStringLiteral("正解 1/3（33％）"))) << caption.toStdString();
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("History.SheetCaption"))->textFormat(), Qt::PlainText);

  // Sorted by rate, the best sheet comes first; the answers follow the chosen row.
  window->findChild<QTableView*>(QStringLiteral("History.Sheets"))
      ->sortByColumn(SheetTableModel::Rate, Qt::DescendingOrder);
  EXPECT_EQ(column(shownSheets(*window), SheetTableModel::Rate), (QStringList{"90", "66", "50", "50", "33"}));
  chooseSheet(*window, 0);
  EXPECT_EQ(answers->rowCount(), 0) << "a sheet taken from the results log has no answers";
}

TEST_F(HistoryWindowTest, PractisingASheetAsksExactlyItsMissedProblems) {
  auto window = open();
  chooseSheet(*window, 0);
  const auto request = practise(*window);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->kind, DrillKind::Addition);
  ASSERT_EQ(request->problems.size(), 2u);
  EXPECT_EQ(request->problems[0].operands, (std::vector<std::int32_t>{7, 7}));
  EXPECT_EQ(request->problems[1].answer, 42);
  EXPECT_TRUE(request->origin.practice);
  EXPECT_EQ(request->origin.sheetUuid, sheets[0].sheet.uuid);
  EXPECT_EQ(window->result(), QDialog::Accepted) << "the window closes for the drill";
}

TEST_F(HistoryWindowTest, TheMissedFactsOfATableSheetAreAskedAsMultiplications) {
  auto window = open();
  chooseSheet(*window, 2);
  const auto request = practise(*window);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->kind, DrillKind::Multiplication);
  ASSERT_EQ(request->problems.size(), 1u);
  // 7 x 8 of the table: the drill shows the multiplicand 7 above the multiplier 8.
  EXPECT_EQ(request->problems[0].operands, (std::vector<std::int32_t>{8, 7}));
  EXPECT_EQ(request->settings.digits, 1);
}

TEST_F(HistoryWindowTest, NothingToPractiseIsSaidAndNothingOpens) {
  auto window = open();
  choose(*window, "History.Kind", QStringLiteral("消費税"));  // no sheet to choose
  EXPECT_FALSE(practise(*window));
  choose(*window, "History.Kind", QStringLiteral("すべての種類"));
  chooseSheet(*window, 4);  // taken from the results log
  EXPECT_FALSE(practise(*window));
  EXPECT_EQ(platform.trace(), (QStringList{"message:もう一度確認", "message:もう一度確認"}));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(HistoryWindowTest, WeakFactsFromTheTableAndOneDigitMultiplications) {
  auto window = open();
  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))->setCurrentIndex(2);
  const FactGrid& grid = childNamed<WeakFactsPanel>(*window, QStringLiteral("WeakFacts"))->grid();
  EXPECT_EQ(grid.cell(7, 8).asked, 3) << "twice in the table, once as 7 x 8 of a one-digit sheet";
  EXPECT_EQ(grid.cell(7, 8).wrong, 2);
  EXPECT_EQ(grid.cell(6, 7).asked, 1);
  EXPECT_EQ(grid.cell(3, 12 % 9).asked, 0) << "12 x 3 is no fact of the table";
  const QTableWidgetItem* cell = childNamed<QTableWidget>(*window, QStringLiteral("WeakFacts.Grid"))->item(6, 7);
  EXPECT_EQ(cell->text(), QStringLiteral("67")) << "per cent wrong";
  EXPECT_EQ(cell->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7 × 8 67％"));
  EXPECT_TRUE(cell->toolTip().contains(QStringLiteral("出題 3 回・誤り 2 回"))) << cell->toolTip().toStdString();

  const QTableWidget* missed = childNamed<QTableWidget>(*window, QStringLiteral("WeakFacts.Missed"));
  ASSERT_EQ(missed->rowCount(), 3);
  QStringList shown;
  for (int row = 0; row < missed->rowCount(); ++row) {
    shown << missed->item(row, 0)->text() + QLatin1Char(' ') + missed->item(row, 5)->text();
  }
  EXPECT_TRUE(shown.contains(QStringLiteral("27 ＋ 15 繰り上がり（一の位）")))
      << shown.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("42 － 15 繰り下がり（一の位）")));
  EXPECT_TRUE(shown.contains(QStringLiteral("7 ＋ 7 繰り上がり（一の位）")));

  // Chosen facts are asked twice each, in random order, as one-digit multiplications.
  auto* table = childNamed<QTableWidget>(*window, QStringLiteral("WeakFacts.Grid"));
  table->setCurrentCell(6, 7, QItemSelectionModel::ClearAndSelect);
  table->setCurrentCell(2, 2, QItemSelectionModel::Select);
  const auto request = practise(*window);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->kind, DrillKind::Multiplication);
  std::map<std::pair<int, int>, int> count;
  for (const ChosenProblem& p : request->problems) count[{p.operands[1], p.operands[0]}] += 1;
  EXPECT_EQ(count, (std::map<std::pair<int, int>, int>{{{7, 8}, 2}, {{3, 3}, 2}}));
}

TEST_F(HistoryWindowTest, DivisionsWithRemaindersAndTheFirstYearsProblemsAreMissedAndAskedAgainExactly) {
  {
    SqliteHistoryStore history(path());
    ASSERT_TRUE(history.open());
    SheetWithAnswers division = sheet(kei, SheetKind::Division, 0.05,
                                      {answer(1, {23, 4}, 5, joinedReply("5", "4")), answer(2, {20, 4}, 5, "6"),
                                       answer(3, {23, 4}, 5, joinedReply("5", "")), answer(4, {17, 3}, 5, "5")});
    for (AnswerRecord& a : division.answers) a.correct = false;  // each one misses 商 or あまり
    PracticeChoices remainders;
    remainders.remainder = RemainderChoice::Either;
    division.sheet.options = remainders.optionsText();
    const SheetWithAnswers teens = sheet(kei, SheetKind::Subtraction, 0.3, {answer(1, {8, 13}, 5, "6")});
    ASSERT_TRUE(history.addSheets(std::vector<SheetWithAnswers>{division, teens}));
  }
  auto window = open();
  chooseSheet(*window, 0);
  EXPECT_EQ(column(shownAnswers(*window), AnswerTableModel::Right),
            (QStringList{"5 あまり 3", "5", "5 あまり 3", "5 あまり 2"}));
  EXPECT_EQ(column(shownAnswers(*window), AnswerTableModel::Typed), (QStringList{"5 あまり 4", "6", "5", "5"}));

  // The exact problem missed on that sheet is asked again with its two boxes, as there.
  auto request = practise(*window);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->problems.size(), 4u);
  EXPECT_TRUE(practiceSheet(request->kind, request->settings, request->problems).asksRemainder());

  window = open();
  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))->setCurrentIndex(2);
  QTableWidget* list = childNamed<QTableWidget>(*window, QStringLiteral("WeakFacts.Missed"));
  int division = -1, teens = -1;
  for (int row = 0; row < list->rowCount(); ++row) {
    if (list->item(row, 0)->text() == QStringLiteral("23 ÷ 4")) division = row;
    if (list->item(row, 0)->text() == QStringLiteral("13 － 8")) teens = row;
  }
  ASSERT_GE(division, 0);
  ASSERT_GE(teens, 0);
  EXPECT_EQ(list->item(division, 1)->text(), QStringLiteral("5 あまり 3"));
  EXPECT_EQ(list->item(division, 3)->text(), QStringLiteral("2"));
  EXPECT_EQ(list->item(division, 4)->text(), QStringLiteral("5"));
  EXPECT_EQ(list->item(division, 5)->text(), QStringLiteral("あまりあり"));
  EXPECT_EQ(list->item(teens, 5)->text(), QStringLiteral("繰り下がり（一の位）"));

  // Chosen in the list, the division is asked again as it was, 商 and あまり.
  list->setCurrentCell(division, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  request = practise(*window);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->kind, DrillKind::Division);
  ASSERT_EQ(request->problems.size(), 1u);
  EXPECT_EQ(request->problems[0].operands, (std::vector<std::int32_t>{23, 4}));
  const Sheet asked23 = practiceSheet(request->kind, request->settings, request->problems);
  EXPECT_TRUE(asked23.asksRemainder());
  EXPECT_EQ(asked23.remainder[0], 3);

  // Problems of two kinds at once are refused: a sheet is of one kind.
  window = open();
  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))->setCurrentIndex(2);
  list = childNamed<QTableWidget>(*window, QStringLiteral("WeakFacts.Missed"));
  list->setCurrentCell(division, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list->setCurrentCell(teens, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  platform.clear();
  EXPECT_FALSE(practise(*window));
  EXPECT_EQ(platform.trace(), QStringList{"message:もう一度確認"});
}

TEST_F(HistoryWindowTest, TheChartsShowAPointPerSheetWithAMovingMedian) {
  auto window = open();
  const auto [rate, time] = window->chartData();
  const auto seriesOf = [](const ChartData& data, const QString& name) {
    for (const ChartSeries& s : data.series) {
      if (s.name == name) return s;
    }
    return ChartSeries{};
  };
  const ChartSeries addition = seriesOf(rate, QStringLiteral("足し算"));
  ASSERT_EQ(addition.points.size(), 1u);
  EXPECT_EQ(addition.points[0].value, 33);
  EXPECT_EQ(addition.median, std::vector<double>{33});
  EXPECT_EQ(seriesOf(rate, QStringLiteral("割り算")).points.size(), 1u) << "the sheet of the results log";
  ASSERT_TRUE(rate.tip);
  const QString tip = rate.tip(0, 0);  // addition comes first
  EXPECT_TRUE(tip.contains(QStringLiteral("2026/12/20"))) << tip.toStdString();
  EXPECT_TRUE(tip.contains(QStringLiteral("正解率 33％（1/3）")));
  const ChartSeries seconds = seriesOf(time, QStringLiteral("足し算"));
  ASSERT_EQ(seconds.points.size(), 1u);
  EXPECT_DOUBLE_EQ(seconds.points[0].value, 2.1) << "only the right answers count";

  window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"))->setCurrentIndex(1);
  EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("History.RateChart")), nullptr)
      << "the charts module lies beside the program";
  EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("History.TimeChart")), nullptr);
}

// A minimal RFC 4180 reader: the records of a CSV text.
std::vector<QStringList> readCsv(const QString& text) {
  std::vector<QStringList> records(1);
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        field += c;
        ++i;
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      records.back() << field;
      field.clear();
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      records.back() << field;
      field.clear();
      records.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  if (records.back().isEmpty()) records.pop_back();
  return records;
}

TEST_F(HistoryWindowTest, CsvFilesOfSheetsAndAnswersReadBack) {
  auto window = open();
  const QString sheetsFile = dir.filePath(QStringLiteral("sheets.csv"));
  const QString answersFile = dir.filePath(QStringLiteral("answers.csv"));
  platform.fileAnswers = {sheetsFile, answersFile};
  action(*window, "mnuFileCsvSheets")->trigger();
  action(*window, "mnuFileCsvAnswers")->trigger();
  for (const QString& file : {sheetsFile, answersFile}) {
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_TRUE(csv.peek(3) == QByteArray("\xEF\xBB\xBF")) << "UTF-8 with its byte-order mark";
  }
  QFile sheetsCsv(sheetsFile);
  sheetsCsv.open(QIODevice::ReadOnly);
  const auto sheetRecords = readCsv(QString::fromUtf8(sheetsCsv.readAll().mid(3)));
  ASSERT_EQ(sheetRecords.size(), 6u) << "the heading and the five sheets";
  EXPECT_EQ(sheetRecords[0][0], QStringLiteral("解答者"));
  EXPECT_EQ(sheetRecords[1][0], QStringLiteral("けい,\"子\"")) << "a comma and quotes survive the quoting";
  EXPECT_EQ(sheetRecords[1][4], QStringLiteral("足し算"));
  EXPECT_EQ(sheetRecords[1][10], QStringLiteral("33"));

  QFile answersCsv(answersFile);
  answersCsv.open(QIODevice::ReadOnly);
  const auto answerRecords = readCsv(QString::fromUtf8(answersCsv.readAll().mid(3)));
  ASSERT_EQ(answerRecords.size(), 11u) << "the heading and the ten answers of the learner";
  for (const QStringList& record : answerRecords) EXPECT_EQ(record.size(), answerRecords[0].size());
  const auto typed = std::find_if(answerRecords.begin(), answerRecords.end(),
                                  [](const QStringList& r) { return r[7] == QStringLiteral("<b>15</b>"); });
  ASSERT_NE(typed, answerRecords.end());
  EXPECT_EQ((*typed)[8], QStringLiteral("誤り"));

  // Cancelled: nothing is written.
  platform.fileAnswers.clear();
  QFile::remove(sheetsFile);
  action(*window, "mnuFileCsvSheets")->trigger();
  EXPECT_FALSE(QFile::exists(sheetsFile));
}

TEST_F(HistoryWindowTest, TheReportPrintsTheLearnerPeriodChartsFactsAndSheets) {
  auto window = open();
  const QString pdf = printIntoPdf(2);
  action(*window, "mnuFilePrint")->trigger();
  const QString words = outputOf(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_EQ(words.count(QStringLiteral("学習の記録")), 2) << "two copies";
  EXPECT_TRUE(words.contains(QStringLiteral("けい,\"子\""))) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("すべて")));
  EXPECT_TRUE(words.contains(QStringLiteral("九九の苦手")));
  EXPECT_TRUE(words.contains(QStringLiteral("2026/12/20")));
  EXPECT_TRUE(words.contains(QStringLiteral("正解率")));

  // Cancelled: no file, no message.
  QFile::remove(pdf);
  platform.printDialog = nullptr;
  platform.clear();
  action(*window, "mnuFilePrint")->trigger();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(platform.trace(), QStringList{"print-dialog"});
}

TEST_F(HistoryWindowTest, TheMasteryTabColoursEveryFactByWhatTheLearnerKnowsAndTheReportToo) {
  {
    SqliteHistoryStore history(path());
    ASSERT_TRUE(history.open());
    const LearnerRecord miki = *history.learner("みき");
    // 7×8 right within 3 s on two days (できた); 6×7 missed, 3＋4 right once (れんしゅうちゅう).
    std::vector<SheetWithAnswers> days;
    for (int day : {10, 9}) {
      SheetWithAnswers s =
          sheet(miki, SheetKind::MultTable, day, {answer(1, {7, 8}, 56, "56"), answer(2, {6, 7}, 42, "48")});
      for (AnswerRecord& a : s.answers) a.answeredAt = s.sheet.startedAt + a.number * 1000;
      days.push_back(s);
    }
    SheetWithAnswers today = sheet(miki, SheetKind::Addition, 1, {answer(1, {4, 3}, 7, "7")});
    today.answers[0].answeredAt = today.sheet.startedAt + 1000;
    today.sheet.practice = true;
    today.sheet.options = "plan=today\n";
    days.push_back(today);
    ASSERT_TRUE(history.addSheets(days));
  }
  state.settings.holdForThisRun(keys::OptSol, "みき");
  auto window = open();
  EXPECT_EQ(shownSheets(*window)->index(0, SheetTableModel::Practice).data().toString(),
            QStringLiteral("きょうの練習"));
  EXPECT_EQ(shownSheets(*window)->index(1, SheetTableModel::Practice).data().toString(), QString());

  showTab(*window, "Mastery");
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("History.Tabs"));
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("できた・まだ(&6)"));
  const auto* panel = childNamed<MasteryPanel>(*window, QStringLiteral("Mastery"));
  const auto caption = [panel](FactOperation operation) {
    return childNamed<QLabel>(*panel, QStringLiteral("Mastery.Caption.%1").arg(static_cast<int>(operation)));
  };
  const auto grid = [panel](FactOperation operation) {
    return childNamed<QTableWidget>(*panel, QStringLiteral("Mastery.Grid.%1").arg(static_cast<int>(operation)));
  };
  EXPECT_EQ(caption(FactOperation::Multiplication)->text(),
            QStringLiteral("九九 できた 1/81\nれんしゅうちゅう 1・まだ 79"));
  EXPECT_EQ(caption(FactOperation::Addition)->text(),
            QStringLiteral("足し算 できた 0/81\nれんしゅうちゅう 1・まだ 80"));
  EXPECT_EQ(caption(FactOperation::Subtraction)->text(),
            QStringLiteral("引き算 できた 0/81\nれんしゅうちゅう 0・まだ 81"));
  const auto colour = [&](FactOperation operation, int row, int column) {
    return grid(operation)->item(row - 1, column - 1)->background().color();
  };
  EXPECT_EQ(colour(FactOperation::Multiplication, 7, 8), MasteryPanel::statusColour(FactStatus::Sure));
  EXPECT_EQ(colour(FactOperation::Multiplication, 6, 7), MasteryPanel::statusColour(FactStatus::Learning));
  EXPECT_EQ(colour(FactOperation::Multiplication, 8, 7), MasteryPanel::statusColour(FactStatus::NotYet));
  EXPECT_EQ(colour(FactOperation::Addition, 3, 4), MasteryPanel::statusColour(FactStatus::Learning));
  const QTableWidgetItem* sure = grid(FactOperation::Multiplication)->item(6, 7);
  EXPECT_EQ(sure->text(), QStringLiteral("○"));
  EXPECT_EQ(sure->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7×8 できた"));
  EXPECT_EQ(grid(FactOperation::Multiplication)->item(5, 6)->text(), QStringLiteral("△"));
  EXPECT_EQ(grid(FactOperation::Multiplication)->item(7, 6)->text(), QString());
  // A difference sits where the sum it undoes sits: 7－4 under 3＋4.
  EXPECT_EQ(grid(FactOperation::Subtraction)->item(2, 3)->toolTip(), QStringLiteral("7－4 まだ"));
  // The mastery is of every answer, whatever the period chosen.
  choose(*window, "History.Period", QStringLiteral("1 週間"));
  ASSERT_EQ(shownSheets(*window)->rowCount(), 1);
  EXPECT_EQ(caption(FactOperation::Multiplication)->text(),
            QStringLiteral("九九 できた 1/81\nれんしゅうちゅう 1・まだ 79"));

  const QString pdf = printIntoPdf(1);
  action(*window, "mnuFilePrint")->trigger();
  const QString words = outputOf(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(words.contains(QStringLiteral("まだ（これまでのすべての答えから）"))) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("12－5"))) << "each cell with its fact";
  EXPECT_EQ(words.count(QStringLiteral("九九 できた 1/81")), 2) << "on the first page and above the grid";
}

TEST_F(HistoryWindowTest, DeletingALearnerOrEverythingAsksFirst) {
  auto window = open();
  platform.messageAnswers = {MessageAnswer::Cancel};
  action(*window, "mnuEditDeleteLearner")->trigger();
  EXPECT_EQ(shownSheets(*window)->rowCount(), 5) << "cancelled";
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 1);
  EXPECT_TRUE(platform.callsOf(Kind::Message)[0].text.contains(QStringLiteral("「けい,\"子\"」")));
  EXPECT_EQ(platform.callsOf(Kind::Message)[0].buttons, MessageButtons::CancelFirst)
      << "Enter does not delete: キャンセル is the default";

  action(*window, "mnuEditDeleteLearner")->trigger();
  SqliteHistoryStore history(path());
  ASSERT_TRUE(history.open());
  EXPECT_TRUE(history.sheets({kei.uuid, {}, 0}).empty());
  EXPECT_EQ(history.sheets({other.uuid, {}, 0}).size(), 1u) << "the other learner keeps theirs";
  EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("History.Learner"))->currentText(), QStringLiteral("ほか"));

  action(*window, "mnuEditDeleteAll")->trigger();
  EXPECT_TRUE(history.sheets({}).empty());
  EXPECT_EQ(shownSheets(*window)->rowCount(), 0);
  EXPECT_FALSE(action(*window, "mnuEditDeleteAll")->isEnabled());
}

// A history the window only shows (a learner's, copied off the classroom server for the
// teacher): its sheets are there, nothing is practised or deleted, whatever learner is chosen.
TEST_F(HistoryWindowTest, AShownOnlyHistoryIsNeitherPractisedNorDeleted) {
  auto window = open();
  window->setReadOnly();
  choose(*window, "History.Learner", QStringLiteral("ほか"));
  choose(*window, "History.Learner", QStringLiteral("けい,\"子\""));
  EXPECT_EQ(shownSheets(*window)->rowCount(), 5);
  for (const char* name : {"mnuEditPractice", "mnuEditDeleteLearner", "mnuEditDeleteAll"}) {
    EXPECT_FALSE(action(*window, name)->isEnabled()) << name;
    action(*window, name)->trigger();
  }
  SqliteHistoryStore history(path());
  ASSERT_TRUE(history.open());
  EXPECT_EQ(history.sheets({}).size(), 6u);
  EXPECT_TRUE(platform.calls.isEmpty());
}

TEST_F(HistoryWindowTest, EveryControlHasANameAndTheKeyboardReachesIt) {
  auto window = open();
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window.get()) || widget->focusPolicy() == Qt::NoFocus) continue;
    if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget)) {
      EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
      EXPECT_FALSE(widget->objectName().isEmpty());
    }
  }
  ASSERT_NE(window->focusWidget(), nullptr);
  EXPECT_EQ(window->focusWidget()->objectName(), QStringLiteral("History.Sheets")) << "the sheets take the keys first";
  EXPECT_EQ(action(*window, "mnuFilePrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  EXPECT_EQ(action(*window, "mnuHelpContext_KeyWord(0)")->shortcut(), QKeySequence(Qt::Key_F1));
}

// A learner's name and what was typed come from the store: every place the window shows
// them, on every tab, shows them as plain text.
class HostileHistory : public testing::TestWithParam<testsupport::HostileText>, protected HistoryWindowSetting {};

TEST_P(HostileHistory, TheWindowShowsStoredTextAsItIs) {
  const QString text = QString::fromStdString(GetParam().text);
  {
    SqliteHistoryStore history(path());
    ASSERT_TRUE(history.open());
    const LearnerRecord learner = *history.learner(GetParam().text);
    const std::vector<SheetWithAnswers> sheets{
        sheet(learner, SheetKind::Addition, 1, {answer(1, {2, 3}, 5, GetParam().text), answer(2, {2, 3}, 5, "5")}),
        sheet(learner, SheetKind::MultTable, 1, {answer(1, {6, 7}, 42, GetParam().text)})};
    ASSERT_TRUE(history.addSheets(sheets));
  }
  state.settings.holdForThisRun(keys::OptSol, GetParam().text);
  const auto shown = open(kNow);
  HistoryWindow& window = *shown;
  EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("History.Learner"))->currentText(), text);
  chooseSheet(window, 1);
  EXPECT_EQ(shownAnswers(window)->index(0, AnswerTableModel::Typed).data().toString(), text);
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("History.Tabs"));
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    const QStringList markup = testsupport::markupShowing(window, text);
    EXPECT_TRUE(markup.isEmpty()) << "tab " << tab << ": " << markup.join(QLatin1Char('\n')).toStdString();
  }
  const QTableWidgetItem* lastWrong = childNamed<QTableWidget>(window, QStringLiteral("WeakFacts.Missed"))->item(0, 4);
  ASSERT_NE(lastWrong, nullptr);
  EXPECT_EQ(lastWrong->text(), text);
  // A tooltip shows a line break as a line break, whichever characters made it.
  EXPECT_EQ(testsupport::toolTipAsShown(lastWrong->toolTip()),
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileHistory, testing::ValuesIn(testsupport::hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlainTip, MarkupInATooltipIsShownAsText) {
  EXPECT_EQ(plainTip(QString()), QString());
  EXPECT_EQ(plainTip(QStringLiteral("<b>x</b>\n2")),
            QStringLiteral("<p style='white-space:pre'>&lt;b&gt;x&lt;/b&gt;\n2</p>"));
}

// A learner whose name was typed wrong at first: renamed, or merged into the right one,
// each after a question, keeping every sheet.
TEST_F(HistoryWindowTest, ALearnerIsRenamedOrMergedAfterAQuestion) {
  auto window = open();
  choose(*window, "History.Learner", QStringLiteral("ほか"));
  action(*window, "mnuEditRenameLearner")->trigger();
  auto* dialog = window->findChild<QDialog*>(QStringLiteral("LearnerName"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible()) << "opened beside the window, not nested in a loop";
  dialog->findChild<QLineEdit*>(QStringLiteral("LearnerName.Name"))->setText(QStringLiteral("  ほかの子 "));
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 1);
  EXPECT_TRUE(
      platform.callsOf(Kind::Message)[0].text.contains(QStringLiteral("「ほか」の名前を「ほかの子」に変えます")));
  auto* learner = window->findChild<QComboBox*>(QStringLiteral("History.Learner"));
  EXPECT_EQ(learner->currentText(), QStringLiteral("ほかの子"));
  EXPECT_EQ(shownSheets(*window)->rowCount(), 1);

  // A name another learner has: the two are merged, after a question whose default is キャンセル.
  platform.clear();
  platform.messageAnswers = {MessageAnswer::Cancel};
  window->renameLearner(QStringLiteral("けい,\"子\""));
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 1);
  EXPECT_EQ(platform.callsOf(Kind::Message)[0].buttons, MessageButtons::CancelFirst);
  EXPECT_EQ(learner->count(), 2) << "cancelled";
  action(*window, "mnuEditMergeLearner")->trigger();
  auto* merge = window->findChild<QDialog*>(QStringLiteral("LearnerMerge"));
  ASSERT_NE(merge, nullptr);
  auto* into = merge->findChild<QComboBox*>(QStringLiteral("LearnerMerge.Into"));
  ASSERT_EQ(into->count(), 1) << "every learner but the one chosen";
  EXPECT_EQ(into->currentText(), QStringLiteral("けい,\"子\""));
  merge->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(learner->count(), 1);
  EXPECT_EQ(learner->currentText(), QStringLiteral("けい,\"子\""));
  EXPECT_EQ(shownSheets(*window)->rowCount(), 6) << "five of their own and the one merged in";
  SqliteHistoryStore history(path());
  ASSERT_TRUE(history.open());
  EXPECT_EQ(history.sheets({}).size(), 6u);
}

// A learner without sheets shows no answers of the learner chosen before.
TEST_F(HistoryWindowTest, TheAnswersGoWithTheLearnerChosen) {
  {
    SqliteHistoryStore history(path());
    ASSERT_TRUE(history.open());
    history.learner("まだ");
  }
  auto window = open();
  chooseSheet(*window, 0);
  ASSERT_EQ(shownAnswers(*window)->rowCount(), 3);
  choose(*window, "History.Learner", QStringLiteral("まだ"));
  EXPECT_EQ(shownSheets(*window)->rowCount(), 0);
  EXPECT_EQ(shownAnswers(*window)->rowCount(), 0);
  EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("History.SheetCaption"))
                  ->text()
                  .startsWith(QStringLiteral("シートを選ぶと")));
}

// The 9x9 table shows all nine columns at the window's size, in colours that tell the steps
// of the scale apart, with a legend.
TEST_F(HistoryWindowTest, TheWeakFactsTableFitsAndItsColoursTellTheStepsApart) {
  auto window = open();
  showTab(*window, "WeakFacts");
  QCoreApplication::processEvents();
  QTableWidget* grid = childNamed<QTableWidget>(*window, QStringLiteral("WeakFacts.Grid"));
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_LE(grid->columnViewportPosition(8) + grid->columnWidth(8), grid->viewport()->width()) << "×9 is in view";
  EXPECT_LE(grid->rowViewportPosition(8) + grid->rowHeight(8), grid->viewport()->height()) << "9の段 is in view";
  EXPECT_GT(grid->columnWidth(8), grid->fontMetrics().horizontalAdvance(QStringLiteral("100")));

  const auto colour = [](int asked, int wrong) {
    FactCell cell;
    cell.asked = asked;
    cell.wrong = wrong;
    return WeakFactsPanel::cellColour(cell, false, 0);
  };
  const QColor shades[] = {colour(4, 0), colour(10, 2), colour(4, 1), colour(2, 1),
                           colour(4, 3), colour(1, 1),  colour(0, 0)};
  // 0 %, 20 %, 25 %, 50 %, 75 %, 100 % and never asked: 25 % shares the step of 20 %, the
  // others differ.
  EXPECT_EQ(shades[1], shades[2]);
  for (const int a : {0, 2, 3, 4, 5, 6}) {
    for (const int b : {0, 2, 3, 4, 5, 6}) {
      if (a != b) {
        EXPECT_NE(shades[a], shades[b]) << a << " and " << b;
      }
    }
  }
  QStringList legend;
  for (QWidget* item : childNamed<QWidget>(*window, QStringLiteral("WeakFacts.Legend"))
                           ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    legend << item->accessibleName();
  }
  EXPECT_EQ(legend, (QStringList{"0％", "25％まで", "50％まで", "75％まで", "100％まで", "まだ出ていない"}));
}

// What stands under the history's name is no file: the window says so, in the window too,
// instead of showing an empty history.
TEST_F(HistoryWindowTest, AHistoryThatCannotBeReadSaysWhyInTheWindow) {
  QFile::remove(path());
  ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
  auto window = open();
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 1);
  const QString summary = window->findChild<QLabel*>(QStringLiteral("History.Summary"))->text();
  EXPECT_TRUE(summary.startsWith(QStringLiteral("学習の記録を読めません："))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("ふつうのファイルではないもの"))) << summary.toStdString();
  EXPECT_FALSE(summary.contains(QStringLiteral("シート 0 枚")));
  EXPECT_FALSE(platform.callsOf(Kind::Message)[0].text.contains(QStringLiteral("ディスクがいっぱい")));
}

// A CSV file the disk refuses part way: the message gives the system's reason, and no half
// file is left.
TEST_F(HistoryWindowTest, AFailedCsvFileSaysTheSystemsReason) {
  auto window = open();
  const QString file = dir.filePath(QStringLiteral("sheets.csv"));
  platform.fileAnswers = {file};
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 200;
  setrlimit(RLIMIT_FSIZE, &small);
  action(*window, "mnuFileCsvSheets")->trigger();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, SIG_DFL);
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 1);
  const QString words = platform.callsOf(Kind::Message)[0].text;
  EXPECT_TRUE(words.startsWith(QStringLiteral("CSV ファイルを保存できませんでした。"))) << words.toStdString();
  EXPECT_FALSE(words.contains(QStringLiteral("未知のエラー"))) << words.toStdString();
  EXPECT_FALSE(words.contains(QStringLiteral("Unknown error"))) << words.toStdString();
  EXPECT_TRUE(words.contains(QString::fromLocal8Bit(strerror(EFBIG)))) << words.toStdString();
  EXPECT_FALSE(QFile::exists(file));

  // A named pipe of that name is not written into (nor replaced).
  platform.clear();
  ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  platform.fileAnswers = {file};
  action(*window, "mnuFileCsvSheets")->trigger();
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 1);
  EXPECT_TRUE(platform.callsOf(Kind::Message)[0].text.contains(QStringLiteral("ふつうのファイルではない")));
  EXPECT_FALSE(QFileInfo(file).isFile());
}

// When the window closes, the journal is in the file: a copy of history.sqlite alone holds
// every sheet, however the program ends afterwards.
TEST_F(HistoryWindowTest, ClosingTheWindowLeavesTheFileWhole) {
  const QString copy = dir.filePath(QStringLiteral("copy/history.sqlite"));
  const auto sheetsInACopy = [&] {
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile::remove(copy);
    QFile::copy(path(), copy);
    SqliteHistoryStore copied(copy);
    EXPECT_TRUE(copied.open());
    return copied.sheets({}).size();
  };
  SqliteHistoryStore writer(path());  // as the recorder does: open all along
  ASSERT_TRUE(writer.open());
  ASSERT_TRUE(writer.addSheets(
      std::vector<SheetWithAnswers>{sheet(kei, SheetKind::Addition, 0.01, {answer(1, {1, 2}, 3, "3")})}));
  ASSERT_EQ(sheetsInACopy(), 6u) << "the new sheet is in the journal only";
  auto window = open();
  window->reject();
  EXPECT_EQ(sheetsInACopy(), 7u);
}

}  // namespace
