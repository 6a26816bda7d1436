// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <array>
#include <charconv>

#include "NumericText.h"
#include "Translatable.h"

namespace zorbin {

namespace keys {
namespace {
std::string indexed(std::string_view name, int n) { return std::string(name) + "(" + std::to_string(n) + ")"; }
}  // namespace
std::string OptDEnd(int window) { return indexed("OptDEnd", window); }
std::string OptCenter(int window) { return indexed("OptCenter", window); }
std::string OptWave(int n) { return indexed("OptWave", n); }
std::string OptWave2(int n) { return indexed("OptWave2", n); }
std::string OptSaiten(int n) { return indexed("OptSaiten", n); }
std::string LogData(int row) { return indexed("LogData", row); }
}  // namespace keys

namespace {

constexpr std::array<WindowSlot, kWindowSlotCount> kWindowSlots{{
    {0, translatable("core", "メイン画面"), "A_Left", "A_Top"},
    {1, translatable("core", "足し算"), "AD_Left", "AD_Top"},
    {2, translatable("core", "引き算"), "S_Left", "S_Top"},
    {3, translatable("core", "割り算"), "D_Left", "D_Top"},
    {4, translatable("core", "九九"), "MT_Left", "MT_Top"},
    {5, translatable("core", "掛け算"), "M_Left", "M_Top"},
    {6, translatable("core", "消費税"), "T_Left", "T_Top"},
    {7, translatable("core", "成績一覧"), "L_Left", "L_Top"},
}};

KeyDefinition config(std::string_view key, std::string_view defaultValue, int group = 0) {
  return {Section::Config,
          std::string(key),
          DefaultRule::Written,
          std::string(defaultValue),
          PositionAnchor::Centre,
          false,
          group};
}

void addPosition(std::vector<KeyDefinition>& table, std::string_view prefix, PositionAnchor anchor) {
  for (bool left : {true, false}) {
    table.push_back(
        {Section::Position, std::string(prefix) + (left ? "Left" : "Top"), DefaultRule::Position, {}, anchor, left, 0});
  }
}

std::vector<KeyDefinition> buildKeyTable() {
  std::vector<KeyDefinition> t;
  t.push_back(config(keys::OptLogo, "1"));
  t.push_back(config(keys::OptSeiDisp, "1"));
  t.push_back(config(keys::OptLAct, "1"));
  t.push_back(config(keys::OptLATab, "0"));
  for (int n = 0; n < kWindowSlotCount; ++n) {
    t.push_back(config(keys::OptDEnd(n), "0"));
    KeyDefinition centre = config(keys::OptCenter(n), "0");
    centre.section = Section::Position;
    t.push_back(centre);
  }
  addPosition(t, "A_", PositionAnchor::Centre);
  addPosition(t, "AD_", PositionAnchor::DrillOffset);
  addPosition(t, "D_", PositionAnchor::DrillOffset);
  addPosition(t, "L_", PositionAnchor::Centre);
  addPosition(t, "MT_", PositionAnchor::Centre);
  addPosition(t, "M_", PositionAnchor::DrillOffset);
  addPosition(t, "S_", PositionAnchor::DrillOffset);
  addPosition(t, "T_", PositionAnchor::DrillOffset);
  addPosition(t, "SE_", PositionAnchor::ListOffset);
  t.push_back(config(keys::OptMin, "0"));
  t.push_back(config(keys::OptPer, "0"));
  t.push_back(config(keys::OptQmod, "0"));
  t.push_back(config(keys::OptMsg0, "1"));
  t.push_back(config(keys::OptMsg1, "1"));
  t.push_back(config(keys::OptMsg2, "1"));
  t.push_back(config(keys::OptWave(0), "SEIKAI.WAV", 1));
  t.push_back(config(keys::OptWave(1), "MACHIGAE.WAV", 1));
  t.push_back(config(keys::OptEdit, "0"));
  t.push_back(config(keys::OptEdit2, "NOTEPAD.EXE"));
  t.push_back(config(keys::OptSend, "0"));
  t.push_back({Section::Config, std::string(keys::OptSol), DefaultRule::None, {}, PositionAnchor::Centre, false, 0});
  t.push_back(config(keys::OptToi, "10"));
  t.push_back(config(keys::OptLim, "1"));
  t.push_back(config(keys::OptKeta, "2"));
  t.push_back(config(keys::OptKeta2, "0"));
  t.push_back(config(keys::OptKou, "2"));
  const std::array<std::string_view, 6> bands{"80", "99", "50", "79", "0", "49"};
  for (int n = 0; n < 6; ++n) t.push_back(config(keys::OptSaiten(n), bands[n], 2));
  const std::array<std::string_view, 4> grades{"MANTEN.WAV", "YOKUDEKI.WAV", "SONOCHOU.WAV", "MOTTOGAN.WAV"};
  for (int n = 0; n < 4; ++n) t.push_back(config(keys::OptWave2(n), grades[n], 3));
  t.push_back(config(keys::OptCol, "0"));
  t.push_back(config(keys::OptStat, "0"));
  t.push_back(config(keys::OptCarry, "0"));
  t.push_back(config(keys::OptBorrow, "0"));
  t.push_back(config(keys::OptDan, "111111111"));
  t.push_back(config(keys::OptDanOrder, "0"));
  t.push_back(config(keys::OptTaxRate, "5"));
  t.push_back(config(keys::OptTaxMode, "0"));
  t.push_back(config(keys::OptGrade, "0"));
  for (std::string_view key : {keys::OptMulKeta1, keys::OptMulKeta2, keys::OptDivKeta, keys::OptQuoKeta, keys::OptRem,
                               keys::OptAddRange, keys::OptSubRange, keys::OptUnique}) {
    t.push_back(config(key, "0"));
  }
  t.push_back(config(keys::OptStyle, "0"));
  t.push_back(config(keys::OptPracticeSize, "20"));
  return t;
}

const std::string kEmpty;

// Applies the default rule to one key whose stored text has already been read; a value that
// must reach the store is added to writes.
void settle(Settings& settings, const KeyDefinition& d, std::string stored, ScreenTwips screen,
            std::vector<ValueToStore>& writes) {
  if (d.key == keys::OptKou && stored == "9") {
    stored = "8";
    writes.push_back({d.section, d.key, stored});
  }
  if (stored.empty()) {
    switch (d.rule) {
      case DefaultRule::Written:
        stored = d.defaultValue;
        writes.push_back({d.section, d.key, stored});
        break;
      case DefaultRule::Position:
        // Held in the copy only: the store has no place for the window yet.
        settings.set(d.key, twipsText(positionDefault(d, screen)));
        return;
      case DefaultRule::None:
        break;
    }
  }
  settings.setAsStored(d.key, std::move(stored));
}

}  // namespace

const std::vector<KeyDefinition>& keyTable() {
  static const std::vector<KeyDefinition> table = buildKeyTable();
  return table;
}

const KeyDefinition* findKey(std::string_view key) {
  for (const KeyDefinition& d : keyTable()) {
    if (d.key == key) return &d;
  }
  return nullptr;
}

std::string twipsText(float twips) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, twips);
  return std::string(buffer, result.ptr);
}

