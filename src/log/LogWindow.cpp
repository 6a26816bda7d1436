// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "common/Fonts.h"
#include "common/HelpMenu.h"
#include "common/MenuCommand.h"
#include "common/Pictures.h"
#include "common/PlainText.h"
#include "common/Toolbar.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "log/LogLayout.h"
#include "log/ResultsLogTable.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {

// One label of the grid: a single black border, centred text in its column colour, and the
// red background of a designated row. The text is the stored field as plain text on one
// line (its accessible name the whole field); text too wide for the cell ends in "…" and is
// shown whole in the tooltip.
class LogCell : public QLabel {
 public:
  explicit LogCell(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

  void setCellText(const QString& text) {
    if (text == accessibleName()) return;
    setText(oneLine(text));
    setAccessibleName(text);
    // Three characters fit the narrowest cell: only longer texts are measured.
    shortened_ =
        this->text() != text || (text.size() > 3 && fontMetrics().horizontalAdvance(this->text()) > textArea().width());
    setToolTip(shortened_ ? plainToolTip(text) : QString());
  }
  void setTextColour(const QColor& colour) {
    colour_ = colour;
    update();
  }
  void setDesignated(bool designated) {
    designated_ = designated;
    setAccessibleDescription(designated ? LogWindow::tr("指定中") : QString());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (designated_) painter.fillRect(rect(), QColor(255, 0, 0));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(colour_);
    const QRect area = textArea();
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                     shortened_ ? fontMetrics().elidedText(text(), Qt::ElideRight, area.width()) : text());
    if (hasFocus()) {
      painter.setPen(QPen(colour_, 1, Qt::DotLine));
      painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
  }
  void focusInEvent(QFocusEvent* event) override {
    QLabel::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLabel::focusOutEvent(event);
    update();
  }

 private:
  QRect textArea() const { return rect().adjusted(2, 1, -2, -1); }

  QColor colour_ = Qt::white;
  bool designated_ = false;
  bool shortened_ = false;
};

namespace {

constexpr quint32 kHelpTopic = 30;

struct ColumnColours {
  QColor caption;
  QColor rows;
  QColor paper;  // caption and rows on a colour print: dark enough to read on white (5:1 and more)
};

const ColumnColours kColumnColours[kLogColumns] = {
    {Qt::white, Qt::white, Qt::black},
    {Qt::white, Qt::white, Qt::black},
    {QColor(0, 255, 255), QColor(128, 255, 255), QColor(0, 110, 125)},
    {QColor(0, 255, 0), QColor(128, 255, 128), QColor(20, 120, 20)},
    {QColor(255, 128, 0), QColor(255, 192, 128), QColor(175, 75, 0)},
    {Qt::white, Qt::white, Qt::black},
    {Qt::white, Qt::white, Qt::black},
    {Qt::white, Qt::white, Qt::black},
};

// The columns that keep their colours on a colour print: problems, terms, digits.
bool isTinted(int column) { return column == LogToi || column == LogKou || column == LogKeta; }

const QColor kGrey(128, 128, 128);

// The face at the given size, made smaller until the caption fits the width: the
// proportional Windows face sets the full-width brackets narrow, the stand-in faces do not.
QFont fittedFont(Face face, double points, const QString& caption, int width) {
  QFont f = zorbin::font(face, points);
  while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(caption) > width)
    f.setPointSizeF(f.pointSizeF() - 0.25);
  return f;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

LogWindow::LogWindow(AppState& state, Platform& platform, WindowOpener& opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      platform_(platform),
      opener_(opener),
      table_(new ResultsLogTable(state.resultsLog, this)) {
  setObjectName(QStringLiteral("LOG"));
  setWindowTitle(tr("成績一覧"));
  setWindowIcon(picture(QString::fromStdString(state.programDir), QStringLiteral("zorbin")));
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("LOG.client"));
  layout->addWidget(client_);
  auto* clientLayout = new QVBoxLayout(client_);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->setSpacing(0);

  buildMenu();
  buildToolbar();
  clientLayout->addWidget(toolbar_);
  buildGrid();
  clientLayout->addWidget(grid_, 1);
  status_ = new ClockStatusBar(platform_, client_);
  QSizePolicy keepPlace = status_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  status_->setSizePolicy(keepPlace);
  clientLayout->addWidget(status_);

  setFixedOuterSize(this, logLayout().windowWidth, state_.windowHeightTwips());
  connect(table_, &ResultsLogTable::modelReset, this, &LogWindow::refresh);
  connect(table_, &ResultsLogTable::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last) { showDesignations(first.row(), last.row()); });
  compact();
  if (!table_->rows().row(1).isFree()) setRowCommandsEnabled(true);
  colourPrinting_->setChecked(state_.settings.colourPrintingTicked());
  statusBarPrinting_->setChecked(state_.settings.statusBarPrintingTicked());
  placeWindow(this, state_, windowIndex::Log);
  status_->setLearner(text(state_.settings.learner()));
}

void LogWindow::buildMenu() {
  QMenu* file = menuBar_->addMenu(tr("ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("mnuFile"));
  print_ = addMenuCommand(file, this, "mnuFilePrint", tr("印刷(&P)..."), QKeySequence(QStringLiteral("Ctrl+P")));
  file->addSeparator();
  QAction* fileEnd = addMenuCommand(file, this, "mnuFileEnd", tr("終了(&X)"));

  QMenu* edit = menuBar_->addMenu(tr("編集(&E)"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  deleteDesignated_ = addMenuCommand(edit, this, "mnuEditShiteiDelete", tr("指定ﾃﾞｰﾀ削除(&S)..."));
  deleteAll_ = addMenuCommand(edit, this, "mnuEditDelete", tr("全ﾃﾞｰﾀ削除(&D)..."));
  edit->addSeparator();
  QAction* editRun =
      addMenuCommand(edit, this, "mnuEditRun", tr("編集ｿﾌﾄの起動(&R)"), QKeySequence(QStringLiteral("Ctrl+R")));

  QMenu* options = menuBar_->addMenu(tr("ｵﾌﾟｼｮﾝ(&O)"));
  options->setObjectName(QStringLiteral("mnuOpt"));
  QAction* settings =
      addMenuCommand(options, this, "mnuOptSettei", tr("各種設定(&K)"), QKeySequence(QStringLiteral("Ctrl+K")));
  options->addSeparator();
  colourPrinting_ = addMenuCommand(options, this, "mnuOptColorPrt", tr("ｶﾗｰ印刷(&C)"));
  statusBarPrinting_ = addMenuCommand(options, this, "mnuOptPrtStatus", tr("ｽﾃｰﾀｽﾊﾞｰの印刷(&S)"));
  colourPrinting_->setCheckable(true);
  statusBarPrinting_->setCheckable(true);

  addHelpMenu(menuBar_, this, opener_, HelpCommand::Context, kHelpTopic);

  for (QAction* needsRows : {print_, deleteDesignated_, deleteAll_}) needsRows->setEnabled(false);

  connect(print_, &QAction::triggered, this, &LogWindow::printRequested);
  connect(fileEnd, &QAction::triggered, this, &LogWindow::endChosen);
  connect(deleteDesignated_, &QAction::triggered, this, &LogWindow::deleteDesignatedChosen);
  connect(deleteAll_, &QAction::triggered, this, &LogWindow::deleteAllChosen);
  connect(editRun, &QAction::triggered, this, &LogWindow::editorRequested);
  connect(settings, &QAction::triggered, this, &LogWindow::settingsChosen);
  connect(colourPrinting_, &QAction::triggered, this, &LogWindow::colourPrintingToggled);
  connect(statusBarPrinting_, &QAction::triggered, this, &LogWindow::statusBarPrintingToggled);
}

void LogWindow::buildToolbar() {
  // Places 1, 3, 6, 8 and 10 are separators.
  static constexpr ToolbarButton kButtons[] = {
      {2, "tb_print", QT_TRANSLATE_NOOP("Toolbar", " 印刷 "), "mnuFilePrint"},
      {4, "tb_delete", QT_TRANSLATE_NOOP("Toolbar", " 指定ﾃﾞｰﾀ削除 "), "mnuEditShiteiDelete"},
      {5, "tb_delete_all", QT_TRANSLATE_NOOP("Toolbar", " 全ﾃﾞｰﾀ削除 "), "mnuEditDelete"},
      {7, "tb_editor", QT_TRANSLATE_NOOP("Toolbar", " 編集ｿﾌﾄの起動 "), "mnuEditRun"},
      {9, "tb_settings", QT_TRANSLATE_NOOP("Toolbar", " 各種設定 "), "mnuOptSettei"},
      {11, "tb_about", QT_TRANSLATE_NOOP("Toolbar", " ﾊﾞｰｼﾞｮﾝ情報 "), "mnuHelpAbout"},
      {12, "tb_help", QT_TRANSLATE_NOOP("Toolbar", " 当該ﾍﾙﾌﾟ "), "mnuHelpContext_KeyWord(1)"},
  };
  toolbar_ = new QToolBar(client_);
  const QString dir = QString::fromStdString(state_.programDir);
  fillToolbar(toolbar_, this, 12, kButtons, QSize(16, 16),
              [&dir](const char* name) { return picture(dir, QString::fromUtf8(name)); });
  toolbar_->setContentsMargins(0, 0, 0, 0);
  QSizePolicy keepPlace = toolbar_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  toolbar_->setSizePolicy(keepPlace);
  toolbar_->installEventFilter(this);
}

void LogWindow::buildGrid() {
  grid_ = new QWidget(client_);
  grid_->setObjectName(QStringLiteral("LOG.grid"));
  grid_->setAutoFillBackground(true);
  QPalette grey = grid_->palette();
  grey.setColor(QPalette::Window, kGrey);
  grid_->setPalette(grey);

  const Twips t = Twips::forWidget(this);
  const QFont rowFont = zorbin::font(Face::Gothic, 11.25);
  for (int column = 0; column < kLogColumns; ++column) {
    for (int index = 0; index <= kLogRows; ++index) {
      auto* cell = new LogCell(grid_);
      cell->setObjectName(QStringLiteral("Label%1(%2)").arg(column + 1).arg(index));
      cell->setGeometry(t.rect(logLayout().cell(column, index)));
      if (index == 0) {
        const QString caption = table_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        cell->setFont(fittedFont(Face::GothicP, 12, caption, cell->width() - 4));
        cell->setCellText(caption);
      } else {
        cell->setFont(rowFont);
      }
      cell->installEventFilter(this);
      labels_[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)] = cell;
    }
  }
  // Room for the 25th row whatever the bars above and below it take at the desktop's font:
  // the window grows rather than hide it under the status bar.
  grid_->setMinimumHeight(t.rect(logLayout().cell(0, kLogRows)).bottom() + 1);
  paintColumns(false, true);
}

void LogWindow::paintColumns(bool forPaper, bool inColour) {
  for (int column = 0; column < kLogColumns; ++column) {
    const ColumnColours& colours = kColumnColours[column];
    const QColor paper = inColour && isTinted(column) ? colours.paper : QColor(Qt::black);
    for (int index = 0; index <= kLogRows; ++index) {
      const QColor screen = index == 0 ? colours.caption : colours.rows;
      labels_[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)]->setTextColour(forPaper ? paper
                                                                                                         : screen);
    }
  }
}

void LogWindow::setDesignated(int row, bool designated) { table_->setDesignated(row, designated); }

void LogWindow::compact() { reportUnsavedLog(state_.resultsLog.compact()); }

void LogWindow::refresh() {
  for (int index = 1; index <= kLogRows; ++index) {
    for (int column = 0; column < kLogColumns; ++column) {
      labels_[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)]->setCellText(
          table_->index(index - 1, column).data().toString());
    }
  }
  showDesignations(0, kLogRows - 1);
  if (table_->rows().row(1).isFree()) setRowCommandsEnabled(false);
  updateRowFocus();
}

void LogWindow::showDesignations(int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    const bool designated = table_->index(row, 0).data(ResultsLogTable::DesignatedRole).toBool();
    for (auto& column : labels_) column[static_cast<std::size_t>(row + 1)]->setDesignated(designated);
  }
}

void LogWindow::reportUnsavedLog(bool kept) {
  // The window goes on with what it shows; the store keeps what it had.
  if (kept || writeFailureShown_) return;
  writeFailureShown_ = true;
  platform_.showMessage(this,
                        tr("成績一覧を保存できませんでした。\n"
                           "設定の保存先に書き込めません。画面の成績一覧はこのまま使えますが、"
                           "変更は次の起動には残りません。"),
                        tr("保存確認"), MessageIcon::Stop, MessageButtons::Ok);
}

// The date of each filled row takes the keyboard: Tab reaches the row last visited (the
// first at the start), the arrow keys move between rows, Space designates. Free rows take
// no focus.
void LogWindow::updateRowFocus() {
  if (keyboardRow_ > table_->rows().filledCount()) keyboardRow_ = 1;
  for (int index = 1; index <= kLogRows; ++index) {
    const bool filled = !table_->rows().row(index).isFree();
    const Qt::FocusPolicy policy = !filled ? Qt::NoFocus : index == keyboardRow_ ? Qt::StrongFocus : Qt::ClickFocus;
    labels_[0][static_cast<std::size_t>(index)]->setFocusPolicy(policy);
  }
}

bool LogWindow::isDesignated(int row) const { return table_->isDesignated(row); }

const ResultsLog& LogWindow::rows() const { return table_->rows(); }

void LogWindow::setRowCommandsEnabled(bool enabled) {
  for (QAction* action : {print_, deleteDesignated_, deleteAll_}) action->setEnabled(enabled);
}

void LogWindow::labelClicked(int column, int index) {
  if (index == 0) return;
  if (labels_[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)]->text().isEmpty()) return;
  setDesignated(index, !isDesignated(index));
}

