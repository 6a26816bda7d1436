// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PracticeChoices.h"
#include "core/ScreenStyle.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"

namespace zorbin {

// The one owner of the settings: the in-memory copies (core's key table) and the per-user
// store behind them. Windows read it, ask it for changes, and hear of every change by
// changed(); nothing else writes a setting.
//
// Reading: a typed getter where a key has one meaning for the windows, text() for the keys a
// table of the program names (the settings dialog's bindings, the window slots' positions),
// values() for core functions that take the settings as a value.
//
// Changing: change() and changeAll() write the copy and the store together, changeAll() as
// one durable write of every key it names (all of them or none); holdForThisRun() changes
// the copy only.
class SettingsModel : public QObject {
  Q_OBJECT
 public:
  using Changes = std::vector<std::pair<std::string, std::string>>;

  explicit SettingsModel(SettingsStore& store, QObject* parent = nullptr);

  // Start-up, in its order: OptLogo first (the splash screen is decided on it), then every
  // other key with its default rule. Loading emits nothing.
  void loadSplashSwitch();
  void loadRemaining(ScreenTwips screen);

  const Settings& values() const { return settings_; }
  // The copy of a key; empty text for a key that has none.
  const std::string& text(std::string_view key) const { return settings_.value(key); }
  // What this copy of the program last read from the store or wrote to it for the key.
  const std::string& storedText(std::string_view key) const { return settings_.storedValue(key); }
  // The leading decimal number of the copy, 0 when there is none.
  double number(std::string_view key) const { return settings_.number(key); }

  const std::string& learner() const { return text(keys::OptSol); }
  bool showsSplash() const { return settings_.isOn(keys::OptLogo); }
  bool showsAnswerList() const { return settings_.isOn(keys::OptSeiDisp); }
  bool timesAnswers() const { return settings_.isOn(keys::OptLim); }
  bool closesOnDoubleClick(int window) const { return settings_.isOn(keys::OptDEnd(window)); }
  bool opensCentred(int window) const { return settings_.isOn(keys::OptCenter(window)); }
  const std::string& correctSound() const { return text(keys::OptWave(0)); }
  const std::string& wrongSound() const { return text(keys::OptWave(1)); }
  // The sound of a grade: 0 満点！, 1 良く出来ました, 2 その調子, 3 もっと頑張ろう.
  const std::string& gradeSound(int grade) const { return text(keys::OptWave2(grade)); }
  // The log window's option menu ticks an option stored as "1"; printing takes any value
  // but "0" as on.
  bool colourPrintingTicked() const { return settings_.isOn(keys::OptCol); }
  bool statusBarPrintingTicked() const { return settings_.isOn(keys::OptStat); }
  bool printsInColour() const { return !settings_.isOff(keys::OptCol); }
  bool printsStatusBar() const { return !settings_.isOff(keys::OptStat); }
  // The editor the log is typed into: the program chosen under その他 (OptEdit 1) or the
  // system's editor for OptEdit2's name, and which rows are sent (OptSend).
  bool otherEditorChosen() const { return settings_.number(keys::OptEdit) == 1; }
  const std::string& editorProgram() const { return text(keys::OptEdit2); }
  const std::string& rowsToTransfer() const { return text(keys::OptSend); }
  // The learner's screen (OptStyle), and the school year whose kanji やさしい表示 writes
  // (OptGrade; 0 when none is chosen).
  ScreenStyle screenStyle() const { return screenStyleOf(settings_); }
  int learnersGrade() const { return gradeOf(text(keys::OptGrade)); }

  // Changes the copy and the store. False when the store could not keep the value: the copy
  // holds it for this run, the stored text stays.
  bool change(std::string_view key, std::string text);
  // The same for several keys as one durable write.
  bool changeAll(const Changes& changes);
  // Changes the copy only: the store follows when the key is next changed (a sound chosen in
  // the settings dialog is played at once and stored when its tab is saved).
  void holdForThisRun(std::string_view key, std::string text);

  bool setColourPrinting(bool on) { return change(keys::OptCol, on ? "1" : "0"); }
  bool setStatusBarPrinting(bool on) { return change(keys::OptStat, on ? "1" : "0"); }

 signals:
  // The copy of the key took another text (by a change, kept by the store or not, or held
  // for this run).
  void changed(const std::string& key);

 private:
  Settings settings_;
  SettingsStore& store_;
};

}  // namespace zorbin
