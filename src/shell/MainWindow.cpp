// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

#include "common/AfterFirstPaint.h"
#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "common/Fonts.h"
#include "common/HelpMenu.h"
#include "common/Pictures.h"
#include "common/SettingsModel.h"
#include "common/Toolbar.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "common/Wording.h"
#include "core/ExitSound.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "shell/LogoCache.h"
#include "shell/LogoDrawing.h"
#include "shell/MainWindowLayout.h"

namespace zorbin {
namespace {

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);

QString qt(const std::string& text) { return QString::fromStdString(text); }

struct LogoLine {
  int index;
  const char* text;
  bool yellow;
  bool japanese;  // the program's name; otherwise the line of platforms
  double ascent;  // baseline below the top, in ems, of the face the place was drawn for
};

// Each yellow copy comes first: the dark one is drawn over it.
constexpr LogoLine kLogo[] = {
    {1, QT_TRANSLATE_NOOP("zorbin::MainWindow", "ぞるびん"), true, true, logo::MinchoAscent},
    {0, QT_TRANSLATE_NOOP("zorbin::MainWindow", "ぞるびん"), false, true, logo::MinchoAscent},
    {6, "for Windows 98/Me/NT/2000/XP", true, false, logo::TimesAscent},
    {4, "for Windows 98/Me/NT/2000/XP", false, false, logo::TimesAscent},
};

// Places 1, 5, 9, 11 and 13 are separators.
constexpr ToolbarButton kButtons[] = {
    {2, "tb_add", QT_TRANSLATE_NOOP("Toolbar", " 足し算 "), "mnuFileAddition"},
    {3, "tb_subtract", QT_TRANSLATE_NOOP("Toolbar", " 引き算 "), "mnuFileSubt"},
    {4, "tb_division", QT_TRANSLATE_NOOP("Toolbar", " 割り算 "), "mnuFileDivision"},
    {6, "tb_multable", QT_TRANSLATE_NOOP("Toolbar", " 九九 "), "mnuFileMultTable"},
    {7, "tb_mult", QT_TRANSLATE_NOOP("Toolbar", " 掛け算 "), "mnuFileMult"},
    {8, "tb_tax", QT_TRANSLATE_NOOP("Toolbar", " 消費税 "), "mnuFileTax"},
    {10, "tb_log", QT_TRANSLATE_NOOP("Toolbar", " 成績一覧 "), "mnuLogSeiseki"},
    {12, "tb_settings", QT_TRANSLATE_NOOP("Toolbar", " 各種設定 "), "mnuOptSettei"},
    {14, "tb_about", QT_TRANSLATE_NOOP("Toolbar", " ﾊﾞｰｼﾞｮﾝ情報 "), "mnuHelpAbout"},
    {15, "tb_help", QT_TRANSLATE_NOOP("Toolbar", " ﾍﾙﾌﾟ "), "mnuHelpContext_KeyWord(1)"},
};

// What the menus and their commands are called: the window's own captions, and the words of
// やさしい表示.
struct Caption {
  const char* name;
  const char* classic;
  Word easy;
};

constexpr Caption kCaptions[] = {
    {"mnuFile", QT_TRANSLATE_NOOP("zorbin::MainWindow", "ﾌｧｲﾙ(&F)"), Word::FileMenu},
    {"mnuFileAddition", QT_TRANSLATE_NOOP("zorbin::MainWindow", "足し算(&A)"), Word::AdditionItem},
    {"mnuFileSubt", QT_TRANSLATE_NOOP("zorbin::MainWindow", "引き算(&S)"), Word::SubtractionItem},
    {"mnuFileDivision", QT_TRANSLATE_NOOP("zorbin::MainWindow", "割り算(&D)"), Word::DivisionItem},
    {"mnuFileMultTable", QT_TRANSLATE_NOOP("zorbin::MainWindow", "九九(&T)"), Word::MultTableItem},
    {"mnuFileMult", QT_TRANSLATE_NOOP("zorbin::MainWindow", "掛け算(&M)"), Word::MultiplicationItem},
    {"mnuFileTax", QT_TRANSLATE_NOOP("zorbin::MainWindow", "消費税（TAX）(&E)"), Word::TaxItem},
    {"mnuFileToday", QT_TRANSLATE_NOOP("zorbin::MainWindow", "きょうの練習(&G)"), Word::TodayItem},
    {"mnuFileEnd", QT_TRANSLATE_NOOP("zorbin::MainWindow", "ぞるびんの終了(&X)"), Word::EndItem},
    {"mnuLog", QT_TRANSLATE_NOOP("zorbin::MainWindow", "過去ﾛｸﾞ(&L)"), Word::LogMenu},
    {"mnuLogSeiseki", QT_TRANSLATE_NOOP("zorbin::MainWindow", "成績一覧(&R)"), Word::ResultsItem},
    {"mnuLogHistory", QT_TRANSLATE_NOOP("zorbin::MainWindow", "学習の記録(&H)..."), Word::HistoryItem},
    {"mnuOption", QT_TRANSLATE_NOOP("zorbin::MainWindow", "ｵﾌﾟｼｮﾝ(&O)"), Word::OptionMenu},
    {"mnuOptSettei", QT_TRANSLATE_NOOP("zorbin::MainWindow", "各種設定(&K)"), Word::SettingsItem},
    {"mnuHelp", QT_TRANSLATE_NOOP("zorbin::MainWindow", "ﾍﾙﾌﾟ(&H)"), Word::HelpMenu},
    {"mnuHelpContext_KeyWord(0)", QT_TRANSLATE_NOOP("zorbin::MainWindow", "ﾄﾋﾟｯｸの検索(&H)"), Word::HelpSearchItem},
    {"mnuHelpContext_KeyWord(1)", QT_TRANSLATE_NOOP("zorbin::MainWindow", "目次(&C)"), Word::HelpContentsItem},
    {"mnuHelpAbout", QT_TRANSLATE_NOOP("zorbin::MainWindow", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."), Word::AboutItem},
};

// The toolbar's buttons by name, with the tooltip of クラシック and the label of やさしい表示.
struct ButtonWords {
  const char* name;
  const char* tip;
  Word easy;
};

constexpr ButtonWords kButtonWords[] = {
    {"Toolbar1.Button(2)", QT_TRANSLATE_NOOP("Toolbar", " 足し算 "), Word::Addition},
    {"Toolbar1.Button(3)", QT_TRANSLATE_NOOP("Toolbar", " 引き算 "), Word::Subtraction},
    {"Toolbar1.Button(4)", QT_TRANSLATE_NOOP("Toolbar", " 割り算 "), Word::Division},
    {"Toolbar1.Button(6)", QT_TRANSLATE_NOOP("Toolbar", " 九九 "), Word::MultTable},
    {"Toolbar1.Button(7)", QT_TRANSLATE_NOOP("Toolbar", " 掛け算 "), Word::Multiplication},
    {"Toolbar1.Button(8)", QT_TRANSLATE_NOOP("Toolbar", " 消費税 "), Word::Tax},
    {"Toolbar1.Today", QT_TRANSLATE_NOOP("Toolbar", " きょうの練習 "), Word::Today},
    {"Toolbar1.Button(10)", QT_TRANSLATE_NOOP("Toolbar", " 成績一覧 "), Word::Results},
    {"Toolbar1.History", QT_TRANSLATE_NOOP("Toolbar", " 学習の記録 "), Word::History},
    {"Toolbar1.Button(12)", QT_TRANSLATE_NOOP("Toolbar", " 各種設定 "), Word::Settings},
    {"Toolbar1.Button(14)", QT_TRANSLATE_NOOP("Toolbar", " ﾊﾞｰｼﾞｮﾝ情報 "), Word::About},
    {"Toolbar1.Button(15)", QT_TRANSLATE_NOOP("Toolbar", " ﾍﾙﾌﾟ "), Word::Help},
};

}  // namespace

MainWindow::MainWindow(AppState& state, Platform& platform, WindowOpener& opener, const ExitSoundFigures& figures,
                       QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), opener_(opener), figures_(figures) {
  setObjectName(QStringLiteral("ZORBIN"));
  setWindowTitle(tr("ぞるびん for Windows"));
  setWindowIcon(programIcon(qt(state.programDir), devicePixelRatioF()));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  installEventFilter(this);

  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("ZORBIN.client"));
  QPalette grey = area->palette();
  grey.setColor(QPalette::Window, kGrey);
  area->setPalette(grey);
  area->setAutoFillBackground(true);
  area->installEventFilter(this);
  setCentralWidget(area);
  buildLogo(area);

  buildMenus();
  buildToolbar();

  statusBar_ = new ClockStatusBar(platform_, this);
  statusBar_->installEventFilter(this);
  setStatusBar(statusBar_);
  showLearner();
  applyWording();
  // The learner's screen and grade change what the menus and buttons say, at once.
  connect(&state_.settings, &SettingsModel::changed, this, [this](const std::string& key) {
    if (key == keys::OptStyle || key == keys::OptGrade) applyWording();
  });

  setFixedOuterSize(this, mainWindowLayout().windowWidth, state.windowHeightTwips());
  placeWindow(this, state, windowIndex::Main);
}

void MainWindow::addHomeLine(QWidget* line) {
  line->setParent(centralWidget());
  line->setGeometry(Twips::forWidget(this).rect(mainWindowLayout().homeLineInArea()));
}

void MainWindow::buildLogo(QWidget* area) {
  const Twips t = Twips::forWidget(this);
  QList<LogoText> texts;
  QList<LogoLabel*> labels;
  const MainWindowLayout& layout = mainWindowLayout();
  for (const LogoLine& logo : kLogo) {
    auto* label = new LogoLabel(tr(logo.text), area);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(logo.index));
    label->setFont(logo.japanese ? zorbin::font(Face::MinchoP, 72, true) : zorbin::font(Face::TimesNewRoman, 20.25));
    if (logo.yellow) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, kYellow);
      label->setPalette(palette);
    }
    label->installEventFilter(this);
    texts.append({label->text(), label->font(), label->palette().color(QPalette::WindowText),
                  t.rect(layout.logoLine(logo.japanese ? layout.logoName : layout.logoPlatforms, logo.yellow)),
                  logo.ascent});
    labels.append(label);
  }

  // Drawn before with the same fonts on the same kind of screen: the picture, no face.
  const QString cacheFolder = platform_.cacheFolder();
  const qreal ratio = area->devicePixelRatioF();
  std::optional<DrawnLogo> drawn = LogoCache(cacheFolder).load(logoKey(texts, kGrey, ratio), ratio);
  if (drawn && drawn->labels.size() == labels.size()) {
    const QPixmap picture = QPixmap::fromImage(std::move(drawn->picture));
    for (qsizetype i = 0; i < labels.size(); ++i) {
      labels[i]->setGeometry(drawn->labels[i]);
      labels[i]->showDrawn(picture, drawn->area);
    }
    return;
  }
  for (qsizetype i = 0; i < labels.size(); ++i) placeLogoText(labels[i], texts[i].place, texts[i].drawnAscent);
  if (cacheFolder.isEmpty()) return;
  // Kept once the learner sees it, as it was drawn.
  afterFirstPaint(this, [area, labels, texts, cacheFolder] {
    DrawnLogo logo;
    for (const LogoLabel* label : labels) {
      logo.labels.append(label->geometry());
      logo.area |= label->geometry();
    }
    logo.picture = area->grab(logo.area).toImage();
    LogoCache(cacheFolder).save(logoKey(texts, kGrey, logo.picture.devicePixelRatio()), logo);
  });
}

