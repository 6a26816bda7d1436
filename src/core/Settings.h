// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SettingsStore.h"

namespace zorbin {

// Key names. Indexed keys are built by the functions below ("OptDEnd(3)").
namespace keys {
inline constexpr std::string_view OptLogo = "OptLogo";
inline constexpr std::string_view OptSeiDisp = "OptSeiDisp";
inline constexpr std::string_view OptLAct = "OptLAct";
inline constexpr std::string_view OptLATab = "OptLATab";
inline constexpr std::string_view OptMin = "OptMin";
inline constexpr std::string_view OptPer = "OptPer";
inline constexpr std::string_view OptQmod = "OptQmod";
inline constexpr std::string_view OptMsg0 = "OptMsg0";
inline constexpr std::string_view OptMsg1 = "OptMsg1";
inline constexpr std::string_view OptMsg2 = "OptMsg2";
inline constexpr std::string_view OptEdit = "OptEdit";
inline constexpr std::string_view OptEdit2 = "OptEdit2";
inline constexpr std::string_view OptSend = "OptSend";
inline constexpr std::string_view OptSol = "OptSol";
inline constexpr std::string_view OptToi = "OptToi";
inline constexpr std::string_view OptLim = "OptLim";
inline constexpr std::string_view OptKeta = "OptKeta";
inline constexpr std::string_view OptKeta2 = "OptKeta2";
inline constexpr std::string_view OptKou = "OptKou";
inline constexpr std::string_view OptCol = "OptCol";
inline constexpr std::string_view OptStat = "OptStat";
// The practice choices (PracticeChoices.h), read when a sheet or the 9x9 table starts.
inline constexpr std::string_view OptCarry = "OptCarry";
inline constexpr std::string_view OptBorrow = "OptBorrow";
inline constexpr std::string_view OptDan = "OptDan";
inline constexpr std::string_view OptDanOrder = "OptDanOrder";
inline constexpr std::string_view OptTaxRate = "OptTaxRate";
inline constexpr std::string_view OptTaxMode = "OptTaxMode";
inline constexpr std::string_view OptGrade = "OptGrade";
inline constexpr std::string_view OptMulKeta1 = "OptMulKeta1";
inline constexpr std::string_view OptMulKeta2 = "OptMulKeta2";
inline constexpr std::string_view OptDivKeta = "OptDivKeta";
inline constexpr std::string_view OptQuoKeta = "OptQuoKeta";
inline constexpr std::string_view OptRem = "OptRem";
inline constexpr std::string_view OptAddRange = "OptAddRange";
inline constexpr std::string_view OptSubRange = "OptSubRange";
inline constexpr std::string_view OptUnique = "OptUnique";
// The learner's screen: "0" クラシック, "1" やさしい表示 (ScreenStyle.h).
inline constexpr std::string_view OptStyle = "OptStyle";
// The number of problems of a sheet of きょうの練習 (TodaysPractice.h).
inline constexpr std::string_view OptPracticeSize = "OptPracticeSize";
std::string OptDEnd(int window);
std::string OptCenter(int window);
std::string OptWave(int n);
std::string OptWave2(int n);
std::string OptSaiten(int n);
std::string LogData(int row);
}  // namespace keys

// How a key gets its value when the store holds none.
enum class DefaultRule {
  Written,   // the default is written to the store and held in the copy
  None,      // stays empty and is not written (OptSol)
  Position,  // a computed position, held in the copy only
};

// Where a computed position default lies relative to the centred 12000 x 9000 twip window.
enum class PositionAnchor { Centre, DrillOffset, ListOffset };

struct KeyDefinition {
  Section section;
  std::string key;
  DefaultRule rule;
  std::string defaultValue;                        // for DefaultRule::Written
  PositionAnchor anchor = PositionAnchor::Centre;  // for DefaultRule::Position
  bool isLeft = false;                             // for DefaultRule::Position
  int group = 0;  // consecutive keys with the same non-zero group are all read before any default is applied
};

// Every key of both sections except the results log, in the order start-up reads them.
// This table is the one description of the settings; loading, defaults and the dialog
// all derive from it.
const std::vector<KeyDefinition>& keyTable();
const KeyDefinition* findKey(std::string_view key);

// The screen in twips, for the computed position defaults.
struct ScreenTwips {
  float width = 0;
  float height = 0;
};

// The text of a position or size in twips: a single-precision value in its shortest
// decimal form ("1680", "-75", "1680.5").
std::string twipsText(float twips);

// The computed default of a position key on the given screen: cx = (W - 12000) / 2 and
// cy = (H - 9000) / 2 in single precision; drill windows lie 1400 to the right, the list
// 1400 to the left.
float positionDefault(const KeyDefinition& definition, ScreenTwips screen);

// The program-wide in-memory copies of the settings, one text per key under the key's own
// name. Loaded once at start-up; whoever changes a value changes the copy and the store
// together through store().
class Settings {
 public:
  // The copy of the key; empty text for a key that has none.
  const std::string& value(std::string_view key) const;
  bool isOn(std::string_view key) const { return value(key) == "1"; }
  bool isOff(std::string_view key) const { return value(key) == "0"; }
  // The numeric value of the copy (leading decimal number, 0 when there is none).
  double number(std::string_view key) const;

  // The text this copy last read from the store or wrote to it: what the store holds as far
  // as this copy of the program knows (another copy may have written since). Empty for a key
  // the store did not hold.
  const std::string& storedValue(std::string_view key) const;

  // Changes the copy only.
  void set(std::string_view key, std::string text);
  // The copy and the store's text, as start-up reads (or writes) them.
  void setAsStored(std::string_view key, std::string text);
  // Changes the copy and writes the store (section from the key table; "Position" for
  // LogData keys). Returns false when the store could not keep the value; the copy holds
  // the new value either way, the stored value only when it was kept.
  bool store(SettingsStore& store, std::string_view key, std::string text);
  // The same for several keys, written as one change: all of them or none.
  bool storeAll(SettingsStore& store, const std::vector<std::pair<std::string, std::string>>& values);

  const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> stored_;
};

// Reads OptLogo with its default (the splash screen is decided before anything else); the
// default reaches the store with the others.
void loadSplashSwitch(const SettingsStore& store, Settings& settings);
// Reads every other key in start-up order with the rule of its section: empty Config keys
// and centring switches get their default written; empty positions take the computed
// default in memory only; OptSol stays empty; a stored OptKou of "9" becomes "8". Every
// value written (OptLogo's default too) goes to the store as one change.
void loadRemainingSettings(SettingsStore& store, Settings& settings, ScreenTwips screen);

// One entry of the window index map of OptDEnd(n) and OptCenter(n).
struct WindowSlot {
  int index;
  std::string_view caption;  // as the settings dialog shows it
  std::string_view leftKey;
  std::string_view topKey;
};
inline constexpr int kWindowSlotCount = 8;
const WindowSlot& windowSlot(int index);

namespace windowIndex {
inline constexpr int Main = 0, Add = 1, Subtract = 2, Division = 3, MultTable = 4, Mult = 5, Tax = 6, Log = 7;
}

}  // namespace zorbin
