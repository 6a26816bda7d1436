// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultTableRoundWindow.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "common/Fonts.h"
#include "common/HelpMenu.h"
#include "common/MenuCommand.h"
#include "common/Pictures.h"
#include "common/Toolbar.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "core/DrillSession.h"
#include "core/SheetSummary.h"
#include "core/Wave.h"
#include "drills/Balloon.h"
#include "drills/CaptionFrame.h"
#include "drills/DrillBoard.h"
#include "drills/MultTableLayout.h"
#include "drills/PlainLabel.h"
#include "drills/SummaryPanel.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {

namespace {

// The table takes this part of the board's width at most; the question's card the rest.
constexpr double kTableShare = 0.68;

QFont scaled(Face face, double points, double scale, bool bold = false) {
  QFont f = zorbin::font(face, points, bold);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20 * scale))));
  return f;
}

void colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(role, colour);
  widget->setPalette(p);
}

std::vector<TableLine> linesOr(std::vector<TableLine> given, const MultTableOptions& options, RandomSource& random) {
  if (!given.empty()) return given;
  return MultTableRound(options, random).lines();
}

}  // namespace

MultTableRoundWindow::MultTableRoundWindow(AppState& state, Platform& platform, WindowOpener& opener,
                                           RandomSource& random, std::vector<TableLine> lines, QWidget* parent)
    : QDialog(parent),
      state_(state),
      platform_(platform),
      opener_(opener),
      wording_(Wording::of(state.settings)),
      round_(linesOr(std::move(lines), MultTableOptions::fromSettings(state.settings.values()), random),
             MultTableOptions::fromSettings(state.settings.values()).emptyAnswerRefused),
      sheetSettings_(SheetSettings::fromSettings(state.settings.values())),
      started_(platform.now()) {
  setObjectName(QStringLiteral("MULTABLE"));
  setWindowTitle(wording_.word(Word::MultTable));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setModal(true);
  const QIcon icon = picture(QString::fromStdString(state.programDir), QStringLiteral("tb_multable"));
  if (!icon.isNull()) setWindowIcon(icon);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildMenu();
  layout->addWidget(buildToolbar());
  layout->addWidget(buildBoard(), 1);
  status_ = new ClockStatusBar(platform_, this);
  status_->setHint(wording_.word(Word::AnswerHint));
  status_->setLearner(QString::fromStdString(state.settings.learner()), wording_.word(Word::Learner));
  layout->addWidget(status_);

  balloon_ = new Balloon(this);
  resting_ = new RestingNote(wording_.word(Word::Resting), board_);
  summary_ = new SummaryPanel(wording_, board_);
  summary_->offerKeeping(false);
  connect(summary_, &SummaryPanel::retryMissedChosen, this, [this] {
    next_ = Next::MissedAgain;
    close();
  });
  connect(summary_, &SummaryPanel::nextSheetChosen, this, [this] {
    next_ = Next::AnotherRound;
    close();
  });
  connect(summary_, &SummaryPanel::finishChosen, this, &QWidget::close);
  connect(summary_, &SummaryPanel::seeSheetChosen, summary_, &QWidget::hide);
  restTimer_ = new QTimer(this);
  restTimer_->setSingleShot(true);
  restTimer_->setInterval(kRestAfterMs);
  connect(restTimer_, &QTimer::timeout, this, &MultTableRoundWindow::rest);

  setMinimumSize(kEasyWindow.smallest);
  setFirstOuterSize(this, kEasyWindow.firstSize(screen()));
  placeWindow(this, state, windowIndex::MultTable);
  openQuestion();
}

MultTableRoundWindow::~MultTableRoundWindow() = default;

void MultTableRoundWindow::buildMenu() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("MenuBar"));
  static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
  QMenu* file = bar->addMenu(wording_.word(Word::FileMenu));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* end = addMenuCommand(file, this, "mnuFileEnd", wording_.word(Word::CloseItem));
  connect(end, &QAction::triggered, this, &QWidget::close);
  addHelpMenu(bar, this, opener_, HelpCommand::Context, kMultTableHelpTopic, wording_);
}

