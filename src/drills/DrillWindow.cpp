// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "common/CoreText.h"
#include "common/Fonts.h"
#include "common/HelpMenu.h"
#include "common/Pictures.h"
#include "common/Toolbar.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "core/DrillSession.h"
#include "core/SheetSummary.h"
#include "core/Wave.h"
#include "drills/Balloon.h"
#include "drills/CaptionFrame.h"
#include "drills/DrillAccessibility.h"
#include "drills/DrillBoard.h"
#include "drills/DrillLayout.h"
#include "drills/PlainLabel.h"
#include "drills/Reply.h"
#include "drills/SummaryPanel.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {

namespace {

struct KindNames {
  const char* caption;
  Word word;
  quint32 helpContext;
  const char* picture;   // built-in picture name, or
  const char* iconFile;  // an icon file beside the program
};

KindNames namesOf(DrillKind kind) {
  switch (kind) {
    case DrillKind::Subtraction:
      return {QT_TRANSLATE_NOOP("zorbin::DrillWindow", "引き算"), Word::Subtraction, 57, "kind_subtract", nullptr};
    case DrillKind::Multiplication:
      return {QT_TRANSLATE_NOOP("zorbin::DrillWindow", "掛け算"), Word::Multiplication, 98, nullptr, "MULT2.ICO"};
    case DrillKind::Tax:
      return {QT_TRANSLATE_NOOP("zorbin::DrillWindow", "消費税"), Word::Tax, 56, nullptr, "TAX.ICO"};
    case DrillKind::Addition:
      return {QT_TRANSLATE_NOOP("zorbin::DrillWindow", "足し算"), Word::Addition, 36, "kind_add", nullptr};
    case DrillKind::Division:
      break;
  }
  return {QT_TRANSLATE_NOOP("zorbin::DrillWindow", "割り算"), Word::Division, 113, "kind_division", nullptr};
}

}  // namespace

DrillWindow::DrillWindow(AppState& state, Platform& platform, WindowOpener& opener, DrillKind kind,
                         RandomSource& random, QWidget* parent)
    : DrillWindow(state, platform, opener,
                  DrillSession::start(kind, state.settings.values(), random,
                                      rulesFor(Wording::of(state.settings), kind, state.settings.timesAnswers())),
                  Wording::of(state.settings), parent) {}

DrillWindow::DrillWindow(AppState& state, Platform& platform, WindowOpener& opener, Sheet sheet, QWidget* parent)
    : DrillWindow(state, platform, opener,
                  sessionOf(std::move(sheet), Wording::of(state.settings), state.settings.timesAnswers()),
                  Wording::of(state.settings), parent) {}

DrillSession DrillWindow::sessionOf(Sheet sheet, const Wording& wording, bool timed) {
  const SessionRules rules = rulesFor(wording, sheet.kind, timed);
  return DrillSession(std::move(sheet), rules);
}

DrillWindow::DrillWindow(AppState& state, Platform& platform, WindowOpener& opener, DrillSession session,
                         const Wording& wording, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      platform_(platform),
      opener_(opener),
      kind_(session.sheet().kind),
      layout_(layoutFor(windowFor(kind_))),
      session_(std::make_unique<DrillSession>(std::move(session))),
      started_(platform.now()),
      wording_(wording) {
  installDrillAccessibility();
  const DrillKind kind = kind_;
  const KindNames names = namesOf(kind);
  setObjectName(layout_.type == DrillWindowType::Add        ? QStringLiteral("ADD")
                : layout_.type == DrillWindowType::Subtract ? QStringLiteral("SUBTRACT")
                                                            : QStringLiteral("DIVISION"));
  setAttribute(Qt::WA_DeleteOnClose);
  if (wording_.easy()) {
    // A window of its own that the learner can make as large as the screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  } else {
    // ADD and SUBTRACT are tool-like dialogs kept off the taskbar; DIVISION is a plain window.
    const Qt::WindowFlags type = layout_.type == DrillWindowType::Division ? Qt::Window : Qt::Dialog;
    setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    if (type == Qt::Dialog) platform.keepOffTaskbar(this);
  }
  setWindowTitle(wording_.text(names.word, tr(names.caption)));
  // Drawn at the size it is shown in the side panel.
  const Place& picturePlace = drillSidePanel().kindPicture;
  const QPixmap kindPicture = renderedPicture(
      QString::fromStdString(state.programDir), QString::fromLatin1(names.iconFile ? names.iconFile : names.picture),
      names.iconFile != nullptr, Twips::forWidget(this).size(picturePlace.w, picturePlace.h), devicePixelRatioF());
  if (!kindPicture.isNull()) setWindowIcon(QIcon(kindPicture));

  buildActions();
  buildMenu();
  buildToolbar();
  buildBoard();
  board_->kindPicture()->setPixmap(kindPicture);

  status_ = new ClockStatusBar(platform_, this, QStringLiteral("Timer2"));
  status_->setHint(hintText());
  status_->setLearner(QString::fromStdString(state.settings.learner()), wording_.text(Word::Learner, tr("解答者：")));
  setStatusBar(status_);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &DrillWindow::countSecond);
  if (session_->timed()) timer1_->start();
  if (wording_.easy()) {
    restTimer_ = new QTimer(this);
    restTimer_->setObjectName(QStringLiteral("RestTimer"));
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kRestAfterMs);
    connect(restTimer_, &QTimer::timeout, this, &DrillWindow::rest);
    restTimer_->start();
  }

  sizeWindow();
  placeWindow(this, state_, slot());
  showPage(session_->pageTop(1), session_->pageEnd(1));
  openFrame(0);
  showFocusFrame();
  answerTimer_.boxReady();
  updatePagingActions();
  installEventFilter(this);
}

