// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "core/ExitSound.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/RecordingOpener.h"
#include "support/StartSettings.h"

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zorbin {
namespace {

using Kind = FakePlatform::Kind;

// The sounds lie in a private program folder, each file a different size so the size of the
// played buffer names the file that was read.
const char* const kSoundFiles[] = {"BYEBYE.WAV", "MANTEN.WAV", "YOKUDEKI.WAV", "SONOCHOU.WAV", "MOTTOGAN.WAV"};

int soundFileSize(const QString& name) {
  for (int i = 0; i < static_cast<int>(std::size(kSoundFiles)); ++i) {
    if (name == QLatin1String(kSoundFiles[i])) return 100 + 10 * i;
  }
  return -1;
}

// The window's status bar, by the name the window gives it.
ClockStatusBar* statusBar(const MainWindow& window) {
  return window.findChild<ClockStatusBar*>(QStringLiteral("StatusBar1"));
}

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programDir.isValid());
    for (const char* name : kSoundFiles) {
      QFile file(programDir.filePath(QLatin1String(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(soundFileSize(QLatin1String(name)), 'w'));
    }
    state.programDir = programDir.path().toStdString();
    loadAsAtStart(state.settings, ScreenTwips{15360, 11520});
    state.settings.holdForThisRun(keys::OptSol, "山田");
  }

  MainWindow& open() {
    window = std::make_unique<MainWindow>(state, platform, opener, figures);
    opener.expectedParent = window.get();
    return *window;
  }
  MainWindow& openActive() {
    MainWindow& w = open();
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }
  QAction* action(const char* name) const {
    QAction* a = window->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  QString stored(const char* key) const { return QString::fromStdString(store.read(Section::Position, key)); }
  QString copy(const char* key) const { return QString::fromStdString(state.settings.text(key)); }

  QTemporaryDir programDir;
  MemoryStore store;
  AppState state{store};
  ExitSoundFigures figures;  // what the drills left
  FakePlatform platform;
  RecordingOpener opener;
  std::unique_ptr<MainWindow> window;
};

// --- exit sound -------------------------------------------------------------------------

struct ExitCase {
  const char* what;
  bool drillLeftResult;
  int lastRate;
  int missCount;        // wrong answers of the drill opened most recently
  const char* saiten5;  // upper bound of "もっと頑張ろう"
  const char* sound;    // file played; nullptr: none
};

TEST_F(MainWindowTest, ExitPlaysTheFarewellOrGradeSoundThenEnds) {
  const ExitCase cases[] = {
      {"right after start-up", false, 0, 0, "49", "BYEBYE.WAV"},
      {"top of もっと頑張ろう", true, 49, 0, "49", "MOTTOGAN.WAV"},
      {"bottom of その調子", true, 50, 0, "49", "SONOCHOU.WAV"},
      {"top of その調子", true, 79, 0, "49", "SONOCHOU.WAV"},
      {"bottom of 良く出来ました", true, 80, 0, "49", "YOKUDEKI.WAV"},
      {"top of 良く出来ました", true, 99, 0, "49", "YOKUDEKI.WAV"},
      {"perfect score", true, 100, 0, "49", "MANTEN.WAV"},
      {"every answer wrong", true, 0, 4, "49", "MOTTOGAN.WAV"},
      {"one wrong answer in a drill still open", false, 0, 1, "49", "MOTTOGAN.WAV"},
      {"rate in a gap between bands", true, 45, 0, "40", nullptr},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    figures = {c.lastRate, c.missCount, c.drillLeftResult};
    state.settings.holdForThisRun(keys::OptSaiten(5), c.saiten5);
    open();
    action("mnuFileEnd")->trigger();
    if (c.sound) {
      EXPECT_EQ(platform.trace(), QStringList({"sound", "end"}));
      ASSERT_EQ(platform.callsOf(Kind::Sound).size(), 1);
      EXPECT_EQ(platform.callsOf(Kind::Sound)[0].text, QString::number(soundFileSize(QLatin1String(c.sound))));
    } else {
      EXPECT_EQ(platform.trace(), QStringList({"end"}));
    }
  }
}

TEST_F(MainWindowTest, AMissingSoundFilePlaysAnEmptyBufferAndStillEnds) {
  ASSERT_TRUE(QFile::remove(programDir.filePath(QStringLiteral("BYEBYE.WAV"))));
  open();
  action("mnuFileEnd")->trigger();
  EXPECT_EQ(platform.trace(), QStringList({"sound", "end"}));
  EXPECT_EQ(platform.callsOf(Kind::Sound)[0].text, QStringLiteral("0"));
}

TEST_F(MainWindowTest, AChosenSoundWithAFullPathIsReadFromThere) {
  QTemporaryDir elsewhere;
  QFile file(elsewhere.filePath(QStringLiteral("mine.wav")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(7, 'x'));
  file.close();
  state.settings.holdForThisRun(keys::OptWave2(0), file.fileName().toStdString());
  figures.leaveResult(100);
  open();
  action("mnuFileEnd")->trigger();
  EXPECT_EQ(platform.callsOf(Kind::Sound)[0].text, QStringLiteral("7"));
}

// --- the three ways out, and the position they store ------------------------------------

TEST_F(MainWindowTest, EveryWayOutStoresThePositionPlaysAndEndsOnce) {
  state.settings.holdForThisRun(keys::OptDEnd(0), "1");
  const std::function<void(MainWindow&)> ways[] = {
      [](MainWindow& w) { w.findChild<QAction*>(QStringLiteral("mnuFileEnd"))->trigger(); },
      [](MainWindow& w) { w.close(); },
      [](MainWindow& w) { QTest::mouseDClick(w.centralWidget(), Qt::LeftButton, {}, QPoint(20, 20)); },
  };
  int n = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(n++);
    platform.clear();
    store = MemoryStore();
    MainWindow& w = open();
    w.show();
    const Twips t = Twips::forWidget(&w);
    w.move(t.point(3000, 1500));
    way(w);
    EXPECT_EQ(platform.trace(), QStringList({"sound", "end"}));
    EXPECT_EQ(stored("A_Left"), QStringLiteral("3000"));
    EXPECT_EQ(stored("A_Top"), QStringLiteral("1500"));
    // A second request while the first is still under way (the sound runs an event loop)
    // is not a second exit, and no command starts meanwhile.
    way(w);
    EXPECT_EQ(platform.trace(), QStringList({"sound", "end"}));
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("mnuFileAddition"))->isEnabled());
  }
}

