// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <set>

#include "common/AppState.h"
#include "core/GradePresets.h"
#include "platform/Twips.h"
#include "settings/SettingsDialog.h"
#include "settings/TabControl.h"
#include "settings/UpDown.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/RecordingOpener.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// Remembers every key written, to tell which keys a save touched.
class RecordingStore : public MemoryStore {
 public:
  bool writeAll(const std::vector<ValueToStore>& values) override {
    for (const ValueToStore& v : values) written.insert(v.key);
    return MemoryStore::writeAll(values);
  }
  std::set<std::string> written;
};

// Keeps the whole request of each file dialog.
class ChooserPlatform : public FakePlatform {
 public:
  QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) override {
    requests.append(request);
    return FakePlatform::chooseFileToOpen(parent, request);
  }
  QList<FileOpenRequest> requests;
};

// A playable 8-bit mono WAV of the given number of samples.
QByteArray wavBytes(int samples) {
  auto le32 = [](quint32 v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    return QByteArray(b, 4);
  };
  auto le16 = [](quint16 v) {
    const char b[2] = {char(v), char(v >> 8)};
    return QByteArray(b, 2);
  };
  QByteArray bytes = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) +
                     le16(1) + le16(8) + "data" + le32(samples);
  return bytes + QByteArray(samples, char(0x80));
}

class SettingsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programDir.isValid());
    store = RecordingStore();
    platform.clear();
    platform.requests.clear();
    platform.fileAnswers.clear();
    state.programDir = programDir.path().toStdString();
    loadAsAtStart(state.settings, {15360, 11520});
    store.written.clear();
  }

  // What a store changed by other means would have handed to start-up.
  void given(std::string_view key, const std::string& text) {
    state.settings.change(key, text);
    store.written.clear();
  }
  std::string stored(std::string_view key) const {
    const KeyDefinition* definition = findKey(key);
    return store.read(definition ? definition->section : Section::Position, key);
  }
  void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(programDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  SettingsDialog& open() {
    dialog = std::make_unique<SettingsDialog>(state, platform, opener);
    return *dialog;
  }
  template <typename T>
  T* find(const QString& name) const {
    T* widget = dialog->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  void press(const QString& name) { find<QAbstractButton>(name)->click(); }
  void ok() { press(QStringLiteral("Command1(0)")); }
  void cancel() { press(QStringLiteral("Command1(1)")); }
  void apply() { press(QStringLiteral("Command1(2)")); }

  // The value displays and their spinners: "Label1(2)" is driven by "UpDown1(2)".
  UpDown* spinnerOf(const QString& display) const {
    QString name = display;
    return find<UpDown>(name.replace(QStringLiteral("Label"), QStringLiteral("UpDown")));
  }
  QString shown(const QString& display) const { return find<QLabel>(display)->text(); }

  // A control's state as the text it would save: check boxes "1"/"0", an option array
  // ("Option1") the index of its selected button, value displays and the name box their text.
  QString read(const QString& control) const {
    if (auto* box = dialog->findChild<QCheckBox*>(control)) return box->isChecked() ? "1" : "0";
    if (auto* label = dialog->findChild<QLabel*>(control)) return label->text();
    if (auto* edit = dialog->findChild<QLineEdit*>(control)) return edit->text();
    if (auto* box = dialog->findChild<QComboBox*>(control)) return QString::number(box->currentIndex());
    for (int i = 0; i < 3; ++i) {
      auto* option = dialog->findChild<QRadioButton*>(control + QStringLiteral("(%1)").arg(i));
      if (option && option->isChecked()) return QString::number(i);
    }
    return QStringLiteral("?");
  }
  // Sets a control the way the learner would.
  void set(const QString& control, const QString& value) {
    if (auto* box = dialog->findChild<QCheckBox*>(control)) {
      if (box->isChecked() != (value == "1")) box->click();
    } else if (auto* label = dialog->findChild<QLabel*>(control)) {
      UpDown* spin = spinnerOf(control);
      for (int guard = 0; label->text() != value && guard < 200; ++guard) {
        label->text().toInt() < value.toInt() ? spin->stepUp() : spin->stepDown();
      }
    } else if (auto* edit = dialog->findChild<QLineEdit*>(control)) {
      edit->setText(value);
    } else if (auto* box = dialog->findChild<QComboBox*>(control)) {
      box->setCurrentIndex(value.toInt());
      emit box->activated(value.toInt());
    } else {
      press(control + QStringLiteral("(%1)").arg(value));
    }
    ASSERT_EQ(read(control), value) << control.toStdString();
  }

  QTemporaryDir programDir;
  RecordingStore store;
  ChooserPlatform platform;
  AppState state{store};
  RecordingOpener opener;
  std::unique_ptr<SettingsDialog> dialog;
};

struct RoundTrip {
  const char* control;
  std::string key;
  const char* stored;  // held by copy and store when the dialog opens
  const char* shown;   // what the control shows for it
  const char* saved;   // what the learner sets; OK must store exactly this
};

std::vector<RoundTrip> roundTrips() {
  std::vector<RoundTrip> cases = {
      {"Check1(0)", std::string(keys::OptLogo), "1", "1", "0"},
      {"Check1(0)", std::string(keys::OptLogo), "0", "0", "1"},
      {"Check1(18)", std::string(keys::OptSeiDisp), "1", "1", "0"},
      {"Check1(1)", std::string(keys::OptLAct), "0", "0", "1"},
      {"Option1", std::string(keys::OptMsg0), "1", "1", "0"},
      {"Option1", std::string(keys::OptMsg0), "0", "0", "2"},
      {"Check2(0)", std::string(keys::OptMsg1), "1", "1", "0"},
      {"Check2(1)", std::string(keys::OptMsg2), "0", "0", "1"},
      {"Text1", std::string(keys::OptSol), "山田　花子", "山田　花子", "鈴木, \"一郎\" 'ichi'"},
      {"Check3(0)", std::string(keys::OptLim), "1", "1", "0"},
      {"Check3(1)", std::string(keys::OptPer), "0", "0", "1"},
      {"Check3(2)", std::string(keys::OptKeta2), "0", "0", "1"},
      {"Label1(0)", std::string(keys::OptKeta), "2", "2", "3"},
      {"Label1(0)", std::string(keys::OptKeta), "2", "2", "1"},
      {"Label1(1)", std::string(keys::OptToi), "10", "10", "100"},
      {"Label1(1)", std::string(keys::OptToi), "30", "30", "10"},
      {"Label1(2)", std::string(keys::OptKou), "2", "2", "8"},
      {"Label3(0)", std::string(keys::OptPracticeSize), "20", "20", "1"},
      {"Label3(0)", std::string(keys::OptPracticeSize), "37", "37", "100"},
      {"Check4", std::string(keys::OptMin), "0", "0", "1"},
      {"Check5", std::string(keys::OptQmod), "1", "1", "0"},
      {"Option3", std::string(keys::OptSend), "0", "0", "2"},
      {"Option3", std::string(keys::OptSend), "2", "2", "1"},
      {"Label2(0)", keys::OptSaiten(0), "80", "80", "70"},
      {"Label2(1)", keys::OptSaiten(1), "99", "99", "95"},
      {"Label2(2)", keys::OptSaiten(2), "50", "50", "60"},
      {"Label2(3)", keys::OptSaiten(3), "79", "79", "69"},
      {"Label2(4)", keys::OptSaiten(4), "0", "0", "10"},
      {"Label2(5)", keys::OptSaiten(5), "49", "49", "0"},
  };
  for (int n = 0; n < kWindowSlotCount; ++n) {
    cases.push_back({"", keys::OptDEnd(n), n % 2 ? "1" : "0", n % 2 ? "1" : "0", n % 2 ? "0" : "1"});
    cases.push_back({"", keys::OptCenter(n), n % 2 ? "0" : "1", n % 2 ? "0" : "1", n % 2 ? "1" : "0"});
  }
  return cases;
}

QString controlOf(const RoundTrip& c) {
  if (*c.control) return QString::fromUtf8(c.control);
  // The window switches: OptDEnd(n) is Check1(n + 2), OptCenter(n) is Check1(n + 10).
  const bool centre = c.key.rfind("OptCenter", 0) == 0;
  const int n = c.key[c.key.size() - 2] - '0';
  return QStringLiteral("Check1(%1)").arg(n + (centre ? 10 : 2));
}

TEST_F(SettingsDialogTest, EveryKeyLoadsIntoItsControlAndOkStoresWhatTheLearnerSet) {
  for (const RoundTrip& c : roundTrips()) {
    SCOPED_TRACE(c.key + " = " + c.stored + " -> " + c.saved);
    const QString control = controlOf(c);
    given(c.key, c.stored);
    open();
    EXPECT_EQ(read(control), QString::fromUtf8(c.shown));
    set(control, QString::fromUtf8(c.saved));
    ok();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state.settings.text(c.key), c.saved);
    EXPECT_EQ(stored(c.key), c.saved);
    open();
    EXPECT_EQ(read(control), QString::fromUtf8(c.saved)) << "shown again on the next opening";
  }
}

