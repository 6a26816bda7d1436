// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <memory>

#include "common/AppState.h"
#include "drills/AnswerListWindow.h"
#include "platform/Twips.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

DrillKind kindOf(DrillWindowType window) {
  switch (window) {
    case DrillWindowType::Add:
      return DrillKind::Addition;
    case DrillWindowType::Division:
      return DrillKind::Division;
    default:
      return DrillKind::Subtraction;
  }
}

const char* nameOf(DrillWindowType window) {
  switch (window) {
    case DrillWindowType::Add:
      return "ADD";
    case DrillWindowType::Division:
      return "DIVISION";
    default:
      return "SUBTRACT";
  }
}

class AnswerListFixture {
 protected:
  AnswerListFixture() {
    state.settings.holdForThisRun("SE_Left", "1500");
    state.settings.holdForThisRun("SE_Top", "600");
  }

  void open(DrillWindowType window, int problems, bool negatives = false) {
    SheetSettings s;
    s.problems = problems;
    s.digits = 2;
    s.negativeAllowed = negatives;
    SeededRandom random(problems * 7 + static_cast<int>(window));
    sheet = startSheet(kindOf(window), s, random);
    list = std::make_unique<AnswerListWindow>(state, platform, sheet, window);
  }

  QString answerOf(int index) const { return QString::number(sheet.answer[static_cast<size_t>(index)]); }

  // What a page should show: numbers first+1.. for the problems of the page, and the
  // answers of the problems below `answered`.
  void expectPage(int first, int answered, const std::string& where) const {
    const int size = list->lastRow() + 1;
    const int last = std::min(first + size, sheet.settings.problems);  // one past the page's last problem
    for (int row = 0; row < AnswerListWindow::kRows; ++row) {
      const int problem = first + row;
      const bool onPage = row < size && problem < last;
      ASSERT_EQ(list->numberLabel(row)->text(), onPage ? QString::number(problem + 1) : QString())
          << where << " number row " << row;
      ASSERT_EQ(list->answerLabel(row)->text(), onPage && problem < answered ? answerOf(problem) : QString())
          << where << " answer row " << row;
    }
  }

  MemoryStore store;
  AppState state{store};
  FakePlatform platform;
  Sheet sheet;
  std::unique_ptr<AnswerListWindow> list;
};

struct ListCase {
  DrillWindowType window;
  int problems;
};

void PrintTo(const ListCase& c, std::ostream* out) {
  *out << "{" << static_cast<int>(c.window) << ", " << testing::PrintToString(c.problems) << "}";
}

class AnswerListRun : public AnswerListFixture, public testing::TestWithParam<ListCase> {};

TEST_P(AnswerListRun, AnswersAppearOneByOneAndThePagesTurnAfterTheEnd) {
  const ListCase c = GetParam();
  open(c.window, c.problems);
  const int size = c.window == DrillWindowType::Subtract ? 50 : 60;
  ASSERT_EQ(list->lastRow(), size - 1);
  const bool twoPages = c.problems > size;
  EXPECT_EQ(list->pageScrollBar()->maximum(), twoPages ? 1 : 0);
  expectPage(0, 0, "built");

  for (int n = 1; n <= c.problems; ++n) {
    list->reveal(n);
    const std::string where = std::string(nameOf(c.window)) + " after " + std::to_string(n);
    if (n <= size) {
      expectPage(0, n, where);
    } else {
      expectPage(size, n, where);
      EXPECT_EQ(list->nextLine(), n - size) << where;
    }
    ASSERT_FALSE(list->pageScrollBar()->isEnabled()) << where;
    ASSERT_EQ(list->pageScrollBar()->value(), 0) << where;
  }

  list->sheetFinished();
  QScrollBar* scroll = list->pageScrollBar();
  if (!twoPages) {
    EXPECT_FALSE(scroll->isEnabled());
    expectPage(0, c.problems, "finished, one page");
    return;
  }
  EXPECT_TRUE(scroll->isEnabled());
  EXPECT_EQ(scroll->value(), 1);
  expectPage(size, c.problems, "finished, second page");
  scroll->setValue(0);
  expectPage(0, c.problems, "turned back to the first page");
  scroll->setValue(1);
  expectPage(size, c.problems, "turned again to the second page");
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, AnswerListRun, testing::ValuesIn([] {
      std::vector<ListCase> cases;
      for (DrillWindowType w : {DrillWindowType::Add, DrillWindowType::Subtract, DrillWindowType::Division})
        for (int n : {10, 50, 51, 60, 61, 100}) cases.push_back({w, n});
      return cases;
    }()),
    [](const testing::TestParamInfo<ListCase>& info) {
      return std::string(nameOf(info.param.window)) + "_" + std::to_string(info.param.problems);
    });

class AnswerList : public AnswerListFixture, public testing::Test {};

TEST_F(AnswerList, SubtractionOfAHundredShowsTheSecondPageFromProblem51) {
  open(DrillWindowType::Subtract, 100, /*negatives=*/true);
  for (int n = 1; n <= 51; ++n) list->reveal(n);
  EXPECT_EQ(list->numberLabel(0)->text(), "51");
  EXPECT_EQ(list->answerLabel(0)->text(), answerOf(50));
  EXPECT_EQ(list->numberLabel(49)->text(), "100");
  EXPECT_EQ(list->answerLabel(1)->text(), "");
  for (int row = 50; row < AnswerListWindow::kRows; ++row) EXPECT_EQ(list->numberLabel(row)->text(), "");
  EXPECT_EQ(list->nextLine(), 1);
}