void MainWindow::buildMenus() {
  // Named here, called by applyWording().
  const auto item = [this](QMenu* menu, const char* name, const char* shortcut, void (MainWindow::*command)()) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromUtf8(name));
    if (shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(shortcut)));
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QString());
  file->setObjectName(QStringLiteral("mnuFile"));
  item(file, "mnuFileAddition", "Ctrl+A", &MainWindow::openAdditionDrill);
  item(file, "mnuFileSubt", "Ctrl+S", &MainWindow::openSubtractionDrill);
  item(file, "mnuFileDivision", "Ctrl+D", &MainWindow::openDivisionDrill);
  file->addSeparator();
  item(file, "mnuFileMultTable", "Ctrl+T", &MainWindow::openMultTable);
  item(file, "mnuFileMult", "Ctrl+M", &MainWindow::openMultiplicationDrill);
  item(file, "mnuFileTax", "Ctrl+E", &MainWindow::openTaxDrill);
  file->addSeparator();
  item(file, "mnuFileToday", "Ctrl+G", &MainWindow::openTodaysPractice);
  file->addSeparator();
  item(file, "mnuFileEnd", nullptr, &MainWindow::endZorbin);

  QMenu* log = bar->addMenu(QString());
  log->setObjectName(QStringLiteral("mnuLog"));
  item(log, "mnuLogSeiseki", "Ctrl+R", &MainWindow::openLog);
  item(log, "mnuLogHistory", "Ctrl+H", &MainWindow::openHistory);

  QMenu* option = bar->addMenu(QString());
  option->setObjectName(QStringLiteral("mnuOption"));
  item(option, "mnuOptSettei", "Ctrl+K", &MainWindow::openSettings);

  addHelpMenu(bar, this, opener_, HelpCommand::Contents, 0);
}