TEST_F(SettingsDialogTest, OpensWithTheDefaultsOnTheFirstTab) {
  open();
  EXPECT_EQ(dialog->windowTitle(), "各種設定");
  EXPECT_EQ(dialog->objectName(), "SETTEI");
  EXPECT_EQ(dialog->currentTab(), SettingsDialog::Environment);
  for (const char* ticked : {"Check1(0)", "Check1(1)", "Check1(18)", "Check2(0)", "Check2(1)", "Check3(0)"}) {
    EXPECT_EQ(read(ticked), "1") << ticked;
  }
  for (int i = 2; i <= 17; ++i) EXPECT_EQ(read(QStringLiteral("Check1(%1)").arg(i)), "0") << i;
  EXPECT_EQ(read("Option1"), "1");
  EXPECT_EQ(read("Option2"), "0");
  EXPECT_EQ(read("Option3"), "0");
  EXPECT_EQ(read("Label1(0)") + read("Label1(1)") + read("Label1(2)"), "2102");
  QStringList bands;
  for (int i = 0; i < 6; ++i) bands << read(QStringLiteral("Label2(%1)").arg(i));
  EXPECT_EQ(bands.join(','), "80,99,50,79,0,49");
  EXPECT_EQ(read("Text1"), "");
  EXPECT_TRUE(store.written.empty());
}

TEST_F(SettingsDialogTest, CaptionsTooltipsAndPlacesAreThoseOfTheDialog) {
  open();
  const Twips t = Twips::forWidget(dialog.get());
  EXPECT_EQ(dialog->size(), t.size(8640, 5625));
  struct Expected {
    const char* control;
    const char* caption;
    const char* tooltip;
  };
  const Expected expected[] = {
      {"Check1(0)", " ロゴの表示(&L)", " ロゴの表示 "},
      {"Check1(1)", "最後のアクティブタブ(&A)", " 最後のアクティブタブ "},
      {"Check1(9)", "成績一覧", " 成績一覧 "},
      {"Check1(12)", "引き算", " 引き算 "},
      {"Option1(0)", "ﾒｯｾｰｼﾞﾎﾞｯｸｽ", " ﾒｯｾｰｼﾞﾎﾞｯｸｽ "},
      {"Option2(0)", "標準（メモ帳）", " 標準（メモ帳） "},
      {"Option3(1)", "指定成績のみ", " 指定成績のみ "},
      {"Check3(2)", "設定桁数以下の問題を許す", " 設定桁数以下の問題を許す "},
      {"Check4", "マイナスの問題を許す", " マイナスの問題を許す "},
      {"Command1(0)", "OK", " OK "},
      {"Command1(1)", "キャンセル", " キャンセル "},
      {"Command1(2)", "適用(&A)", " 適用 "},
      {"Command1(3)", "ヘルプ", " ヘルプ "},
      {"Command2(1)", "", " 誤 "},
      {"Command6(0)", "", " 正 （再生） "},
      {"Command3", "", " その他 "},
      {"Command4(0)", "", " 満点！"},
      {"Command4(2)", "", " その調子 "},
      {"Command5(0)", "", " 満点！（再生） "},
      {"Command5(3)", "", " もっと頑張ろう（再生） "},
  };
  for (const Expected& e : expected) {
    auto* button = find<QAbstractButton>(e.control);
    EXPECT_EQ(button->text(), QString::fromUtf8(e.caption)) << e.control;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tooltip)) << e.control;
    EXPECT_FALSE(button->accessibleName().isEmpty() && button->text().isEmpty()) << e.control;
  }
  const std::pair<const char*, const char*> tips[] = {
      {"SSTab1", " 各種設定 "},
      {"Frame1(0)", " ダブルクリックで終了 "},
      {"Frame1(1)", " 画面のセンタリング "},
      {"Text1", " 解答者 "},
      {"Label1(1)", " 問題数 "},
      {"UpDown1(2)", " 足し算（項数） "},
      {"Label2(2)", " その調子 "},
      {"UpDown2(1)", " 良く出来ました "},
      {"Frame1(13)", " 採点基準 "},
  };
  for (const auto& [control, tip] : tips)
    EXPECT_EQ(find<QWidget>(control)->toolTip(), QString::fromUtf8(tip)) << control;
  EXPECT_EQ(find<QGroupBox>("Frame1(0)")->title(), " ﾀﾞﾌﾞﾙｸﾘｯｸで終了 ");
  EXPECT_EQ(find<QGroupBox>("Frame1(12)")->title(), " ソフトへの転送 ");

  // Places in twips: within the tab control for frames and controls on a page, within the
  // frame for what a frame holds, within the dialog for the buttons.
  EXPECT_EQ(find<QWidget>("SSTab1")->geometry(), t.rect(120, 120, 8400, 4965));
  EXPECT_EQ(find<QWidget>("Check1(18)")->pos(), t.point(3330, 480));
  EXPECT_EQ(find<QWidget>("Frame1(1)")->geometry(), t.rect(2070, 1290, 1830, 3405));
  EXPECT_EQ(find<QWidget>("Check1(17)")->pos(), t.point(240, 330 + 360 * 7));
  EXPECT_EQ(find<QWidget>("Command6(1)")->pos(), t.point(1330, 680));
  EXPECT_EQ(find<QWidget>("Text1")->geometry(), t.rect(285, 420, 2785, 330));
  EXPECT_EQ(find<QWidget>("Frame1(13)")->geometry(), t.rect(1750, 1320, 4890, 2460));
  EXPECT_EQ(find<QWidget>("Command1(3)")->geometry(), t.rect(5765, 5205, 1300, 300));
  EXPECT_EQ(find<QWidget>("Option3(2)")->mapTo(find<QWidget>("SSTab1"), QPoint()), t.point(4050, 4050));
}

