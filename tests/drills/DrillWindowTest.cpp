// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "core/DrillSession.h"
#include "drills/CaptionFrame.h"
#include "drills/DrillBoard.h"
#include "drills/DrillWindow.h"
#include "drills/PlainLabel.h"
#include "support/ClientArea.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/RecordingOpener.h"
#include "support/StartSettings.h"

namespace zorbin {
namespace {

using Kind = FakePlatform::Kind;

// How the learner answers problem i in the whole-sheet runs: right, wrong or empty.
enum class Typing { Right, Wrong, Empty };
Typing typingFor(int i) { return i % 4 == 1 ? Typing::Wrong : i % 4 == 3 ? Typing::Empty : Typing::Right; }

class DrillWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    state.programDir = QCoreApplication::applicationDirPath().toStdString();
    loadAsAtStart(state.settings);
    state.settings.holdForThisRun(keys::OptSol, "山田");
    state.seikaiWave.assign(11, 1);
    state.machigaeWave.assign(22, 2);
  }
  void TearDown() override { delete window.data(); }

  void set(std::string_view key, const char* value) { state.settings.holdForThisRun(key, value); }

  DrillWindow& open(DrillKind kind) {
    SeededRandom random(static_cast<std::uint64_t>(kind) + 7);
    window = new DrillWindow(state, platform, opener, kind, random);
    opener.expectedParent = window;
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
  }

  template <class T>
  T* find(const QString& name) const {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QLineEdit* box(int k) const { return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(k)); }
  QLabel* reply(int k) const { return find<QLabel>(QStringLiteral("Label2(%1)").arg(k)); }
  PlainLabel* circle(int k) const { return find<PlainLabel>(QStringLiteral("Image1(%1)").arg(k)); }
  PlainLabel* check(int k) const { return find<PlainLabel>(QStringLiteral("Image2(%1)").arg(k)); }
  CaptionFrame* frame(int k) const { return find<CaptionFrame>(QStringLiteral("Frame1(%1)").arg(k)); }
  QAction* action(const char* name) const { return find<QAction>(QLatin1String(name)); }
  QWidget* button(int index) const { return find<QWidget>(QStringLiteral("Toolbar1.Button(%1)").arg(index)); }

  // Types into the box that has the focus and presses Enter; returns that box's name.
  QString type(const QString& text) {
    QWidget* focused = window->focusWidget();
    if (!focused) return {};
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
    return focused->objectName();
  }
  QString typing(int i, Typing how) const {
    const int answer = window->sheet().answer[i];
    switch (how) {
      case Typing::Right:
        return QString::number(answer);
      case Typing::Wrong:
        return QString::number(answer + 1);
      case Typing::Empty:
        break;
    }
    return {};
  }

  // Messages and sounds, in order: "message:正解確認", "sound:seikai", "sound:machigae".
  QStringList feedback() const {
    QStringList lines;
    for (const auto& call : platform.calls) {
      if (call.kind == Kind::Message) lines << QStringLiteral("message:") + call.title;
      if (call.kind == Kind::Sound)
        lines << (call.wave == &state.seikaiWave ? QStringLiteral("sound:seikai") : QStringLiteral("sound:machigae"));
    }
    return lines;
  }
  std::string stored(const char* key) const { return store.read(Section::Position, key); }

  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  RecordingOpener opener;
  QPointer<DrillWindow> window;
};

struct SheetCase {
  DrillKind kind;
  int problems;
  const char* caption;
  int pageSize;
  const char* leftKey;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.problems) << "}";
}

class WholeSheet : public DrillWindowTest, public testing::WithParamInterface<SheetCase> {};