QToolBar* MultTableRoundWindow::buildToolbar() {
  static constexpr ToolbarButton kButtons[] = {
      {2, "tb_about", QT_TRANSLATE_NOOP("zorbin::MultTableRoundWindow", " ﾊﾞｰｼﾞｮﾝ情報 "), "mnuHelpAbout"},
      {3, "tb_help", QT_TRANSLATE_NOOP("zorbin::MultTableRoundWindow", " 当該ﾍﾙﾌﾟ "), "mnuHelpContext_KeyWord(1)"},
  };
  auto* bar = new QToolBar(this);
  const QString dir = QString::fromStdString(state_.programDir);
  fillToolbar(bar, this, 3, kButtons, QSize(32, 32),
              [&dir](const char* name) { return picture(dir, QString::fromUtf8(name)); });
  const ToolbarLabel labels[] = {
      {toolbarButtonName(2), wording_.word(Word::About), wording_.word(Word::About)},
      {toolbarButtonName(3), wording_.word(Word::Help), wording_.word(Word::Help)},
  };
  labelToolbar(bar, this, labels, true);
  return bar;
}

QWidget* MultTableRoundWindow::buildBoard() {
  board_ = new QWidget(this);
  board_->setObjectName(QStringLiteral("Board"));
  colour(board_, QPalette::Window, easy::kBoard);
  colour(board_, QPalette::WindowText, easy::kText);
  board_->setAutoFillBackground(true);
  board_->setMinimumSize(kEasyWindow.smallestBoard);
  board_->installEventFilter(this);

  std::vector<bool> asked(kLines, false);
  for (const TableLine& line : round_.lines()) asked[static_cast<size_t>(line.index())] = true;
  for (int r = 0; r < kTableSize; ++r) {
    auto* frame = new CaptionFrame(board_);
    frame->setObjectName(QStringLiteral("Frame1(%1)").arg(r));
    frame->setCaption(wording_.word(Word::TableRow).arg(r + 1));
    frame->setFill(easy::kFrame);
    frame->setForeColor(easy::kBorder);
    frame->setBorderWidth(2);
    frames_[static_cast<size_t>(r)] = frame;
    for (int c = 0; c < kTableSize; ++c) {
      const TableLine line{r, c};
      Line& l = lines_[static_cast<size_t>(line.index())];
      l.asked = asked[static_cast<size_t>(line.index())];
      const QString texts[4] = {QString::number(line.multiplicand()), QStringLiteral("×"),
                                QString::number(line.multiplier()), QStringLiteral("=")};
      const char* names[4] = {"Label1(%1)", "Label2(%1)", "Label3(%1)", "Label4(%1)"};
      for (int i = 0; i < 4; ++i) {
        auto* label = new PlainLabel(frame);
        label->setObjectName(QString::fromLatin1(names[i]).arg(line.index()));
        label->setText(texts[i]);
        label->setAlignment(i % 2 == 0 ? kRight : Qt::AlignCenter);
        if (!l.asked) colour(label, QPalette::WindowText, easy::kBorder);
        l.labels[static_cast<size_t>(i)] = label;
      }
      l.cell = new QLabel(l.asked ? QStringLiteral("?") : QString::number(line.product()), frame);
      l.cell->setObjectName(QStringLiteral("Cell(%1)").arg(line.index()));
      l.cell->setTextFormat(Qt::PlainText);
      l.cell->setAlignment(kRight);
      // A screen reader says what the cell shows, and which line it is.
      l.cell->setAccessibleDescription(wording_.word(Word::MultTable) +
                                       QStringLiteral(" %1 × %2").arg(line.multiplicand()).arg(line.multiplier()));
      colour(l.cell, QPalette::WindowText, l.asked ? easy::kText : easy::kBorder);
      l.mark = new PlainLabel(frame);
      l.mark->setObjectName(QStringLiteral("Mark(%1)").arg(line.index()));
      l.mark->hide();
    }
  }

  card_ = new CaptionFrame(board_);
  card_->setObjectName(QStringLiteral("Question"));
  card_->setFill(easy::kCurrentFill);
  card_->setForeColor(easy::kCurrentBorder);
  card_->setBorderWidth(4);
  const char* names[4] = {"QuestionMultiplicand", "QuestionTimes", "QuestionMultiplier", "QuestionEquals"};
  for (int i = 0; i < 4; ++i) {
    auto* label = new PlainLabel(card_);
    label->setObjectName(QString::fromLatin1(names[i]));
    label->setAlignment(i % 2 == 0 ? kRight : Qt::AlignCenter);
    question_[static_cast<size_t>(i)] = label;
  }
  question_[1]->setText(QStringLiteral("×"));
  question_[3]->setText(QStringLiteral("="));
  box_ = new QLineEdit(card_);
  box_->setObjectName(QStringLiteral("Text1"));
  box_->setMaxLength(2);
  box_->setAlignment(kRight);
  box_->setAttribute(Qt::WA_InputMethodEnabled, false);
  box_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
  box_->setContextMenuPolicy(Qt::NoContextMenu);
  box_->installEventFilter(this);

  progress_ = new QProgressBar(board_);
  progress_->setObjectName(QStringLiteral("Progress"));
  progress_->setRange(0, round_.size());
  progress_->setValue(0);
  progress_->setFormat(QStringLiteral("%v/%m"));
  progress_->setAlignment(Qt::AlignCenter);
  rate_ = new QLabel(wording_.word(Word::RateLine).arg(0), board_);
  rate_->setObjectName(QStringLiteral("Label1(39)"));
  rate_->setAlignment(Qt::AlignCenter);
  rate_->setAccessibleName(wording_.word(Word::Rate));
  return board_;
}

