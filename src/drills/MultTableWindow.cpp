// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultTableWindow.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "common/Fonts.h"
#include "common/HelpMenu.h"
#include "common/Pictures.h"
#include "common/Toolbar.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "drills/DrillLayout.h"
#include "drills/MultTableLayout.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {
namespace {

const QColor kBoxGrey(0x40, 0x40, 0x40);

// A frame in the style of the drill windows: a thin border in the fore colour with the
// caption set into its top edge.
class TableFrame : public QWidget {
 public:
  TableFrame(const QString& caption, double points, QWidget* parent) : QWidget(parent), caption_(caption) {
    setFont(zorbin::font(Face::GothicP, points));
    setToolTip(caption);
    setAccessibleName(caption.trimmed());
    setColour(MultTableWindow::tableColour());
  }

  void setColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int middle = metrics.ascent() / 2 + 1;
    const QColor colour = palette().color(QPalette::WindowText);
    painter.setPen(colour);
    painter.drawRect(QRect(0, middle, width() - 1, height() - middle - 1));
    const QRect text(6, middle - metrics.height() / 2, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(QRect(text.left(), 0, text.width(), 2 * middle + 1), kBoardGrey);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption_);
  }

 private:
  QString caption_;
};

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, const QFont& face,
                   Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(face);
  label->setAlignment(alignment);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, MultTableWindow::tableColour());
  label->setPalette(p);
  return label;
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, colour);
  widget->setPalette(p);
}

const char* const kRowCaptions[kTableSize] = {
    QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 一の段 "), QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 二の段 "),
    QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 三の段 "), QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 四の段 "),
    QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 五の段 "), QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 六の段 "),
    QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 七の段 "), QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 八の段 "),
    QT_TRANSLATE_NOOP("zorbin::MultTableWindow", " 九の段 ")};

}  // namespace