// Apply writes what the learner changed on the tab in front, and only that: a key left as
// it was is not written again, so a value another copy of the program stored stays.
TEST_F(SettingsDialogTest, ApplySavesOnlyWhatChangedOnTheTabInFront) {
  const std::string changed[4] = {keys::OptDEnd(3), std::string(keys::OptToi), keys::OptSaiten(5),
                                  std::string(keys::OptCarry)};
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(tab);
    open();
    set("Check1(5)", "1");   // tab 0: OptDEnd(3)
    set("Label1(1)", "20");  // tab 1: OptToi
    set("Label2(5)", "40");  // tab 2: OptSaiten(5)
    set("Option4", "1");     // tab 3: OptCarry
    dialog->setCurrentTab(tab);
    const int writes = store.writeCount();
    apply();
    EXPECT_EQ(store.written, std::set<std::string>{changed[tab]});
    EXPECT_EQ(store.writeCount(), writes + 1) << "the tab's changes are one write";
    EXPECT_EQ(stored(keys::OptDEnd(3)), tab == 0 ? "1" : "0");
    EXPECT_EQ(stored(keys::OptToi), tab == 1 ? "20" : "10");
    EXPECT_EQ(stored(keys::OptSaiten(5)), tab == 2 ? "40" : "49");
    EXPECT_EQ(stored(keys::OptCarry), tab == 3 ? "1" : "0");
    EXPECT_EQ(dialog->result(), 0) << "Apply keeps the dialog open";
    SetUp();
  }
}

// Another copy of the program stored values while this one's dialog was open: OK writes
// this dialog's changes, of every tab at once, and leaves the other copy's values.
TEST_F(SettingsDialogTest, OkWritesTheChangesOfEveryTabAsOneAndLeavesTheOtherCopysValues) {
  open();
  store.write(Section::Config, keys::OptToi, "30");
  store.write(Section::Position, keys::OptCenter(2), "1");
  store.write(Section::Config, keys::OptWave2(1), "/other/yokudeki.wav");
  set("Check1(5)", "1");
  set("Label2(5)", "40");
  store.written.clear();
  const int writes = store.writeCount();
  ok();
  EXPECT_EQ(store.writeCount(), writes + 1);
  EXPECT_EQ(store.written, (std::set<std::string>{keys::OptDEnd(3), keys::OptSaiten(5)}));
  EXPECT_EQ(stored(keys::OptToi), "30");
  EXPECT_EQ(stored(keys::OptCenter(2)), "1");
  EXPECT_EQ(stored(keys::OptWave2(1)), "/other/yokudeki.wav");
}

TEST_F(SettingsDialogTest, CancelAndTheCloseBoxSaveNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "キャンセル");
    const auto storeBefore = store.contents();
    const auto copiesBefore = state.settings.values().all();
    // The files chosen, in the order the choosers are pressed below: the 正 sound, the other
    // editor and the 満点！ sound.
    platform.fileAnswers = {QStringLiteral("/sounds/new-seikai.wav"), QStringLiteral("/usr/bin/mousepad"),
                            QStringLiteral("/sounds/new-manten.wav")};
    open();
    set("Check1(0)", "0");
    set("Check1(10)", "1");
    press("Command2(0)");
    press("Option2(1)");
    press("Command3");
    set("Text1", "別の名前");
    set("Label1(0)", "3");
    set("Option3", "1");
    press("Command4(0)");
    set("Label2(0)", "60");
    dialog->setCurrentTab(2);
    if (closeBox) {
      dialog->show();
      dialog->close();
    } else {
      cancel();
    }
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(store.contents(), storeBefore);
    // Only the chosen sound files hold for the rest of the run.
    auto copiesAfter = copiesBefore;
    copiesAfter[keys::OptWave(0)] = "/sounds/new-seikai.wav";
    copiesAfter[keys::OptWave2(0)] = "/sounds/new-manten.wav";
    EXPECT_EQ(state.settings.values().all(), copiesAfter);
    EXPECT_TRUE(store.written.empty());
  }
}

TEST_F(SettingsDialogTest, AStoreThatCannotKeepTheSettingsIsReportedAndTheDialogStaysOpen) {
  open();
  dialog->show();
  set("Label1(1)", "20");
  dialog->setCurrentTab(SettingsDialog::Initial);
  store.setReadOnly(true);
  apply();
  ok();
  const auto messages = platform.callsOf(FakePlatform::Kind::Message);
  ASSERT_EQ(messages.size(), 2) << "one message for Apply, one for OK";
  for (const auto& message : messages) {
    EXPECT_EQ(message.title, QStringLiteral("保存確認"));
    EXPECT_EQ(message.number, static_cast<int>(MessageIcon::Stop));
  }
  EXPECT_TRUE(dialog->isVisible()) << "OK did not pretend to have saved";
  EXPECT_EQ(state.settings.text(keys::OptToi), "20") << "the value holds for this run";

  store.setReadOnly(false);
  ok();
  EXPECT_EQ(stored(keys::OptToi), "20");
  EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 2) << "a kept save says nothing";
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SettingsDialogTest, LastActiveTabIsRememberedOnlyWhileItsBoxIsTicked) {
  open();
  dialog->setCurrentTab(SettingsDialog::Grading);
  ok();
  EXPECT_EQ(stored(keys::OptLATab), "2");
  EXPECT_EQ(open().currentTab(), SettingsDialog::Grading);

  set("Check1(1)", "0");
  dialog->setCurrentTab(SettingsDialog::Initial);
  ok();
  EXPECT_EQ(stored(keys::OptLAct), "0");
  EXPECT_EQ(stored(keys::OptLATab), "2");
  EXPECT_EQ(open().currentTab(), SettingsDialog::Grading);

  // Apply records the tab only when it saves tab 0.
  set("Check1(1)", "1");
  dialog->setCurrentTab(SettingsDialog::Initial);
  apply();
  EXPECT_EQ(stored(keys::OptLATab), "2");
  dialog->setCurrentTab(SettingsDialog::Environment);
  apply();
  EXPECT_EQ(stored(keys::OptLATab), "0");
}

struct BandStep {
  const char* what;
  int lower, upper;   // その調子's band, OptSaiten(2) and (3), when the dialog opens
  const char* steps;  // l/L: lower bound down/up, u/U: upper bound down/up
  int lowerShown, upperShown;
};