TEST_P(WholeSheet, AnsweredByKeyboardThenReviewedPageByPage) {
  const SheetCase& c = GetParam();
  set(keys::OptToi, std::to_string(c.problems).c_str());
  set(keys::OptPer, "1");
  set(keys::OptMsg0, "1");
  DrillWindow& w = open(c.kind);
  QSignalSpy answered(&w, &DrillWindow::problemAnswered);
  QSignalSpy finished(&w, &DrillWindow::sheetFinished);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
  EXPECT_EQ(w.kind(), c.kind);
  EXPECT_FALSE(action("mnuFileSave")->isEnabled());
  EXPECT_FALSE(button(2)->isEnabled());
  EXPECT_FALSE(button(4)->isEnabled());
  EXPECT_FALSE(button(5)->isEnabled());
  EXPECT_TRUE(box(0)->isEnabled());
  EXPECT_FALSE(box(1)->isEnabled());
  EXPECT_EQ(frame(0)->caption(), QStringLiteral("1/%1").arg(c.problems));

  int correct = 0, wrong = 0;
  long long correctSeconds = 0;
  QStringList expectedFeedback;
  for (int i = 0; i < c.problems; ++i) {
    const int k = i % c.pageSize;
    const int seconds = i % 3;
    for (int s = 0; s < seconds; ++s) w.countSecond();
    const Typing how = typingFor(i);
    ASSERT_EQ(type(typing(i, how)), QStringLiteral("Text1(%1)").arg(k)) << "problem " << i;
    if (how == Typing::Right) {
      ++correct;
      correctSeconds += seconds;
      expectedFeedback << QStringLiteral("sound:seikai");
    } else {
      ++wrong;
      expectedFeedback << QStringLiteral("sound:machigae");
    }
    const auto problem = answered.last().at(0).value<AnsweredProblem>();
    EXPECT_EQ(problem.number, i + 1);
    EXPECT_EQ(problem.correct, how == Typing::Right);
    EXPECT_EQ(problem.seconds, seconds);
    EXPECT_EQ(w.rateText(), QString::number(correctRate(correct, i + 1)));
    if (k == c.pageSize - 1 && i + 1 < c.problems) {
      // The page turned: page 2 shows with its first box active and the frames beyond hidden.
      EXPECT_EQ(w.focusWidget(), box(0)) << "after problem " << i;
      EXPECT_EQ(frame(0)->caption(), QStringLiteral("%1/%2").arg(i + 2).arg(c.problems));
      EXPECT_FALSE(box(k)->isHidden());
      EXPECT_TRUE(box(k)->text().isEmpty());
      const int onNextPage = std::min(c.pageSize, c.problems - i - 1);
      EXPECT_TRUE(frame(onNextPage - 1)->isVisible());
      if (onNextPage < c.pageSize) {
        EXPECT_FALSE(frame(onNextPage)->isVisible());
      }
    }
  }
  const int pages = (c.problems + c.pageSize - 1) / c.pageSize;
  EXPECT_EQ(w.sheet().correct, correct);
  EXPECT_EQ(w.sheet().answeredCount, c.problems);
  EXPECT_EQ(w.averageText(), QString::number(correct ? correctSeconds / correct : 0));
  EXPECT_EQ(w.elapsedText(), QStringLiteral("0"));
  EXPECT_EQ(feedback(), expectedFeedback);
  ASSERT_EQ(answered.size(), c.problems);
  EXPECT_EQ(answered.last().at(0).value<AnsweredProblem>().number, c.problems);
  EXPECT_EQ(finished.size(), 1);

  // Review: saving is possible, every box is hidden, Back only with more than one page.
  EXPECT_TRUE(action("mnuFileSave")->isEnabled());
  EXPECT_TRUE(button(2)->isEnabled());
  EXPECT_EQ(action("mnuFileBack")->isEnabled(), pages > 1);
  EXPECT_FALSE(action("mnuFileNext")->isEnabled());
  for (int k = 0; k < c.pageSize; ++k) ASSERT_FALSE(box(k)->isVisible()) << k;
  type(QStringLiteral("5"));
  QTest::keyClick(box((c.problems - 1) % c.pageSize), Qt::Key_Return);
  EXPECT_EQ(w.sheet().answeredCount, c.problems) << "a box took input after the end";

  auto expectMarks = [&](int page) {
    const int top = (page - 1) * c.pageSize;
    for (int i = top; i < std::min(top + c.pageSize, c.problems); ++i) {
      const int k = i - top;
      EXPECT_EQ(reply(k)->text(), typing(i, typingFor(i))) << "problem " << i;
      EXPECT_EQ(circle(k)->isVisible(), typingFor(i) == Typing::Right) << "problem " << i;
      EXPECT_EQ(check(k)->isVisible(), typingFor(i) != Typing::Right) << "problem " << i;
      EXPECT_EQ(frame(k)->caption(), QStringLiteral("%1/%2").arg(i + 1).arg(c.problems));
    }
  };
  for (int page = pages - 1; page >= 1; --page) {
    action("mnuFileBack")->trigger();
    expectMarks(page);
    EXPECT_EQ(button(4)->isEnabled(), page > 1);
    EXPECT_TRUE(button(5)->isEnabled());
  }
  for (int page = 2; page <= pages; ++page) {
    action("mnuFileNext")->trigger();
    expectMarks(page);
    EXPECT_TRUE(action("mnuFileBack")->isEnabled());
    EXPECT_EQ(action("mnuFileNext")->isEnabled(), page < pages);
  }
  if (pages > 1) {
    const int onLast = c.problems - (pages - 1) * c.pageSize;
    if (onLast < c.pageSize) {
      EXPECT_FALSE(frame(onLast)->isVisible());
    }
  }

  QSignalSpy closing(&w, &DrillWindow::closing);
  action("mnuFileEnd")->trigger();
  ASSERT_EQ(closing.size(), 1);
  const auto sheet = closing[0][0].value<FinishedSheet>();
  EXPECT_EQ(sheet.kind, sheetKindOf(c.kind));
  EXPECT_EQ(sheet.ending, SheetEnding::Finished);
  EXPECT_FALSE(sheet.saved);
  EXPECT_EQ(sheet.answered(), c.problems);
  EXPECT_EQ(sheet.wrong(), wrong);
  EXPECT_EQ(sheet.rate(), correctRate(correct, c.problems));
  EXPECT_EQ(QString::number(sheet.averageSeconds()), w.averageText());
  EXPECT_FALSE(stored(c.leftKey).empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull()) << "the window deletes itself when closed";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WholeSheet,
                         testing::Values(SheetCase{DrillKind::Subtraction, 60, "引き算", 50, "S_Left"},
                                         SheetCase{DrillKind::Multiplication, 10, "掛け算", 50, "M_Left"},
                                         SheetCase{DrillKind::Tax, 12, "消費税", 50, "T_Left"},
                                         SheetCase{DrillKind::Addition, 65, "足し算", 30, "AD_Left"},
                                         SheetCase{DrillKind::Division, 31, "割り算", 30, "D_Left"}));

