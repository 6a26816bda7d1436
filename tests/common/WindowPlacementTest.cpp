// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/AppState.h"
#include "common/WindowPlacement.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

struct Placement {
  const char* left;
  const char* top;
  bool centred;  // expected
  QPoint at;     // expected when not centred, in pixels at 96 dpi
  QSize size = {400, 300};
};

void PrintTo(const Placement& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.left) << ", " << testing::PrintToString(c.top) << ", "
       << testing::PrintToString(c.size.width()) << ", " << testing::PrintToString(c.size.height()) << "}";
}

class PlaceWindow : public testing::TestWithParam<Placement> {};

TEST_P(PlaceWindow, StoredPlaceUnlessNoScreenCanShowIt) {
  MemoryStore store;
  AppState state{store};
  state.settings.holdForThisRun("A_Left", GetParam().left);
  state.settings.holdForThisRun("A_Top", GetParam().top);
  state.settings.holdForThisRun(keys::OptCenter(windowIndex::Main), "0");
  QWidget window;
  window.resize(GetParam().size);
  placeWindow(&window, state, windowIndex::Main);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(screen, QRect(0, 0, 800, 800)) << "the cases are worked out for this screen";
  if (GetParam().centred) {
    EXPECT_EQ(window.frameGeometry().center(), screen.center());
  } else {
    EXPECT_EQ(window.pos(), GetParam().at);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StoredTexts, PlaceWindow,
    testing::Values(Placement{"1500", "900", false, {100, 60}},
                    // Partly off the screen: moved just enough to be wholly on it.
                    Placement{"-75", "-1500", false, {0, 0}}, Placement{"7500", "4500", false, {400, 300}},
                    Placement{"-75", "4500", false, {0, 300}}, Placement{"6000", "11000", false, {400, 500}},
                    Placement{"6000", "0", false, {400, 0}},
                    // Larger than the screen: its top-left corner on it, whichever side it was off.
                    Placement{"1500", "900", false, {0, 0}, {1000, 900}},
                    Placement{"-3000", "-3000", false, {0, 0}, {1000, 900}},
                    Placement{"1500", "900", false, {100, 0}, {600, 900}},
                    Placement{"1500", "900", false, {0, 60}, {900, 600}},
                    // Off every screen: centred.
                    Placement{"-100000", "900", true, {}}, Placement{"900", "999999", true, {}},
                    Placement{"1e308", "-1e308", true, {}}, Placement{"9E999", "0", true, {}}));

// A window opened over another (学習の記録 over the main window) is centred over it and
// brought wholly onto the screen.
TEST(PlaceOverParent, CentredOverTheParentAndWhollyOnTheScreen) {
  struct Case {
    QRect parent;
    QPoint expected;  // for a window of 400 x 300 on the 800 x 800 screen
  };
  const Case cases[] = {
      {{100, 100, 400, 300}, {100, 100}},
      {{300, 600, 400, 300}, {300, 500}},  // centred, it would reach 100 pixels below the screen
      {{0, 0, 200, 100}, {0, 0}},          // and here above and left of it
      {{700, 50, 400, 300}, {400, 50}},
  };
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
  for (const Case& c : cases) {
    QWidget parent;
    parent.setGeometry(c.parent);
    QWidget window;
    window.resize(400, 300);
    placeOverParent(&window, &parent);
    EXPECT_EQ(window.pos(), c.expected) << "over a parent at " << c.parent.x() << "," << c.parent.y();
  }
}

}  // namespace