TEST_F(SettingsDialogTest, LowerBoundsStayBelowTheirUpperBounds) {
  const BandStep cases[] = {
      {"raising the lower bound onto the upper one is refused", 78, 79, "L", 78, 79},
      {"raising it below the upper one is taken", 77, 79, "L", 78, 79},
      {"a refused raise leaves no hidden steps behind", 78, 79, "LLLl", 77, 79},
      {"the upper bound may come down onto the lower one", 0, 1, "u", 0, 0},
      {"the upper bound may cross below the lower one", 50, 51, "uuu", 50, 48},
      {"a crossed lower bound can still come down", 50, 40, "l", 49, 40},
      {"a crossed lower bound cannot go up", 50, 40, "L", 50, 40},
      {"bounds stop at 0", 0, 0, "lu", 0, 0},
      {"bounds stop at 99", 98, 99, "LU", 98, 99},
  };
  for (const BandStep& c : cases) {
    SCOPED_TRACE(c.what);
    given(keys::OptSaiten(2), std::to_string(c.lower));
    given(keys::OptSaiten(3), std::to_string(c.upper));
    open();
    for (const char* s = c.steps; *s; ++s) {
      UpDown* spin = find<UpDown>(*s == 'l' || *s == 'L' ? "UpDown2(2)" : "UpDown2(3)");
      (*s == 'L' || *s == 'U') ? spin->stepUp() : spin->stepDown();
    }
    EXPECT_EQ(shown("Label2(2)"), QString::number(c.lowerShown));
    EXPECT_EQ(shown("Label2(3)"), QString::number(c.upperShown));
    ok();
    EXPECT_EQ(stored(keys::OptSaiten(2)), std::to_string(c.lowerShown));
    EXPECT_EQ(stored(keys::OptSaiten(3)), std::to_string(c.upperShown));
  }
}

TEST_F(SettingsDialogTest, CountSpinnersStopAtTheirLimits) {
  const std::tuple<const char*, int, int> limits[] = {{"Label1(0)", 1, 3}, {"Label1(1)", 10, 100}, {"Label1(2)", 2, 8}};
  open();
  for (const auto& [display, low, high] : limits) {
    UpDown* spin = spinnerOf(display);
    for (int i = 0; i < 120; ++i) spin->stepUp();
    EXPECT_EQ(shown(display), QString::number(high)) << display;
    for (int i = 0; i < 120; ++i) spin->stepDown();
    EXPECT_EQ(shown(display), QString::number(low)) << display;
  }
}

TEST_F(SettingsDialogTest, ChoosersAreEnabledOnlyWithTheirOption) {
  open();
  auto soundChoosers = [this] {
    return QString("%1%2")
        .arg(find<QWidget>("Command2(0)")->isEnabled())
        .arg(find<QWidget>("Command2(1)")->isEnabled());
  };
  auto editorChooser = [this] { return find<QWidget>("Command3")->isEnabled(); };
  EXPECT_EQ(soundChoosers(), "11");
  EXPECT_FALSE(editorChooser());
  press("Option1(0)");
  EXPECT_EQ(soundChoosers(), "00");
  press("Option1(2)");
  EXPECT_EQ(soundChoosers(), "00");
  press("Option1(1)");
  EXPECT_EQ(soundChoosers(), "11");
  press("Option2(1)");
  EXPECT_TRUE(editorChooser());
  press("Option2(0)");
  EXPECT_FALSE(editorChooser());
  // The play buttons work whatever the feedback option.
  press("Option1(2)");
  EXPECT_TRUE(find<QWidget>("Command6(0)")->isEnabled());

  given(keys::OptMsg0, "0");
  given(keys::OptEdit, "1");
  given(keys::OptEdit2, "/usr/bin/mousepad");
  open();
  EXPECT_EQ(soundChoosers(), "00");
  EXPECT_TRUE(editorChooser());
}

struct OutOfRange {
  std::string key;
  const char* stored;
  const char* control;
  const char* shown;
};

TEST_F(SettingsDialogTest, OutOfRangeValuesAreShownClampedAndStoredOnlyWhenSaved) {
  const OutOfRange cases[] = {
      {std::string(keys::OptToi), "5", "Label1(1)", "10"},
      {std::string(keys::OptToi), "500", "Label1(1)", "100"},
      {std::string(keys::OptToi), "abc", "Label1(1)", "10"},
      {std::string(keys::OptKeta), "4", "Label1(0)", "3"},
      {std::string(keys::OptKeta), "-2", "Label1(0)", "1"},
      {std::string(keys::OptKou), "9", "Label1(2)", "8"},
      {std::string(keys::OptKou), "1", "Label1(2)", "2"},
      {keys::OptSaiten(0), "-5", "Label2(0)", "0"},
      {keys::OptSaiten(1), "150", "Label2(1)", "99"},
      {keys::OptSaiten(5), "1e9", "Label2(5)", "99"},
      {std::string(keys::OptMsg0), "7", "Option1", "2"},
      {std::string(keys::OptMsg0), "-1", "Option1", "0"},
      {std::string(keys::OptMsg0), "", "Option1", "0"},
      {std::string(keys::OptSend), "3", "Option3", "2"},
      {std::string(keys::OptEdit), "2", "Option2", "1"},
      {std::string(keys::OptMsg1), "2", "Check2(0)", "1"},
      {std::string(keys::OptLim), "-1", "Check3(0)", "0"},
      {std::string(keys::OptLogo), "2", "Check1(0)", "0"},
      {std::string(keys::OptPracticeSize), "0", "Label3(0)", "1"},
      {std::string(keys::OptPracticeSize), "500", "Label3(0)", "100"},
  };
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.stored);
    given(c.key, c.stored);
    if (c.key == keys::OptEdit) given(keys::OptEdit2, "/opt/editor");
    const auto before = store.contents();
    open();
    EXPECT_EQ(read(c.control), QString::fromUtf8(c.shown));
    cancel();
    EXPECT_EQ(store.contents(), before);
    EXPECT_EQ(state.settings.text(c.key), c.stored);
    open();
    ok();
    EXPECT_EQ(stored(c.key), c.shown) << "OK saves the value shown";
    SetUp();
  }
  for (const char* tab : {"5", "-1", "x"}) {
    given(keys::OptLATab, tab);
    EXPECT_EQ(open().currentTab(), std::string(tab) == "5" ? 4 : 0) << tab << ": the last tab, or the first";
  }
}

