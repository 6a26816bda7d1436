// SPDX-License-Identifier: GPL-3.0-or-later
// 学級の記録 on a view of a class as the reader brings it: the class list, the class's weak
// facts, the CSV files, a server that could not be read, and stored text as plain text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "classroom/ClassReader.h"
#include "classview/AssignmentsTab.h"
#include "classview/ClassWindow.h"
#include "common/AppState.h"
#include "historyview/WeakFactsPanel.h"
#include "support/FakePlatform.h"
#include "support/HostileTexts.h"
#include "support/MemoryStore.h"
#include "support/PlainTextCheck.h"
#include "support/RecordingOpener.h"

using namespace zorbin;

namespace {

ClassLearnerSummary learner(const char* uuid, const std::string& name, const char* account, int sheets,
                            std::optional<double> rate, Trend rateTrend, std::optional<double> seconds,
                            std::int64_t lastActivity) {
  ClassLearnerSummary summary;
  summary.learner = {uuid, name};
  summary.account = account;
  summary.sheets = sheets;
  summary.rate = rate;
  summary.rateTrend = rateTrend;
  summary.secondsPerProblem = seconds;
  summary.speedTrend = Trend::Better;
  summary.lastActivity = lastActivity;
  return summary;
}

// Two learners of 1組, one without sheets in the period, with a weak fact 7 × 8.
ClassView classView(const std::string& firstName = "はな") {
  ClassView view;
  // The server's class chosen for the name the teacher's machine gives.
  view.theClass = {3, QStringLiteral("1組"), 2026, {}};
  view.classes = {view.theClass, {4, QStringLiteral("2組"), 2026, {}}};
  const std::int64_t lastActivity = QDateTime(QDate(2026, 12, 18), QTime(9, 5)).toMSecsSinceEpoch();
  view.learners = {learner("a", firstName, "hana", 6, 82.5, Trend::Worse, 3.25, lastActivity),
                   learner("b", "", "ken", 0, std::nullopt, Trend::Unknown, std::nullopt, 0)};
  for (int n = 0; n < 3; ++n) {
    SheetRecord sheet;
    sheet.uuid = "s" + std::to_string(n);
    sheet.learnerUuid = "a";
    sheet.kind = SheetKind::MultTable;
    sheet.startedAt = lastActivity - n * 86'400'000;
    view.sheets.push_back(sheet);
  }
  view.names = {{"a", firstName}, {"b", ""}};
  std::vector<FactAnswer> facts{{7, 8, false, 4000}, {7, 8, true, 3000}, {2, 3, true, 1000}};
  view.facts = factGrid(facts);
  // Indexed by FactOperation: sums, differences, the 9x9 table.
  view.mastery = {{Mastery{70, 8, 3}, Mastery{81, 0, 0}, Mastery{30, 4, 47}},
                  {Mastery{}, Mastery{}, Mastery{81, 0, 0}}};
  return view;
}

class ClassWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    state.programDir = QCoreApplication::applicationDirPath().toStdString();
    // A reader that reaches no server: nothing here is read from one.
    ClassroomConfig nowhere;
    nowhere.problem = QStringLiteral("no server in this suite");
    reader = std::make_unique<ClassReader>(nowhere);
    window = std::make_unique<ClassWindow>(state, platform, opener, *reader, QStringLiteral("1組"));
    window->show();
  }

  QStringList row(int r) const {
    QStringList cells;
    for (int c = 0; c < window->classList()->columnCount(); ++c) cells << window->classList()->item(r, c)->text();
    return cells;
  }
  QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
  QString readFile(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir dir;
  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  RecordingOpener opener;
  std::unique_ptr<ClassReader> reader;
  std::unique_ptr<ClassWindow> window;
};

TEST_F(ClassWindowTest, TheClassListShowsEachLearnersFiguresAndTrends) {
  window->showView(classView());
  ASSERT_EQ(window->classList()->rowCount(), 2);
  EXPECT_EQ(row(0), (QStringList{"はな", "hana", "2026/12/18 09:05", "6", "82.5", "↓", "3.3", "↑", "47", "3", "0"}));
  EXPECT_EQ(row(1), (QStringList{"（名前なし）", "ken", "", "0", "", "", "", "↑", "0", "0", "0"}));
  EXPECT_EQ(window->classList()->item(0, 8)->toolTip(), QStringLiteral("九九 できた 47/81"));
  EXPECT_EQ(window->classList()->horizontalHeaderItem(8)->text(), QStringLiteral("九九 できた/81"));
  EXPECT_EQ(window->stateLabel()->text(), QStringLiteral("2 人・シート 3 枚"));
  auto* classes = window->findChild<QComboBox*>(QStringLiteral("Class.Class"));
  ASSERT_EQ(classes->count(), 2);
  EXPECT_EQ(classes->currentText(), QStringLiteral("1組（2026年度）"));
  EXPECT_EQ(window->facts()->grid().cell(7, 8).wrong, 1);
  EXPECT_EQ(window->facts()->grid().cell(7, 8).asked, 2);
  for (const char* name : {"Class.OpenLearner", "Class.ExportList", "Class.ExportSheets"}) {
    EXPECT_TRUE(button(name)->isEnabled()) << name;
  }
}