DrillWindow::~DrillWindow() = default;

const Sheet& DrillWindow::sheet() const { return session_->sheet(); }

QString DrillWindow::elapsedText() const { return board_->elapsed()->text(); }
QString DrillWindow::averageText() const { return board_->average()->text(); }
QString DrillWindow::rateText() const { return board_->rate()->text(); }

int DrillWindow::slot() const { return windowSlotOf(kind_); }

SessionRules DrillWindow::rulesFor(const Wording& wording, DrillKind kind, bool timed) {
  SessionRules rules;
  rules.timed = timed;
  if (wording.easy()) {
    // Nobody loses a sheet by walking away from it.
    rules.timeLimit = false;
    rules.boardPageSize = layoutFor(windowFor(kind)).easy.pageSize;
  }
  return rules;
}

QString DrillWindow::hintText() const {
  const PracticeChoices& practice = session_->sheet().settings.practice;
  // The problem shows the price over the rate either way; the hint says when the price with
  // tax or the tax in yen is asked instead of price x rate, and that a remainder is asked.
  if (kind_ == DrillKind::Tax && practice.taxMode == TaxMode::PriceWithTax) {
    if (wording_.easy()) return wording_.word(Word::TaxHint).arg(practice.taxRate);
    return tr(" 税込価格（税率 %1％）を入力後、Enter ｷｰ を押すと次へ進めます。").arg(practice.taxRate);
  }
  if (kind_ == DrillKind::Tax && practice.taxMode == TaxMode::AmountInYen) {
    if (wording_.easy()) return wording_.word(Word::TaxAmountHint).arg(practice.taxRate);
    return tr(" 税額（税率 %1％、1 円未満は切り捨て）を入力後、Enter ｷｰ を押すと次へ進めます。").arg(practice.taxRate);
  }
  if (session_->sheet().asksRemainder()) {
    if (wording_.easy()) return wording_.word(Word::RemainderHint);
    return tr(" 商を入力して Enter ｷｰ、あまりを入力して Enter ｷｰ を押すと次へ進めます。");
  }
  return wording_.text(Word::AnswerHint, tr(" 解答を入力後、Enter ｷｰ を押すと次へ進めます。"));
}

FinishedSheet DrillWindow::finishedSheet() const {
  FinishedSheet sheet = session_->finishedSheet(started_, platform_.now());
  sheet.saved = saved_;
  return sheet;
}

void DrillWindow::closeAfterSave() {
  saved_ = true;
  close();
}

void DrillWindow::keptInLog() {
  saved_ = true;
  if (summary_) summary_->showKept();
}

bool DrillWindow::storePosition() { return storeWindowPosition(this, state_, slot()); }

