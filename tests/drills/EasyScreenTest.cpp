// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "common/AppState.h"
#include "core/DrillSession.h"
#include "drills/Balloon.h"
#include "drills/CaptionFrame.h"
#include "drills/DrillBoard.h"
#include "drills/DrillWindow.h"
#include "drills/MultTableRoundWindow.h"
#include "drills/PlainLabel.h"
#include "drills/Reply.h"
#include "drills/SummaryPanel.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/RecordingOpener.h"

namespace zorbin {
namespace {

using Kind = FakePlatform::Kind;

// やさしい表示's drill and 九九 windows, worked through the keyboard offscreen.
class EasyScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    state.programDir = QCoreApplication::applicationDirPath().toStdString();
    loadAsAtStart(state.settings);
    set(keys::OptStyle, "1");
    set(keys::OptSeiDisp, "0");
    state.seikaiWave.assign(11, 1);
    state.machigaeWave.assign(22, 2);
  }
  void TearDown() override {
    delete window.data();
    delete table.data();
  }

  void set(std::string_view key, const char* value) { state.settings.holdForThisRun(key, value); }

  DrillWindow& open(DrillKind kind, QSize size = QSize(1300, 700)) {
    SeededRandom random(static_cast<std::uint64_t>(kind) + 11);
    window = new DrillWindow(state, platform, opener, kind, random);
    opener.expectedParent = window;
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // As the learner makes it, once the window manager has framed it.
    window->resize(size);
    return *window;
  }

  template <class T>
  T* find(const QString& name) const {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QLineEdit* box(int k) const { return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(k)); }

  // Types into the box with the focus and presses Enter there.
  void type(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
  }
  QString answer(int problem, bool right) const {
    return QString::number(window->sheet().answer[problem] + (right ? 0 : 1));
  }
  QStringList soundTrace() const {
    QStringList lines;
    for (const QString& line : platform.trace()) {
      if (line == QStringLiteral("sound") || line == QStringLiteral("started")) lines << line;
    }
    return lines;
  }

  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  RecordingOpener opener;
  QPointer<DrillWindow> window;
  QPointer<MultTableRoundWindow> table;
};

// The board scales with the window: a page of five larger frames, each with the operator
// beside its lowest term; the digits grow with the window and shrink to fit a netbook.
TEST_F(EasyScreenTest, TheBoardScalesWithTheWindowAndWritesTheOperator) {
  DrillWindow& w = open(DrillKind::Subtraction);
  EXPECT_EQ(w.style(), ScreenStyle::Easy);
  EXPECT_EQ(w.board().frameCount(), 5);
  EXPECT_EQ(w.minimumWidth() <= 1024 && w.minimumHeight() <= 560, true) << "fits a 1024 x 600 screen";
  EXPECT_NE(w.maximumWidth(), w.minimumWidth()) << "resizable";
  const auto digitsHeight = [&] {
    QTest::qWait(20);
    auto* operand = find<PlainLabel>(QStringLiteral("Label1(0)"));
    return QFontMetrics(operand->font()).tightBoundingRect(QStringLiteral("0123456789")).height();
  };
  const int large = digitsHeight();
  EXPECT_GE(large, 32);
  w.resize(600, 400);
  const int small = digitsHeight();
  EXPECT_LT(small, large);
  EXPECT_GT(small, 8);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(find<PlainLabel>(QStringLiteral("Sign(%1)").arg(k))->text(), QStringLiteral("−"));
    const QRect frame = find<CaptionFrame>(QStringLiteral("Frame1(%1)").arg(k))->geometry();
    EXPECT_TRUE(w.board().rect().contains(frame)) << "frame " << k << " lies on the board";
  }
}

struct BoardCase {
  const char* name;
  QSizeF board;
  int columns;
  int rows;
  bool panelBelow;
};

class Arrangement : public testing::TestWithParam<BoardCase> {};

// The grid that makes the frames largest: five in a row on a wide board with the panel below,
// fewer columns on a tall one; every frame and the panel inside the board.
TEST_P(Arrangement, PicksTheGridThatMakesTheFramesLargest) {
  const BoardCase& c = GetParam();
  const DrillLayout& layout = layoutFor(DrillWindowType::Subtract);
  const EasyArrangement a = arrangeEasyBoard(layout, layout.easy.height, c.board);
  EXPECT_EQ(a.columns, c.columns);
  EXPECT_EQ(a.rows, c.rows);
  EXPECT_EQ(a.panelBelow, c.panelBelow);
  EXPECT_GE(a.gridAt.x(), 0);
  EXPECT_GE(a.gridAt.y(), 0);
  EXPECT_LE(a.gridAt.x() + (c.columns * layout.frame.w) * a.scale, c.board.width());
  EXPECT_LE(a.gridAt.y() + (c.rows * layout.easy.height) * a.scale, c.board.height());
  const EasyArrangement twice = arrangeEasyBoard(layout, layout.easy.height, c.board * 2);
  EXPECT_DOUBLE_EQ(twice.scale, 2 * a.scale) << "the frames grow with the board";
}