MultTableWindow::MultTableWindow(AppState& state, Platform& platform, WindowOpener& opener, RandomSource& random,
                                 QWidget* parent)
    : QDialog(parent),
      state_(state),
      platform_(platform),
      opener_(opener),
      table_(MultTableOptions::fromSettings(state.settings.values()), random),
      sheetSettings_(SheetSettings::fromSettings(state.settings.values())),
      started_(platform.now()) {
  setObjectName(QStringLiteral("MULTABLE"));
  setWindowTitle(tr("九九"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  const QIcon icon = picture(QString::fromStdString(state.programDir), QStringLiteral("tb_multable"));
  if (!icon.isNull()) setWindowIcon(icon);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBoardGrey);
  setPalette(palette);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildMenu();
  QWidget* board = buildBoard();
  layout->addWidget(board, 1);
  status_ = new ClockStatusBar(platform_, this);
  status_->setHint(tr(" 解答を入力後、Enter ｷｰ を押すと次へ進めます。"));
  status_->setLearner(QString::fromStdString(state.settings.learner()));
  layout->addWidget(status_);

  openQuestion(table_.current());

  for (QWidget* widget : board->findChildren<QWidget*>()) widget->installEventFilter(this);
  board->installEventFilter(this);

  setFixedOuterSize(this, kDrillWindowWidth, state.windowHeightTwips());
  placeWindow(this, state, windowIndex::MultTable);
}

void MultTableWindow::buildMenu() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("MenuBar"));
  static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);

  QMenu* file = bar->addMenu(tr("ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* end = file->addAction(tr("終了(&X)"));
  end->setObjectName(QStringLiteral("mnuFileEnd"));
  connect(end, &QAction::triggered, this, &QWidget::close);

  addHelpMenu(bar, this, opener_, HelpCommand::Context, kMultTableHelpTopic);
}

QWidget* MultTableWindow::buildBoard() {
  auto* board = new QWidget(this);
  board->setObjectName(QStringLiteral("Board"));
  // The board holds the toolbar and the table down to the status bar: the window keeps room
  // for it.
  board->setMinimumHeight(Twips::forWidget(this).px(multTableLayout().statusBarTop));
  buildToolbar(board);
  buildTable(board);
  buildSidePanel(board);
  return board;
}

void MultTableWindow::buildToolbar(QWidget* board) {
  static constexpr ToolbarButton kButtons[] = {
      {2, "tb_about", QT_TRANSLATE_NOOP("Toolbar", " ﾊﾞｰｼﾞｮﾝ情報 "), "mnuHelpAbout"},
      {3, "tb_help", QT_TRANSLATE_NOOP("Toolbar", " 当該ﾍﾙﾌﾟ "), "mnuHelpContext_KeyWord(1)"},
  };
  auto* bar = new QToolBar(board);
  const QString dir = QString::fromStdString(state_.programDir);
  fillToolbar(bar, this, 3, kButtons, QSize(16, 16),
              [&dir](const char* name) { return picture(dir, QString::fromUtf8(name)); });
  const Place& place = multTableLayout().toolbar;
  bar->setGeometry(Twips::forWidget(this).rect(place.x, place.y, place.w, place.h));
}

void MultTableWindow::buildTable(QWidget* board) {
  const Twips t = Twips::forWidget(this);
  const MultTableLayout& layout = multTableLayout();
  const auto at = [&t](QWidget* widget, const Place& p) { widget->setGeometry(t.rect(p.x, p.y, p.w, p.h)); };
  const QFont figures = zorbin::font(Face::Gothic, 14.25, true);
  const QFont times = zorbin::font(Face::Gothic, 11.25, true);
  for (int r = 0; r < kTableSize; ++r) {
    const QColor colour = restingColour(r);
    auto* frame = new TableFrame(tr(kRowCaptions[r]), 12, board);
    frame->setObjectName(QStringLiteral("Frame1(%1)").arg(r));
    frame->setColour(colour);
    if (colour != tableColour()) frame->setAccessibleDescription(tr("出題しない段"));
    at(frame, layout.rowFrame(r));
    frames_[static_cast<size_t>(r)] = frame;
    for (int c = 0; c < kTableSize; ++c) {
      const TableLine line{r, c};
      const int index = line.index();
      auto& labels = lineLabels_[static_cast<size_t>(index)];
      labels[0] = whiteLabel(frame, QStringLiteral("Label1(%1)").arg(index), QString::number(line.multiplicand()),
                             figures, Qt::AlignRight | Qt::AlignVCenter);
      at(labels[0], layout.onLine(layout.multiplicand, c));
      labels[1] =
          whiteLabel(frame, QStringLiteral("Label2(%1)").arg(index), QStringLiteral("×"), times, Qt::AlignCenter);
      at(labels[1], layout.onLine(layout.times, c));
      labels[2] = whiteLabel(frame, QStringLiteral("Label3(%1)").arg(index), QString::number(line.multiplier()),
                             figures, Qt::AlignRight | Qt::AlignVCenter);
      at(labels[2], layout.onLine(layout.multiplier, c));
      labels[3] =
          whiteLabel(frame, QStringLiteral("Label4(%1)").arg(index), QStringLiteral("="), figures, Qt::AlignCenter);
      at(labels[3], layout.onLine(layout.equals, c));
      for (QLabel* label : labels) setTextColour(label, colour);

      auto* box = new QLineEdit(QString::number(line.product()), frame);
      box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
      box->setAccessibleName(tr("%1 × %2 の答え").arg(line.multiplicand()).arg(line.multiplier()));
      at(box, layout.onLine(layout.product, c));
      box->setMaxLength(2);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      box->setAttribute(Qt::WA_InputMethodEnabled, false);
      box->setFont(figures);
      box->setTextMargins(0, 0, 0, 0);
      QPalette p = box->palette();
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, kBoxGrey);
        p.setColor(group, QPalette::Text, colour);
      }
      box->setPalette(p);
      box->setEnabled(false);
      boxes_[static_cast<size_t>(index)] = box;
    }
  }
}