void DrillWindow::buildActions() {
  auto make = [this](const char* name, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    addAction(action);
    return action;
  };
  const QString saveText = layout_.type == DrillWindowType::Subtract ? tr("成績の保存(&S)") : tr("成績の保存(&S)...");
  save_ = make("mnuFileSave", wording_.text(Word::SaveItem, saveText), QKeySequence(QStringLiteral("Ctrl+S")));
  back_ =
      make("mnuFileBack", wording_.text(Word::BackItem, tr("前ページ(&B)")), QKeySequence(QStringLiteral("Ctrl+B")));
  next_ =
      make("mnuFileNext", wording_.text(Word::NextItem, tr("次ページ(&N)")), QKeySequence(QStringLiteral("Ctrl+N")));
  end_ = make("mnuFileEnd", wording_.text(Word::CloseItem, tr("終了(&X)")), {});

  connect(save_, &QAction::triggered, this, [this] {
    if (!session_->canSave()) return;
    // やさしい表示 keeps the result from its summary, which this brings back.
    if (summary_) {
      showSummary();
      return;
    }
    storePosition();
    emit saveRequested(finishedSheet());
  });
  connect(back_, &QAction::triggered, this, &DrillWindow::showPreviousPage);
  connect(next_, &QAction::triggered, this, &DrillWindow::showNextPage);
  connect(end_, &QAction::triggered, this, &QWidget::close);
}

void DrillWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(wording_.text(Word::FileMenu, tr("ﾌｧｲﾙ(&F)")));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->addAction(save_);
  file->addSeparator();
  file->addAction(back_);
  file->addAction(next_);
  file->addSeparator();
  file->addAction(end_);
  addHelpMenu(bar, this, opener_, HelpCommand::Context, namesOf(kind_).helpContext, wording_);
}

void DrillWindow::buildToolbar() {
  static constexpr ToolbarButton kButtons[] = {
      {2, "tb_save", QT_TRANSLATE_NOOP("Toolbar", " 成績の保存 "), "mnuFileSave"},
      {4, "tb_back", QT_TRANSLATE_NOOP("Toolbar", " 前ページ "), "mnuFileBack"},
      {5, "tb_next", QT_TRANSLATE_NOOP("Toolbar", " 次ページ "), "mnuFileNext"},
      {7, "tb_about", QT_TRANSLATE_NOOP("Toolbar", " ﾊﾞｰｼﾞｮﾝ情報 "), "mnuHelpAbout"},
      {8, "tb_help", QT_TRANSLATE_NOOP("Toolbar", " 当該ﾍﾙﾌﾟ "), "mnuHelpContext_KeyWord(1)"},
  };
  auto* toolbar = new QToolBar(this);
  toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  const QString dir = QString::fromStdString(state_.programDir);
  const double dpr = devicePixelRatioF();
  const QSize iconSize = wording_.easy() ? QSize(32, 32) : QSize(16, 16);
  fillToolbar(toolbar, this, 8, kButtons, iconSize, [&](const char* name) {
    return QIcon(renderedPicture(dir, QString::fromLatin1(name), false, iconSize, dpr));
  });
  if (wording_.easy()) {
    const std::pair<int, Word> words[] = {
        {2, Word::Save}, {4, Word::Back}, {5, Word::Next}, {7, Word::About}, {8, Word::Help}};
    std::vector<ToolbarLabel> labels;
    for (const auto& [index, word] : words)
      labels.push_back({toolbarButtonName(index), wording_.word(word), wording_.word(word)});
    labelToolbar(toolbar, this, labels, true);
  }
  addToolBar(Qt::TopToolBarArea, toolbar);
  toolbar->installEventFilter(this);
}