TEST_F(SettingsDialogTest, AChosenSoundIsInUseAtOnceAndTheStoreFollowsWhenItsTabIsSaved) {
  writeFile("chosen.wav", wavBytes(100));
  const QString chosen = programDir.filePath("chosen.wav");
  platform.fileAnswers = {chosen, QString()};
  open();
  press("Command2(1)");
  ASSERT_EQ(platform.requests.size(), 1);
  const FileOpenRequest& request = platform.requests[0];
  EXPECT_EQ(request.title, "音声ﾌｧｲﾙの選択");
  EXPECT_EQ(request.filter, "ﾌｧｲﾙ形式 (*.WAV *.wav);;全てのﾌｧｲﾙ (*)");
  EXPECT_EQ(request.initialDir, programDir.path());
  EXPECT_EQ(request.initialName, "MACHIGAE.WAV");
  EXPECT_EQ(state.settings.text(keys::OptWave(1)), chosen.toStdString());
  EXPECT_EQ(stored(keys::OptWave(1)), "MACHIGAE.WAV");
  EXPECT_TRUE(store.written.empty());

  // The play button plays the chosen file; choosing again proposes it; a cancelled chooser
  // changes nothing.
  press("Command6(1)");
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Sound).size(), 1);
  EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Sound)[0].text, QString::number(wavBytes(100).size()));
  press("Command2(1)");
  EXPECT_EQ(platform.requests[1].initialName, chosen);
  EXPECT_EQ(state.settings.text(keys::OptWave(1)), chosen.toStdString());
  apply();
  EXPECT_EQ(stored(keys::OptWave(1)), chosen.toStdString());
  EXPECT_EQ(stored(keys::OptWave(0)), "SEIKAI.WAV");
}

TEST_F(SettingsDialogTest, CancelKeepsAChosenGradeSoundForTheRunButNotInTheStore) {
  platform.fileAnswers = {"/s/yokudeki.wav"};
  open();
  press("Command4(1)");
  cancel();
  EXPECT_EQ(state.settings.text(keys::OptWave2(1)), "/s/yokudeki.wav");
  EXPECT_EQ(stored(keys::OptWave2(1)), "YOKUDEKI.WAV");
  EXPECT_TRUE(store.written.empty());

  // The dialog opened again proposes the run's choice and saves it with its tab.
  open();
  press("Command4(1)");
  ASSERT_EQ(platform.requests.size(), 2);
  EXPECT_EQ(platform.requests[1].initialName, "/s/yokudeki.wav");
  ok();
  EXPECT_EQ(stored(keys::OptWave2(1)), "/s/yokudeki.wav");
}

TEST_F(SettingsDialogTest, GradeSoundsAreChosenPerRowAndSavedWithTheirTab) {
  platform.fileAnswers = {"/s/manten.wav", "/s/mottogan.wav"};
  open();
  press("Command4(0)");
  press("Command4(3)");
  EXPECT_EQ(platform.requests[1].initialName, "MOTTOGAN.WAV");
  dialog->setCurrentTab(SettingsDialog::Initial);
  apply();
  EXPECT_EQ(stored(keys::OptWave2(0)), "MANTEN.WAV");
  ok();
  const char* expected[4] = {"/s/manten.wav", "YOKUDEKI.WAV", "SONOCHOU.WAV", "/s/mottogan.wav"};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(state.settings.text(keys::OptWave2(n)), expected[n]);
    EXPECT_EQ(stored(keys::OptWave2(n)), expected[n]);
  }
}

TEST_F(SettingsDialogTest, PlayButtonsPlayTheirFileAndShrugOffBrokenOnes) {
  writeFile("MANTEN.WAV", wavBytes(40));
  writeFile("EMPTY.WAV", QByteArray());
  writeFile("TEXT.WAV", "this is not a sound");
  given(keys::OptWave2(1), "EMPTY.WAV");
  given(keys::OptWave2(2), "TEXT.WAV");
  given(keys::OptWave2(3), "MISSING.WAV");
  given(keys::OptWave(0), "");
  open();
  for (const char* button : {"Command5(0)", "Command5(1)", "Command5(2)", "Command5(3)", "Command6(0)"}) press(button);
  const auto sounds = platform.callsOf(FakePlatform::Kind::Sound);
  ASSERT_EQ(sounds.size(), 5);
  // The playable file is handed over whole; the others as what they are (nothing, or the
  // 19 bytes of text), which the platform does not play.
  QStringList sizes;
  for (const auto& sound : sounds) sizes << sound.text;
  EXPECT_EQ(sizes, QStringList({QString::number(wavBytes(40).size()), "0", "19", "0", "0"}));
  EXPECT_TRUE(platform.callsOf(FakePlatform::Kind::Message).isEmpty());
  EXPECT_TRUE(store.written.empty());
}

struct EditorCase {
  const char* what;
  const char* storedEdit;
  const char* storedProgram;
  QStringList clicks;  // buttons pressed in order
  const char* chosen;  // what the editor chooser answers
  const char* savedEdit;
  const char* savedProgram;
};

TEST_F(SettingsDialogTest, EditorChoiceNeverStoresOtherWithoutAProgram) {
  const EditorCase cases[] = {
      {"a chosen program",
       "0",
       "NOTEPAD.EXE",
       {"Option2(1)", "Command3"},
       "/usr/bin/mousepad",
       "1",
       "/usr/bin/mousepad"},
      {"その他 without a program stays standard", "0", "NOTEPAD.EXE", {"Option2(1)"}, "", "0", "NOTEPAD.EXE"},
      {"a cancelled chooser is no program", "0", "NOTEPAD.EXE", {"Option2(1)", "Command3"}, "", "0", "NOTEPAD.EXE"},
      {"標準 resets a chosen program",
       "0",
       "NOTEPAD.EXE",
       {"Option2(1)", "Command3", "Option2(0)"},
       "/usr/bin/gedit",
       "0",
       "NOTEPAD.EXE"},
      {"その他 again brings the chosen program back",
       "0",
       "NOTEPAD.EXE",
       {"Option2(1)", "Command3", "Option2(0)", "Option2(1)"},
       "/usr/bin/gedit",
       "1",
       "/usr/bin/gedit"},
      {"the stored program comes back with その他",
       "1",
       "/opt/editor",
       {"Option2(0)", "Option2(1)"},
       "",
       "1",
       "/opt/editor"},
      {"a stored program is kept as it is", "1", "/opt/editor", {}, "", "1", "/opt/editor"},
      {"a stored その他 with the bare standard name is mended", "1", "NOTEPAD.EXE", {}, "", "0", "NOTEPAD.EXE"},
      {"the standard name is kept as stored", "0", "NOTEPAD.EXE", {}, "", "0", "NOTEPAD.EXE"},
  };
  for (const EditorCase& c : cases) {
    SCOPED_TRACE(c.what);
    given(keys::OptEdit, c.storedEdit);
    given(keys::OptEdit2, c.storedProgram);
    platform.requests.clear();
    platform.fileAnswers = {QString::fromUtf8(c.chosen)};
    open();
    for (const QString& button : c.clicks) press(button);
    apply();
    EXPECT_EQ(stored(keys::OptEdit), c.savedEdit);
    EXPECT_EQ(stored(keys::OptEdit2), c.savedProgram);
    EXPECT_EQ(state.settings.text(keys::OptEdit2), c.savedProgram);
    EXPECT_EQ(read("Option2"), QString::fromUtf8(c.savedEdit)) << "the dialog shows what was saved";
    if (c.clicks.contains("Command3")) {
      ASSERT_EQ(platform.requests.size(), 1);
      EXPECT_EQ(platform.requests[0].title, "編集ｿﾌﾄの選択");
      EXPECT_EQ(platform.requests[0].filter, "実行形式 (*.EXE *.exe);;全てのﾌｧｲﾙ (*)");
      EXPECT_EQ(platform.requests[0].initialDir, programDir.path());
      EXPECT_EQ(platform.requests[0].initialName, "");
    }
  }
}

