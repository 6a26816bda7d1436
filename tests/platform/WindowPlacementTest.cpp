#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/WindowPlacement.h"
#include "core/AppState.h"

using namespace zorbin;

namespace {

struct Placement {
  const char* left;
  const char* top;
  bool centred;  // expected
  QPoint at;     // expected when not centred, in pixels at 96 dpi
};

class PlaceWindow : public testing::TestWithParam<Placement> {};

TEST_P(PlaceWindow, StoredPlaceUnlessNoScreenCanShowIt) {
  MemoryBackend store;
  AppState state;
  state.store = &store;
  state.settings.set("A_Left", GetParam().left);
  state.settings.set("A_Top", GetParam().top);
  state.settings.set(keys::OptCenter(windowIndex::Main), "0");
  QWidget window;
  window.resize(400, 300);
  placeWindow(&window, state, windowIndex::Main);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  if (GetParam().centred) {
    EXPECT_EQ(window.frameGeometry().center(), screen.center());
  } else {
    EXPECT_EQ(window.pos(), GetParam().at);
  }
}

INSTANTIATE_TEST_SUITE_P(StoredTexts, PlaceWindow,
                         testing::Values(Placement{"1500", "900", false, {100, 60}},
                                         Placement{"-75", "-1500", false, {-5, -100}} /* partly off: kept */,
                                         Placement{"-100000", "900", true, {}}, Placement{"900", "999999", true, {}},
                                         Placement{"1e308", "-1e308", true, {}}, Placement{"9E999", "0", true, {}}));

}  // namespace