TEST_F(AnswerList, NegativeAnswersKeepTheirSign) {
  open(DrillWindowType::Subtract, 50, /*negatives=*/true);
  int negative = -1;
  for (int i = 0; i < 50 && negative < 0; ++i)
    if (sheet.answer[static_cast<size_t>(i)] < 0) negative = i;
  ASSERT_GE(negative, 0) << "the seeded sheet holds a negative answer";
  list->reveal(negative + 1);
  EXPECT_TRUE(list->answerLabel(negative)->text().startsWith('-'));
  EXPECT_EQ(list->answerLabel(negative)->text(), answerOf(negative));
}

TEST_F(AnswerList, ARemainderFollowsItsQuotientAndIsReadInWords) {
  SheetSettings s;
  s.problems = 80;
  s.practice.remainder = RemainderChoice::Either;
  s.practice.quotientDigits = 1;
  s.practice.divisorDigits = 1;
  SeededRandom random(3);
  sheet = startSheet(DrillKind::Division, s, random);
  for (int i = 2; i < s.problems; ++i) sheet.remainder[static_cast<size_t>(i)] = 0;  // the list reads no operands
  sheet.operand[0] = {23, 4};
  sheet.answer[0] = 5;
  sheet.remainder[0] = 3;
  sheet.operand[1] = {20, 4};
  sheet.answer[1] = 5;
  sheet.remainder[1] = 0;
  list = std::make_unique<AnswerListWindow>(state, platform, sheet, DrillWindowType::Division);
  for (int n = 1; n <= 2; ++n) list->reveal(n);
  EXPECT_EQ(list->answerLabel(0)->text(), QStringLiteral("5…3"));
  EXPECT_EQ(list->answerLabel(0)->accessibleName(), QStringLiteral("5 あまり 3"));
  EXPECT_EQ(list->answerLabel(1)->text(), QStringLiteral("5"));
  EXPECT_EQ(list->answerLabel(1)->accessibleName(), QString()) << "an exact quotient is read as it shows";
  // Turning to the second page and back shows the first page's answers again, as they were.
  for (int n = 3; n <= 80; ++n) list->reveal(n);
  list->sheetFinished();
  EXPECT_EQ(list->answerLabel(0)->accessibleName(), QString()) << "row 0 now holds a problem of the second page";
  list->findChild<QScrollBar*>()->setValue(0);
  EXPECT_EQ(list->answerLabel(0)->text(), QStringLiteral("5…3"));
  EXPECT_EQ(list->answerLabel(0)->accessibleName(), QStringLiteral("5 あまり 3"));
}

TEST_F(AnswerList, NumbersOutsideTheSheetChangeNothing) {
  open(DrillWindowType::Add, 10);
  list->reveal(0);
  list->reveal(11);
  list->reveal(-5);
  expectPage(0, 0, "after numbers outside the sheet");
  EXPECT_EQ(list->nextLine(), 0);
}

TEST_F(AnswerList, TheEndOfTheSheetBeforeTheLastRevealKeepsEveryAnswer) {
  open(DrillWindowType::Add, 75);
  for (int n = 1; n < 75; ++n) list->reveal(n);
  list->sheetFinished();
  list->reveal(75);
  expectPage(60, 75, "second page");
  list->reveal(12);
  list->pageScrollBar()->setValue(0);
  expectPage(0, 75, "first page");
}

TEST_F(AnswerList, OpensAtItsStoredPlaceAboveTheOtherWindows) {
  open(DrillWindowType::Division, 10);
  EXPECT_EQ(list->windowTitle(), "           【 正 答 一 覧 】");
  EXPECT_EQ(list->pos(), Twips::forWidget(list.get()).point(1500, 600));
  EXPECT_EQ(platform.callsOf(FakePlatform::Kind::KeepOnTop).size(), 1);
  EXPECT_TRUE(list->windowFlags() & Qt::Tool) << "not listed in the taskbar";
  EXPECT_FALSE(list->windowFlags() & Qt::WindowCloseButtonHint);
  const Twips t = Twips::forWidget(list.get());
  EXPECT_EQ(list->numberLabel(30)->geometry(), t.rect(1320, 90, 405, 285));
  EXPECT_EQ(list->answerLabel(29)->geometry(), t.rect(460, 90 + 270 * 29, 780, 285));
}

TEST_F(AnswerList, ClosingWithTheDrillStoresWhereTheListStands) {
  open(DrillWindowType::Add, 10);
  list->show();
  EXPECT_FALSE(list->close()) << "only the drill closes the list";
  EXPECT_TRUE(list->isVisible());
  const Twips t = Twips::forWidget(list.get());
  list->move(t.point(3000, 1200));
  list->storePositionAndClose();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(state.settings.text("SE_Left"), "3000");
  EXPECT_EQ(state.settings.text("SE_Top"), "1200");
  EXPECT_EQ(store.read(Section::Position, "SE_Left"), "3000");
  EXPECT_EQ(store.read(Section::Position, "SE_Top"), "1200");
}

TEST_F(AnswerList, WithoutAListTheStoredPlaceIsWrittenBackUnchanged) {
  state.settings.holdForThisRun("SE_Left", "-75.5");
  state.settings.holdForThisRun("SE_Top", "1680");
  AnswerListWindow::keepStoredPosition(state);
  EXPECT_EQ(store.read(Section::Position, "SE_Left"), "-75.5");
  EXPECT_EQ(store.read(Section::Position, "SE_Top"), "1680");
  EXPECT_EQ(state.settings.text("SE_Left"), "-75.5");
  EXPECT_EQ(state.settings.text("SE_Top"), "1680");
  EXPECT_EQ(store.contents().size(), 2u);
}

}  // namespace