// The table on the left, at MULTABLE's places scaled to the room; the question's card, the
// round's bar and the rate on the right, in type as large as their room allows.
void MultTableRoundWindow::place() {
  const MultTableLayout& layout = multTableLayout();
  // The table reaches from the first row frame's corner to the last's.
  const Place first = layout.rowFrame(0);
  const double tableWidth = layout.rowFrame(4).x + layout.rowWidth - first.x;
  const double tableHeight = layout.rowFrame(5).y + layout.rowHeight - first.y;
  const QSize room = board_->size();
  const int margin = std::max(6, room.height() / 40);
  const double s =
      std::min((room.width() * kTableShare - 2 * margin) / tableWidth, (room.height() - 2.0 * margin) / tableHeight);
  if (s <= 0) return;
  const Twips t(s * 1440);
  const QPoint origin(margin - t.px(first.x), (room.height() - t.px(tableHeight)) / 2 - t.px(first.y));
  const QFont figures = scaled(Face::Gothic, 14.25, s, true);
  tableGlyphs_ = std::make_unique<NumberGlyphs>(figures);
  const CaptionFrame::Style caption = CaptionFrame::styleOf(scaled(Face::GothicP, 12, s));
  const auto at = [&t](QWidget* widget, const Place& p) { widget->setGeometry(t.rect(p.x, p.y, p.w, p.h)); };
  for (int r = 0; r < kTableSize; ++r) {
    CaptionFrame* frame = frames_[static_cast<size_t>(r)];
    frame->setCaptionStyle(caption);
    const Place p = layout.rowFrame(r);
    frame->setGeometry(t.rect(p.x, p.y, p.w, p.h).translated(origin));
    for (int c = 0; c < kTableSize; ++c) {
      Line& l = lines_[static_cast<size_t>(TableLine{r, c}.index())];
      const Place* places[4] = {&layout.multiplicand, &layout.times, &layout.multiplier, &layout.equals};
      for (int i = 0; i < 4; ++i) {
        PlainLabel* label = l.labels[static_cast<size_t>(i)];
        label->setFont(figures);
        label->setNumberGlyphs(tableGlyphs_.get());
        at(label, layout.onLine(*places[i], c));
      }
      l.cell->setFont(figures);
      at(l.cell, layout.onLine(layout.product, c));
      // The mark in the room right of the product, inside the frame.
      const Place product = layout.onLine(layout.product, c);
      const double room = layout.rowWidth - (product.x + product.w);
      const double side = std::min(room - 30, product.h);
      l.mark->setGeometry(t.rect(product.x + product.w + 15, product.y + (product.h - side) / 2, side, side));
    }
  }

  // The card: "7 × 8 = [  ]" in the room right of the table.
  const int left = margin + t.px(tableWidth) + margin;
  const int width = room.width() - left - margin;
  const int digits = std::clamp(std::min(width / 8, room.height() / 6), 12, 120);
  const QFont big = scaled(Face::Gothic, 1, digits / 20.0, true);
  questionGlyphs_ = std::make_unique<NumberGlyphs>(big);
  const int cardHeight = digits * 2;
  const int top = std::max(margin, (room.height() - cardHeight - 3 * digits) / 2);
  card_->setCaptionStyle(CaptionFrame::styleOf(scaled(Face::GothicP, 1, digits / 40.0)));
  card_->setGeometry(left, top, width, cardHeight);
  const int x0 = digits / 4;
  const int widths[4] = {digits * 6 / 5, digits * 4 / 5, digits * 6 / 5, digits * 4 / 5};
  int x = x0;
  for (int i = 0; i < 4; ++i) {
    PlainLabel* label = question_[static_cast<size_t>(i)];
    label->setFont(big);
    label->setNumberGlyphs(questionGlyphs_.get());
    label->setGeometry(x, digits / 2, widths[i], digits * 5 / 4);
    x += widths[i];
  }
  box_->setFont(big);
  box_->setGeometry(x + digits / 6, digits / 2 - digits / 10, std::max(digits * 3 / 2, width - x - digits / 2),
                    digits * 3 / 2);
  QFont small = big;
  small.setPixelSize(std::max(12, digits * 2 / 5));
  progress_->setFont(small);
  progress_->setGeometry(left, top + cardHeight + digits / 2, width, digits * 3 / 4);
  rate_->setFont(small);
  rate_->setGeometry(left, top + cardHeight + digits * 3 / 2, width, digits * 3 / 4);
}