TEST_F(DrillWindowTest, FeedbackComesBeforeTheMark) {
  set(keys::OptMsg0, "0");
  DrillWindow& w = open(DrillKind::Subtraction);
  QStringList seen;
  platform.whileMessageOpen = [&](int) {
    seen << QStringLiteral("%1 %2").arg(circle(0)->isVisible() || circle(1)->isVisible() ? "marked" : "clear",
                                        check(1)->isVisible() ? "checked" : "unchecked");
  };
  type(QString::number(w.sheet().answer[0]));
  type(QString::number(w.sheet().answer[1] + 10));
  EXPECT_EQ(seen, (QStringList{"clear unchecked", "marked unchecked"}));
  EXPECT_TRUE(check(1)->isVisible());
  ASSERT_EQ(platform.callsOf(Kind::Message).size(), 2);
  const auto messages = platform.callsOf(Kind::Message);
  EXPECT_EQ(messages[0].text, QStringLiteral("正解です。"));
  EXPECT_EQ(messages[0].number, static_cast<int>(MessageIcon::Information));
  EXPECT_EQ(messages[1].text, QStringLiteral("誤りです。正解は %1 です。").arg(w.sheet().answer[1]));
  EXPECT_EQ(messages[1].title, QStringLiteral("誤り確認"));
  EXPECT_EQ(messages[1].number, static_cast<int>(MessageIcon::Stop));
}

// The frames whose caption and border are yellow.
QList<int> yellowFrames(const QWidget& w) {
  QList<int> yellow;
  for (int k = 0; k < 50; ++k) {
    const auto* f = w.findChild<CaptionFrame*>(QStringLiteral("Frame1(%1)").arg(k));
    if (f && f->foreColor() == QColor(0xFF, 0xFF, 0x00)) yellow << k;
  }
  return yellow;
}

// Whatever the feedback, exactly the frame of the box with the focus is yellow, also after
// a message box took the focus from the window and across a page turn.
TEST_F(DrillWindowTest, OnlyTheFrameOfTheBoxWithTheFocusIsYellow) {
  QWidget messageBox;  // stands for the real message box, which takes the focus
  for (const char* feedbackKind : {"0", "1", "2"}) {
    SCOPED_TRACE(feedbackKind);
    set(keys::OptMsg0, feedbackKind);
    set(keys::OptToi, "33");
    set(keys::OptPer, "1");
    DrillWindow& w = open(DrillKind::Addition);
    platform.whileMessageOpen = [&](int) {
      messageBox.show();
      messageBox.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&messageBox));
    };
    EXPECT_EQ(yellowFrames(w), QList<int>{0});
    for (int i = 0; i < 32; ++i) {
      type(typing(i, typingFor(i)));
      messageBox.hide();
      // The window manager gives the focus back to the drill when the message box closes.
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      const int box = (i + 1) % 30;
      ASSERT_EQ(w.focusWidget(), this->box(box)) << "after problem " << i + 1;
      EXPECT_EQ(yellowFrames(w), QList<int>{box}) << "after problem " << i + 1;
    }
    type(typing(32, Typing::Right));
    EXPECT_TRUE(w.sheet().finished());
    EXPECT_EQ(yellowFrames(w), QList<int>{}) << "no box is left to answer";
    delete window.data();
  }
}

// The reply of problem 2 under each mark, 1 to 6 digits long (the first box of ADD takes 5),
// in every window: every pixel its digits fill in the reply's colour, as the reply alone
// shows them, is still there with the mark over it.
TEST_F(DrillWindowTest, ARepliesDigitsStayReadableUnderItsMark) {
  const QString pictures = qEnvironmentVariable("ZORBIN_SAVE_PICTURES");  // a folder, to look at them
  for (DrillKind kind : {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Division}) {
    for (int digits = 1; digits <= 6; ++digits) {
      DrillWindow& w = open(kind);
      const QString typed = QStringLiteral("708094").left(digits);
      type(QStringLiteral("1"));
      type(typed);
      ASSERT_EQ(reply(1)->text(), typed);
      CaptionFrame* f = frame(1);
      EXPECT_GE(reply(1)->width(), reply(1)->sizeHint().width()) << "the whole reply shows";
      EXPECT_TRUE(f->rect().contains(reply(1)->geometry())) << "within its frame";
      // Inside the box's border line, which the mark may cross.
      const QRect area(reply(1)->mapTo(f, reply(1)->contentsRect().topLeft()), reply(1)->contentsRect().size());
      circle(1)->hide();
      check(1)->hide();
      const QImage alone = f->grab(area).toImage();
      for (PlainLabel* mark : {circle(1), check(1)}) {
        SCOPED_TRACE(testing::Message() << w.objectName().toStdString() << " " << typed.toStdString() << " "
                                        << mark->objectName().toStdString());
        circle(1)->hide();
        check(1)->hide();
        mark->show();
        mark->raise();
        const QImage marked = f->grab(area).toImage();
        if (!pictures.isEmpty()) {
          f->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(pictures, w.objectName(), typed, mark->objectName()));
        }
        const QColor ink(0xC0, 0xC0, 0xC0);
        int digitPixels = 0;
        int covered = 0;
        for (int y = 0; y < alone.height(); ++y) {
          for (int x = 0; x < alone.width(); ++x) {
            if (alone.pixelColor(x, y) != ink) continue;  // the background and the edges of the digits
            ++digitPixels;
            if (marked.pixelColor(x, y) != ink) ++covered;
          }
        }
        EXPECT_GT(digitPixels, 5 * digits);
        EXPECT_EQ(covered, 0) << "of " << digitPixels << " pixels of the digits";
      }
      delete window.data();
    }
  }
}

TEST_F(DrillWindowTest, AWidenedReplyGoesBackUnderItsBoxWhenThePageTurns) {
  set(keys::OptToi, "31");
  open(DrillKind::Division);
  for (int i = 0; i < 29; ++i) type(QStringLiteral("1"));
  type(QStringLiteral("708094"));
  EXPECT_TRUE(box(0)->isVisible());
  EXPECT_EQ(reply(29)->geometry(), box(29)->geometry()) << "covered by the empty box of page 2";
  type(QStringLiteral("708094"));
  EXPECT_GE(reply(0)->width(), reply(0)->sizeHint().width());
}

