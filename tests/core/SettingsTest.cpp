// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/Settings.h"
#include "support/MemoryStore.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

constexpr ScreenTwips kScreen{15360, 11520};

Settings loadAll(MemoryStore& store, ScreenTwips screen = kScreen) { return startSettings(store, screen); }

TEST(FirstStart, WritesExactlyTheConfigKeysAndTheCentringSwitches) {
  MemoryStore store;
  loadAll(store);
  std::set<std::string> config, position;
  for (const auto& [where, value] : store.contents()) {
    (where.first == Section::Config ? config : position).insert(where.second);
  }
  const std::set<std::string> expectedConfig{
      "OptLogo",        "OptSeiDisp",   "OptLAct",      "OptLATab",     "OptDEnd(0)",   "OptDEnd(1)",   "OptDEnd(2)",
      "OptDEnd(3)",     "OptDEnd(4)",   "OptDEnd(5)",   "OptDEnd(6)",   "OptDEnd(7)",   "OptMin",       "OptPer",
      "OptQmod",        "OptMsg0",      "OptMsg1",      "OptMsg2",      "OptWave(0)",   "OptWave(1)",   "OptEdit",
      "OptEdit2",       "OptSend",      "OptToi",       "OptLim",       "OptKeta",      "OptKeta2",     "OptKou",
      "OptSaiten(0)",   "OptSaiten(1)", "OptSaiten(2)", "OptSaiten(3)", "OptSaiten(4)", "OptSaiten(5)", "OptWave2(0)",
      "OptWave2(1)",    "OptWave2(2)",  "OptWave2(3)",  "OptCol",       "OptStat",      "OptCarry",     "OptBorrow",
      "OptDan",         "OptDanOrder",  "OptTaxRate",   "OptTaxMode",   "OptGrade",     "OptMulKeta1",  "OptMulKeta2",
      "OptDivKeta",     "OptQuoKeta",   "OptRem",       "OptAddRange",  "OptSubRange",  "OptUnique",    "OptStyle",
      "OptPracticeSize"};
  const std::set<std::string> expectedPosition{"OptCenter(0)", "OptCenter(1)", "OptCenter(2)", "OptCenter(3)",
                                               "OptCenter(4)", "OptCenter(5)", "OptCenter(6)", "OptCenter(7)"};
  EXPECT_EQ(config, expectedConfig);
  EXPECT_EQ(position, expectedPosition);
  for (const std::string& key : expectedPosition) EXPECT_EQ(store.read(Section::Position, key), "0") << key;
}

struct StoredValue {
  const char* key;
  const char* stored;  // "" for a missing key
  const char* held;
  const char* written;  // what the store holds afterwards
};

void PrintTo(const StoredValue& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.key) << ", " << testing::PrintToString(c.stored) << "}";
}

class LoadedValue : public testing::TestWithParam<StoredValue> {};

TEST_P(LoadedValue, DefaultsAndTheTermsRule) {
  const StoredValue v = GetParam();
  MemoryStore store;
  if (*v.stored) store.write(Section::Config, v.key, v.stored);
  const Settings settings = loadAll(store);
  EXPECT_EQ(settings.value(v.key), v.held);
  EXPECT_EQ(store.read(Section::Config, v.key), v.written);
}

INSTANTIATE_TEST_SUITE_P(
    Config, LoadedValue,
    testing::Values(StoredValue{"OptToi", "", "10", "10"}, StoredValue{"OptToi", "30", "30", "30"},
                    StoredValue{"OptToi", "abc", "abc", "abc"}, StoredValue{"OptToi", "150", "150", "150"},
                    StoredValue{"OptKou", "9", "8", "8"}, StoredValue{"OptKou", "8", "8", "8"},
                    StoredValue{"OptKou", "", "2", "2"}, StoredValue{"OptKou", "12", "12", "12"},
                    StoredValue{"OptDEnd(3)", "0", "0", "0"}, StoredValue{"OptDEnd(3)", "1", "1", "1"},
                    StoredValue{"OptMsg0", "", "1", "1"}, StoredValue{"OptEdit2", "", "NOTEPAD.EXE", "NOTEPAD.EXE"},
                    StoredValue{"OptWave(1)", "", "MACHIGAE.WAV", "MACHIGAE.WAV"},
                    StoredValue{"OptSaiten(5)", "", "49", "49"},
                    StoredValue{"OptWave2(3)", "", "MOTTOGAN.WAV", "MOTTOGAN.WAV"}, StoredValue{"OptSol", "", "", ""},
                    StoredValue{"OptDan", "", "111111111", "111111111"},
                    StoredValue{"OptDan", "0000001", "0000001", "0000001"}, StoredValue{"OptTaxRate", "", "5", "5"},
                    StoredValue{"OptTaxRate", "12", "12", "12"}, StoredValue{"OptGrade", "", "0", "0"},
                    StoredValue{"OptSol", "山田　花子, \"ﾀﾛｰ\"", "山田　花子, \"ﾀﾛｰ\"", "山田　花子, \"ﾀﾛｰ\""}));