INSTANTIATE_TEST_SUITE_P(Boards, Arrangement,
                         testing::Values(BoardCase{"Wide", {1300, 580}, 5, 1, true},
                                         BoardCase{"Square", {800, 800}, 3, 2, true},
                                         BoardCase{"Tall", {500, 1000}, 2, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignCase {
  DrillKind kind;
  const char* sign;  // empty: none
};

class Operators : public EasyScreenTest, public testing::WithParamInterface<SignCase> {};

TEST_P(Operators, EachKindIsWrittenWithItsOwnSign) {
  DrillWindow& w = open(GetParam().kind);
  auto* sign = w.findChild<PlainLabel*>(QStringLiteral("Sign(0)"));
  if (*GetParam().sign) {
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(), QString::fromUtf8(GetParam().sign));
  } else {
    EXPECT_EQ(sign, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Operators,
                         testing::Values(SignCase{DrillKind::Addition, "＋"}, SignCase{DrillKind::Subtraction, "−"},
                                         SignCase{DrillKind::Multiplication, "×"}, SignCase{DrillKind::Tax, "×"},
                                         SignCase{DrillKind::Division, ""}));

// Sounds start beside the window: the next box has the focus while the sound plays.
TEST_F(EasyScreenTest, SoundsStartWithoutHoldingTheWindow) {
  set(keys::OptMsg0, "1");
  DrillWindow& w = open(DrillKind::Addition);
  type(answer(0, true));
  EXPECT_EQ(QApplication::focusWidget(), box(1));
  type(answer(1, false));
  EXPECT_EQ(soundTrace(), (QStringList{"started", "started"}));
  EXPECT_EQ(platform.callsOf(Kind::StartedSound).at(0).wave, &state.seikaiWave);
  EXPECT_EQ(platform.callsOf(Kind::StartedSound).at(1).wave, &state.machigaeWave);
  EXPECT_EQ(w.sheet().answeredCount, 2);
}

// A wrong reply is struck through with its right answer beside it; the marks cover no digit
// of the reply.
TEST_F(EasyScreenTest, AWrongReplyShowsTheRightAnswerAndNoMarkCoversADigit) {
  set(keys::OptMsg0, "2");
  DrillWindow& w = open(DrillKind::Multiplication);
  type(answer(0, true));
  type(answer(1, false));
  auto* right = find<QLabel>(QStringLiteral("Correction(1)"));
  EXPECT_TRUE(right->isVisible());
  EXPECT_EQ(right->text(), QString::number(w.sheet().answer[1]));
  EXPECT_FALSE(find<QLabel>(QStringLiteral("Correction(0)"))->isVisible());
  for (int k : {0, 1}) {
    auto* reply = find<ReplyLabel>(QStringLiteral("Label2(%1)").arg(k));
    auto* mark = find<PlainLabel>((k == 0 ? QStringLiteral("Image1(%1)") : QStringLiteral("Image2(%1)")).arg(k));
    EXPECT_TRUE(mark->isVisible()) << k;
    EXPECT_GE(mark->width(), reply->height()) << "a large mark";
    EXPECT_FALSE(mark->geometry().intersects(reply->charactersInFrame())) << "problem " << k + 1;
  }
  // A reply of six digits pushes the mark aside, still clear of them.
  type(QStringLiteral("123456"));
  auto* reply = find<ReplyLabel>(QStringLiteral("Label2(2)"));
  EXPECT_FALSE(find<PlainLabel>(QStringLiteral("Image2(2)"))->geometry().intersects(reply->charactersInFrame()));
}

// An empty Enter is answered by a balloon at the box and the hint, not by a stop box.
TEST_F(EasyScreenTest, AnEmptyEnterShowsABalloonInsteadOfAStopBox) {
  set(keys::OptPer, "0");
  DrillWindow& w = open(DrillKind::Subtraction);
  type(QString());
  EXPECT_TRUE(platform.callsOf(Kind::Message).isEmpty());
  auto* balloon = find<Balloon>(QStringLiteral("Balloon"));
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_EQ(balloon->text(), QStringLiteral("こたえを いれて Enter キーを おしてね"));
  EXPECT_EQ(w.sheet().answeredCount, 0);
  QTest::keyClicks(box(0), QStringLiteral("1"));
  EXPECT_FALSE(balloon->isVisible()) << "gone with the next key";
}

// The words follow the learner's grade: hiragana with no grade, its kanji from the year
// that teaches them.
TEST_F(EasyScreenTest, TheWindowSpeaksTheWordsOfTheLearnersYear) {
  DrillWindow& w = open(DrillKind::Addition);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("たしざん"));
  EXPECT_EQ(find<CaptionFrame>(QStringLiteral("Frame2(0)"))->caption(), QStringLiteral("けいかじかん"));
  delete window.data();
  set(keys::OptGrade, "2");
  DrillWindow& second = open(DrillKind::Addition);
  EXPECT_EQ(second.windowTitle(), QStringLiteral("足し算"));
  EXPECT_EQ(find<CaptionFrame>(QStringLiteral("Frame2(0)"))->caption(), QStringLiteral("けいか時間"));
  EXPECT_EQ(find<QAction>(QStringLiteral("mnuFileSave"))->text(), QStringLiteral("きろくする(&S)"));
}

// The end of a sheet: the summary's figures, the band's praise sound at once, and its
// buttons, each saying what the learner chose.
TEST_F(EasyScreenTest, TheEndOfASheetShowsTheSummaryAndItsButtonsSayWhatWasChosen) {
  set(keys::OptToi, "5");
  set(keys::OptMsg0, "2");
  DrillWindow& w = open(DrillKind::Subtraction);
  QSignalSpy kept(&w, &DrillWindow::keepRequested);
  QSignalSpy missed(&w, &DrillWindow::missedAgainRequested);
  QSignalSpy next(&w, &DrillWindow::nextSheetRequested);
  for (int i = 0; i < 5; ++i) type(answer(i, i != 2 && i != 4));
  SummaryPanel* summary = w.summary();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
  EXPECT_EQ(summary->scoreText(), QStringLiteral("せいかい　3 / 5"));
  EXPECT_EQ(find<QLabel>(QStringLiteral("Summary.Rate"))->text(), QStringLiteral("せいかいりつ　60％"));
  EXPECT_EQ(find<StampPicture>(QStringLiteral("Summary.Stamp"))->stars(), 1) << "その調子: 50 to 79";
  // The band's sound, read from its file beside the program, started at once.
  const auto started = platform.callsOf(Kind::StartedSound);
  ASSERT_FALSE(started.isEmpty());
  EXPECT_EQ(started.last().text.toInt(), static_cast<int>(loadWave(state.wavePath("SONOCHOU.WAV")).size()));

  summary->button("Summary.Keep")->click();
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(kept[0][0].value<FinishedSheet>().correct(), 3);
  w.keptInLog();
  EXPECT_TRUE(find<QLabel>(QStringLiteral("Summary.Kept"))->isVisible());
  EXPECT_FALSE(summary->button("Summary.Keep")->isEnabled());
  summary->button("Summary.RetryMissed")->click();
  ASSERT_EQ(missed.size(), 1);
  EXPECT_EQ(missed[0][0].value<FinishedSheet>().wrong(), 2);
  summary->button("Summary.NextSheet")->click();
  ASSERT_EQ(next.size(), 1);
  EXPECT_EQ(next[0][0].value<DrillKind>(), DrillKind::Subtraction);

  // Kept: closing asks nothing, and the sheet leaves as saved.
  QSignalSpy closing(&w, &DrillWindow::closing);
  summary->button("Summary.Finish")->click();
  EXPECT_TRUE(platform.callsOf(Kind::Message).isEmpty());
  ASSERT_EQ(closing.size(), 1);
  EXPECT_TRUE(closing[0][0].value<FinishedSheet>().saved);
}

struct KeepCase {
  const char* name;
  MessageAnswer answer;
  bool keepAsked;
  bool closed;
};

class ClosingUnkept : public EasyScreenTest, public testing::WithParamInterface<KeepCase> {};

// Closing a finished sheet that was not kept asks whether to keep it in 成績一覧.
TEST_P(ClosingUnkept, AsksWhetherToKeepIt) {
  set(keys::OptToi, "5");
  set(keys::OptMsg0, "2");
  DrillWindow& w = open(DrillKind::Addition);
  QSignalSpy kept(&w, &DrillWindow::keepRequested);
  QObject::connect(&w, &DrillWindow::keepRequested, &w, &DrillWindow::keptInLog);
  QSignalSpy closing(&w, &DrillWindow::closing);
  for (int i = 0; i < 5; ++i) type(answer(i, true));
  platform.clear();
  platform.messageAnswers.push_back(GetParam().answer);
  w.close();
  const auto asked = platform.callsOf(Kind::Message);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].text, QStringLiteral("この シートを せいせきいちらんに のこしますか？"));
  EXPECT_EQ(kept.size(), GetParam().keepAsked ? 1 : 0);
  EXPECT_EQ(closing.size(), GetParam().closed ? 1 : 0);
  if (GetParam().closed) {
    EXPECT_EQ(closing[0][0].value<FinishedSheet>().saved, GetParam().keepAsked);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingUnkept,
                         testing::Values(KeepCase{"Yes", MessageAnswer::Yes, true, true},
                                         KeepCase{"No", MessageAnswer::No, false, true},
                                         KeepCase{"Cancel", MessageAnswer::Cancel, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A minute without a key: the answer time stands (ひとやすみちゅう) and the seconds stop; the
// next key goes on. There is no 999-second end.
TEST_F(EasyScreenTest, AMinuteWithoutAKeyPausesTheTimeUntilTheNextKey) {
  DrillWindow& w = open(DrillKind::Subtraction);
  auto* rest = find<QTimer>(QStringLiteral("RestTimer"));
  auto* seconds = find<QTimer>(QStringLiteral("Timer1"));
  EXPECT_EQ(rest->interval(), 60000) << "a minute";
  EXPECT_TRUE(rest->isActive());
  // The minute passes.
  rest->setInterval(1);
  rest->start();
  QTRY_VERIFY(!rest->isActive());
  auto* note = find<RestingNote>(QStringLiteral("Resting"));
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("ひとやすみちゅう"));
  EXPECT_FALSE(seconds->isActive());
  QTest::keyClicks(box(0), QStringLiteral("1"));
  EXPECT_FALSE(note->isVisible());
  EXPECT_TRUE(seconds->isActive());
  for (int i = 0; i < 1000; ++i) w.countSecond();
  EXPECT_TRUE(platform.callsOf(Kind::EndProgram).isEmpty()) << "no 999-second end";
  EXPECT_EQ(w.elapsedText(), QStringLiteral("1000"));
}

// 九九 as a drill: each line of the chosen rows once, the answers not yet given hidden, a
// wrong line showing the right product, the bar counting the round, and the summary at its
// end.
TEST_F(EasyScreenTest, NineByNineAsksARoundOfTheChosenRowsAndEndsWithTheSummary) {
  set(keys::OptDan, "001000000");  // the third row
  set(keys::OptQmod, "1");         // in order
  set(keys::OptMsg0, "1");
  SeededRandom random(5);
  table = new MultTableRoundWindow(state, platform, opener, random);
  opener.expectedParent = table;
  table->show();
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  table->resize(1300, 700);
  QSignalSpy answered(table.data(), &MultTableRoundWindow::problemAnswered);
  EXPECT_EQ(table->round().size(), 9);
  EXPECT_EQ(table->cellText(20), QStringLiteral("?"));
  EXPECT_EQ(table->cellText(30), QStringLiteral("4")) << "a row not asked keeps its products";
  auto* progress = table->findChild<QProgressBar*>(QStringLiteral("Progress"));
  ASSERT_NE(progress, nullptr);
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(progress->text(), QStringLiteral("%1/9").arg(c));
    EXPECT_EQ(QApplication::focusWidget(), table->answerBox());
    const int product = 3 * (c + 1);
    type(QString::number(c == 4 ? product + 1 : product));
  }
  EXPECT_EQ(table->cellText(20), QStringLiteral("3"));
  EXPECT_EQ(table->cellMark(20), QStringLiteral("正解"));
  EXPECT_EQ(table->cellText(24), QStringLiteral("15")) << "the right product of the wrong line";
  EXPECT_EQ(table->cellMark(24), QStringLiteral("誤り"));
  EXPECT_EQ(answered.size(), 9);
  EXPECT_EQ(soundTrace().count(QStringLiteral("started")), 10) << "nine answers and the praise";
  ASSERT_TRUE(table->summary()->isVisible());
  EXPECT_EQ(table->summary()->scoreText(), QStringLiteral("せいかい　8 / 9"));
  EXPECT_FALSE(table->summary()->button("Summary.Keep")->isVisible()) << "九九 is not kept in 成績一覧";
  QSignalSpy closing(table.data(), &MultTableRoundWindow::closing);
  table->summary()->button("Summary.RetryMissed")->click();
  EXPECT_EQ(table->next(), MultTableRoundWindow::Next::MissedAgain);
  ASSERT_EQ(closing.size(), 1);
  EXPECT_EQ(closing[0][0].value<FinishedSheet>().ending, SheetEnding::Finished);
  EXPECT_EQ(table->round().missed().size(), 1u);
}

}  // namespace
}  // namespace zorbin
