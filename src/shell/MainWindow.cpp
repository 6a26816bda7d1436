#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

#include "common/ClockStatusBar.h"
#include "common/Fonts.h"
#include "common/Pictures.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "core/AppState.h"
#include "core/ExitSound.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "shell/LogoDrawing.h"

namespace zorbin {
namespace {

constexpr int kToolbarHeightTwips = 360;
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);

QString qt(const std::string& text) { return QString::fromStdString(text); }

struct LogoLabel {
  int index;
  const char* text;
  bool yellow;
  bool japanese;
  int x, y, width, height;  // twips within the client area, toolbar included
  double ascent;            // baseline below the top, in ems, of the face the place was drawn for
};

// The yellow copy lies 150 twips up and to the left of the dark one, which is drawn over it.
constexpr LogoLabel kLogo[] = {
    {1, "ぞるびん", true, true, 2903, 2828, 5415, 1365, logo::MinchoAscent},
    {0, "ぞるびん", false, true, 3053, 2978, 5415, 1365, logo::MinchoAscent},
    {6, "for Windows 98/Me/NT/2000/XP", true, false, 3083, 4388, 5595, 405, logo::TimesAscent},
    {4, "for Windows 98/Me/NT/2000/XP", false, false, 3233, 4538, 5595, 405, logo::TimesAscent},
};

struct ToolbarButton {
  int index;
  const char* tip;
  const char* picture;
  const char* menuItem;  // the command it gives
};

constexpr ToolbarButton kButtons[] = {
    {2, " 足し算 ", "tb_add", "mnuFileAddition"},      {3, " 引き算 ", "tb_subtract", "mnuFileSubt"},
    {4, " 割り算 ", "tb_division", "mnuFileDivision"}, {6, " 九九 ", "tb_multable", "mnuFileMultTable"},
    {7, " 掛け算 ", "tb_mult", "mnuFileMult"},         {8, " 消費税 ", "tb_tax", "mnuFileTax"},
    {10, " 成績一覧 ", "tb_log", "mnuLogSeiseki"},     {12, " 各種設定 ", "tb_settings", "mnuOptSettei"},
    {14, " ﾊﾞｰｼﾞｮﾝ情報 ", "tb_about", "mnuHelpAbout"}, {15, " ﾍﾙﾌﾟ ", "tb_help", "mnuHelpContext_KeyWord(1)"},
};

}  // namespace

MainWindow::MainWindow(AppState& state, Platform& platform, WindowOpener& opener, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), opener_(opener) {
  setObjectName(QStringLiteral("ZORBIN"));
  setWindowTitle(QStringLiteral("ぞるびん for Windows"));
  setWindowIcon(picture(qt(state.programDir), QStringLiteral("zorbin")));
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

  setFixedOuterSize(this, 12000, state.windowHeightTwips());
  placeWindow(this, state, windowIndex::Main);
}

void MainWindow::buildLogo(QWidget* area) {
  const Twips t = Twips::forWidget(this);
  for (const LogoLabel& logo : kLogo) {
    auto* label = new QLabel(QString::fromUtf8(logo.text), area);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(logo.index));
    label->setFont(logo.japanese ? zorbin::font(Face::MinchoP, 72, true) : zorbin::font(Face::TimesNewRoman, 20.25));
    if (logo.yellow) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, kYellow);
      label->setPalette(palette);
    }
    placeLogoText(label, t.rect(logo.x, logo.y - kToolbarHeightTwips, logo.width, logo.height), logo.ascent);
    label->installEventFilter(this);
  }
}