void MultTableWindow::buildSidePanel(QWidget* board) {
  const Twips t = Twips::forWidget(this);
  const MultTableLayout& layout = multTableLayout();
  const auto at = [&t](QWidget* widget, const Place& p) { widget->setGeometry(t.rect(p.x, p.y, p.w, p.h)); };
  auto* kind = new TableFrame(tr("種　別"), 11.25, board);
  kind->setObjectName(QStringLiteral("Frame2(0)"));
  kind->setToolTip(tr(" 種別 "));
  at(kind, layout.kindFrame);
  auto* image = new QLabel(kind);
  image->setObjectName(QStringLiteral("Image3"));
  image->setAccessibleName(tr("九九"));
  at(image, layout.kindPicture);
  image->setAlignment(Qt::AlignCenter);
  const QIcon icon = picture(QString::fromStdString(state_.programDir), QStringLiteral("kind_multable"));
  if (!icon.isNull()) image->setPixmap(icon.pixmap(image->size()));

  auto* rate = new TableFrame(tr("正解率"), 11.25, board);
  rate->setObjectName(QStringLiteral("Frame2(1)"));
  rate->setToolTip(tr(" 正解率 "));
  at(rate, layout.rate.frame);
  rate_ = whiteLabel(rate, QStringLiteral("Label1(39)"), QStringLiteral("0"), zorbin::font(Face::Gothic, 11.25),
                     Qt::AlignRight | Qt::AlignVCenter);
  at(rate_, layout.rate.value);
  auto* percent = whiteLabel(rate, QStringLiteral("Label1(49)"), tr("％"), zorbin::font(Face::Gothic, 11.25),
                             Qt::AlignLeft | Qt::AlignVCenter);
  at(percent, layout.rate.unit);
}

QString MultTableWindow::rateText() const { return rate_->text(); }

void MultTableWindow::setLineColour(TableLine line, const QColor& colour) {
  for (QLabel* label : lineLabels_[static_cast<size_t>(line.index())]) setTextColour(label, colour);
}

void MultTableWindow::setRowColour(int row, const QColor& colour) {
  static_cast<TableFrame*>(frames_[static_cast<size_t>(row)])->setColour(colour);
}

QColor MultTableWindow::restingColour(int row) const {
  const std::vector<int>& asked = table_.options().rows;
  return std::find(asked.begin(), asked.end(), row + 1) != asked.end() ? tableColour() : notAskedColour();
}

void MultTableWindow::openQuestion(TableLine line) {
  setRowColour(line.row, questionColour());
  setLineColour(line, questionColour());
  QLineEdit* box = boxes_[static_cast<size_t>(line.index())];
  box->clear();
  box->setEnabled(true);
  box->setFocus();
  answerTimer_.boxReady();
}

void MultTableWindow::answerEntered(int line, std::int64_t enterAt) {
  if (line != table_.current().index()) return;
  QLineEdit* box = boxes_[static_cast<size_t>(line)];
  if (box->text().isEmpty() && table_.options().emptyAnswerRefused) {
    // The refusal's time is not the answer's.
    answerTimer_.pause();
    platform_.showMessage(this, tr("答えを入力して Enter ｷｰを押して下さい。"), tr("入力確認"), MessageIcon::Stop);
    answerTimer_.resume();
    box->setFocus();
    return;
  }
  const int millis = answerTimer_.answered(enterAt);
  const MultTableDrill::Step step = table_.answer(box->text().toStdString(), millis / 1000, millis);
  rate_->setText(QString::number(table_.rate()));
  setLineColour(step.answered, restingColour(step.answered.row));
  setRowColour(step.answered.row, restingColour(step.answered.row));
  box->setText(QString::number(step.answered.product()));
  box->setEnabled(false);
  openQuestion(step.next);
  emit problemAnswered(table_.answers().back());
}

void MultTableWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    status_->stopClock();
    storeWindowPosition(this, state_, windowIndex::MultTable);
    emit closing(table_.finishedSheet(sheetSettings_, started_, platform_.now()));
  }
  QDialog::done(result);
}

bool MultTableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && state_.settings.closesOnDoubleClick(windowIndex::MultTable)) {
    close();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int open = table_.current().index();
    if (watched == boxes_[static_cast<size_t>(open)]) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        answerEntered(open, answerTimer_.typedAt(*key));
        return true;
      }
      answerTimer_.key(*key);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void MultTableWindow::keyPressEvent(QKeyEvent* event) {
  // The drill closes by its end command, its close box or a double-click, not by Escape.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void MultTableWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  boxes_[static_cast<size_t>(table_.current().index())]->setFocus();
}

}  // namespace zorbin