TEST_F(DrillWindowTest, ScreenReadersFindOperandsFramesRepliesAndMarksByWhatTheyAre) {
  set(keys::OptMsg0, "2");
  DrillWindow& w = open(DrillKind::Division);
  auto role = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->role(); };
  auto text = [](QObject* o, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(o)->text(t); };
  const Sheet& sheet = w.sheet();
  EXPECT_EQ(role(frame(0)), QAccessible::Grouping);
  EXPECT_EQ(text(frame(0), QAccessible::Name), QStringLiteral("1/10"));
  PlainLabel* dividend = find<PlainLabel>(QStringLiteral("Label1(0)"));
  EXPECT_EQ(role(dividend), QAccessible::StaticText);
  EXPECT_EQ(text(dividend, QAccessible::Name), QString::number(sheet.operand[0][0]));
  EXPECT_EQ(text(box(0), QAccessible::Description),
            QStringLiteral("1/10 %1 ÷ %2").arg(sheet.operand[0][0]).arg(sheet.operand[0][1]));
  type(typing(0, Typing::Right));
  type(typing(1, Typing::Wrong));
  EXPECT_EQ(role(circle(0)), QAccessible::Graphic);
  EXPECT_EQ(text(circle(0), QAccessible::Name), QStringLiteral("正解"));
  EXPECT_EQ(role(reply(0)), QAccessible::StaticText);
  EXPECT_EQ(text(reply(0), QAccessible::Description), QStringLiteral("正解"));
  EXPECT_EQ(text(reply(1), QAccessible::Description), QStringLiteral("誤り"));
  EXPECT_EQ(text(reply(2), QAccessible::Description), QString());
}

TEST_F(DrillWindowTest, WithoutMarksOnlyTheRecordChangesAndReviewShowsThem) {
  set(keys::OptMsg1, "0");
  set(keys::OptMsg2, "0");
  set(keys::OptToi, "10");
  DrillWindow& w = open(DrillKind::Division);
  for (int i = 0; i < 10; ++i) type(typing(i, i < 4 ? Typing::Right : Typing::Wrong));
  EXPECT_TRUE(platform.calls.isEmpty());
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(circle(k)->isVisible() || check(k)->isVisible()) << k;
  EXPECT_EQ(w.rateText(), QStringLiteral("40"));
  EXPECT_EQ(w.finishedSheet().wrong(), 6);
  EXPECT_EQ(reply(9)->text(), typing(9, Typing::Wrong));
}

TEST_F(DrillWindowTest, AnEmptyAnswerIsRefusedWhenEmptyAnswersAreOff) {
  set(keys::OptPer, "0");
  DrillWindow& w = open(DrillKind::Addition);
  EXPECT_EQ(type(QString()), QStringLiteral("Text1(0)"));
  EXPECT_EQ(platform.trace(), QStringList{"message:入力確認"});
  EXPECT_EQ(platform.calls[0].text, QStringLiteral("答えを入力して Enter ｷｰ を押して下さい。"));
  EXPECT_EQ(w.sheet().answeredCount, 0);
  EXPECT_EQ(w.focusWidget(), box(0));
  EXPECT_TRUE(box(0)->isVisible());
}

TEST_F(DrillWindowTest, NoEventOrderAnswersTwiceOrSkips) {
  set(keys::OptMsg0, "0");
  DrillWindow& w = open(DrillKind::Subtraction);
  // While the feedback of problem 1 is open: a second Enter, Enter in the next box, and two ticks.
  platform.whileMessageOpen = [&](int index) {
    if (index != 0) return;
    QTest::keyClick(box(0), Qt::Key_Return);
    QTest::keyClick(box(1), Qt::Key_Return);
    w.countSecond();
    w.countSecond();
  };
  type(QString::number(w.sheet().answer[0]));
  EXPECT_EQ(w.sheet().answeredCount, 1);
  EXPECT_EQ(platform.callsOf(Kind::Message).size(), 1);
  EXPECT_EQ(w.sheet().problemSeconds, 2) << "seconds during the feedback count for the next problem";
  EXPECT_EQ(w.elapsedText(), QStringLiteral("2"));
  EXPECT_EQ(w.focusWidget(), box(1));
  EXPECT_EQ(frame(1)->foreColor(), QColor(Qt::yellow)) << "the frame of the active box is yellow";
  EXPECT_EQ(frame(0)->foreColor(), QColor(Qt::white));
  // Enter in a box that is not the active one is ignored.
  QTest::keyClick(box(5), Qt::Key_Return);
  EXPECT_EQ(w.sheet().answeredCount, 1);
}