TEST_F(ClassWindowTest, SortingByAColumnKeepsEachRowsLearner) {
  window->showView(classView());
  window->classList()->sortItems(3, Qt::AscendingOrder);
  EXPECT_EQ(row(0)[0], QStringLiteral("（名前なし）"));
  window->classList()->selectRow(1);
  QSignalSpy copied(reader.get(), &ClassReader::learnerCopied);
  QSignalSpy ready(window.get(), &ClassWindow::learnerViewReady);
  window->openLearnerChosen();
  EXPECT_EQ(window->stateLabel()->text(), QStringLiteral("はな さんの記録を読み込んでいます…"));
  // The reader reaches no server here: the teacher is told, and nothing opens.
  ASSERT_TRUE(copied.wait(5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(ready.size(), 0);
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1);
  EXPECT_TRUE(platform.callsOf(FakePlatform::Kind::Message)[0].text.startsWith(
      QStringLiteral("はな さんの記録を読めません。")));
}

TEST_F(ClassWindowTest, AServerThatCouldNotBeReadIsSaidAndNothingIsOffered) {
  ClassView view;
  view.theClass = {0, QStringLiteral("1組"), 0, {}};
  view.problem = QStringLiteral("接続できません: <b>refused</b>");
  window->showView(view);
  EXPECT_EQ(window->stateLabel()->text(), QStringLiteral("学級の記録を読めません。"));
  EXPECT_EQ(testsupport::toolTipAsShown(window->stateLabel()->toolTip()), view.problem);
  EXPECT_EQ(window->classList()->rowCount(), 0);
  for (const char* name : {"Class.OpenLearner", "Class.ExportList", "Class.ExportSheets"}) {
    EXPECT_FALSE(button(name)->isEnabled()) << name;
  }
}

TEST_F(ClassWindowTest, AViewOfAnotherClassOrPeriodIsLeftAside) {
  ClassView other = classView();
  other.theClass = other.classes[1];
  window->showView(other);
  EXPECT_EQ(window->classList()->rowCount(), 0);
  ClassView older = classView();
  older.since = 12345;
  window->showView(older);
  EXPECT_EQ(window->classList()->rowCount(), 0);
}

TEST_F(ClassWindowTest, TheClassListAndTheClasssSheetsGoToCsvFiles) {
  window->showView(classView("=1+1"));
  const QString list = dir.filePath(QStringLiteral("list.csv"));
  const QString sheets = dir.filePath(QStringLiteral("sheets.csv"));
  platform.fileAnswers = {list, sheets};
  button("Class.ExportList")->click();
  button("Class.ExportSheets")->click();
  const auto dialogs = platform.callsOf(FakePlatform::Kind::SaveFile);
  ASSERT_EQ(dialogs.size(), 2);
  EXPECT_EQ(dialogs[0].text, QStringLiteral("学級の一覧を CSV に"));

  QFile listFile(list);
  ASSERT_TRUE(listFile.open(QIODevice::ReadOnly));
  const QByteArray listBytes = listFile.readAll();
  EXPECT_TRUE(listBytes.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(listBytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0],
            QStringLiteral("解答者,アカウント,最後の学習,枚数,正解率（％）,正解率の傾向,1問の秒数,速さの傾向"));
  EXPECT_EQ(lines[1], QStringLiteral("'=1+1,hana,2026/12/18 09:05,6,82.5,↓,3.3,↑"));
  EXPECT_EQ(readFile(sheets).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 4) << "a header and 3 sheets";
  EXPECT_TRUE(platform.callsOf(FakePlatform::Kind::Message).isEmpty());
}

TEST_F(ClassWindowTest, AFileThatCannotBeWrittenIsSaid) {
  window->showView(classView());
  platform.fileAnswers = {dir.filePath(QStringLiteral("missing/folder/list.csv"))};
  button("Class.ExportList")->click();
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1);
  EXPECT_TRUE(
      platform.callsOf(FakePlatform::Kind::Message)[0].text.startsWith(QStringLiteral("CSV ファイルに書けません。")));
}