void DrillWindow::buildBoard() {
  const Wording& w = wording_;
  PanelWords words;
  words.kind = w.text(Word::Kind, tr("種　別"));
  words.kindTip = w.text(Word::Kind, tr(" 種別 "));
  words.elapsed = w.text(Word::Elapsed, tr("経過時間"));
  words.elapsedTip = w.text(Word::Elapsed, tr(" 経過時間 "));
  words.average = w.text(Word::Average, tr("平均所要"));
  words.averageTip = w.text(Word::Average, tr(" 平均所要解答時間 "));
  words.averageLine = w.easy() ? QString() : tr("解答時間");
  words.rate = w.text(Word::Rate, tr("正解率"));
  words.rateTip = w.text(Word::Rate, tr(" 正解率 "));
  words.seconds = w.text(Word::Seconds, tr("秒"));
  words.percent = tr("％");
  // Only the terms of this sheet get operand labels; the others would stay empty.
  const int terms = layout_.type == DrillWindowType::Add
                        ? std::min(layout_.operandCount, session_->sheet().settings.terms)
                        : layout_.operandCount;
  board_ =
      new DrillBoard(layout_, w.style(), terms, QString::fromStdString(session_->operatorSign()),
                     session_->sheet().asksRemainder(), words, QString::fromStdString(state_.programDir), this, this);
  board_->kindPicture()->setAccessibleName(windowTitle());
  setCentralWidget(board_);
  if (!w.easy()) return;
  balloon_ = new Balloon(this);
  resting_ = new RestingNote(w.word(Word::Resting), board_);
  summary_ = new SummaryPanel(w, board_);
  connect(summary_, &SummaryPanel::keepChosen, this, [this] {
    storePosition();
    emit keepRequested(finishedSheet());
  });
  connect(summary_, &SummaryPanel::retryMissedChosen, this, [this] { emit missedAgainRequested(finishedSheet()); });
  connect(summary_, &SummaryPanel::nextSheetChosen, this, [this] { emit nextSheetRequested(kind_); });
  connect(summary_, &SummaryPanel::finishChosen, this, &QWidget::close);
  connect(summary_, &SummaryPanel::seeSheetChosen, summary_, &QWidget::hide);
}

// クラシック: the window's fixed size. やさしい表示: most of the screen at first, as large as the
// learner makes it, and small enough for a netbook's screen.
void DrillWindow::sizeWindow() {
  if (!wording_.easy()) {
    setFixedOuterSize(this, kDrillWindowWidth, state_.windowHeightTwips());
    return;
  }
  setMinimumSize(kEasyWindow.smallest);
  setFirstOuterSize(this, kEasyWindow.firstSize(screen()));
}

void DrillWindow::showPage(int first, int last) {
  board_->hideMarks();
  for (int i = first, k = 0; i <= last; ++i, ++k) {
    showProblem(i, k);
    board_->frame(k).frame->show();
  }
}

void DrillWindow::showProblem(int i, int k) {
  const Sheet& sheet = session_->sheet();
  ProblemFrame& c = board_->frame(k);
  c.frame->setCaption(QString::fromStdString(session_->frameCaption(i)));
  c.box->setAccessibleDescription(coreText(session_->problemReading(i)));
  for (int term = 0; term < board_->terms(); ++term)
    c.operands[static_cast<size_t>(term)]->setText(QString::number(sheet.operand[i][term]));
}

void DrillWindow::showEndWords(const QString& words) {
  if (words.isEmpty()) return;
  if (summary_) {
    summary_->setExtraLine(words);
  } else {
    status_->setHint(QLatin1Char(' ') + QString(words).replace(QLatin1Char('\n'), QStringLiteral("　")));
  }
}

bool DrillWindow::askFrom(int first, const std::vector<ChosenProblem>& problems) {
  if (!session_->askFrom(first, problems)) return false;
  const int top = session_->pageTop(session_->page());
  for (int i = std::max(first, top); i <= session_->pageEnd(session_->page()); ++i) showProblem(i, i - top);
  return true;
}

void DrillWindow::openFrame(int k) {
  ProblemFrame& c = board_->frame(k);
  for (QLineEdit* box : {c.box, c.remainderBox}) {
    if (box) box->setEnabled(true);
  }
  c.box->setFocus();
}

void DrillWindow::closeFrame(int k) {
  ProblemFrame& c = board_->frame(k);
  for (QLineEdit* box : {c.box, c.remainderBox}) {
    if (!box) continue;
    box->setEnabled(false);
    box->hide();
  }
}

void DrillWindow::showMarks(int page) {
  const Sheet& sheet = session_->sheet();
  for (int i = session_->pageTop(page), k = 0; i <= session_->pageEnd(page); ++i, ++k) {
    board_->frame(k).reply->showReply(QString::fromStdString(sheet.reply[i]));
    if (ReplyLabel* remainder = board_->frame(k).remainderReply) {
      remainder->showReply(QString::fromStdString(sheet.remainderReply[i]));
    }
    board_->showMark(k, sheet.judge[i], coreText(session_->answerText(i)));
  }
}