QString MultTableRoundWindow::cellText(int line) const { return lines_[static_cast<size_t>(line)].cell->text(); }

QString MultTableRoundWindow::cellMark(int line) const {
  const Line& l = lines_[static_cast<size_t>(line)];
  return l.mark->isVisibleTo(board_) ? l.mark->accessibleName() : QString();
}

void MultTableRoundWindow::openQuestion() {
  const std::optional<TableLine> line = round_.current();
  for (CaptionFrame* frame : frames_) {
    frame->setFill(easy::kFrame);
    frame->setForeColor(easy::kBorder);
    frame->setBorderWidth(2);
  }
  if (!line) return;
  CaptionFrame* row = frames_[static_cast<size_t>(line->row)];
  row->setFill(easy::kCurrentFill);
  row->setForeColor(easy::kCurrentBorder);
  row->setBorderWidth(4);
  question_[0]->setText(QString::number(line->multiplicand()));
  question_[2]->setText(QString::number(line->multiplier()));
  card_->setCaption(QStringLiteral("%1/%2").arg(round_.answered() + 1).arg(round_.size()));
  box_->clear();
  box_->setAccessibleName(tr("%1 × %2 の答え").arg(line->multiplicand()).arg(line->multiplier()));
  box_->setFocus();
  answerTimer_.boxReady();
  restTimer_->start();
}