TEST_F(MainWindowTest, TheCloseBoxClosesTheWindowWhenEndingReturns) {
  MainWindow& w = open();
  w.show();
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(platform.trace(), QStringList({"sound", "end"}));
}

TEST_F(MainWindowTest, PositionIsStoredAsShortestDecimalTwipsInCopyAndStore) {
  struct Place {
    double left, top;
    const char* leftText;
    const char* topText;
  };
  const Place places[] = {{1680, 1260, "1680", "1260"}, {-75, 0, "-75", "0"}, {15, -1500, "15", "-1500"}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.leftText);
    store = MemoryStore();
    MainWindow& w = open();
    w.show();
    const Twips t = Twips::forWidget(&w);
    ASSERT_DOUBLE_EQ(t.twips(t.px(p.left)), p.left) << "the test assumes 96 dpi";
    w.move(t.point(p.left, p.top));
    action("mnuFileEnd")->trigger();
    EXPECT_EQ(stored("A_Left"), QLatin1String(p.leftText));
    EXPECT_EQ(stored("A_Top"), QLatin1String(p.topText));
    EXPECT_EQ(copy("A_Left"), QLatin1String(p.leftText));
    EXPECT_EQ(copy("A_Top"), QLatin1String(p.topText));
  }
}

TEST_F(MainWindowTest, AMinimisedWindowStoresItsRestoredPlace) {
  MainWindow& w = open();
  w.show();
  const Twips t = Twips::forWidget(&w);
  w.move(t.point(2400, 900));
  w.showMinimized();
  ASSERT_TRUE(w.isMinimized());
  action("mnuFileEnd")->trigger();
  EXPECT_EQ(stored("A_Left"), QStringLiteral("2400"));
  EXPECT_EQ(stored("A_Top"), QStringLiteral("900"));
}

TEST_F(MainWindowTest, OpensAtTheStoredPositionOrCentred) {
  // The test screen is 800 px wide, as wide as the window: only a left edge of 0 fits.
  state.settings.holdForThisRun("A_Left", "0");
  state.settings.holdForThisRun("A_Top", "1260");
  MainWindow& w = open();
  EXPECT_EQ(w.pos(), Twips::forWidget(&w).point(0, 1260));

  state.settings.holdForThisRun(keys::OptCenter(0), "1");
  MainWindow& centred = open();
  const QRect screen = centred.screen()->geometry();
  EXPECT_NEAR(centred.frameGeometry().center().x(), screen.center().x(), 2);
  EXPECT_NEAR(centred.frameGeometry().center().y(), screen.center().y(), 2);
  // the stored place is not used, but the place is still written at exit
  action("mnuFileEnd")->trigger();
  const Twips t = Twips::forWidget(&centred);
  EXPECT_EQ(stored("A_Left").toStdString(), twipsText(static_cast<float>(t.twips(centred.frameGeometry().x()))));
  EXPECT_EQ(stored("A_Top").toStdString(), twipsText(static_cast<float>(t.twips(centred.frameGeometry().y()))));
  EXPECT_NE(stored("A_Left"), QStringLiteral("1680"));
}