TEST_F(SettingsDialogTest, LearnerNamesOfAnyTextComeBackExactly) {
  const std::string names[] = {
      "",
      "山田　太郎",
      "ﾔﾏﾀﾞ ﾀﾛｳ",
      std::string(40000, 'x') + "末尾",
      "a,b;c=d",
      "\"quoted\" and 'single'",
      "  blanks around  ",
      "back\\slash [Config] #1",
      "two\nlines\ttab",
      std::string("\xff\xfe not UTF-8"),  // shown as best it can be, stored back untouched
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 40));
    given(keys::OptSol, name);
    open();
    EXPECT_EQ(read("Text1"), QString::fromStdString(name));
    ok();
    EXPECT_EQ(stored(keys::OptSol), name);
    EXPECT_EQ(state.settings.text(keys::OptSol), name);
  }
  open();
  set("Text1", "新しい名前, \"です\"");
  dialog->setCurrentTab(SettingsDialog::Initial);
  apply();
  EXPECT_EQ(stored(keys::OptSol), "新しい名前, \"です\"");
}

TEST_F(SettingsDialogTest, HelpOpensTheTopicOfTheTabInFront) {
  open();
  dialog->show();
  QApplication::setActiveWindow(dialog.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  for (int tab : {0, 1, 2, 3, 4}) {
    dialog->setCurrentTab(tab);
    press("Command1(3)");
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
  }
  EXPECT_EQ(opener.calls, QStringList({"help:1:8", "help:1:8", "help:1:9", "help:1:9", "help:1:17", "help:1:17",
                                       "help:1:18", "help:1:18", "help:1:19", "help:1:19"}));
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, TheTabBarSwitchesPages) {
  open();
  auto* tabs = find<TabControl>("SSTab1");
  auto* bar = tabs->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->count(), 5);
  EXPECT_EQ(bar->tabText(0), "環境設定");
  EXPECT_EQ(bar->tabText(1), "初期設定");
  EXPECT_EQ(bar->tabText(2), "採点設定");
  EXPECT_EQ(bar->tabText(3), "練習内容");
  EXPECT_EQ(bar->tabText(4), "きょうの練習");
  bar->setCurrentIndex(1);
  EXPECT_EQ(dialog->currentTab(), 1);
  EXPECT_TRUE(tabs->page(1)->isVisibleTo(tabs));
  EXPECT_FALSE(tabs->page(0)->isVisibleTo(tabs));
  EXPECT_TRUE(find<QWidget>("Text1")->isVisibleTo(dialog.get()));
  EXPECT_FALSE(find<QWidget>("Check1(0)")->isVisibleTo(dialog.get()));
}

TEST_F(SettingsDialogTest, AnOpenDialogTurnsModalWhereItStandsKeepingTheLearnersEntries) {
  open();
  dialog->show();
  set("Check1(7)", "1");
  set("Label1(2)", "5");
  bool wasModal = false;
  QTimer::singleShot(0, dialog.get(), [this, &wasModal] {
    wasModal = QApplication::activeModalWidget() == dialog.get() && dialog->isVisible();
    EXPECT_EQ(read("Check1(7)"), "1");
    ok();
  });
  EXPECT_EQ(dialog->execModal(), QDialog::Accepted);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(stored(keys::OptDEnd(5)), "1");
  EXPECT_EQ(stored(keys::OptKou), "5");
  // Afterwards it can be shown beside the other windows again.
  dialog->show();
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The windows hear of what a save changed from the settings, key by key; キャンセル tells
// nothing.
TEST_F(SettingsDialogTest, TheWindowsHearOfEachSavedChange) {
  open();
  QSignalSpy changed(&state.settings, &SettingsModel::changed);
  set("Label1(1)", "20");
  set("Check5", "1");
  dialog->setCurrentTab(SettingsDialog::Initial);
  apply();
  std::set<std::string> told;
  for (const QList<QVariant>& call : changed) told.insert(call.at(0).value<std::string>());
  EXPECT_EQ(told, (std::set<std::string>{std::string(keys::OptToi), std::string(keys::OptQmod)}));
  set("Label1(1)", "30");
  cancel();
  EXPECT_EQ(changed.count(), 2);
}

// ---------------------------------------------------------------------------------------
// 練習内容

// The seven keys of the tab as the controls show them: the option arrays by index, the
// rows as nine "1"/"0", the grade as the preset listed.
QString practiceShown(const std::function<QString(const QString&)>& read) {
  QString rows;
  for (int r = 0; r < 9; ++r) rows += read(QStringLiteral("Check6(%1)").arg(r));
  return read("Option4") + " " + read("Option5") + " " + rows + " " + read("Combo9") + " " + read("Option7") + " " +
         read("Option8") + " " + read("ComboStyle");
}

TEST_F(SettingsDialogTest, PracticeChoicesLoadIntoTheirControlsAndOkStoresWhatTheLearnerChose) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, const char*>> stored;
    // carry, borrow, rows 1..9, order, rate (0: 5 %, 1: 8 %, 2: 10 %), what is asked, the screen
    // (0 クラシック, 1 やさしい表示)
    const char* shown;
    int grade;  // the preset stored, and kept by the save
    int entry;  // the entry of 学年別のおすすめ shown (0: 選ばない)
  };
  const int custom = gradePresetCount() + 1;
  const Case cases[] = {
      {"defaults", {}, "0 0 111111111 0 0 0 0", 0, 0},
      {"chosen",
       {{keys::OptCarry, "1"},
        {keys::OptBorrow, "2"},
        {keys::OptDan, "000000100"},
        {keys::OptDanOrder, "1"},
        {keys::OptTaxRate, "10"},
        {keys::OptTaxMode, "1"},
        {keys::OptGrade, "2"},
        {keys::OptStyle, "1"}},
       "1 2 000000100 1 2 1 1",
       2,
       custom},
      {"outside their domains",
       {{keys::OptCarry, "7"},
        {keys::OptBorrow, "x"},
        {keys::OptDan, ""},
        {keys::OptDanOrder, "-1"},
        {keys::OptTaxRate, "7"},
        {keys::OptTaxMode, "3"},
        {keys::OptGrade, "99"},
        {keys::OptStyle, "on"}},
       "0 0 111111111 0 0 0 0",
       0,
       0},
  };
  auto reader = [this](const QString& control) { return read(control); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [key, text] : c.stored) given(key, text);
    open();
    EXPECT_EQ(practiceShown(reader), QString::fromUtf8(c.shown));
    EXPECT_EQ(find<QComboBox>("Combo1")->currentIndex(), c.entry) << "the stored values are not the preset's";
    EXPECT_TRUE(store.written.empty());

    set("Option4", "2");
    set("Option5", "1");
    for (int r : {0, 1, 3, 4, 5, 7, 8}) set(QStringLiteral("Check6(%1)").arg(r), "0");
    set("Check6(2)", "1");
    set("Check6(6)", "1");
    set("Combo9", "2");
    set("Option7", "1");
    set("Option8", "1");
    set("ComboStyle", "1");
    EXPECT_EQ(read("Option7") + read("Option8"), "11") << "the rate and what is asked are chosen apart";
    ok();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const std::pair<std::string_view, const char*> expected[] = {
        {keys::OptCarry, "2"},   {keys::OptBorrow, "1"},  {keys::OptDan, "001000100"}, {keys::OptDanOrder, "2"},
        {keys::OptTaxRate, "8"}, {keys::OptTaxMode, "1"}, {keys::OptStyle, "1"}};
    for (const auto& [key, text] : expected) {
      EXPECT_EQ(stored(key), text) << key;
      EXPECT_EQ(state.settings.text(key), text) << key;
    }
    EXPECT_EQ(stored(keys::OptGrade), std::to_string(c.grade));
    open();
    EXPECT_EQ(practiceShown(reader), "2 1 001000100 2 1 1 1") << "shown again on the next opening";
    SetUp();
  }
}