void MainWindow::buildToolbar() {
  const Twips t = Twips::forWidget(this);
  toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
  toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar_->installEventFilter(this);
  const QString dir = qt(state_.programDir);
  fillToolbar(toolbar_, this, 15, kButtons, t.size(mainWindowLayout().toolbarIcon, mainWindowLayout().toolbarIcon),
              [&dir](const char* name) { return picture(dir, QString::fromUtf8(name)); });

  // Buttons of our own, outside the numbered places: きょうの練習 after the drills, the learning
  // history beside 成績一覧.
  addOwnButton(dir, "Today", "tb_today", tr("きょうの練習"), "Toolbar1.Button(9)", "mnuFileToday");
  addOwnButton(dir, "History", "tb_history", tr("学習の記録"), "Toolbar1.Button(11)", "mnuLogHistory");
}

void MainWindow::addOwnButton(const QString& dir, const char* name, const char* pictureName, const QString& words,
                              const char* before, const char* command) {
  auto* action = new QAction(picture(dir, QString::fromUtf8(pictureName)), words, toolbar_);
  action->setObjectName(QStringLiteral("Toolbar1.") + QString::fromUtf8(name));
  action->setToolTip(QLatin1Char(' ') + words + QLatin1Char(' '));
  toolbar_->insertAction(findChild<QAction*>(QString::fromUtf8(before)), action);
  QWidget* button = toolbar_->widgetForAction(action);
  button->setObjectName(action->objectName());
  button->setAccessibleName(words);
  connect(action, &QAction::triggered, findChild<QAction*>(QString::fromUtf8(command)), &QAction::trigger);
}

