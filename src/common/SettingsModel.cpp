// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsModel.h"

namespace zorbin {

SettingsModel::SettingsModel(SettingsStore& store, QObject* parent) : QObject(parent), store_(store) {}

void SettingsModel::loadSplashSwitch() { zorbin::loadSplashSwitch(store_, settings_); }

void SettingsModel::loadRemaining(ScreenTwips screen) { loadRemainingSettings(store_, settings_, screen); }

bool SettingsModel::change(std::string_view key, std::string text) {
  return changeAll({{std::string(key), std::move(text)}});
}

bool SettingsModel::changeAll(const Changes& changes) {
  std::vector<std::string> differing;
  for (const auto& [key, text] : changes) {
    if (settings_.value(key) != text) differing.push_back(key);
  }
  const bool kept = settings_.storeAll(store_, changes);
  for (const std::string& key : differing) emit changed(key);
  return kept;
}

void SettingsModel::holdForThisRun(std::string_view key, std::string text) {
  if (settings_.value(key) == text) return;
  settings_.set(key, std::move(text));
  emit changed(std::string(key));
}

}  // namespace zorbin