void LogWindow::doubleClicked() {
  if (state_.settings.closesOnDoubleClick(windowIndex::Log)) close();
}

bool LogWindow::rowKeyPressed(QObject* watched, QKeyEvent* event) {
  for (int index = 1; index <= kLogRows; ++index) {
    if (watched != labels_[0][static_cast<std::size_t>(index)]) continue;
    switch (event->key()) {
      case Qt::Key_Space:
        labelClicked(0, index);
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down: {
        const int filled = std::max(table_->rows().filledCount(), 1);
        keyboardRow_ = std::clamp(index + (event->key() == Qt::Key_Up ? -1 : 1), 1, filled);
        updateRowFocus();
        labels_[0][static_cast<std::size_t>(keyboardRow_)]->setFocus(Qt::OtherFocusReason);
        return true;
      }
      default:
        return false;
    }
  }
  return false;
}

bool LogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && rowKeyPressed(watched, static_cast<QKeyEvent*>(event))) return true;
  const bool press = event->type() == QEvent::MouseButtonPress;
  const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
  if (!press && !doubleClick) return QDialog::eventFilter(watched, event);
  if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return QDialog::eventFilter(watched, event);
  if (watched == toolbar_) {
    if (doubleClick) doubleClicked();
    return doubleClick;
  }
  for (int column = 0; column < kLogColumns; ++column) {
    for (int index = 0; index <= kLogRows; ++index) {
      if (watched != labels_[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)]) continue;
      if (press)
        labelClicked(column, index);
      else
        doubleClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LogWindow::keyPressEvent(QKeyEvent* event) {
  // The window closes by its end command, its close box or a double-click, not by Escape.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void LogWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) doubleClicked();
}

void LogWindow::done(int result) {
  storeWindowPosition(this, state_, windowIndex::Log);
  status_->stopClock();
  QDialog::done(result);
}

void LogWindow::endChosen() { close(); }

void LogWindow::deleteDesignatedChosen() {
  bool found = false;
  std::vector<LogRow> deleted;
  for (int index = 1; index <= kLogRows; ++index) {
    if (!isDesignated(index)) continue;
    found = true;
    const MessageAnswer answer =
        platform_.showMessage(this, tr("指定データは削除されます。データを削除しますか？"), tr("指定データ削除確認"),
                              MessageIcon::Question, MessageButtons::OkCancel);
    if (answer == MessageAnswer::Ok) {
      deleted.push_back(table_->rows().row(index));
      setDesignated(index, false);
    }
  }
  if (found) {
    reportUnsavedLog(state_.resultsLog.remove(deleted));
    return;
  }
  platform_.showMessage(this, tr("削除するデータを指定して下さい。"), tr("削除データ指定確認"), MessageIcon::Stop,
                        MessageButtons::Ok);
}

void LogWindow::deleteAllChosen() {
  for (int index = 1; index <= kLogRows; ++index) {
    if (!isDesignated(index)) continue;
    platform_.showMessage(this,
                          tr("データの削除を指定中です。\n\n"
                             "指定を解除してから全データの削除を実行して下さい。"),
                          tr("削除指定中確認"), MessageIcon::Stop, MessageButtons::Ok);
    return;
  }
  const MessageAnswer answer =
      platform_.showMessage(this, tr("全データは削除されます。データを削除しますか？"), tr("全データ削除確認"),
                            MessageIcon::Question, MessageButtons::OkCancel);
  if (answer != MessageAnswer::Ok) return;
  // Every row the window shows; a row another copy saved since stays.
  std::vector<LogRow> shown;
  for (int index = 1; index <= kLogRows; ++index) {
    if (!table_->rows().row(index).isFree()) shown.push_back(table_->rows().row(index));
  }
  reportUnsavedLog(state_.resultsLog.remove(shown));
}

void LogWindow::colourPrintingToggled(bool on) { reportUnsavedPrintOption(state_.settings.setColourPrinting(on)); }

void LogWindow::statusBarPrintingToggled(bool on) {
  reportUnsavedPrintOption(state_.settings.setStatusBarPrinting(on));
}

void LogWindow::reportUnsavedPrintOption(bool kept) {
  if (kept || optionFailureShown_) return;
  optionFailureShown_ = true;
  platform_.showMessage(this,
                        tr("印刷の設定を保存できませんでした。\n"
                           "設定の保存先に書き込めません。設定はこの起動の間だけ有効です。"),
                        tr("保存確認"), MessageIcon::Stop, MessageButtons::Ok);
}

void LogWindow::settingsChosen() {
  opener_.openSettings(this, true);
  status_->setLearner(text(state_.settings.learner()));
}

void LogWindow::dressForPrinting(bool inColour, bool withStatusBar) {
  toolbar_->hide();
  status_->setVisible(withStatusBar);
  QPalette paper = client_->palette();
  paper.setColor(QPalette::Window, Qt::white);
  client_->setPalette(paper);
  client_->setAutoFillBackground(true);
  grid_->setPalette(paper);
  paintColumns(true, inColour);
}

void LogWindow::undressAfterPrinting() {
  client_->setAutoFillBackground(false);
  client_->setPalette(QPalette());
  QPalette grey = grid_->palette();
  grey.setColor(QPalette::Window, kGrey);
  grid_->setPalette(grey);
  paintColumns(false, true);
  toolbar_->show();
  status_->show();
}

QWidget* LogWindow::printedGrid() { return grid_; }

QWidget* LogWindow::printedStatusBar() { return status_->isHidden() ? nullptr : status_; }

}  // namespace zorbin