void MainWindow::openAdditionDrill() { opener_.openDrill(DrillKind::Addition); }
void MainWindow::openSubtractionDrill() { opener_.openDrill(DrillKind::Subtraction); }
void MainWindow::openDivisionDrill() { opener_.openDrill(DrillKind::Division); }
void MainWindow::openMultTable() { opener_.openMultTable(this); }
void MainWindow::openMultiplicationDrill() { opener_.openDrill(DrillKind::Multiplication); }
void MainWindow::openTaxDrill() { opener_.openDrill(DrillKind::Tax); }
void MainWindow::openTodaysPractice() { opener_.openTodaysPractice(); }
void MainWindow::openLog() { opener_.openLog(this); }
void MainWindow::openHistory() { opener_.openHistory(this); }
void MainWindow::openSettings() { opener_.openSettings(this, false); }

void MainWindow::endZorbin() {
  // The farewell sound runs an event loop while it plays: a second close or double-click
  // then must not start the sequence again, and no command may open a window.
  if (ending_) return;
  ending_ = true;
  for (QAction* action : findChildren<QAction*>()) action->setEnabled(false);

  storeWindowPosition(this, state_, windowIndex::Main);
  if (const auto sound = exitSoundSetting(state_.settings.values(), figures_)) {
    const WaveBuffer wave = loadWave(state_.wavePath(*sound));
    platform_.playWave(wave);
  }
  platform_.endProgram();
}

void MainWindow::showLearner() {
  shownLearner_ = qt(state_.settings.learner());
  showLearnerLabel();
}

void MainWindow::showLearnerLabel() {
  statusBar_->setLearner(shownLearner_, Wording::of(state_.settings).text(Word::Learner, tr("解答者：")));
}

void MainWindow::applyWording() {
  const Wording wording = Wording::of(state_.settings);
  for (const Caption& caption : kCaptions) {
    const QString name = QString::fromLatin1(caption.name);
    const QString text = wording.text(caption.easy, tr(caption.classic));
    if (auto* menu = findChild<QMenu*>(name)) {
      menu->setTitle(text);
    } else if (auto* action = findChild<QAction*>(name)) {
      action->setText(text);
    }
  }
  std::vector<ToolbarLabel> labels;
  for (const ButtonWords& button : kButtonWords) {
    const QString tip = QCoreApplication::translate("Toolbar", button.tip);
    const QString label = wording.text(button.easy, tip.trimmed());
    // The labelled buttons take more room than the window has: the About box stays in the
    // menu.
    const bool shown = !wording.easy() || button.easy != Word::About;
    labels.push_back({QString::fromLatin1(button.name), label, wording.easy() ? label : tip, shown});
  }
  const MainWindowLayout& layout = mainWindowLayout();
  const double icon = wording.easy() ? layout.easyToolbarIcon : layout.toolbarIcon;
  toolbar_->setIconSize(Twips::forWidget(this).size(icon, icon));
  labelToolbar(toolbar_, this, labels, wording.easy());
  // The name stays as the window last read it; only the words around it change.
  showLearnerLabel();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) showLearner();
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && state_.settings.closesOnDoubleClick(windowIndex::Main)) {
    endZorbin();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  endZorbin();
  // Reached only when ending the process returned (a test platform): the window closes.
  event->accept();
}

}  // namespace zorbin