float positionDefault(const KeyDefinition& d, ScreenTwips screen) {
  const float cx = (screen.width - 12000.0f) / 2.0f;
  const float cy = (screen.height - 9000.0f) / 2.0f;
  if (!d.isLeft) return cy;
  switch (d.anchor) {
    case PositionAnchor::DrillOffset:
      return cx + 1400.0f;
    case PositionAnchor::ListOffset:
      return cx - 1400.0f;
    case PositionAnchor::Centre:
      break;
  }
  return cx;
}

const std::string& Settings::value(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? kEmpty : it->second;
}

double Settings::number(std::string_view key) const { return numericValue(value(key)); }

const std::string& Settings::storedValue(std::string_view key) const {
  const auto it = stored_.find(key);
  return it == stored_.end() ? kEmpty : it->second;
}

void Settings::setAsStored(std::string_view key, std::string text) {
  set(key, text);
  const auto it = stored_.find(key);
  if (it == stored_.end()) {
    stored_.emplace(std::string(key), std::move(text));
  } else {
    it->second = std::move(text);
  }
}

void Settings::set(std::string_view key, std::string text) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(text));
  } else {
    it->second = std::move(text);
  }
}

bool Settings::store(SettingsStore& store, std::string_view key, std::string text) {
  return storeAll(store, {{std::string(key), std::move(text)}});
}

bool Settings::storeAll(SettingsStore& store, const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<ValueToStore> writes;
  for (const auto& [key, text] : values) {
    const KeyDefinition* d = findKey(key);
    writes.push_back({d ? d->section : Section::Position, key, text});
    set(key, text);
  }
  if (!store.writeAll(writes)) return false;
  for (const auto& [key, text] : values) stored_[key] = text;
  return true;
}

void loadSplashSwitch(const SettingsStore& store, Settings& settings) {
  std::vector<ValueToStore> writtenWithTheRest;
  settle(settings, keyTable().front(), store.read(Section::Config, keys::OptLogo), {}, writtenWithTheRest);
}

void loadRemainingSettings(SettingsStore& store, Settings& settings, ScreenTwips screen) {
  const auto& table = keyTable();
  std::vector<ValueToStore> writes;
  if (store.read(Section::Config, keys::OptLogo).empty())
    writes.push_back({Section::Config, std::string(keys::OptLogo), settings.value(keys::OptLogo)});
  for (size_t i = 1; i < table.size();) {
    size_t end = i + 1;
    if (table[i].group != 0) {
      while (end < table.size() && table[end].group == table[i].group) ++end;
    }
    std::vector<std::string> stored;
    for (size_t k = i; k < end; ++k) stored.push_back(store.read(table[k].section, table[k].key));
    for (size_t k = i; k < end; ++k) settle(settings, table[k], std::move(stored[k - i]), screen, writes);
    i = end;
  }
  if (!writes.empty()) store.writeAll(writes);
}

const WindowSlot& windowSlot(int index) { return kWindowSlots.at(static_cast<size_t>(index)); }

}  // namespace zorbin