// --- double-click switch ----------------------------------------------------------------

TEST_F(MainWindowTest, DoubleClickEndsOnlyWhenTheSwitchIsOn) {
  const char* const targets[] = {"ZORBIN.client", "Label1(0)", "Label1(1)",  "Label1(4)",
                                 "Label1(6)",     "Toolbar1",  "StatusBar1", "StatusBar1.Panel2"};
  for (const char* on : {"0", "1"}) {
    for (const char* target : targets) {
      SCOPED_TRACE(std::string(target) + " with OptDEnd(0) = " + on);
      platform.clear();
      store = MemoryStore();
      state.settings.holdForThisRun(keys::OptDEnd(0), on);
      MainWindow& w = open();
      w.show();
      auto* widget = w.findChild<QWidget*>(QLatin1String(target));
      ASSERT_NE(widget, nullptr);
      // the toolbar's free end, past its buttons; the middle of anything else
      const QPoint at = widget == w.findChild<QToolBar*>() ? QPoint(widget->width() - 4, widget->height() / 2)
                                                           : widget->rect().center();
      QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
      if (QLatin1String(on) == QLatin1String("1")) {
        EXPECT_EQ(platform.trace(), QStringList({"sound", "end"}));
        EXPECT_FALSE(stored("A_Left").isEmpty());
      } else {
        EXPECT_TRUE(platform.trace().isEmpty());
        EXPECT_TRUE(store.contents().empty());
      }
    }
  }
}