TEST(LoadOrder, EveryKeyIsReadThenTheDefaultsAreWrittenAsOneChange) {
  struct Recording : MemoryStore {
    mutable std::vector<std::string> log;
    std::string read(Section s, std::string_view key) const override {
      log.push_back("r " + std::string(key));
      return MemoryStore::read(s, key);
    }
    bool writeAll(const std::vector<ValueToStore>& values) override {
      std::string entry = "w";
      for (const ValueToStore& v : values) entry += " " + v.key;
      log.push_back(entry);
      return MemoryStore::writeAll(values);
    }
  } store;
  store.write(Section::Config, keys::OptToi, "30");
  store.log.clear();
  loadAll(store);
  EXPECT_EQ(store.log.front(), "r OptLogo");
  ASSERT_EQ(std::count_if(store.log.begin(), store.log.end(), [](const std::string& e) { return e[0] == 'w'; }), 1);
  const std::string& write = store.log.back();
  EXPECT_EQ(write.rfind("w OptLogo OptSeiDisp ", 0), 0u) << write;
  EXPECT_NE(write.find(" OptCenter(7) "), std::string::npos);
  EXPECT_NE(write.find(" OptWave2(3) "), std::string::npos);
  EXPECT_EQ(write.find(" OptToi "), std::string::npos) << "a stored value is not written again";
  EXPECT_EQ(write.find(" OptSol"), std::string::npos);
  EXPECT_EQ(write.find("_Left"), std::string::npos);

  // A store holding every key: nothing is written.
  store.log.clear();
  loadAll(store);
  EXPECT_EQ(std::count_if(store.log.begin(), store.log.end(), [](const std::string& e) { return e[0] == 'w'; }), 0);
}

struct PositionCase {
  ScreenTwips screen;
  const char* key;
  const char* text;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.screen.width) << ", " << testing::PrintToString(c.screen.height) << ", "
       << testing::PrintToString(c.key) << "}";
}

class ComputedPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(ComputedPosition, HeldInMemoryOnly) {
  MemoryStore store;
  const Settings settings = loadAll(store, GetParam().screen);
  EXPECT_EQ(settings.value(GetParam().key), GetParam().text);
  EXPECT_EQ(store.read(Section::Position, GetParam().key), "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ComputedPosition,
    testing::Values(PositionCase{{15360, 11520}, "A_Left", "1680"}, PositionCase{{15360, 11520}, "A_Top", "1260"},
                    PositionCase{{15360, 11520}, "AD_Left", "3080"}, PositionCase{{15360, 11520}, "AD_Top", "1260"},
                    PositionCase{{15360, 11520}, "SE_Left", "280"}, PositionCase{{15360, 11520}, "L_Left", "1680"},
                    PositionCase{{15360, 11520}, "T_Left", "3080"}, PositionCase{{15360, 11520}, "MT_Top", "1260"},
                    PositionCase{{9600, 7200}, "A_Left", "-1200"}, PositionCase{{9600, 7200}, "A_Top", "-900"},
                    PositionCase{{9600, 7200}, "SE_Left", "-2600"}, PositionCase{{12001, 9001}, "A_Left", "0.5"}));

TEST(StoredPosition, IsUsedAsItStands) {
  MemoryStore store;
  store.write(Section::Position, "AD_Left", "-75");
  EXPECT_EQ(loadAll(store).value("AD_Left"), "-75");
}

TEST(TwipsText, ShortestSinglePrecisionText) {
  EXPECT_EQ(twipsText(1680.0f), "1680");
  EXPECT_EQ(twipsText(-75.0f), "-75");
  EXPECT_EQ(twipsText(1680.5f), "1680.5");
  EXPECT_EQ(twipsText(0.1f), "0.1");
}

TEST(StoreThroughCopy, WritesCopyAndStoreAndReportsFailure) {
  MemoryStore store;
  Settings settings = loadAll(store);
  EXPECT_TRUE(settings.store(store, keys::OptToi, "50"));
  EXPECT_EQ(store.read(Section::Config, "OptToi"), "50");
  EXPECT_TRUE(settings.store(store, "A_Top", "1260"));
  EXPECT_EQ(store.read(Section::Position, "A_Top"), "1260");
  store.setReadOnly(true);
  EXPECT_FALSE(settings.store(store, keys::OptToi, "60"));
  EXPECT_EQ(settings.value(keys::OptToi), "60");
  EXPECT_EQ(store.read(Section::Config, "OptToi"), "50");
}

// What this copy knows the store holds: what it read or wrote there, not what it holds in
// memory only (a computed place, a value the store refused, a copy changed alone).
TEST(StoreThroughCopy, TheStoredValueIsWhatReachedTheStore) {
  MemoryStore store;
  store.write(Section::Config, keys::OptToi, "30");
  Settings settings = loadAll(store);
  EXPECT_EQ(settings.storedValue(keys::OptToi), "30");
  EXPECT_EQ(settings.storedValue(keys::OptKeta), "2") << "a default written at the start";
  EXPECT_EQ(settings.storedValue("A_Left"), "") << "a computed place is not in the store";
  EXPECT_FALSE(settings.value("A_Left").empty());
  settings.set(keys::OptWave(0), "/chosen.wav");
  EXPECT_EQ(settings.storedValue(keys::OptWave(0)), "SEIKAI.WAV");
  EXPECT_TRUE(settings.storeAll(store, {{std::string(keys::OptToi), "40"}, {"A_Left", "100"}}));
  EXPECT_EQ(settings.storedValue(keys::OptToi) + "," + settings.storedValue("A_Left"), "40,100");
  store.setReadOnly(true);
  EXPECT_FALSE(settings.store(store, keys::OptToi, "50"));
  EXPECT_EQ(settings.storedValue(keys::OptToi), "40") << "a refused write leaves it";
}

TEST(WindowSlots, MapIndexesToCaptionsAndKeys) {
  EXPECT_EQ(windowSlot(windowIndex::Main).topKey, "A_Top");
  EXPECT_EQ(windowSlot(windowIndex::Tax).leftKey, "T_Left");
  EXPECT_EQ(windowSlot(windowIndex::Log).caption, "成績一覧");
  EXPECT_THROW(windowSlot(8), std::out_of_range);
}

}  // namespace
