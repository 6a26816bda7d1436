// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "drills/MultTableWindow.h"
#include "platform/Twips.h"
#include "support/ClientArea.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"
#include "support/RecordingOpener.h"

using namespace zorbin;

namespace {

constexpr int kSlot = 4;  // the table's entry in the OptDEnd/OptCenter map

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

class MultTableWindowTest : public testing::Test {
 protected:
  MultTableWindowTest() {
    state.settings.holdForThisRun("MT_Left", "0");
    state.settings.holdForThisRun("MT_Top", "900");
    state.settings.holdForThisRun(keys::OptCenter(kSlot), "0");
    state.settings.holdForThisRun(keys::OptDEnd(kSlot), "0");
    state.settings.holdForThisRun(keys::OptSol, "山田");
  }

  void open(const char* qmod, const char* per, std::uint64_t seed = 1) {
    state.settings.holdForThisRun(keys::OptQmod, qmod);
    state.settings.holdForThisRun(keys::OptPer, per);
    random = std::make_unique<SeededRandom>(seed);
    window = std::make_unique<MultTableWindow>(state, platform, opener, *random);
    opener.expectedParent = window.get();
    QObject::connect(window.get(), &MultTableWindow::closing,
                     [this](const FinishedSheet& sheet) { closings.push_back(sheet); });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  QLineEdit* currentBox() const { return window->answerBox(window->table().current().index()); }
  QLabel* label(int column, int line) const {
    return window->findChild<QLabel*>(QStringLiteral("Label%1(%2)").arg(column).arg(line));
  }

  void answer(const QString& text) {
    QLineEdit* box = currentBox();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  // Exactly the open question is enabled, empty and yellow, with its row's frame; every
  // other line shows its product in white, or dimmed in the rows not asked.
  void expectOnlyQuestionOpen(const std::string& where) const {
    const TableLine open = window->table().current();
    for (int r = 0; r < kTableSize; ++r) {
      const QColor rest = notAsked.contains(r + 1) ? MultTableWindow::notAskedColour() : MultTableWindow::tableColour();
      ASSERT_EQ(textColour(window->rowFrame(r)), r == open.row ? MultTableWindow::questionColour() : rest)
          << where << " frame " << r;
      for (int c = 0; c < kTableSize; ++c) {
        const TableLine line{r, c};
        const bool isOpen = line == open;
        QLineEdit* box = window->answerBox(line.index());
        ASSERT_EQ(box->isEnabled(), isOpen) << where << " box " << line.index();
        ASSERT_EQ(box->text(), isOpen ? QString() : QString::number(line.product())) << where;
        if (!isOpen) {
          ASSERT_EQ(box->palette().color(QPalette::Disabled, QPalette::Text), rest) << where;
        }
        for (int l = 1; l <= 4; ++l) {
          ASSERT_EQ(textColour(label(l, line.index())), isOpen ? MultTableWindow::questionColour() : rest)
              << where << " Label" << l << "(" << line.index() << ")";
        }
      }
    }
    ASSERT_TRUE(currentBox()->hasFocus()) << where;
  }

  void closeByMenu() { window->findChild<QAction*>("mnuFileEnd")->trigger(); }

  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  RecordingOpener opener;
  std::unique_ptr<SeededRandom> random;
  std::unique_ptr<MultTableWindow> window;
  std::vector<FinishedSheet> closings;  // what each closing handed over
  QList<int> notAsked;                  // the rows (1..9) expected dimmed
};

// Right, wrong and empty answers in turn; returns the expected rate after each.
struct Script {
  int right = 0;
  int answered = 0;
  QString next(TableLine line) {
    const int kind = answered % 3;
    ++answered;
    if (kind == 0) {
      ++right;
      return QString::number(line.product());
    }
    return kind == 1 ? QString::number(line.product() + 1) : QString();
  }
  QString rate() const { return QString::number(correctRate(right, answered)); }
};

TEST_F(MultTableWindowTest, AWholeRunInTableOrder) {
  open("1", "1");
  EXPECT_EQ(window->windowTitle(), "九九");
  EXPECT_EQ(window->rateText(), "0");
  expectOnlyQuestionOpen("built");
  EXPECT_EQ(window->table().current(), (TableLine{0, 0}));

  Script script;
  for (int r = 0; r < kTableSize; ++r) {
    for (int c = 0; c < kTableSize; ++c) {
      const std::string where = std::to_string(r + 1) + " x " + std::to_string(c + 1);
      ASSERT_EQ(window->table().current(), (TableLine{r, c})) << where;
      answer(script.next({r, c}));
      ASSERT_EQ(window->rateText(), script.rate()) << where;
      ASSERT_EQ(window->table().correct(), script.right);
      ASSERT_EQ(window->table().questions(), script.answered + 1);
      expectOnlyQuestionOpen(where);
    }
  }
  EXPECT_EQ(window->table().current(), (TableLine{0, 0})) << "the table starts again";
  EXPECT_EQ(window->rateText(), "33");  // 27 right of 81

  platform.clock = {2026, 12, 20, 9, 40};
  closeByMenu();
  EXPECT_FALSE(window->isVisible());
  ASSERT_EQ(closings.size(), 1u);
  const FinishedSheet& sheet = closings[0];
  EXPECT_EQ(sheet.kind, SheetKind::MultTable);
  EXPECT_EQ(sheet.ending, SheetEnding::ClosedPartWay);
  EXPECT_EQ(sheet.ended, platform.clock);
  EXPECT_EQ(sheet.rate(), 33);
  ASSERT_EQ(sheet.answered(), 81);
  EXPECT_EQ(sheet.correct(), 27);
  EXPECT_EQ(sheet.problems[10].operands, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(sheet.problems[10].answer, 4);
  EXPECT_EQ(sheet.problems[10].typed, "5") << "the eleventh answer was typed wrong";
  EXPECT_FALSE(sheet.problems[10].correct);
}

TEST_F(MultTableWindowTest, AWholeRunAtRandomFollowsTheSeed) {
  open("0", "1", 99);
  SeededRandom reference(99);
  MultTableOptions options;
  options.emptyAnswerRefused = false;
  MultTableDrill expected(options, reference);

  Script script;
  for (int i = 0; i < 120; ++i) {
    const std::string where = "question " + std::to_string(i + 1);
    ASSERT_EQ(window->table().current(), expected.current()) << where;
    expectOnlyQuestionOpen(where);
    const QString text = script.next(expected.current());
    expected.answer(text.toStdString(), 0);
    answer(text);
    ASSERT_EQ(window->rateText(), script.rate()) << where;
  }
  closeByMenu();
  ASSERT_EQ(closings.size(), 1u);
  EXPECT_EQ(closings[0].rate(), correctRate(40, 120));
  EXPECT_EQ(closings[0].answered(), 120);
}

struct RowsCase {
  const char* optDan;
  QList<int> notAsked;
  friend void PrintTo(const RowsCase& c, std::ostream* os) { *os << "OptDan " << c.optDan; }
};

class MultTableRowsTest : public MultTableWindowTest, public testing::WithParamInterface<RowsCase> {};

// The rows the practice choices leave out stay dimmed while the rows asked take their
// questions in turn and go back to white.
TEST_P(MultTableRowsTest, RowsNotAskedStayDimmed) {
  state.settings.holdForThisRun(keys::OptDan, GetParam().optDan);
  notAsked = GetParam().notAsked;
  open("1", "1");
  expectOnlyQuestionOpen("built");
  for (int r = 0; r < kTableSize; ++r) {
    EXPECT_EQ(window->rowFrame(r)->accessibleDescription().isEmpty(), !notAsked.contains(r + 1)) << r;
  }
  for (int i = 0; i < 2 * kTableSize; ++i) {
    const TableLine line = window->table().current();
    ASSERT_FALSE(notAsked.contains(line.multiplicand())) << i;
    answer(QString::number(line.product()));
    expectOnlyQuestionOpen("after answer " + std::to_string(i + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(OptDan, MultTableRowsTest,
                         testing::Values(RowsCase{"111111111", {}}, RowsCase{"101000001", {2, 4, 5, 6, 7, 8}},
                                         RowsCase{"000000010", {1, 2, 3, 4, 5, 6, 7, 9}}, RowsCase{"000000000", {}}));

TEST_F(MultTableWindowTest, OnlyTheExactDigitsAreRightAndTheBoxShowsTheProductAfterwards) {
  open("1", "0");
  const struct {
    const char* typed;
    const char* rate;
  } run[] = {{"1", "100"}, {"02", "50"}, {"3 ", "33"}, {"4", "50"}, {"555", "40"}};
  for (const auto& step : run) {
    const int line = window->table().current().index();
    answer(step.typed);
    EXPECT_EQ(window->rateText(), step.rate) << step.typed;
    EXPECT_EQ(window->answerBox(line)->text(), QString::number(line + 1)) << step.typed;
    EXPECT_FALSE(window->answerBox(line)->isEnabled());
  }
  EXPECT_EQ(window->table().correct(), 2);
}

TEST_F(MultTableWindowTest, TheRefusalMessageAndTheAboutBoxDoNotLowerTheRate) {
  open("1", "0");
  answer("1");
  ASSERT_EQ(window->rateText(), "100");

  QWidget* elsewhere = window->answerBox(0);
  platform.whileMessageOpen = [&](int) {
    // The message box takes the focus and gives it back.
    window->setFocus();
    currentBox()->setFocus();
  };
  answer("");
  answer("");
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 2);
  const FakePlatform::Call refusal = platform.callsOf(FakePlatform::Kind::Message).front();
  EXPECT_EQ(refusal.text, "答えを入力して Enter ｷｰを押して下さい。");
  EXPECT_EQ(refusal.title, "入力確認");
  EXPECT_EQ(refusal.number, static_cast<int>(MessageIcon::Stop));
  EXPECT_EQ(window->table().current(), (TableLine{0, 1})) << "the question stays open";
  EXPECT_TRUE(currentBox()->isEnabled());
  EXPECT_EQ(window->table().questions(), 2);

  opener.whileAboutOpen = [&] { elsewhere->setFocus(); };
  window->findChild<QAction*>("mnuHelpAbout")->trigger();
  window->findChild<QAction*>("Toolbar1.Button(2)")->trigger();
  EXPECT_EQ(opener.calls, (QStringList{"about", "about"}));
  currentBox()->setFocus();

  answer("2");
  EXPECT_EQ(window->rateText(), "100") << "two right answers of two";
  closeByMenu();
  ASSERT_EQ(closings.size(), 1u);
  EXPECT_EQ(closings[0].answered(), 2);
  EXPECT_EQ(closings[0].rate(), 100);
}

TEST_F(MultTableWindowTest, ClosingUnansweredHandsOverNoAnswerAndStoresThePlace) {
  open("1", "0");
  EXPECT_EQ(window->pos(), Twips::forWidget(window.get()).point(0, 900));
  answer("");  // refused: not an answer
  window->move(Twips::forWidget(window.get()).point(2100, 1200));
  window->close();
  EXPECT_FALSE(window->isVisible());
  ASSERT_EQ(closings.size(), 1u);
  EXPECT_EQ(closings[0].answered(), 0);
  EXPECT_EQ(store.read(Section::Position, "MT_Left"), "2100");
  EXPECT_EQ(store.read(Section::Position, "MT_Top"), "1200");
  EXPECT_EQ(state.settings.text("MT_Left"), "2100");
}

TEST_F(MultTableWindowTest, DoubleClickClosesOnlyWhenSwitchedOn) {
  open("1", "1");
  answer("1");
  QTest::mouseDClick(window->rowFrame(3), Qt::LeftButton);
  QTest::mouseDClick(label(1, 44), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());

  state.settings.holdForThisRun(keys::OptDEnd(kSlot), "1");
  QTest::mouseDClick(window->answerBox(55), Qt::LeftButton);  // a disabled box
  EXPECT_FALSE(window->isVisible());
  ASSERT_EQ(closings.size(), 1u);
  EXPECT_EQ(closings[0].rate(), 100);
  EXPECT_EQ(store.read(Section::Position, "MT_Top"), "900");
}

TEST_F(MultTableWindowTest, EscapeDoesNotEndTheDrill) {
  open("1", "1");
  QTest::keyClick(currentBox(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(MultTableWindowTest, HelpMenuAndToolbarOpenTheTopicsOfTheTable) {
  open("1", "1");
  window->findChild<QAction*>("mnuHelpContext_KeyWord(0)")->trigger();
  window->findChild<QAction*>("mnuHelpContext_KeyWord(1)")->trigger();
  window->findChild<QAction*>("Toolbar1.Button(3)")->trigger();
  EXPECT_EQ(opener.calls, (QStringList{"help:261:0", "help:1:97", "help:1:97"}));
  EXPECT_EQ(window->findChild<QAction*>("mnuHelpContext_KeyWord(0)")->shortcut(), QKeySequence(Qt::Key_F1));
}

// With the desktop's font the window keeps its outer size of 12000 x 9000 twips; a font
// that makes the menu bar taller than the layout leaves room for makes it taller instead.
TEST_F(MultTableWindowTest, EveryFrameStandsWhollyBetweenTheToolbarAndTheStatusBar) {
  const QFont desktopFont = QApplication::font();
  QFont tallFont = desktopFont;
  tallFont.setPointSizeF(desktopFont.pointSizeF() * 3);
  for (const QFont& menuFont : {desktopFont, tallFont}) {
    QApplication::setFont(menuFont);
    open("0", "0");
    EXPECT_EQ(testsupport::framesOutsideTheBoard(*window).join(u'\n').toStdString(), "")
        << menuFont.pointSizeF() << " pt";
    if (&menuFont == &desktopFont) {
      EXPECT_EQ(window->frameGeometry().size(), QSize(800, 600));
    }
    window.reset();
  }
  QApplication::setFont(desktopFont);
}

TEST_F(MultTableWindowTest, StatusBarShowsTheLearnerAndTheClock) {
  open("1", "1");
  EXPECT_EQ(window->findChild<QLabel*>("StatusBar1.Panel1")->text(), " 解答を入力後、Enter ｷｰ を押すと次へ進めます。");
  EXPECT_EQ(window->findChild<QLabel*>("StatusBar1.Panel2")->text(), "解答者：山田");
  EXPECT_EQ(window->findChild<QLabel*>("StatusBar1.Panel3")->text(), "2026/12/20");
  EXPECT_EQ(window->findChild<QLabel*>("StatusBar1.Panel4")->text(), "午前 09:05");
  platform.clock = CivilTime{2027, 1, 2, 13, 7};
  window->findChild<ClockStatusBar*>()->refreshClock();
  EXPECT_EQ(window->findChild<QLabel*>("StatusBar1.Panel3")->text(), "2027/01/02");
  EXPECT_EQ(window->findChild<QLabel*>("StatusBar1.Panel4")->text(), "午後 01:07");
  auto* timer = window->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  closeByMenu();
  EXPECT_FALSE(timer->isActive()) << "the clock stops with the table";
}

TEST_F(MultTableWindowTest, ABoxTakesTwoCharactersAtMost) {
  open("1", "1");
  QTest::keyClicks(currentBox(), "123");
  EXPECT_EQ(currentBox()->text(), "12");
}

}  // namespace