void DrillWindow::answerEntered(int box, std::int64_t enterAt) {
  if (answering_ || closed_ || terminated_ || !session_->isActiveBox(box)) return;
  ProblemFrame& c = board_->frame(box);
  const QString typed = c.box->text();
  const QString remainder = c.remainderBox ? c.remainderBox->text() : QString();
  const Outcome outcome = session_->accept(typed.toStdString(), remainder.toStdString(),
                                           AnswerSwitches::fromSettings(state_.settings.values()));
  if (outcome.verdict == Verdict::Closed) return;

  answering_ = true;
  if (outcome.verdict == Verdict::RefusedEmpty) {
    if (wording_.easy()) {
      // A soft word at the box, and the hint again, where クラシック stops the learner.
      status_->setHint(hintText());
      balloon_->showAt(c.frame, wording_.word(Word::AnswerHint));
    } else {
      platform_.showMessage(this, coreText(outcome.message.text), coreText(outcome.message.title), MessageIcon::Stop);
    }
    // The 商 is what is missing.
    c.box->setFocus();
    answering_ = false;
    finishDeferredClose();
    return;
  }

  session_->recordMillis(outcome.problem, answerTimer_.answered(enterAt));
  const bool correct = outcome.verdict == Verdict::Correct;
  switch (outcome.feedback) {
    case FeedbackKind::Message:
      platform_.showMessage(this, coreText(outcome.message.text), coreText(outcome.message.title),
                            outcome.message.icon == NoticeIcon::Stop ? MessageIcon::Stop : MessageIcon::Information);
      break;
    case FeedbackKind::Sound:
      // やさしい表示 plays it while the next box already takes keys; クラシック holds the window.
      if (wording_.easy()) {
        platform_.startWave(correct ? state_.seikaiWave : state_.machigaeWave);
      } else {
        platform_.playWave(correct ? state_.seikaiWave : state_.machigaeWave);
      }
      break;
    case FeedbackKind::None:
      break;
  }
  if (terminated_) {
    answering_ = false;
    return;
  }
  showStatistics();
  c.reply->showReply(typed);
  if (c.remainderReply) c.remainderReply->showReply(remainder);
  if (outcome.showMark) board_->showMark(box, correct, coreText(session_->answerText(outcome.problem)));
  moveOn(outcome);
  // The next answer's time starts now that its box takes keys: after the held sound or the
  // message, in クラシック.
  answerTimer_.boxReady();
  emit problemAnswered(session_->answeredProblem(outcome.problem));
  if (outcome.sheetEnded) endSheet();
  answering_ = false;
  finishDeferredClose();
}

void DrillWindow::moveOn(const Outcome& outcome) {
  if (outcome.pageTurned) {
    for (int k = 0; k < board_->frameCount(); ++k) {
      ProblemFrame& c = board_->frame(k);
      c.frame->hide();
      c.reply->returnToPlace();
      if (c.remainderReply) c.remainderReply->returnToPlace();
      for (QLineEdit* box : {c.box, c.remainderBox}) {
        if (!box) continue;
        box->setEnabled(false);
        box->clear();
        box->show();
      }
    }
    showPage(session_->pageTop(session_->page()), session_->pageEnd(session_->page()));
    openFrame(0);
    showFocusFrame();
    return;
  }
  if (outcome.nextBox >= 0) openFrame(outcome.nextBox);
  closeFrame(outcome.box);
  showFocusFrame();
}

void DrillWindow::endSheet() {
  timer1_->stop();
  if (restTimer_) restTimer_->stop();
  board_->elapsed()->setText(QStringLiteral("0"));
  for (int k = 0; k < board_->frameCount(); ++k) closeFrame(k);
  showFocusFrame();
  updatePagingActions();
  emit sheetFinished();
  if (summary_) {
    showSummary();
    // The praise of the rate's band, at once, beside the summary.
    const SheetSummary summary = summaryOf(finishedSheet(), state_.settings.values());
    if (summary.band) {
      const std::string& sound = state_.settings.gradeSound(static_cast<int>(*summary.band));
      platform_.startWave(loadWave(state_.wavePath(sound)));
    }
  }
}

void DrillWindow::rest() {
  if (!session_->open()) return;
  answerTimer_.pause();
  timer1_->stop();
  resting_->show();
  resting_->raise();
}

void DrillWindow::keyPressed() {
  if (!restTimer_) return;
  if (answerTimer_.paused()) {
    answerTimer_.resume();
    resting_->hide();
    if (session_->timed() && session_->open()) timer1_->start();
  }
  if (balloon_) balloon_->hide();
  if (session_->open()) restTimer_->start();
}

