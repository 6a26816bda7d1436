// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "common/SettingsModel.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

// The keys each copy's signal named, in order.
std::vector<std::string> changedKeys(const QSignalSpy& spy) {
  std::vector<std::string> keys;
  for (const QList<QVariant>& call : spy) keys.push_back(call.at(0).value<std::string>());
  return keys;
}

class SettingsModelTest : public testing::Test {
 protected:
  SettingsModelTest() { loadAsAtStart(settings); }

  MemoryStore store;
  SettingsModel settings{store};
  QSignalSpy spy{&settings, &SettingsModel::changed};
};

TEST_F(SettingsModelTest, LoadingFillsEveryKeyAndTellsNothing) {
  EXPECT_EQ(settings.text(keys::OptToi), "10");
  EXPECT_EQ(store.read(Section::Config, keys::OptToi), "10");
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(SettingsModelTest, AChangeReachesTheCopyAndTheStoreUnderTheKeysSectionAndIsTold) {
  const int writes = store.writeCount();
  EXPECT_TRUE(settings.change(keys::OptCenter(3), "1"));
  EXPECT_EQ(settings.text(keys::OptCenter(3)), "1");
  EXPECT_EQ(settings.storedText(keys::OptCenter(3)), "1");
  EXPECT_EQ(store.read(Section::Position, keys::OptCenter(3)), "1");
  EXPECT_EQ(store.writeCount(), writes + 1);
  EXPECT_EQ(changedKeys(spy), std::vector<std::string>{keys::OptCenter(3)});

  EXPECT_TRUE(settings.change(keys::OptCenter(3), "1"));
  EXPECT_EQ(spy.count(), 1) << "the same text again changes nothing the windows show";
}

TEST_F(SettingsModelTest, ChangesOfSeveralKeysAreOneWriteAndEachKeyIsTold) {
  const int writes = store.writeCount();
  EXPECT_TRUE(settings.changeAll({{std::string(keys::OptToi), "20"}, {std::string(keys::OptSol), "山田"}}));
  EXPECT_EQ(store.writeCount(), writes + 1);
  EXPECT_EQ(store.read(Section::Config, keys::OptSol), "山田");
  EXPECT_EQ(changedKeys(spy), (std::vector<std::string>{std::string(keys::OptToi), std::string(keys::OptSol)}));
}

TEST_F(SettingsModelTest, AChangeTheStoreRefusesHoldsForThisRunOnly) {
  store.setReadOnly(true);
  EXPECT_FALSE(settings.change(keys::OptToi, "30"));
  EXPECT_EQ(settings.text(keys::OptToi), "30");
  EXPECT_EQ(settings.storedText(keys::OptToi), "10");
  EXPECT_EQ(store.read(Section::Config, keys::OptToi), "10");
  EXPECT_EQ(changedKeys(spy), std::vector<std::string>{std::string(keys::OptToi)});
}

TEST_F(SettingsModelTest, AValueHeldForThisRunIsNotWritten) {
  const int writes = store.writeCount();
  settings.holdForThisRun(keys::OptWave(0), "/chosen.wav");
  settings.holdForThisRun(keys::OptWave(0), "/chosen.wav");
  EXPECT_EQ(settings.correctSound(), "/chosen.wav");
  EXPECT_EQ(settings.storedText(keys::OptWave(0)), "SEIKAI.WAV");
  EXPECT_EQ(store.writeCount(), writes);
  EXPECT_EQ(changedKeys(spy), std::vector<std::string>{keys::OptWave(0)});
}

// The getters whose reading of a stored text is not simply "1".
struct Reading {
  const char* name;
  std::string_view key;
  const char* text;
  std::function<bool(const SettingsModel&)> read;
  bool expected;
};

void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

class SettingsReading : public testing::TestWithParam<Reading> {};

TEST_P(SettingsReading, ReadsTheStoredTextAsTheWindowsTakeIt) {
  MemoryStore store;
  SettingsModel settings{store};
  loadAsAtStart(settings);
  settings.holdForThisRun(GetParam().key, GetParam().text);
  EXPECT_EQ(GetParam().read(settings), GetParam().expected);
}

const auto ticked = [](const SettingsModel& s) { return s.colourPrintingTicked(); };
const auto inColour = [](const SettingsModel& s) { return s.printsInColour(); };
const auto statusTicked = [](const SettingsModel& s) { return s.statusBarPrintingTicked(); };
const auto withStatus = [](const SettingsModel& s) { return s.printsStatusBar(); };
const auto otherEditor = [](const SettingsModel& s) { return s.otherEditorChosen(); };

INSTANTIATE_TEST_SUITE_P(Texts, SettingsReading,
                         testing::Values(Reading{"ColourTickedByOne", keys::OptCol, "1", ticked, true},
                                         Reading{"ColourNotTickedByTwo", keys::OptCol, "2", ticked, false},
                                         Reading{"ColourPrintedByTwo", keys::OptCol, "2", inColour, true},
                                         Reading{"ColourNotPrintedByZero", keys::OptCol, "0", inColour, false},
                                         Reading{"StatusBarNotTickedByEmptyText", keys::OptStat, "", statusTicked,
                                                 false},
                                         Reading{"StatusBarPrintedByEmptyText", keys::OptStat, "", withStatus, true},
                                         Reading{"OtherEditorByNumberOne", keys::OptEdit, "1.0", otherEditor, true},
                                         Reading{"StandardEditorByTwo", keys::OptEdit, "2", otherEditor, false}),
                         [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

}  // namespace