// The work set for the class, with who did it and how, and the machines of the class.
TEST_F(ClassWindowTest, TheWorkSetShowsWhoDidItAndTheMachinesWhatTheyHold) {
  ClassView view = classView();
  ClassAssignment work;
  work.assignment.id = QStringLiteral("w1");
  work.assignment.kind = SheetKind::Subtraction;
  work.assignment.settings.problems = 20;
  work.assignment.dueOn = QDate(2026, 12, 24);
  work.work = {{"はな", "hana", true, 95, 2.5, QDateTime(QDate(2026, 12, 20), QTime(8, 0)).toMSecsSinceEpoch()}};
  view.assignments = {work};
  view.machines = {{QStringLiteral("pc-12"), QStringLiteral("hana"), 0, 1, 3, 41, 2,
                    QStringLiteral("23514: sheets_times\n42501: rights")}};
  window->showView(view);

  const QTableWidget* list = window->assignments()->assignments();
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("2026/12/24"));
  EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("引き算"));
  EXPECT_EQ(list->item(0, 3)->text(), QStringLiteral("1 / 2 人"));
  const QTableWidget* who = window->assignments()->work();
  ASSERT_EQ(who->rowCount(), 2);
  EXPECT_EQ(who->item(0, 0)->text(), QStringLiteral("はな"));
  EXPECT_EQ(who->item(0, 2)->text(), QStringLiteral("できた"));
  EXPECT_EQ(who->item(0, 3)->text(), QStringLiteral("95"));
  EXPECT_EQ(who->item(0, 5)->text(), QStringLiteral("2026/12/20 08:00"));
  EXPECT_EQ(who->item(1, 1)->text(), QStringLiteral("ken"));
  EXPECT_EQ(who->item(1, 2)->text(), QStringLiteral("まだ"));
  EXPECT_TRUE(window->assignments()->setButton()->isEnabled());

  ASSERT_EQ(window->machines()->rowCount(), 1);
  EXPECT_EQ(window->machines()->item(0, 0)->text(), QStringLiteral("pc-12"));
  EXPECT_EQ(window->machines()->item(0, 4)->text(), QStringLiteral("41"));
  EXPECT_EQ(window->machines()->item(0, 5)->text(), QStringLiteral("2"));
  EXPECT_EQ(window->machines()->item(0, 6)->text(), QStringLiteral("23514: sheets_times / 42501: rights"));
}

// Work is set for one of the server's classes only, never for a class name a machine gave.
TEST_F(ClassWindowTest, NoWorkIsSetForAClassTheServerDoesNotHave) {
  ClassView view = classView();
  view.theClass = {0, QStringLiteral("1組"), 0, {}};
  window->showView(view);
  EXPECT_FALSE(window->assignments()->setButton()->isEnabled());
}

// 宿題を出す asks the reader to set what the dialog holds; the reader reaches no server here,
// which the teacher is told.
TEST_F(ClassWindowTest, TheWorkOfTheDialogGoesToTheReader) {
  window->showView(classView());
  QSignalSpy set(reader.get(), &ClassReader::assignmentSet);
  QObject::connect(window.get(), &ClassWindow::modalOpened, window.get(), [](QDialog* dialog) {
    QTimer::singleShot(0, dialog, [dialog] {
      dialog->findChild<QSpinBox*>(QStringLiteral("SetAssignment.Problems"))->setValue(15);
      dialog->accept();
    });
  });
  window->assignments()->setButton()->click();
  ASSERT_TRUE(set.wait(5000));
  EXPECT_FALSE(set[0][0].toString().isEmpty());
  QCoreApplication::processEvents();
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1);
  EXPECT_TRUE(
      platform.callsOf(FakePlatform::Kind::Message)[0].text.startsWith(QStringLiteral("宿題を出せませんでした。")));
}

TEST_F(ClassWindowTest, HelpOpensTheTeachersTopic) {
  button("Class.Help")->click();
  EXPECT_EQ(opener.calls, QStringList{QStringLiteral("help:1:43")});
}

class HostileNames : public ClassWindowTest, public testing::WithParamInterface<testsupport::HostileText> {};

TEST_P(HostileNames, AreShownAsPlainText) {
  const std::string& name = GetParam().text;
  window->showView(classView(name));
  EXPECT_EQ(window->classList()->item(0, 0)->text(), QString::fromStdString(name));
  EXPECT_EQ(testsupport::markupShowing(*window, QString::fromStdString(name)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(ClassWindow, HostileNames, testing::ValuesIn(testsupport::hostileTexts()),
                         [](const testing::TestParamInfo<testsupport::HostileText>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