void DrillWindow::showSummary() { summary_->showSummary(summaryOf(finishedSheet(), state_.settings.values())); }

bool DrillWindow::askToKeep() {
  if (!summary_ || saved_ || !session_->finished()) return true;
  const MessageAnswer answer = platform_.showMessage(this, wording_.word(Word::KeepAsk), wording_.word(Word::KeepTitle),
                                                     MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::Yes) {
    storePosition();
    emit keepRequested(finishedSheet());
    // Kept, or the store refused it and said so: the sheet stays open then.
    return saved_;
  }
  return true;
}

void DrillWindow::updatePagingActions() {
  save_->setEnabled(session_->canSave());
  back_->setEnabled(session_->canGoBack());
  next_->setEnabled(session_->canGoNext());
}

void DrillWindow::showStatistics() {
  board_->elapsed()->setText(QString::fromStdString(session_->elapsedText()));
  board_->average()->setText(QString::fromStdString(session_->averageText()));
  board_->rate()->setText(QString::fromStdString(session_->rateText()));
}

void DrillWindow::showPreviousPage() {
  if (!session_->goBack()) return;
  const int page = session_->page();
  showPage(session_->pageTop(page), session_->pageEnd(page));
  updatePagingActions();
  showMarks(page);
}

void DrillWindow::showNextPage() {
  if (!session_->goNext()) return;
  const int page = session_->page();
  showPage(session_->pageTop(page), session_->pageEnd(page));
  updatePagingActions();
  for (int k = session_->framesOnPage(page); k < board_->frameCount(); ++k) board_->frame(k).frame->hide();
  showMarks(page);
}

void DrillWindow::countSecond() {
  const TickResult result = session_->tick();
  if (result == TickResult::Ignored) return;
  board_->elapsed()->setText(QString::fromStdString(session_->elapsedText()));
  if (result != TickResult::LimitReached) return;
  terminated_ = true;
  timer1_->stop();
  emit timeLimitReached(finishedSheet());
  const Notice notice = DrillSession::timeLimitNotice();
  platform_.showMessage(this, coreText(notice.text), coreText(notice.title), MessageIcon::Information);
  platform_.endProgram();
}

void DrillWindow::doubleClicked() {
  if (closed_ || terminated_) return;
  if (layout_.type == DrillWindowType::Subtract) storePosition();
  if (state_.settings.closesOnDoubleClick(slot())) close();
}

void DrillWindow::finishDeferredClose() {
  if (closeWanted_) close();
}

void DrillWindow::closeEvent(QCloseEvent* event) {
  if (answering_) {
    // The answer being marked finishes first; the window closes right after it.
    closeWanted_ = true;
    event->ignore();
    return;
  }
  if (!closed_ && !terminated_ && !askToKeep()) {
    event->ignore();
    return;
  }
  timer1_->stop();
  status_->stopClock();
  if (!closed_ && !terminated_) {
    closed_ = true;
    storePosition();
    emit closing(finishedSheet());
  }
  event->accept();
}

// The frame of the box that holds the window's focus is yellow, every other frame white. A
// message box or another program in front leaves the window's focus box as it is; while the
// window is in the background the focus moves on without focus events, so the moves call
// this too.
void DrillWindow::showFocusFrame() {
  QWidget* focus = focusWidget();
  const int box = focus && focus->isVisibleTo(this) ? boxIndex(focus) : -1;
  board_->setCurrentFrame(box);
}

int DrillWindow::boxIndex(const QObject* object) const {
  const QVariant index = object->property("box");
  return index.isValid() ? index.toInt() : -1;
}

bool DrillWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      doubleClicked();
      return !qobject_cast<QLineEdit*>(watched);
    case QEvent::KeyPress: {
      const int box = boxIndex(watched);
      if (box < 0) break;
      const auto* key = static_cast<QKeyEvent*>(event);
      keyPressed();
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter in the 商 box of a division with remainder goes on to its あまり box.
        QLineEdit* remainder = board_->frame(box).remainderBox;
        if (remainder && watched != remainder && session_->isActiveBox(box)) {
          remainder->setFocus();
          return true;
        }
        answerEntered(box, answerTimer_.typedAt(*key));
        return true;
      }
      if (session_->isActiveBox(box)) answerTimer_.key(*key);
      break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (boxIndex(watched) >= 0) showFocusFrame();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zorbin