void MultTableRoundWindow::showCell(const TableLine& line, bool right, const QString& typed) {
  Line& l = lines_[static_cast<size_t>(line.index())];
  const AnswerSwitches switches = AnswerSwitches::fromSettings(state_.settings.values());
  l.cell->setText(right ? typed : QString::number(line.product()));
  l.cell->setToolTip(typed);
  colour(l.cell, QPalette::WindowText, right ? easy::kText : easy::kRight);
  if (right ? switches.markCorrect : switches.markWrong) {
    l.mark->setAccessibleName(right ? tr("正解") : tr("誤り"));
    l.mark->setPixmap(drawnMark(right, std::max(8, l.mark->height()), devicePixelRatioF()));
    l.mark->show();
  }
  if (switches.feedback == FeedbackKind::Sound && (right ? switches.markCorrect : switches.markWrong)) {
    platform_.startWave(right ? state_.seikaiWave : state_.machigaeWave);
  }
}

void MultTableRoundWindow::answerEntered(std::int64_t enterAt) {
  if (closed_ || round_.finished()) return;
  const QString typed = box_->text();
  const TableLine line = *round_.current();
  if (typed.isEmpty() && MultTableOptions::fromSettings(state_.settings.values()).emptyAnswerRefused) {
    status_->setHint(wording_.word(Word::AnswerHint));
    balloon_->showAt(card_, wording_.word(Word::AnswerHint));
    return;
  }
  const MultTableRound::Step step = round_.answer(typed.toStdString(), answerTimer_.answered(enterAt));
  if (step.outcome == MultTableRound::Outcome::Refused) return;
  showCell(line, step.outcome == MultTableRound::Outcome::Right, typed);
  progress_->setValue(round_.answered());
  rate_->setText(wording_.word(Word::RateLine).arg(round_.rate()));
  emit problemAnswered(round_.answers().back());
  if (round_.finished()) {
    endRound();
    return;
  }
  openQuestion();
}

void MultTableRoundWindow::endRound() {
  restTimer_->stop();
  box_->setEnabled(false);
  openQuestion();
  const FinishedSheet sheet = round_.finishedSheet(sheetSettings_, started_, platform_.now());
  const SheetSummary summary = summaryOf(sheet, state_.settings.values());
  summary_->showSummary(summary);
  if (summary.band) {
    const std::string& sound = state_.settings.text(keys::OptWave2(static_cast<int>(*summary.band)));
    platform_.startWave(loadWave(state_.wavePath(sound)));
  }
}

void MultTableRoundWindow::rest() {
  if (round_.finished()) return;
  answerTimer_.pause();
  resting_->show();
  resting_->raise();
}

void MultTableRoundWindow::keyPressed() {
  if (answerTimer_.paused()) {
    answerTimer_.resume();
    resting_->hide();
  }
  balloon_->hide();
  if (!round_.finished()) restTimer_->start();
}

void MultTableRoundWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    status_->stopClock();
    restTimer_->stop();
    storeWindowPosition(this, state_, windowIndex::MultTable);
    emit closing(round_.finishedSheet(sheetSettings_, started_, platform_.now()));
  }
  QDialog::done(result);
}

bool MultTableRoundWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == board_ && event->type() == QEvent::Resize) place();
  if (event->type() == QEvent::MouseButtonDblClick && state_.settings.closesOnDoubleClick(windowIndex::MultTable)) {
    close();
    return true;
  }
  if (watched == box_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    keyPressed();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      answerEntered(answerTimer_.typedAt(*key));
      return true;
    }
    answerTimer_.key(*key);
  }
  return QDialog::eventFilter(watched, event);
}

void MultTableRoundWindow::keyPressEvent(QKeyEvent* event) {
  // The drill closes by its end command, its close box or a double-click, not by Escape.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void MultTableRoundWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!round_.finished()) box_->setFocus();
}

}  // namespace zorbin