void MainWindow::buildMenus() {
  const auto item = [this](QMenu* menu, const char* name, const char* caption, const char* shortcut,
                           void (MainWindow::*command)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    if (shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(shortcut)));
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("mnuFile"));
  item(file, "mnuFileAddition", "足し算(&A)", "Ctrl+A", &MainWindow::openAdditionDrill);
  item(file, "mnuFileSubt", "引き算(&S)", "Ctrl+S", &MainWindow::openSubtractionDrill);
  item(file, "mnuFileDivision", "割り算(&D)", "Ctrl+D", &MainWindow::openDivisionDrill);
  file->addSeparator();
  item(file, "mnuFileMultTable", "九九(&T)", "Ctrl+T", &MainWindow::openMultTable);
  item(file, "mnuFileMult", "掛け算(&M)", "Ctrl+M", &MainWindow::openMultiplicationDrill);
  item(file, "mnuFileTax", "消費税（TAX）(&E)", "Ctrl+E", &MainWindow::openTaxDrill);
  file->addSeparator();
  item(file, "mnuFileEnd", "ぞるびんの終了(&X)", nullptr, &MainWindow::endZorbin);

  QMenu* log = bar->addMenu(QStringLiteral("過去ﾛｸﾞ(&L)"));
  log->setObjectName(QStringLiteral("mnuLog"));
  item(log, "mnuLogSeiseki", "成績一覧(&R)", "Ctrl+R", &MainWindow::openLog);

  QMenu* option = bar->addMenu(QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"));
  option->setObjectName(QStringLiteral("mnuOption"));
  item(option, "mnuOptSettei", "各種設定(&K)", "Ctrl+K", &MainWindow::openSettings);

  QMenu* help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  item(help, "mnuHelpContext_KeyWord(0)", "ﾄﾋﾟｯｸの検索(&H)", "F1", &MainWindow::searchHelp);
  item(help, "mnuHelpContext_KeyWord(1)", "目次(&C)", nullptr, &MainWindow::showHelpContents);
  help->addSeparator();
  item(help, "mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", nullptr, &MainWindow::showAbout);
}

void MainWindow::buildToolbar() {
  const Twips t = Twips::forWidget(this);
  toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar_->setIconSize(QSize(t.px(240), t.px(240)));
  toolbar_->setFixedHeight(t.px(kToolbarHeightTwips));
  toolbar_->installEventFilter(this);

  int next = 0;
  for (int index = 1; index <= 15; ++index) {
    if (next >= static_cast<int>(std::size(kButtons)) || kButtons[next].index != index) {
      toolbar_->addSeparator()->setObjectName(QStringLiteral("Toolbar1.Button(%1)").arg(index));
      continue;
    }
    const ToolbarButton& button = kButtons[next];
    const QString tip = QString::fromUtf8(button.tip);
    QAction* action =
        toolbar_->addAction(picture(qt(state_.programDir), QString::fromUtf8(button.picture)), tip.trimmed());
    action->setObjectName(QStringLiteral("Toolbar1.Button(%1)").arg(index));
    action->setToolTip(tip);
    toolbar_->widgetForAction(action)->setAccessibleName(tip.trimmed());
    QAction* menuItem = findChild<QAction*>(QString::fromUtf8(button.menuItem));
    connect(action, &QAction::triggered, menuItem, &QAction::trigger);
    ++next;
  }
}

void MainWindow::openAdditionDrill() { opener_.openDrill(DrillKind::Addition); }
void MainWindow::openSubtractionDrill() { opener_.openDrill(DrillKind::Subtraction); }
void MainWindow::openDivisionDrill() { opener_.openDrill(DrillKind::Division); }
void MainWindow::openMultTable() { opener_.openMultTable(this); }
void MainWindow::openMultiplicationDrill() { opener_.openDrill(DrillKind::Multiplication); }
void MainWindow::openTaxDrill() { opener_.openDrill(DrillKind::Tax); }
void MainWindow::openLog() { opener_.openLog(this); }
void MainWindow::openSettings() { opener_.openSettings(this, false); }
void MainWindow::searchHelp() { opener_.openHelp(HelpCommand::PartialKey, 0); }
void MainWindow::showHelpContents() { opener_.openHelp(HelpCommand::Contents, 0); }
void MainWindow::showAbout() { opener_.openAbout(this); }

void MainWindow::endZorbin() {
  // The farewell sound runs an event loop while it plays: a second close or double-click
  // then must not start the sequence again, and no command may open a window.
  if (ending_) return;
  ending_ = true;
  for (QAction* action : findChildren<QAction*>()) action->setEnabled(false);

  const WindowSlot& slot = windowSlot(windowIndex::Main);
  storeWindowPosition(this, state_, slot.leftKey, slot.topKey);
  if (const auto sound = exitSoundSetting(state_.settings, state_.drillLeftResult, state_.lastRate, state_.missCount)) {
    const WaveBuffer wave = loadWave(state_.wavePath(*sound));
    platform_.playWave(wave);
  }
  platform_.endProgram();
}

void MainWindow::showLearner() { statusBar_->setLearner(qt(state_.settings.value(keys::OptSol))); }

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) showLearner();
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && state_.settings.isOn(keys::OptDEnd(windowIndex::Main))) {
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