TEST_F(MainWindowTest, DoubleClickingAToolbarButtonRunsItsCommandNotTheExit) {
  state.settings.holdForThisRun(keys::OptDEnd(0), "1");
  MainWindow& w = open();
  w.show();
  auto* toolbar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  QWidget* button = toolbar->widgetForAction(w.findChild<QAction*>(QStringLiteral("Toolbar1.Button(2)")));
  QTest::mouseDClick(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_FALSE(platform.trace().contains(QStringLiteral("end")));
}

// --- commands ---------------------------------------------------------------------------

struct Command {
  const char* action;
  QKeySequence shortcut;
  const char* opens;  // the opener's record
};

const Command kMenuCommands[] = {
    {"mnuFileAddition", QKeySequence(Qt::CTRL | Qt::Key_A), "drill:3"},
    {"mnuFileSubt", QKeySequence(Qt::CTRL | Qt::Key_S), "drill:0"},
    {"mnuFileDivision", QKeySequence(Qt::CTRL | Qt::Key_D), "drill:4"},
    {"mnuFileMultTable", QKeySequence(Qt::CTRL | Qt::Key_T), "multtable"},
    {"mnuFileMult", QKeySequence(Qt::CTRL | Qt::Key_M), "drill:1"},
    {"mnuFileTax", QKeySequence(Qt::CTRL | Qt::Key_E), "drill:2"},
    {"mnuFileToday", QKeySequence(Qt::CTRL | Qt::Key_G), "today"},
    {"mnuLogSeiseki", QKeySequence(Qt::CTRL | Qt::Key_R), "log"},
    {"mnuLogHistory", QKeySequence(Qt::CTRL | Qt::Key_H), "history"},
    {"mnuOptSettei", QKeySequence(Qt::CTRL | Qt::Key_K), "settings:modeless"},
    {"mnuHelpContext_KeyWord(0)", QKeySequence(Qt::Key_F1), "help:261:0"},
    {"mnuHelpContext_KeyWord(1)", QKeySequence(), "help:3:0"},
    {"mnuHelpAbout", QKeySequence(), "about"},
};

// What a command did: the opener's record, then anything asked of the platform.
QStringList done(const RecordingOpener& opener, const FakePlatform& platform) {
  return opener.calls + platform.trace();
}

TEST_F(MainWindowTest, MenuItemsAndTheirShortcutsRunTheirCommands) {
  openActive();
  for (const Command& c : kMenuCommands) {
    SCOPED_TRACE(c.action);
    opener.calls.clear();
    platform.clear();
    action(c.action)->trigger();
    EXPECT_EQ(done(opener, platform), QStringList{QLatin1String(c.opens)});
    if (c.shortcut.isEmpty()) continue;
    opener.calls.clear();
    platform.clear();
    QTest::keySequence(window.get(), c.shortcut);
    EXPECT_EQ(done(opener, platform), QStringList{QLatin1String(c.opens)}) << "by its shortcut";
  }
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheCommandsOfTheirMenuItems) {
  const std::pair<const char*, const char*> buttons[] = {{"Button(2)", "drill:3"}, {"Button(3)", "drill:0"},
                                                         {"Button(4)", "drill:4"}, {"Button(6)", "multtable"},
                                                         {"Button(7)", "drill:1"}, {"Button(8)", "drill:2"},
                                                         {"Today", "today"},       {"Button(10)", "log"},
                                                         {"History", "history"},   {"Button(12)", "settings:modeless"},
                                                         {"Button(14)", "about"},  {"Button(15)", "help:3:0"}};
  MainWindow& w = open();
  w.show();
  auto* toolbar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  for (const auto& [index, opens] : buttons) {
    SCOPED_TRACE(index);
    opener.calls.clear();
    platform.clear();
    QWidget* button =
        toolbar->widgetForAction(w.findChild<QAction*>(QStringLiteral("Toolbar1.") + QLatin1String(index)));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(done(opener, platform), QStringList{QLatin1String(opens)});
  }
}

// --- what the learner sees --------------------------------------------------------------

QStringList describeMenus(const QMenuBar* bar) {
  QStringList lines;
  for (QAction* menuAction : bar->actions()) {
    lines << menuAction->menu()->objectName() + QLatin1Char(' ') + menuAction->text();
    for (QAction* a : menuAction->menu()->actions()) {
      QString line = a->isSeparator() ? QStringLiteral("  -")
                                      : QStringLiteral("  ") + a->objectName() + QLatin1Char(' ') + a->text();
      if (!a->shortcut().isEmpty()) line += QLatin1Char(' ') + a->shortcut().toString();
      lines << line;
    }
  }
  return lines;
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsNamesAndShortcuts) {
  MainWindow& w = open();
  EXPECT_EQ(describeMenus(w.menuBar()), QStringList({
                                            "mnuFile ﾌｧｲﾙ(&F)",
                                            "  mnuFileAddition 足し算(&A) Ctrl+A",
                                            "  mnuFileSubt 引き算(&S) Ctrl+S",
                                            "  mnuFileDivision 割り算(&D) Ctrl+D",
                                            "  -",
                                            "  mnuFileMultTable 九九(&T) Ctrl+T",
                                            "  mnuFileMult 掛け算(&M) Ctrl+M",
                                            "  mnuFileTax 消費税（TAX）(&E) Ctrl+E",
                                            "  -",
                                            "  mnuFileToday きょうの練習(&G) Ctrl+G",
                                            "  -",
                                            "  mnuFileEnd ぞるびんの終了(&X)",
                                            "mnuLog 過去ﾛｸﾞ(&L)",
                                            "  mnuLogSeiseki 成績一覧(&R) Ctrl+R",
                                            "  mnuLogHistory 学習の記録(&H)... Ctrl+H",
                                            "mnuOption ｵﾌﾟｼｮﾝ(&O)",
                                            "  mnuOptSettei 各種設定(&K) Ctrl+K",
                                            "mnuHelp ﾍﾙﾌﾟ(&H)",
                                            "  mnuHelpContext_KeyWord(0) ﾄﾋﾟｯｸの検索(&H) F1",
                                            "  mnuHelpContext_KeyWord(1) 目次(&C)",
                                            "  -",
                                            "  mnuHelpAbout ﾊﾞｰｼﾞｮﾝ情報(&A)...",
                                        }));
}

TEST_F(MainWindowTest, ToolbarHasFifteenButtonsWithTheirTooltips) {
  MainWindow& w = open();
  auto* toolbar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(toolbar, nullptr);
  QStringList seen;
  for (QAction* a : toolbar->actions()) {
    if (a->isSeparator()) {
      seen << a->objectName() + QStringLiteral(" -");
      continue;
    }
    seen << a->objectName() + QStringLiteral(" [") + a->toolTip() + QLatin1Char(']');
    EXPECT_EQ(toolbar->widgetForAction(a)->accessibleName(), a->toolTip().trimmed());
  }
  EXPECT_EQ(seen, QStringList({"Toolbar1.Button(1) -", "Toolbar1.Button(2) [ 足し算 ]", "Toolbar1.Button(3) [ 引き算 ]",
                               "Toolbar1.Button(4) [ 割り算 ]", "Toolbar1.Button(5) -", "Toolbar1.Button(6) [ 九九 ]",
                               "Toolbar1.Button(7) [ 掛け算 ]", "Toolbar1.Button(8) [ 消費税 ]",
                               "Toolbar1.Today [ きょうの練習 ]", "Toolbar1.Button(9) -",
                               "Toolbar1.Button(10) [ 成績一覧 ]", "Toolbar1.History [ 学習の記録 ]",
                               "Toolbar1.Button(11) -", "Toolbar1.Button(12) [ 各種設定 ]", "Toolbar1.Button(13) -",
                               "Toolbar1.Button(14) [ ﾊﾞｰｼﾞｮﾝ情報 ]", "Toolbar1.Button(15) [ ﾍﾙﾌﾟ ]"}));
}

TEST_F(MainWindowTest, WindowHasItsCaptionSizeFrameAndStatusPanels) {
  MainWindow& w = open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ぞるびん for Windows"));
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
  EXPECT_EQ(w.centralWidget()->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  EXPECT_TRUE(w.centralWidget()->autoFillBackground());

  ClockStatusBar* bar = statusBar(w);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->panel(1)->text(), QString());
  EXPECT_EQ(bar->panel(2)->text(), QStringLiteral("解答者：山田"));
  EXPECT_EQ(bar->panel(3)->text(), QStringLiteral("2026/12/20"));
  EXPECT_EQ(bar->panel(4)->text(), QStringLiteral("午前 09:05"));
  EXPECT_EQ(bar->panel(2)->toolTip(), QStringLiteral(" 解答者 "));
  EXPECT_EQ(bar->panel(3)->toolTip(), QStringLiteral(" 日付 "));
  EXPECT_EQ(bar->panel(4)->toolTip(), QStringLiteral(" 時間 "));
}

TEST_F(MainWindowTest, WindowsXpMakesTheWindow120TwipsTaller) {
  MainWindow& plain = open();
  const int plainHeight = plain.maximumHeight();
  state.windowsXp = true;
  MainWindow& xp = open();
  EXPECT_EQ(xp.maximumHeight() - plainHeight, Twips::forWidget(&xp).px(120));
}

TEST_F(MainWindowTest, LogoIsShadowedAndNothingIsCutOff) {
  MainWindow& w = open();
  w.show();
  const Twips t = Twips::forWidget(&w);
  const QColor yellow(0xFF, 0xFF, 0x00);
  const std::pair<const char*, const char*> shadows[] = {{"Label1(1)", "Label1(0)"}, {"Label1(6)", "Label1(4)"}};
  for (const auto& [lightName, darkName] : shadows) {
    SCOPED_TRACE(darkName);
    auto* light = w.findChild<QLabel*>(QLatin1String(lightName));
    auto* dark = w.findChild<QLabel*>(QLatin1String(darkName));
    ASSERT_TRUE(light && dark);
    EXPECT_EQ(light->text(), dark->text());
    EXPECT_EQ(light->palette().color(QPalette::WindowText), yellow);
    EXPECT_NE(dark->palette().color(QPalette::WindowText), yellow);
    EXPECT_EQ(dark->pos() - light->pos(), t.point(150, 150)) << "yellow copy 150 twips up and left";
    EXPECT_GT(w.centralWidget()->children().indexOf(dark), w.centralWidget()->children().indexOf(light))
        << "the dark copy lies over the yellow one";
    for (QLabel* label : {light, dark}) {
      EXPECT_GE(label->width(), label->sizeHint().width());
      EXPECT_GE(label->height(), label->sizeHint().height());
      EXPECT_TRUE(w.centralWidget()->rect().contains(label->geometry()));
    }
  }
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1(1)"))->text(), QStringLiteral("ぞるびん"));
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1(6)"))->text(), QStringLiteral("for Windows 98/Me/NT/2000/XP"));
}

// The logo is drawn with its faces once; windows after that show the picture kept in the
// cache folder, pixel for pixel as the learner saw it, and load no logo face.
TEST_F(MainWindowTest, LogoIsDrawnOnceThenShownFromTheCacheFolder) {
  QTemporaryDir cache;
  platform.cache = cache.path();
  const QString file = cache.filePath(QStringLiteral("logo-1x.cache"));
  const auto shown = [this] {
    MainWindow& w = open();
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QList<QRect> places;
    for (const char* name : {"Label1(1)", "Label1(0)", "Label1(6)", "Label1(4)"}) {
      places.append(w.findChild<QLabel*>(QLatin1String(name))->geometry());
    }
    return std::make_pair(w.centralWidget()->grab().toImage(), places);
  };
  const auto [drawn, places] = shown();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); })) << "kept once it was painted";
  const auto [fromCache, cachedPlaces] = shown();
  EXPECT_EQ(fromCache, drawn);
  EXPECT_EQ(cachedPlaces, places);

  // What the window shows is the file's picture: its last rows changed in the file show.
  QFile kept(file);
  ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
  QByteArray bytes = kept.readAll();
  bytes.replace(bytes.size() - 4000, 4000, QByteArray(4000, '\xff'));
  ASSERT_TRUE(kept.seek(0) && kept.write(bytes) == bytes.size());
  kept.close();
  EXPECT_NE(shown().first, drawn);
}