TEST_F(DrillWindowTest, ClosingDuringFeedbackFinishesTheAnswerFirst) {
  set(keys::OptMsg0, "0");
  DrillWindow& w = open(DrillKind::Addition);
  QSignalSpy closing(&w, &DrillWindow::closing);
  QSignalSpy answered(&w, &DrillWindow::problemAnswered);
  platform.whileMessageOpen = [&](int) {
    w.close();
    EXPECT_EQ(closing.size(), 0);
  };
  type(QString::number(w.sheet().answer[0] + 1));
  EXPECT_EQ(answered.size(), 1);
  ASSERT_EQ(closing.size(), 1);
  const auto sheet = closing[0][0].value<FinishedSheet>();
  EXPECT_EQ(sheet.answered(), 1) << "the answer being marked is part of the sheet that leaves";
  EXPECT_EQ(sheet.wrong(), 1);
  EXPECT_EQ(sheet.rate(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(DrillWindowTest, NineHundredNinetyNineSecondsEndTheProgramWithoutClosingSteps) {
  DrillWindow& w = open(DrillKind::Division);
  type(QString::number(w.sheet().answer[0]));
  for (int i = 0; i < 998; ++i) w.countSecond();
  EXPECT_TRUE(platform.calls.size() == 1) << "only the answer sound so far";
  EXPECT_EQ(w.elapsedText(), QStringLiteral("998"));
  w.countSecond();
  EXPECT_EQ(platform.trace(), (QStringList{"sound", "message:強制終了確認", "end"}));
  EXPECT_EQ(platform.callsOf(Kind::Message)[0].text,
            QStringLiteral("経過時間が 999秒 に達しました。ぞるびんを強制終了します。"));
  w.countSecond();
  type(QString::number(w.sheet().answer[1]));
  EXPECT_EQ(w.sheet().answeredCount, 1);
  QSignalSpy closing(&w, &DrillWindow::closing);
  w.close();
  EXPECT_EQ(closing.size(), 0);
  EXPECT_TRUE(stored("D_Left").empty());
}

TEST_F(DrillWindowTest, TheTimerRunsOnlyWhenAnswerTimeIsMeasured) {
  for (const char* lim : {"1", "0"}) {
    set(keys::OptLim, lim);
    DrillWindow& w = open(DrillKind::Subtraction);
    auto* timer1 = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer1, nullptr);
    EXPECT_EQ(timer1->isActive(), std::string(lim) == "1");
    EXPECT_EQ(timer1->interval(), 1000);
    EXPECT_EQ(w.findChild<QTimer*>(QStringLiteral("Timer2"))->interval(), 33000);
    w.countSecond();
    EXPECT_EQ(w.elapsedText(), std::string(lim) == "1" ? QStringLiteral("1") : QStringLiteral("0"));
    delete window.data();
  }
}

TEST_F(DrillWindowTest, FeedbackSwitchesChangedMidSheetReachItsNextAnswer) {
  set(keys::OptMsg0, "2");
  set(keys::OptToi, "10");
  set(keys::OptPer, "1");
  set(keys::OptLim, "1");
  DrillWindow& w = open(DrillKind::Multiplication);
  type(typing(0, Typing::Right));
  EXPECT_TRUE(feedback().isEmpty());
  EXPECT_TRUE(circle(0)->isVisible());

  // What shapes the sheet and its clock stays as it started.
  set(keys::OptToi, "100");
  set(keys::OptLim, "0");
  set(keys::OptPer, "0");
  set(keys::OptMsg0, "0");
  EXPECT_EQ(type(QString()), QStringLiteral("Text1(1)"));
  EXPECT_EQ(type(typing(1, Typing::Wrong)), QStringLiteral("Text1(1)"));
  EXPECT_EQ(feedback(), QStringList({"message:入力確認", "message:誤り確認"}));
  set(keys::OptMsg0, "1");
  type(typing(2, Typing::Right));
  set(keys::OptMsg1, "0");
  type(typing(3, Typing::Right));
  EXPECT_EQ(feedback(), QStringList({"message:入力確認", "message:誤り確認", "sound:seikai"}));
  EXPECT_TRUE(circle(2)->isVisible());
  EXPECT_FALSE(circle(3)->isVisible());
  set(keys::OptPer, "1");
  for (int i = 4; i < 10; ++i) type(QString());
  EXPECT_TRUE(w.sheet().finished());
  EXPECT_EQ(frame(9)->caption(), QStringLiteral("10/10"));
  EXPECT_EQ(w.rateText(), QStringLiteral("30"));
}

struct DoubleClickCase {
  DrillKind kind;
  const char* switchKey;  // OptDEnd(n)
  const char* value;
  bool closes;
  bool stores;
  const char* leftKey;
};

void PrintTo(const DoubleClickCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.kind) << ", " << testing::PrintToString(c.switchKey) << ", "
       << testing::PrintToString(c.value) << "}";
}

class DoubleClick : public DrillWindowTest, public testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClick, ClosesByTheWindowsOwnSwitch) {
  const DoubleClickCase& c = GetParam();
  set(c.switchKey, c.value);
  DrillWindow& w = open(c.kind);
  type(QString::number(w.sheet().answer[0]));
  QSignalSpy closing(&w, &DrillWindow::closing);
  QTest::mouseDClick(find<PlainLabel>(QStringLiteral("Label1(1)")), Qt::LeftButton);
  ASSERT_EQ(closing.size(), c.closes ? 1 : 0);
  EXPECT_EQ(!stored(c.leftKey).empty(), c.stores);
  if (c.closes) {
    EXPECT_EQ(closing[0][0].value<FinishedSheet>().rate(), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DoubleClick,
    testing::Values(DoubleClickCase{DrillKind::Addition, "OptDEnd(1)", "0", false, false, "AD_Left"},
                    DoubleClickCase{DrillKind::Addition, "OptDEnd(1)", "1", true, true, "AD_Left"},
                    DoubleClickCase{DrillKind::Subtraction, "OptDEnd(2)", "0", false, true, "S_Left"},
                    DoubleClickCase{DrillKind::Subtraction, "OptDEnd(5)", "1", false, true, "S_Left"},
                    DoubleClickCase{DrillKind::Multiplication, "OptDEnd(5)", "1", true, true, "M_Left"},
                    DoubleClickCase{DrillKind::Tax, "OptDEnd(6)", "0", false, true, "T_Left"},
                    DoubleClickCase{DrillKind::Division, "OptDEnd(3)", "0", false, false, "D_Left"},
                    DoubleClickCase{DrillKind::Division, "OptDEnd(3)", "1", true, true, "D_Left"}));

TEST_F(DrillWindowTest, ClosingWithoutAnswersHandsOverAnEmptySheet) {
  platform.clock = {2026, 12, 20, 9, 5};
  DrillWindow& w = open(DrillKind::Tax);
  QSignalSpy closing(&w, &DrillWindow::closing);
  platform.clock = {2026, 12, 20, 9, 12};
  w.close();
  ASSERT_EQ(closing.size(), 1);
  const auto sheet = closing[0][0].value<FinishedSheet>();
  EXPECT_EQ(sheet.answered(), 0);
  EXPECT_EQ(sheet.ending, SheetEnding::ClosedPartWay);
  EXPECT_EQ(sheet.started, (CivilTime{2026, 12, 20, 9, 5}));
  EXPECT_EQ(sheet.ended, (CivilTime{2026, 12, 20, 9, 12}));
  EXPECT_EQ(sheet.settings, w.sheet().settings);
  EXPECT_FALSE(stored("T_Top").empty());
}

TEST_F(DrillWindowTest, SavingHandsOverTheFinishedSheetAndClosesAsSaved) {
  set(keys::OptToi, "10");
  set(keys::OptMsg0, "2");
  DrillWindow& w = open(DrillKind::Addition);
  QSignalSpy saves(&w, &DrillWindow::saveRequested);
  QSignalSpy closing(&w, &DrillWindow::closing);
  std::string leftWhenAsked = "unset";
  QObject::connect(&w, &DrillWindow::saveRequested, [&] { leftWhenAsked = stored("AD_Left"); });
  type(typing(0, Typing::Right));
  action("mnuFileSave")->trigger();
  EXPECT_EQ(saves.size(), 0) << "nothing to save before the sheet is finished";
  for (int i = 1; i < 10; ++i) type(typing(i, i == 4 ? Typing::Wrong : Typing::Right));

  action("mnuFileSave")->trigger();
  ASSERT_EQ(saves.size(), 1);
  EXPECT_FALSE(leftWhenAsked.empty()) << "the position is stored before the save is asked for";
  const auto saved = saves[0][0].value<FinishedSheet>();
  EXPECT_EQ(saved.ending, SheetEnding::Finished);
  EXPECT_FALSE(saved.saved) << "not yet";
  EXPECT_EQ(saved.kind, SheetKind::Addition);
  EXPECT_EQ(saved.answered(), 10);
  EXPECT_EQ(saved.correct(), 9);
  EXPECT_EQ(QString::number(saved.rate()), w.rateText());
  EXPECT_EQ(closing.size(), 0) << "the window stays open until the save succeeds";

  w.closeAfterSave();
  ASSERT_EQ(closing.size(), 1);
  const auto closed = closing[0][0].value<FinishedSheet>();
  EXPECT_TRUE(closed.saved);
  EXPECT_EQ(closed.problems, saved.problems);
}

struct HelpCase {
  DrillKind kind;
  int topic;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << "{" << static_cast<int>(c.kind) << "}"; }

class Help : public DrillWindowTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(Help, OpensTheKindsTopicAndTheKeywordSearch) {
  open(GetParam().kind);
  action("mnuHelpContext_KeyWord(0)")->trigger();
  action("mnuHelpContext_KeyWord(1)")->trigger();
  QTest::mouseClick(button(8), Qt::LeftButton);
  const QString topic = QStringLiteral("help:1:%1").arg(GetParam().topic);
  QTest::mouseClick(button(7), Qt::LeftButton);
  EXPECT_EQ(opener.calls, (QStringList{"help:261:0", topic, topic, "about"}));
  EXPECT_TRUE(platform.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Help,
                         testing::Values(HelpCase{DrillKind::Addition, 36}, HelpCase{DrillKind::Subtraction, 57},
                                         HelpCase{DrillKind::Multiplication, 98}, HelpCase{DrillKind::Tax, 56},
                                         HelpCase{DrillKind::Division, 113}));

TEST_F(DrillWindowTest, MenusToolbarAndBoxesAreAsTheLearnerExpects) {
  DrillWindow& add = open(DrillKind::Addition);
  EXPECT_EQ(add.objectName(), QStringLiteral("ADD"));
  EXPECT_EQ(action("mnuFileSave")->text(), QStringLiteral("成績の保存(&S)..."));
  EXPECT_EQ(action("mnuFileSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(action("mnuHelpContext_KeyWord(0)")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(button(2)->toolTip(), QStringLiteral(" 成績の保存 "));
  EXPECT_EQ(button(8)->toolTip(), QStringLiteral(" 当該ﾍﾙﾌﾟ "));
  EXPECT_EQ(box(0)->maxLength(), 5);
  EXPECT_GT(box(1)->maxLength(), 10000);
  EXPECT_FALSE(box(0)->testAttribute(Qt::WA_InputMethodEnabled));
  QTest::keyClicks(box(0), QStringLiteral("1234567"));
  EXPECT_EQ(box(0)->text(), QStringLiteral("12345"));
  EXPECT_EQ(add.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions().size(), 8);
  EXPECT_EQ(frame(0)->foreColor(), QColor(Qt::yellow));
  delete window.data();

  open(DrillKind::Subtraction);
  EXPECT_EQ(action("mnuFileSave")->text(), QStringLiteral("成績の保存(&S)"));
  EXPECT_EQ(box(0)->maxLength(), 6);
  EXPECT_EQ(box(49)->maxLength(), 6);
  QTest::keyClicks(box(0), QStringLiteral("abc-1.5E3x"));
  EXPECT_EQ(box(0)->text(), QStringLiteral("abc-1.")) << "letters and signs can be typed";
}

TEST_F(DrillWindowTest, AddAndSubtractStayOffTheTaskbarAsDialogsAndDivisionIsAPlainWindow) {
  for (DrillKind kind :
       {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Multiplication, DrillKind::Tax, DrillKind::Division}) {
    platform.offTaskbar.clear();
    DrillWindow& w = open(kind);
    const bool division = kind == DrillKind::Division;
    EXPECT_EQ(platform.offTaskbar.contains(&w), !division) << w.windowTitle().toStdString();
    EXPECT_EQ(w.windowType(), division ? Qt::Window : Qt::Dialog) << w.windowTitle().toStdString();
    delete window.data();
  }
}

// With the desktop's font the window keeps its outer size of 12000 x 9000 twips; a font
// that makes the menu bar taller than the layout leaves room for makes it taller instead.
TEST_F(DrillWindowTest, EveryFrameStandsWhollyBetweenTheToolbarAndTheStatusBar) {
  const QFont desktopFont = QApplication::font();
  QFont tallFont = desktopFont;
  tallFont.setPointSizeF(desktopFont.pointSizeF() * 3);
  for (const QFont& menuFont : {desktopFont, tallFont}) {
    QApplication::setFont(menuFont);
    for (DrillKind kind : {DrillKind::Addition, DrillKind::Subtraction, DrillKind::Division}) {
      DrillWindow& w = open(kind);
      const std::string where = w.windowTitle().toStdString() + " in " + std::to_string(menuFont.pointSizeF()) + " pt";
      EXPECT_EQ(testsupport::framesOutsideTheBoard(w).join(u'\n').toStdString(), "") << where;
      if (&menuFont == &desktopFont) {
        EXPECT_EQ(w.frameGeometry().size(), QSize(800, 600)) << where;
      }
      delete window.data();
    }
  }
  QApplication::setFont(desktopFont);
}

TEST_F(DrillWindowTest, StatusBarShowsTheHintTheLearnerAndTheClock) {
  DrillWindow& w = open(DrillKind::Addition);
  auto* status = w.findChild<ClockStatusBar*>(QStringLiteral("StatusBar1"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->panel(1)->text(), QStringLiteral(" 解答を入力後、Enter ｷｰ を押すと次へ進めます。"));
  EXPECT_EQ(status->panel(2)->text(), QStringLiteral("解答者：山田"));
  EXPECT_EQ(status->panel(3)->text(), QString::fromStdString(dateText(platform.clock)));
  platform.clock = {2027, 1, 2, 23, 59};
  status->refreshClock();
  EXPECT_EQ(status->panel(3)->text(), QString::fromStdString(dateText(platform.clock)));
  EXPECT_EQ(status->panel(4)->text(), QString::fromStdString(timeText(platform.clock)));
}

TEST_F(DrillWindowTest, TaxWithThePriceIncludedShowsTheRateAsksThePriceAndSaysSo) {
  struct Case {
    const char* rate;
    const char* mode;
    const char* hint;
  };
  const Case cases[] = {
      {"5", "0", " 解答を入力後、Enter ｷｰ を押すと次へ進めます。"},
      {"8", "0", " 解答を入力後、Enter ｷｰ を押すと次へ進めます。"},
      {"10", "1", " 税込価格（税率 10％）を入力後、Enter ｷｰ を押すと次へ進めます。"},
      {"8", "2", " 税額（税率 8％、1 円未満は切り捨て）を入力後、Enter ｷｰ を押すと次へ進めます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    set(keys::OptTaxRate, c.rate);
    set(keys::OptTaxMode, c.mode);
    DrillWindow& w = open(DrillKind::Tax);
    EXPECT_EQ(w.findChild<ClockStatusBar*>(QStringLiteral("StatusBar1"))->panel(1)->text(), QString::fromUtf8(c.hint));
    const int price = w.sheet().operand[0][1];
    EXPECT_EQ(find<PlainLabel>(QStringLiteral("Label1(0)"))->text(), QString::fromUtf8(c.rate)) << "the lower number";
    EXPECT_EQ(find<PlainLabel>(QStringLiteral("Label1(1)"))->text(), QString::number(price));
    const int rate = std::atoi(c.rate);
    const int asked = *c.mode == '1' ? price + price * rate / 100 : *c.mode == '2' ? price * rate / 100 : price * rate;
    type(QString::number(asked));
    EXPECT_TRUE(circle(0)->isVisible());
    delete window.data();
  }
}

TEST_F(DrillWindowTest, OpensAtItsStoredPlaceUnlessCentred) {
  // The test screen is 800 px wide, as wide as the window: only a left edge of 0 fits.
  set("D_Left", "0");
  set("D_Top", "750");
  DrillWindow& w = open(DrillKind::Division);
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 50));
  delete window.data();
  set("OptCenter(3)", "1");
  DrillWindow& centred = open(DrillKind::Division);
  const QRect screen = centred.screen()->geometry();
  // Centred by the size known before the window manager framed it: within a frame's width.
  EXPECT_NEAR(centred.frameGeometry().center().x(), screen.center().x(), 8) << "the stored place wins";
  EXPECT_NEAR(centred.frameGeometry().center().y(), screen.center().y(), 20) << "the stored place wins";
}

TEST_F(DrillWindowTest, ThePictureOfTheKindIsShownWhenPresent) {
  open(DrillKind::Multiplication);
  auto* kindPicture = find<QLabel>(QStringLiteral("Image3"));
  // The icon file may be missing in a bare build tree: then nothing shows and nothing fails.
  EXPECT_EQ(kindPicture->pixmap().isNull(), window->windowIcon().isNull());
}

// A division that may leave a remainder, in either screen: every frame has its 商 box, the
// word あまり and its あまり box side by side inside the frame; Enter in the 商 goes on to the
// あまり, Enter there marks both; an empty 商 is refused and typed again.
class RemainderBoxes : public DrillWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(RemainderBoxes, TakeTheQuotientThenTheRemainderAndMarkBoth) {
  set(keys::OptStyle, GetParam());
  set(keys::OptRem, "1");
  set(keys::OptDivKeta, "1");
  set(keys::OptQuoKeta, "1");
  set(keys::OptMsg0, "2");
  set(keys::OptPer, "0");
  DrillWindow& w = open(DrillKind::Division);
  ASSERT_TRUE(w.sheet().asksRemainder());
  EXPECT_TRUE(
      w.findChild<ClockStatusBar*>(QStringLiteral("StatusBar1"))->panel(1)->text().contains(QStringLiteral("あまり")))
      << "the hint says both are typed";
  QSignalSpy answered(&w, &DrillWindow::problemAnswered);
  const auto remainderBox = [this](int k) { return find<QLineEdit>(QStringLiteral("Text2(%1)").arg(k)); };
  const auto remainderReply = [this](int k) { return find<QLabel>(QStringLiteral("Label4(%1)").arg(k)); };
  for (int k = 0; k < w.board().frameCount(); ++k) {
    const QRect inside = frame(k)->rect();
    const QRect quotient = box(k)->geometry();
    const QRect remainder = remainderBox(k)->geometry();
    const QRect word = find<QLabel>(QStringLiteral("Label3(%1)").arg(k))->geometry();
    EXPECT_TRUE(inside.contains(quotient) && inside.contains(remainder) && inside.contains(word)) << k;
    EXPECT_FALSE(quotient.intersects(remainder) || quotient.intersects(word) || word.intersects(remainder)) << k;
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label3(%1)").arg(k))->text(), QStringLiteral("あまり"));
    EXPECT_EQ(box(k)->accessibleName(), QStringLiteral("商"));
    EXPECT_EQ(remainderBox(k)->accessibleName(), QStringLiteral("あまり"));
  }

  const auto right = [&w](int i) { return std::pair(w.sheet().answer[i], w.sheet().remainder[i]); };
  // Problem 1, right: 商, Enter, あまり, Enter.
  QTest::keyClicks(box(0), QString::number(right(0).first));
  QTest::keyClick(box(0), Qt::Key_Return);
  EXPECT_EQ(w.focusWidget(), remainderBox(0)) << "Enter in the 商 goes on to the あまり";
  EXPECT_EQ(w.sheet().answeredCount, 0);
  QTest::keyClicks(remainderBox(0), QString::number(right(0).second));
  QTest::keyClick(remainderBox(0), Qt::Key_Return);
  ASSERT_EQ(w.sheet().answeredCount, 1);
  EXPECT_TRUE(circle(0)->isVisible());
  EXPECT_EQ(reply(0)->text(), QString::number(right(0).first));
  EXPECT_EQ(remainderReply(0)->text(), QString::number(right(0).second));
  EXPECT_FALSE(box(0)->isVisible() || remainderBox(0)->isVisible()) << "the replies take the boxes' places";
  EXPECT_EQ(w.focusWidget(), box(1));

  // Problem 2: the 商 right, the あまり one more: wrong, kept as typed.
  QTest::keyClicks(box(1), QString::number(right(1).first));
  QTest::keyClick(box(1), Qt::Key_Return);
  QTest::keyClicks(remainderBox(1), QString::number(right(1).second + 1));
  QTest::keyClick(remainderBox(1), Qt::Key_Return);
  ASSERT_EQ(w.sheet().answeredCount, 2);
  EXPECT_TRUE(check(1)->isVisible());
  ASSERT_EQ(answered.size(), 2);
  const auto second = answered[1][0].value<AnsweredProblem>();
  EXPECT_EQ(second.typed, std::to_string(right(1).first) + " あまり " + std::to_string(right(1).second + 1));
  EXPECT_FALSE(second.correct);

  // Problem 3: the あまり alone is no answer; the 商 is asked for, and Shift+Tab goes back.
  QTest::keyClick(box(2), Qt::Key_Tab);
  EXPECT_EQ(w.focusWidget(), remainderBox(2));
  QTest::keyClicks(remainderBox(2), QString::number(right(2).second));
  QTest::keyClick(remainderBox(2), Qt::Key_Return);
  EXPECT_EQ(w.sheet().answeredCount, 2);
  EXPECT_EQ(w.focusWidget(), box(2));
  QTest::keyClick(box(2), Qt::Key_Tab);
  QTest::keyClick(remainderBox(2), Qt::Key_Backtab);
  EXPECT_EQ(w.focusWidget(), box(2));
  QTest::keyClicks(box(2), QString::number(right(2).first));
  QTest::keyClick(box(2), Qt::Key_Return);
  QTest::keyClick(remainderBox(2), Qt::Key_Return);
  ASSERT_EQ(w.sheet().answeredCount, 3);
  EXPECT_TRUE(circle(2)->isVisible()) << "the あまり typed first was kept";
}

INSTANTIATE_TEST_SUITE_P(Screens, RemainderBoxes, testing::Values("0", "1"));

}  // namespace
}  // namespace zorbin