TEST_F(SettingsDialogTest, CancelKeepsThePracticeChoicesAsTheyWere) {
  const auto before = store.contents();
  const auto copies = state.settings.values().all();
  open();
  set("Option4", "1");
  set("Check6(0)", "0");
  set("Option7", "2");
  find<QComboBox>("Combo1")->setCurrentIndex(3);
  emit find<QComboBox>("Combo1")->activated(3);
  cancel();
  EXPECT_EQ(store.contents(), before);
  EXPECT_EQ(state.settings.values().all(), copies);
}

TEST_F(SettingsDialogTest, APresetSetsBothTabsAndIsSavedWithItsTab) {
  open();
  auto* grades = find<QComboBox>("Combo1");
  ASSERT_EQ(grades->count(), gradePresetCount() + 2);
  EXPECT_EQ(grades->itemText(0), "選ばない");
  EXPECT_EQ(grades->itemText(1), "1年 たして10まで・10からひく");
  EXPECT_EQ(grades->itemText(grades->count() - 1), "カスタム");
  auto choose = [&](const QString& title) {
    const int entry = grades->findText(title);
    ASSERT_GE(entry, 1) << title.toStdString();
    grades->setCurrentIndex(entry);
    emit grades->activated(entry);
  };

  // 1年: sums to 10 and 10 less a number, one digit for the others; the table in order.
  choose(QStringLiteral("1年 たして10まで・10からひく"));
  EXPECT_EQ(read("Label1(0)") + read("Label1(2)") + read("Check3(2)") + read("Check4") + read("Check5"), "12001");
  EXPECT_EQ(read("Option4") + read("Option5"), "00");
  EXPECT_EQ(find<QComboBox>("Combo2")->currentText(), "たして10まで");
  EXPECT_EQ(find<QComboBox>("Combo3")->currentText(), "10からひく");
  EXPECT_EQ(read("Check7"), "1");
  EXPECT_TRUE(store.written.empty()) << "nothing is stored before a save";
  // The first year's preset chooses やさしい表示. Apply on 練習内容 saves what the preset changed
  // there and on 初期設定; nothing else.
  EXPECT_EQ(read("ComboStyle"), "1");
  dialog->setCurrentTab(SettingsDialog::Practice);
  apply();
  std::set<std::string> written;
  for (std::string_view key : {keys::OptGrade, keys::OptKeta, keys::OptQmod, keys::OptDivKeta, keys::OptQuoKeta,
                               keys::OptAddRange, keys::OptSubRange, keys::OptUnique, keys::OptStyle}) {
    written.insert(std::string(key));
  }
  EXPECT_EQ(store.written, written);
  EXPECT_EQ(stored(keys::OptKeta) + stored(keys::OptAddRange) + stored(keys::OptGrade) + stored(keys::OptStyle),
            "1111");
  EXPECT_EQ(stored(keys::OptToi), "10") << "the number of problems is the learner's own";

  // The learner changes a value after choosing 5年: the change is what is saved, and the
  // box says カスタム.
  store.written.clear();
  choose(QStringLiteral("5年生"));
  EXPECT_EQ(read("Label1(0)") + read("Check3(2)") + read("Option7") + read("Option8"), "3121");
  EXPECT_EQ(grades->currentText(), "5年生");
  set("Option7", "1");
  EXPECT_EQ(grades->currentText(), "カスタム");
  set("Label1(2)", "6");
  ok();
  EXPECT_EQ(stored(keys::OptTaxRate) + "," + stored(keys::OptTaxMode) + "," + stored(keys::OptKou) + "," +
                stored(keys::OptGrade),
            "8,1,6," + std::to_string(grades->findText(QStringLiteral("5年生"))));
  // A second Apply after a save has nothing to write, of 初期設定's least of all.
  open();
  EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "カスタム") << "as saved";
  dialog->setCurrentTab(SettingsDialog::Practice);
  store.written.clear();
  apply();
  EXPECT_EQ(store.written.count(std::string(keys::OptKeta)), 0u);
}

TEST_F(SettingsDialogTest, ThePresetBoxSaysCustomWhileAnyValueOfThePresetDiffersAndTheNameAgainWhenItIsBack) {
  open();
  auto* grades = find<QComboBox>("Combo1");
  const int entry = grades->findText(QStringLiteral("3年 あまりのあるわり算"));
  grades->setCurrentIndex(entry);
  emit grades->activated(entry);
  EXPECT_EQ(find<QComboBox>("Combo8")->currentText(), "あり");
  // A value of 初期設定, of this tab, and one put back: each shows at once.
  struct Step {
    const char* control;
    const char* value;
    const char* shown;
  };
  const Step steps[] = {
      {"Label1(0)", "2", "カスタム"}, {"Label1(0)", "3", "3年 あまりのあるわり算"},
      {"Check4", "1", "カスタム"},    {"Check4", "0", "3年 あまりのあるわり算"},
      {"Check7", "0", "カスタム"},    {"Check7", "1", "3年 あまりのあるわり算"},
      {"Combo9", "0", "カスタム"},
  };
  for (const Step& step : steps) {
    set(step.control, step.value);
    EXPECT_EQ(grades->currentText(), QString::fromUtf8(step.shown)) << step.control << " " << step.value;
  }
  set("Combo9", "2");
  set("Combo8", "2");
  EXPECT_EQ(grades->currentText(), "カスタム");
  ok();
  EXPECT_EQ(stored(keys::OptRem), "2");
  EXPECT_EQ(stored(keys::OptGrade), std::to_string(entry)) << "the preset last chosen is kept";
}