// --- clock and learner ------------------------------------------------------------------

TEST_F(MainWindowTest, ClockPanelsChangeOnlyOnTheTimerTick) {
  MainWindow& w = open();
  auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 33000);
  EXPECT_TRUE(timer->isActive());

  platform.clock = {2027, 1, 5, 13, 5};
  QApplication::processEvents();
  EXPECT_EQ(statusBar(w)->panel(3)->text(), QStringLiteral("2026/12/20"));
  EXPECT_EQ(statusBar(w)->panel(4)->text(), QStringLiteral("午前 09:05"));

  timer->start(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return statusBar(w)->panel(3)->text() != QStringLiteral("2026/12/20"); }));
  EXPECT_EQ(statusBar(w)->panel(3)->text(), QStringLiteral("2027/01/05"));
  EXPECT_EQ(statusBar(w)->panel(4)->text(), QStringLiteral("午後 01:05"));
}

TEST_F(MainWindowTest, LearnerPanelFollowsTheNameOnEveryActivation) {
  MainWindow& w = open();
  state.settings.holdForThisRun(keys::OptSol, "鈴木 一郎");
  EXPECT_EQ(statusBar(w)->panel(2)->text(), QStringLiteral("解答者：山田"));
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(statusBar(w)->panel(2)->text(), QStringLiteral("解答者：鈴木 一郎"));
  state.settings.holdForThisRun(keys::OptSol, "");
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(statusBar(w)->panel(2)->text(), QStringLiteral("解答者："));
}

