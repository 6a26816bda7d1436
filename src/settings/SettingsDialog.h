// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Twips.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zorbin {

class Settings;
struct AppState;
class Platform;
class PracticeTab;
class TabControl;
class UpDown;
class WindowOpener;

// SETTEI, "各種設定": four tabs that edit the settings (the fourth, 練習内容, holds the
// practice choices). It loads its controls from the in-memory copies when it is built; OK
// saves every tab, 適用 the tab in front, キャンセル and the close box nothing. Saving writes the copy and the store
// together. A sound file chosen here is the sound's in-memory value at once (the store follows when its tab is saved);
// the editor program chosen here stays in the dialog until its tab is saved.
//
// The main window shows it beside the other windows (show()); the results log runs it
// modally (execModal()).
class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  enum Tab { Environment = 0, Initial = 1, Grading = 2, Practice = 3, Today = 4 };

  SettingsDialog(AppState& state, Platform& platform, WindowOpener& opener, QWidget* parent = nullptr);

  // Runs the dialog modally and returns when it closes. When it is already open beside the
  // main window it turns modal where it stands, keeping what the learner has entered, so a
  // window that asks for it modally never blocks the learner behind it.
  int execModal();

  // The learner's actions, as the buttons and F1 run them.
  void saveAllAndClose();        // OK
  void applyCurrentTab();        // 適用(&A)
  void showHelpForCurrentTab();  // ヘルプ, F1

  // Each returns false when the store could not keep every value of its tab.
  bool saveEnvironment();
  bool saveInitial();
  bool saveGrading();
  // 練習内容, with the values of 初期設定 that a preset chosen since the last save set.
  bool savePractice();
  bool saveToday();

  int currentTab() const;
  void setCurrentTab(int tab);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // How a control shows a key's text and gives back the text to save.
  struct Mapping {
    std::function<void(const std::string&)> load;
    std::function<std::string()> save;
  };
  struct Binding {
    Tab tab;
    std::string key;
    Mapping mapping;
  };
  static Mapping tickedWhenOne(QCheckBox* box);
  static Mapping tickedByNumber(QCheckBox* box);
  static Mapping selectedOption(QButtonGroup* group);
  static Mapping shownCount(QLabel* display, UpDown* spinner);
  static Mapping editedText(QLineEdit* edit);
  // The sound files: the in-memory copy, which the choosers change at once.
  Mapping heldCopy(const std::string& key) const;

  void buildEnvironment();
  void buildInitial();
  void buildGrading();
  void buildToday();
  void buildButtons();
  void bindControls();
  void load();
  using Changes = std::vector<std::pair<std::string, std::string>>;
  // The values of the tab (for 練習内容 with those a preset set on other tabs) that differ
  // from what this copy of the program last read from or wrote to the store: what the
  // learner changed, a sound chosen since, a value out of its control's range as the
  // control shows it. A value another copy stored meanwhile is not written back.
  Changes changesOf(Tab tab);
  // Writes the changes to the copies and the store as one change; false when the store
  // could not keep them (they are written again with the next save).
  bool store(const Changes& changes);
  // Tells the learner when the store could not keep what was saved; returns kept.
  bool reportUnsaved(bool kept);

  void updateSoundChoosers();
  void editorOptionSelected(int index);
  void chooseSoundFile(const std::string& key);
  void chooseEditor();
  void playSound(const std::string& key);
  void lowerBoundChanged(int row, int value);
  // Sets every control the preset has a value for, on whichever tab it is; a value without a
  // control of the dialog is kept to be saved with 練習内容.
  void applyPreset(int number);
  // The text the dialog would save for the key: its control's, a preset's value without a
  // control, or the copy's.
  std::string shownText(const std::string& key) const;
  // The preset box names the preset last chosen while all of its values are shown, and says
  // カスタム once one was changed by hand.
  void showPresetState();
  // The settings a sheet would be drawn under with what the dialog shows.
  Settings shownSettings() const;
  // False, after telling the learner why and showing 練習内容, when the choices shown cannot
  // give a single problem with the digits and terms shown (a borrow needs two digits).
  bool choicesPossible();
  // When the choices shown leave fewer different problems than a sheet asks, and did not
  // already as stored, asks whether to keep them anyway (設定確認); false when not.
  bool repeatsAccepted();
  void upperBoundChanged(int row, int value);

  QCheckBox* checkBox(const QString& name, const QString& caption, QWidget* parent, Spot at);
  QRadioButton* optionButton(const QString& name, const QString& caption, QWidget* parent, Spot at);
  QGroupBox* frame(const QString& name, const QString& caption, int page, const Place& place);
  QToolButton* pictureButton(const QString& name, const QString& tooltip, bool play, QWidget* parent, Spot at);
  QLabel* valueDisplay(const QString& name, const QString& tooltip, QWidget* parent, double x, double y, double w);
  UpDown* spinner(const QString& name, const QString& tooltip, int minimum, int maximum, QWidget* parent, double x,
                  double y);

  AppState& state_;
  Platform& platform_;
  WindowOpener& opener_;
  TabControl* tabs_ = nullptr;
  std::vector<Binding> bindings_;

  std::array<QCheckBox*, 19> check1_{};
  std::array<QCheckBox*, 2> check2_{};
  std::array<QCheckBox*, 3> check3_{};
  QCheckBox* check4_ = nullptr;
  QCheckBox* check5_ = nullptr;
  QButtonGroup* option1_ = nullptr;  // feedback: its checked id is O_Index
  QButtonGroup* option2_ = nullptr;  // editor: its checked id is C1_Index
  QButtonGroup* option3_ = nullptr;  // transfer: its checked id is S_Index
  std::array<QToolButton*, 2> command2_{};
  QToolButton* command3_ = nullptr;
  QLineEdit* text1_ = nullptr;
  std::array<QLabel*, 3> label1_{};
  std::array<UpDown*, 3> upDown1_{};
  std::array<QLabel*, 6> label2_{};
  std::array<UpDown*, 6> upDown2_{};

  PracticeTab* practice_ = nullptr;
  QLabel* todaysProblems_ = nullptr;  // the number of problems of きょうの練習
  UpDown* todaysSpinner_ = nullptr;
  std::set<std::string> presetKeys_;               // keys of other tabs that a preset set since the last save
  std::map<std::string, std::string> presetOnly_;  // a preset's values that no control shows
  std::string optEdit3_;                           // the editor program to save as OptEdit2
  std::string fileR_;                              // the program of その他: stored with it, or chosen here
  bool placed_ = false;
};

}  // namespace zorbin