TEST_F(SettingsDialogTest, ChoicesWithFewerProblemsThanTheSheetAreKeptOnlyIfTheParentInsists) {
  open();
  set("Label1(0)", "1");  // one digit
  set("Label1(2)", "8");  // eight terms
  set("Option4", "1");    // without carrying: nine sums in all
  const auto before = store.contents();
  dialog->show();
  platform.messageAnswers = {MessageAnswer::Cancel};
  ok();
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1);
  const auto question = platform.callsOf(FakePlatform::Kind::Message)[0];
  EXPECT_EQ(question.title, "設定確認");
  EXPECT_TRUE(question.text.contains("足し算：9 通り")) << question.text.toStdString();
  EXPECT_TRUE(question.text.contains("10 問")) << question.text.toStdString();
  EXPECT_EQ(store.contents(), before) << "not kept";
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->currentTab(), SettingsDialog::Practice);

  platform.clear();
  platform.messageAnswers = {MessageAnswer::Ok};
  ok();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(stored(keys::OptKeta) + stored(keys::OptKou) + stored(keys::OptCarry), "181");
  // Asked once: saving the same choices again asks nothing.
  open();
  platform.clear();
  set("Option1", "0");
  ok();
  EXPECT_TRUE(platform.callsOf(FakePlatform::Kind::Message).empty());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SettingsDialogTest, ACombinationWithoutAnyProblemIsRefusedWithAMessage) {
  open();
  set("Label1(0)", "1");  // one digit
  set("Option5", "2");    // with borrowing
  const auto before = store.contents();
  dialog->show();
  for (int tab : {SettingsDialog::Initial, SettingsDialog::Practice}) {
    dialog->setCurrentTab(tab);
    platform.clear();
    apply();
    EXPECT_EQ(store.contents(), before) << tab;
    EXPECT_EQ(dialog->currentTab(), SettingsDialog::Practice) << "the tab of the choice is shown";
    ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1) << tab;
    EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Message)[0].title, "設定確認");
    EXPECT_TRUE(platform.callsOf(FakePlatform::Kind::Message)[0].text.contains("繰り下がり"))
        << platform.callsOf(FakePlatform::Kind::Message)[0].text.toStdString();
  }
  platform.clear();
  ok();
  EXPECT_EQ(store.contents(), before);
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(dialog->isVisible()) << "OK leaves the dialog open";
  EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1);
  // The other tabs save as ever; a possible combination is saved at once.
  dialog->setCurrentTab(SettingsDialog::Environment);
  apply();
  EXPECT_EQ(stored(keys::OptKeta), "2");
  set("Option5", "1");
  ok();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(stored(keys::OptKeta) + stored(keys::OptBorrow), "11");
}

TEST_F(SettingsDialogTest, TheLastRowOfTheTableStaysChosen) {
  open();
  for (int r = 0; r < 8; ++r) set(QStringLiteral("Check6(%1)").arg(r), "0");
  EXPECT_TRUE(platform.callsOf(FakePlatform::Kind::Message).empty());
  find<QCheckBox>("Check6(8)")->click();
  EXPECT_EQ(read("Check6(8)"), "1");
  ASSERT_EQ(platform.callsOf(FakePlatform::Kind::Message).size(), 1);
  EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Message)[0].text, "九九の段は、一つ以上選んで下さい。");
  ok();
  EXPECT_EQ(stored(keys::OptDan), "000000001");
}

TEST_F(SettingsDialogTest, ThePracticeTabHasCaptionsTooltipsAndNames) {
  open();
  const std::pair<const char*, const char*> frames[] = {
      {"Frame1(14)", " 学年別のおすすめ "},
      {"Frame1(15)", " 足し算（繰り上がり） "},
      {"Frame1(16)", " 引き算（繰り下がり） "},
      {"Frame1(17)", " 九九の段 "},
      {"Frame1(18)", " 消費税 "},
      {"Frame1(19)", " 掛け算・割り算の数の大きさ "},
      {"Frame.Screen", " 画面（がめん） "},
  };
  auto* tabs = find<TabControl>("SSTab1");
  auto* tab = tabs->page(SettingsDialog::Practice);
  for (const auto& [name, caption] : frames) {
    auto* frame = find<QGroupBox>(name);
    EXPECT_EQ(frame->title(), QString::fromUtf8(caption));
    EXPECT_EQ(frame->toolTip(), QString::fromUtf8(caption));
    EXPECT_TRUE(tab->isAncestorOf(frame)) << name;
    EXPECT_TRUE(tabs->rect().contains(QRect(frame->mapTo(tabs, QPoint()), frame->size())))
        << name << " lies inside the tab control";
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"Option4(1)", "繰り上がりなし"},
      {"Option5(2)", "繰り下がりあり"},
      {"Check6(6)", "7の段"},
      {"Option7(2)", "10％"},
      {"Option8(1)", "税込価格"},
      {"Option8(2)", "税額（円）"},
      {"Check7", "同じ問題をくり返さない"},
  };
  for (const auto& [name, caption] : buttons) {
    auto* button = find<QAbstractButton>(name);
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    EXPECT_EQ(button->toolTip(), QLatin1Char(' ') + QString::fromUtf8(caption) + QLatin1Char(' '));
    EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << name << " lies inside its frame";
  }
  EXPECT_EQ(find<QComboBox>("Combo1")->accessibleName(), "学年別のおすすめ");
  const std::pair<const char*, const char*> choices[] = {
      {"Combo2", "足し算の範囲"},
      {"Combo3", "引き算の範囲"},
      {"Combo4", "掛け算の上の数の桁数"},
      {"Combo5", "掛け算の下の数の桁数"},
      {"Combo6", "割り算のわる数の桁数"},
      {"Combo7", "割り算の商の桁数"},
      {"Combo8", "割り算のあまり"},
      {"Combo9", "九九を順番に出すときの順番"},
      {"ComboStyle", "画面"},
  };
  for (const auto& [name, what] : choices) {
    auto* box = find<QComboBox>(name);
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8(what));
    EXPECT_EQ(box->toolTip(), QLatin1Char(' ') + QString::fromUtf8(what) + QLatin1Char(' '));
    EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << name << " lies inside its frame";
  }
}

TEST_F(SettingsDialogTest, TheSizesRangesRemaindersAndNoRepeatsLoadAndSave) {
  // Each key's stored text, the entry shown, and the text saved after the learner picks
  // another entry.
  struct Case {
    const char* box;
    std::string_view key;
    const char* stored;
    int shown;
    int picked;
    const char* saved;
  };
  const Case cases[] = {
      {"Combo2", keys::OptAddRange, "2", 2, 1, "1"}, {"Combo3", keys::OptSubRange, "x", 0, 2, "2"},
      {"Combo4", keys::OptMulKeta1, "3", 3, 2, "2"}, {"Combo5", keys::OptMulKeta2, "4", 0, 1, "1"},
      {"Combo6", keys::OptDivKeta, "2", 2, 1, "1"},  {"Combo7", keys::OptQuoKeta, "1", 1, 3, "3"},
      {"Combo8", keys::OptRem, "1", 1, 0, "0"},
  };
  for (const Case& c : cases) given(c.key, c.stored);
  given(keys::OptUnique, "1");
  given(keys::OptTaxMode, "2");
  open();
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.box), QString::number(c.shown)) << c.box;
    set(c.box, QString::number(c.picked));
  }
  EXPECT_EQ(read("Check7"), "1");
  EXPECT_EQ(read("Option8"), "2");
  set("Check7", "0");
  ok();
  for (const Case& c : cases) EXPECT_EQ(stored(c.key), c.saved) << c.key;
  EXPECT_EQ(stored(keys::OptUnique), "0");
  EXPECT_EQ(stored(keys::OptTaxMode), "2");
}

}  // namespace