// やさしい表示: the menus and the toolbar speak the learner's words, the toolbar's buttons show
// their labels under larger pictures; the window follows a change of the screen or the grade
// at once, and back.
TEST_F(MainWindowTest, TheLearnersScreenRenamesTheMenusAndLabelsTheToolbarAtOnce) {
  state.settings.holdForThisRun(keys::OptStyle, "1");
  MainWindow& w = openActive();
  auto* toolbar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(toolbar, nullptr);
  const auto shown = [&] {
    return QStringList{w.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(),
                       action("mnuFileAddition")->text(),
                       action("mnuOptSettei")->text(),
                       action("Toolbar1.Button(2)")->text(),
                       action("Toolbar1.Button(2)")->toolTip(),
                       statusBar(w)->panel(2)->text()};
  };
  EXPECT_EQ(shown(),
            (QStringList{"ファイル(&F)", "たしざん(&A)", "せってい(&K)", "たしざん", "たしざん", "なまえ：山田"}));
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  EXPECT_GT(toolbar->iconSize().width(), 16);
  EXPECT_FALSE(action("Toolbar1.Button(14)")->isVisible()) << "バージョン stays in the menu";

  state.settings.holdForThisRun(keys::OptGrade, "2");
  EXPECT_EQ(shown(), (QStringList{"ファイル(&F)", "足し算(&A)", "せってい(&K)", "足し算", "足し算", "名前：山田"}));

  state.settings.holdForThisRun(keys::OptStyle, "0");
  EXPECT_EQ(shown(), (QStringList{"ﾌｧｲﾙ(&F)", "足し算(&A)", "各種設定(&K)", "足し算", " 足し算 ", "解答者：山田"}));
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_EQ(toolbar->iconSize(), QSize(16, 16));
  EXPECT_TRUE(action("Toolbar1.Button(14)")->isVisible());
}

}  // namespace
}  // namespace zorbin
