// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <map>
#include <memory>

#include "common/AppState.h"
#include "common/ClockStatusBar.h"
#include "common/CoreText.h"
#include "common/HelpMenu.h"
#include "common/MenuCommand.h"
#include "common/Pictures.h"
#include "common/RecordViews.h"
#include "common/Toolbar.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "core/PracticeDays.h"
#include "history/FactHistory.h"
#include "history/QtText.h"
#include "historyview/HistoryCharts.h"
#include "historyview/HistoryExport.h"
#include "historyview/HistoryWindowPart.h"
#include "historyview/ImprovementPanel.h"
#include "historyview/LearnerDialogs.h"
#include "historyview/MasteryPanel.h"
#include "historyview/PracticeDaysPanel.h"
#include "historyview/WeakFactsPanel.h"
#include "platform/LoadedModule.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {
namespace {

constexpr std::size_t kMissedShown = 30;

QTableView* tableView(const QString& name, const QString& accessibleName, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(accessibleName);
  setUpRecordTable(view);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->horizontalHeader()->setHighlightSections(false);
  // Tab leaves the table for the next control; the arrow keys move inside it.
  view->setTabKeyNavigation(false);
  return view;
}

}  // namespace

#define ZORBIN_TEXT(name) #name
#define ZORBIN_NAME(name) ZORBIN_TEXT(name)

ChartMaker* chartMaker(const QString& programDir) {
  static Module<ChartMaker> module(programDir, QStringLiteral("zorbin-charts"),
                                   ZORBIN_NAME(ZORBIN_CHARTS_MODULE_ENTRY));
  return module.get();
}

HistoryWindow::HistoryWindow(AppState& state, Platform& platform, WindowOpener& opener, const QString& historyPath,
                             QWidget* parent, std::function<std::int64_t()> clock)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      platform_(platform),
      opener_(opener),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); }),
      store_(historyPath) {
  setObjectName(QStringLiteral("HISTORY"));
  setWindowTitle(tr("学習の記録"));
  setWindowIcon(picture(QString::fromStdString(state.programDir), QStringLiteral("zorbin")));
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(false);
  paintGrey(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  buildMenu();
  buildToolbar();
  layout->addWidget(toolbar_);
  layout->addWidget(buildFilters());
  // The figures of what is shown, on a line of their own: they run longer than the room
  // beside the choices.
  summary_ = whiteLabel(QString(), this);
  summary_->setObjectName(QStringLiteral("History.Summary"));
  summary_->setContentsMargins(8, 0, 8, 2);
  summary_->setWordWrap(true);
  layout->addWidget(summary_);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("History.Tabs"));
  tabs_->setAccessibleName(tr("学習の記録の表示"));
  // Every tab whole: with a large font the window grows rather than hide the last tabs.
  tabs_->setUsesScrollButtons(false);
  tabs_->addTab(buildSheetsTab(), tr("シート(&1)"));
  tabs_->addTab(buildChartsTab(), tr("グラフ(&2)"));
  weak_ = new WeakFactsPanel(tabs_);
  tabs_->addTab(weak_, tr("苦手(&3)"));
  days_ = new PracticeDaysPanel(tabs_);
  tabs_->addTab(days_, tr("日ごと・週ごと(&4)"));
  improvement_ = new ImprovementPanel(tabs_);
  improvement_->setLastDay(calendar_.civil(clock_()));
  tabs_->addTab(improvement_, tr("できるようになったこと(&5)"));
  mastery_ = new MasteryPanel(tabs_);
  tabs_->addTab(mastery_, tr("できた・まだ(&6)"));
  layout->addWidget(framedTabs(tabs_, this), 1);
  connect(days_, &PracticeDaysPanel::lengthChanged, this, [this] {
    daysStale_ = true;
    refreshDays();
  });
  connect(improvement_, &ImprovementPanel::periodsChanged, this, [this] {
    improvementStale_ = true;
    refreshImprovement();
  });
  connect(tabs_, &QTabWidget::currentChanged, this, &HistoryWindow::refreshTab);

  status_ = new ClockStatusBar(platform_, this);
  status_->setHint(tr(" シートを選ぶと、その問題と答えが下に出ます。"));
  status_->setLearner(toQString(state_.settings.learner()));
  layout->addWidget(status_);

  setFixedOuterSize(this, 12000, state_.windowHeightTwips());
  if (parent) placeOverParent(this, parent);

  if (!store_.open()) {
    readFailed_ = true;
    storeFailed(tr("学習の記録を読めません。"));
  }
  fillLearners();
  reload();
  sheetView_->setFocus();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::done(int result) {
  // What this copy of the program wrote is in the file itself from now on, should the
  // parent copy the file before the program ends.
  store_.checkpoint();
  QDialog::done(result);
}

void HistoryWindow::setReadOnly() {
  readOnly_ = true;
  for (QAction* action : {practise_, renameLearner_, mergeLearner_, deleteLearner_, deleteAll_}) {
    action->setEnabled(false);
  }
}

void HistoryWindow::addPart(HistoryWindowPart& part) {
  QLayout* choices = findChild<QWidget*>(QStringLiteral("History.Filters"))->layout();
  for (QWidget* widget : part.widgetsFor(this)) choices->addWidget(widget);
}

void HistoryWindow::buildMenu() {
  QMenu* file = menuBar_->addMenu(tr("ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* csvSheets = addMenuCommand(file, this, "mnuFileCsvSheets", tr("シートをCSVで保存(&S)..."));
  QAction* csvAnswers = addMenuCommand(file, this, "mnuFileCsvAnswers", tr("解答をCSVで保存(&A)..."));
  file->addSeparator();
  QAction* print =
      addMenuCommand(file, this, "mnuFilePrint", tr("印刷(&P)..."), QKeySequence(QStringLiteral("Ctrl+P")));
  QAction* printOnePage = addMenuCommand(file, this, "mnuFilePrintOnePage", tr("1枚の報告を印刷(&O)..."),
                                         QKeySequence(QStringLiteral("Ctrl+Shift+P")));
  file->addSeparator();
  QAction* end = addMenuCommand(file, this, "mnuFileEnd", tr("終了(&X)"));

  QMenu* edit = menuBar_->addMenu(tr("編集(&E)"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  practise_ = addMenuCommand(edit, this, "mnuEditPractice", tr("もう一度(&A)"), QKeySequence(Qt::Key_F5));
  edit->addSeparator();
  renameLearner_ = addMenuCommand(edit, this, "mnuEditRenameLearner", tr("解答者の名前を変える(&R)..."));
  mergeLearner_ = addMenuCommand(edit, this, "mnuEditMergeLearner", tr("解答者の記録をまとめる(&M)..."));
  edit->addSeparator();
  deleteLearner_ = addMenuCommand(edit, this, "mnuEditDeleteLearner", tr("この解答者の記録を削除(&L)..."));
  deleteAll_ = addMenuCommand(edit, this, "mnuEditDeleteAll", tr("全ての記録を削除(&D)..."));

  addHelpMenu(menuBar_, this, opener_, HelpCommand::Context, kHelpTopic);

  connect(csvSheets, &QAction::triggered, this, &HistoryWindow::exportSheetsChosen);
  connect(csvAnswers, &QAction::triggered, this, &HistoryWindow::exportAnswersChosen);
  connect(print, &QAction::triggered, this, &HistoryWindow::printChosen);
  connect(printOnePage, &QAction::triggered, this, &HistoryWindow::printOnePageChosen);
  connect(renameLearner_, &QAction::triggered, this, &HistoryWindow::renameLearnerChosen);
  connect(mergeLearner_, &QAction::triggered, this, &HistoryWindow::mergeLearnerChosen);
  connect(end, &QAction::triggered, this, &QDialog::reject);
  connect(practise_, &QAction::triggered, this, &HistoryWindow::practiseChosen);
  connect(deleteLearner_, &QAction::triggered, this, &HistoryWindow::deleteLearnerChosen);
  connect(deleteAll_, &QAction::triggered, this, &HistoryWindow::deleteAllChosen);
}

void HistoryWindow::buildToolbar() {
  static constexpr ToolbarButton kButtons[] = {
      {2, "tb_print", QT_TRANSLATE_NOOP("Toolbar", " 印刷 "), "mnuFilePrint"},
      {3, "tb_csv", QT_TRANSLATE_NOOP("Toolbar", " 解答をCSVで保存 "), "mnuFileCsvAnswers"},
      {5, "tb_practice", QT_TRANSLATE_NOOP("Toolbar", " もう一度 "), "mnuEditPractice"},
      {7, "tb_delete", QT_TRANSLATE_NOOP("Toolbar", " この解答者の記録を削除 "), "mnuEditDeleteLearner"},
      {8, "tb_delete_all", QT_TRANSLATE_NOOP("Toolbar", " 全ての記録を削除 "), "mnuEditDeleteAll"},
      {10, "tb_about", QT_TRANSLATE_NOOP("Toolbar", " ﾊﾞｰｼﾞｮﾝ情報 "), "mnuHelpAbout"},
      {11, "tb_help", QT_TRANSLATE_NOOP("Toolbar", " 当該ﾍﾙﾌﾟ "), "mnuHelpContext_KeyWord(1)"},
  };
  toolbar_ = new QToolBar(this);
  const QString dir = QString::fromStdString(state_.programDir);
  fillToolbar(toolbar_, this, 11, kButtons, QSize(16, 16),
              [&dir](const char* name) { return picture(dir, QString::fromUtf8(name)); });
}

QWidget* HistoryWindow::buildFilters() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("History.Filters"));
  QHBoxLayout* row = choiceRow(bar);
  learner_ = addChoice(row, tr("解答者(&N)："), "History.Learner", tr("解答者"));
  widenForNames(learner_);
  kind_ = addChoice(row, tr("種類(&K)："), "History.Kind", tr("種類"));
  kind_->addItem(tr("すべての種類"), -1);
  for (SheetKind k : kSheetKinds) kind_->addItem(coreText(kindName(k)), static_cast<int>(k));
  period_ = addChoice(row, tr("期間(&P)："), "History.Period", tr("期間"));
  addPeriodChoices(period_);
  period_->setCurrentIndex(period_->count() - 1);
  row->addStretch(1);

  for (QComboBox* box : {learner_, kind_, period_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &HistoryWindow::reload);
  }
  return bar;
}

QWidget* HistoryWindow::buildSheetsTab() {
  auto* page = new QSplitter(Qt::Vertical, this);
  page->setObjectName(QStringLiteral("History.SheetsPage"));
  page->setChildrenCollapsible(false);
  sheets_ = new SheetTableModel(this);
  sheetView_ = tableView(QStringLiteral("History.Sheets"), tr("シートの一覧"), page);
  sheetView_->setModel(sheets_);
  sheetView_->setSortingEnabled(true);
  sheetView_->horizontalHeader()->setSortIndicatorShown(false);
  sheetView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Dates and times are as wide as their pattern: measuring thousands of rows would hold up
  // every redraw.
  const QFontMetrics metrics(sheetView_->font());
  const std::pair<int, const char*> patterns[] = {{SheetTableModel::Date, "0000/00/00"},
                                                  {SheetTableModel::Time, "00:00"}};
  for (const auto& [column, pattern] : patterns) {
    sheetView_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    sheetView_->horizontalHeader()->resizeSection(column, metrics.horizontalAdvance(QLatin1String(pattern)) + 16);
  }
  keepHeadingsWhole(sheetView_);
  connect(sheetView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { showSheet(current.row()); });
  connect(sheets_, &QAbstractItemModel::layoutChanged, this, [this] {
    shownSheet_ = -1;
    showSheet(sheetView_->currentIndex().row());
  });

  auto* detail = new QWidget(page);
  auto* detailLayout = new QVBoxLayout(detail);
  detailLayout->setContentsMargins(0, 4, 0, 0);
  sheetCaption_ = whiteLabel(QString(), detail);
  sheetCaption_->setObjectName(QStringLiteral("History.SheetCaption"));
  sheetCaption_->setWordWrap(true);
  detailLayout->addWidget(sheetCaption_);
  answers_ = new AnswerTableModel(this);
  answerView_ = tableView(QStringLiteral("History.Answers"), tr("シートの問題と答え"), detail);
  answerView_->setModel(answers_);
  answerView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  keepHeadingsWhole(answerView_);
  detailLayout->addWidget(answerView_, 1);
  page->addWidget(sheetView_);
  page->addWidget(detail);
  page->setStretchFactor(0, 3);
  page->setStretchFactor(1, 2);
  return page;
}

QWidget* HistoryWindow::buildChartsTab() {
  chartsPage_ = new QWidget(this);
  chartsPage_->setObjectName(QStringLiteral("History.ChartsPage"));
  new QVBoxLayout(chartsPage_);
  return chartsPage_;
}

void HistoryWindow::prepareCharts() {
  if (rateChart_ || chartsPage_->layout()->count() > 0) return;
  ChartMaker* maker = chartMaker(QString::fromStdString(state_.programDir));
  if (!maker) {
    auto* missing =
        new QLabel(tr("グラフを表示できません（グラフの部品 zorbin-charts が見つかりません）。"), chartsPage_);
    missing->setObjectName(QStringLiteral("History.ChartsMissing"));
    missing->setAlignment(Qt::AlignCenter);
    chartsPage_->layout()->addWidget(missing);
    return;
  }
  rateChart_ = maker->makeChart(chartsPage_);
  timeChart_ = maker->makeChart(chartsPage_);
  rateChart_->widget()->setObjectName(QStringLiteral("History.RateChart"));
  rateChart_->widget()->setAccessibleName(tr("正解率のグラフ"));
  timeChart_->widget()->setObjectName(QStringLiteral("History.TimeChart"));
  timeChart_->widget()->setAccessibleName(tr("1問の秒数のグラフ"));
  auto* column = static_cast<QVBoxLayout*>(chartsPage_->layout());
  column->addWidget(rateChart_->widget(), 1);
  column->addWidget(timeChart_->widget(), 1);
  chartsStale_ = true;
  refreshCharts();
}

void HistoryWindow::fillLearners() {
  const QSignalBlocker blocker(learner_);
  learners_ = store_.learners();
  learner_->clear();
  const std::string current = state_.settings.learner();
  int chosen = 0;
  for (std::size_t i = 0; i < learners_.size(); ++i) {
    learner_->addItem(learnerName(learners_[i].name), toQString(learners_[i].uuid));
    if (learners_[i].name == current) chosen = static_cast<int>(i);
  }
  if (learners_.empty()) learner_->addItem(learnerName(current), QString());
  learner_->setCurrentIndex(chosen);
  for (QAction* action : {renameLearner_, deleteLearner_, deleteAll_}) {
    action->setEnabled(!readOnly_ && !learners_.empty());
  }
  mergeLearner_->setEnabled(!readOnly_ && learners_.size() > 1);
}

SheetQuery HistoryWindow::query() const {
  SheetQuery q;
  q.learnerUuid = learner_->currentData().toString().toStdString();
  const int kind = kind_->currentData().toInt();
  if (kind >= 0) q.kinds = {static_cast<SheetKind>(kind)};
  q.since = periodStart(static_cast<Period>(period_->currentData().toInt()), clock_());
  return q;
}

void HistoryWindow::reload() {
  const SheetQuery q = query();
  // No learner in the history yet: nothing to show (an empty learner would mean everyone).
  std::vector<SheetRecord> found =
      q.learnerUuid.empty() || !store_.isOpen() ? std::vector<SheetRecord>{} : store_.sheets(q);
  if (store_.isOpen() && !store_.status().ok()) readFailed_ = true;
  if (readFailed_) {
    summary_->setText(failureWords());
  } else {
    const PracticeTotals totals = practiceTotals(found, calendar_);
    int answered = 0, correct = 0;
    for (const SheetRecord& s : found) {
      answered += s.answered;
      correct += s.correct;
    }
    summary_->setText(tr("シート %1 枚・解答 %2 問・正解率 %3％・練習時間 %4")
                          .arg(found.size())
                          .arg(answered)
                          .arg(correctRate(correct, answered))
                          .arg(coreText(durationText(totals.practiceMillis))));
  }
  sheets_->setSheets(std::move(found));
  sheetView_->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
  shownSheet_ = -2;  // whatever was shown belongs to the sheets before
  showSheet(-1);
  chartsStale_ = weakStale_ = daysStale_ = improvementStale_ = masteryStale_ = true;
  refreshTab();
}

QString HistoryWindow::failureWords() const {
  QString words = tr("学習の記録を読めません：") + faultReason(store_.status(), StoreUse::Reading);
  if (!store_.status().detail.empty()) words += tr("（%1）").arg(toQString(store_.status().detail));
  return words;
}

void HistoryWindow::showSheet(int row) {
  if (row == shownSheet_) return;
  shownSheet_ = row;
  const SheetRecord* sheet = sheets_->sheetAt(row);
  if (!sheet) {
    answers_->setAnswers(SheetKind::Addition, {});
    sheetCaption_->setText(
        tr("シートを選ぶと、その問題と答えがここに出ます。"
           "1問の秒数は、正解した問題 1 問にかかった秒数の平均です。"));
    return;
  }
  answers_->setAnswers(sheet->kind, store_.answers(sheet->uuid));
  QString caption = tr("%1 %2 %3　%4　正解 %5/%6（%7％）")
                        .arg(dateOf(sheet->startedAt), sheet->imported ? QString() : timeOf(sheet->startedAt),
                             coreText(kindName(sheet->kind)), coreText(endingName(sheet->ending, sheet->kind)))
                        .arg(sheet->correct)
                        .arg(sheet->answered)
                        .arg(sheet->rate);
  if (sheet->correct > 0) {
    caption += tr("　1問 %1 秒（正解した問題の平均）").arg(sheet->secondsPerProblem(), 0, 'f', 1);
  }
  if (sheet->missing > 0) caption += tr("　記録されていない答え %1 問").arg(sheet->missing);
  if (sheet->imported) caption += tr("　成績一覧から取り込んだ記録のため、問題ごとの答えはありません。");
  sheetCaption_->setText(caption);
}

void HistoryWindow::refreshTab() {
  QWidget* shown = tabs_->currentWidget();
  if (shown == chartsPage_) {
    prepareCharts();
    refreshCharts();
  } else if (shown == weak_) {
    refreshWeakFacts();
  } else if (shown == days_) {
    refreshDays();
  } else if (shown == improvement_) {
    refreshImprovement();
  } else if (shown == mastery_) {
    refreshMastery();
  }
}

// Every answer the learner gave, whatever the period and kind chosen: a fact is known or not
// by all of them.
void HistoryWindow::refreshMastery() {
  if (!masteryStale_) return;
  masteryStale_ = false;
  const std::string learner = query().learnerUuid;
  std::optional<FactModel> model;
  if (!learner.empty() && store_.isOpen()) model = factModelOf(store_, learner);
  mastery_->showStatuses(model ? model->statuses() : std::array<FactStatus, kFactCount>{});
}

std::pair<ChartData, ChartData> HistoryWindow::chartData() const {
  return progressCharts(sheets_->sheets(), calendar_, clock_());
}

void HistoryWindow::refreshCharts() {
  if (!chartsStale_ || !rateChart_) return;
  chartsStale_ = false;
  const auto [rate, time] = chartData();
  rateChart_->show(rate);
  timeChart_->show(time);
}

void HistoryWindow::refreshDays() {
  if (!daysStale_) return;
  daysStale_ = false;
  const std::vector<SheetRecord>& shown = sheets_->sheets();
  const std::int64_t now = clock_();
  std::int64_t from = query().since;
  if (from == 0) {
    from = now;
    for (const SheetRecord& s : shown) from = std::min(from, s.startedAt);
  }
  days_->showFigures(practiceSpans(shown, days_->length(), from, now, calendar_), practiceTotals(shown, calendar_),
                     practiceStreak(shown, now, calendar_));
}

void HistoryWindow::refreshImprovement() {
  if (!improvementStale_) return;
  improvementStale_ = false;
  const ComparedPeriods periods = improvement_->periods(calendar_);
  SheetQuery q = query();
  q.since = periods.earlierStart;
  std::vector<SheetRecord> sheets[2];
  std::vector<FactAnswer> facts[2];
  const auto later = [&periods](const SheetRecord& s) { return s.startedAt >= periods.laterStart; };
  if (!q.learnerUuid.empty() && store_.isOpen()) {
    for (SheetRecord& s : store_.sheets(q)) {
      if (s.startedAt < periods.laterEnd) sheets[later(s) ? 1 : 0].push_back(std::move(s));
    }
    SheetQuery factQuery = q;
    factQuery.kinds.clear();
    for (SheetKind k : {SheetKind::MultTable, SheetKind::Multiplication}) {
      if (q.kinds.empty() || std::find(q.kinds.begin(), q.kinds.end(), k) != q.kinds.end()) {
        factQuery.kinds.push_back(k);
      }
    }
    if (!factQuery.kinds.empty()) {
      store_.forEachAnswer(factQuery, [&](const SheetRecord& sheet, const AnswerRecord& answer) {
        if (sheet.startedAt >= periods.laterEnd) return true;
        if (const auto fact = factOf(sheet.kind, answer)) facts[later(sheet) ? 1 : 0].push_back(*fact);
        return true;
      });
    }
  }
  comparison_ = comparePeriods(facts[0], facts[1], sheets[0], sheets[1]);
  improvement_->showComparison(comparison_, periods);
}

void HistoryWindow::refreshWeakFacts() {
  if (!weakStale_) return;
  weakStale_ = false;
  const SheetQuery base = query();
  const auto wanted = [&base](std::initializer_list<SheetKind> kinds) {
    SheetQuery q = base;
    std::vector<SheetKind> chosen;
    for (SheetKind k : kinds) {
      if (base.kinds.empty() || std::find(base.kinds.begin(), base.kinds.end(), k) != base.kinds.end()) {
        chosen.push_back(k);
      }
    }
    q.kinds = chosen;
    return q;
  };
  std::vector<FactAnswer> facts;
  std::map<SheetKind, std::vector<AnswerRecord>> sums;
  if (!base.learnerUuid.empty()) {
    const SheetQuery factQuery = wanted({SheetKind::MultTable, SheetKind::Multiplication});
    if (!factQuery.kinds.empty()) {
      store_.forEachAnswer(factQuery, [&facts](const SheetRecord& sheet, const AnswerRecord& answer) {
        if (const auto fact = factOf(sheet.kind, answer)) facts.push_back(*fact);
        return true;
      });
    }
    const SheetQuery sumQuery = wanted({SheetKind::Addition, SheetKind::Subtraction, SheetKind::Division});
    if (!sumQuery.kinds.empty()) {
      store_.forEachAnswer(sumQuery, [&sums](const SheetRecord& sheet, const AnswerRecord& answer) {
        sums[sheet.kind].push_back(answer);
        return true;
      });
    }
  }
  std::vector<MissedOfKind> missed;
  for (auto& [kind, answers] : sums) {
    for (MissedProblem& p : mostMissed(kind, answers, kMissedShown)) missed.push_back({kind, std::move(p)});
  }
  std::stable_sort(missed.begin(), missed.end(),
                   [](const MissedOfKind& a, const MissedOfKind& b) { return a.problem.wrong > b.problem.wrong; });
  if (missed.size() > kMissedShown) missed.resize(kMissedShown);
  weak_->showFigures(factGrid(facts), std::move(missed));
}

void HistoryWindow::practiseChosen() {
  if (tabs_->currentWidget() != weak_) {
    practiseSheet();
  } else if (!weak_->chosenMissed().empty()) {
    practiseMissed();
  } else {
    practiseFacts();
  }
}

void HistoryWindow::practiseSheet() {
  const SheetRecord* sheet = sheets_->sheetAt(sheetView_->currentIndex().row());
  if (!sheet) {
    platform_.showMessage(this, tr("もう一度練習するシートを選んで下さい。"), tr("もう一度確認"), MessageIcon::Stop);
    return;
  }
  if (sheet->imported) {
    platform_.showMessage(this, tr("成績一覧から取り込んだ記録には、問題ごとの答えがありません。"), tr("もう一度確認"),
                          MessageIcon::Information);
    return;
  }
  const std::vector<AnswerRecord> answers = store_.answers(sheet->uuid);
  std::vector<ChosenProblem> missed = missedProblems(answers);
  if (missed.empty()) {
    platform_.showMessage(this, tr("このシートには間違えた問題がありません。"), tr("もう一度確認"),
                          MessageIcon::Information);
    return;
  }
  PracticeRequest request;
  request.settings = sheet->settings;
  request.settings.practice = PracticeChoices::fromOptions(sheet->options);
  request.origin = {true, sheet->uuid};
  if (const auto drill = drillKindOf(sheet->kind)) {
    request.kind = *drill;
  } else {
    // The missed facts of the 9x9 table are asked as multiplications: upper number the
    // multiplicand, lower the multiplier.
    request.kind = DrillKind::Multiplication;
    request.settings = SheetSettings{};
    request.settings.digits = 1;
    for (ChosenProblem& p : missed) std::swap(p.operands[0], p.operands[1]);
  }
  request.problems = std::move(missed);
  emit practiseRequested(request);
  accept();
}

void HistoryWindow::practiseMissed() {
  const std::vector<MissedOfKind> chosen = weak_->chosenMissed();
  const SheetKind kind = chosen.front().kind;
  if (std::any_of(chosen.begin(), chosen.end(), [kind](const MissedOfKind& m) { return m.kind != kind; })) {
    platform_.showMessage(this, tr("もう一度練習する問題は、同じ種類の中から選んで下さい。"), tr("もう一度確認"),
                          MessageIcon::Information);
    return;
  }
  PracticeRequest request;
  request.kind = drillKindOf(kind).value_or(DrillKind::Addition);
  for (const MissedOfKind& m : chosen) request.problems.push_back({m.problem.operands, m.problem.answer});
  request.origin = {true, {}};
  emit practiseRequested(request);
  accept();
}

void HistoryWindow::practiseFacts() {
  const std::vector<WeakFact> facts = weak_->chosenFacts();
  if (facts.empty()) {
    platform_.showMessage(this, tr("苦手な九九はまだ見つかっていません。九九の表から練習する九九を選んで下さい。"),
                          tr("もう一度確認"), MessageIcon::Information);
    return;
  }
  PracticeRequest request;
  request.kind = DrillKind::Multiplication;
  request.settings.digits = 1;
  SeededRandom random(static_cast<std::uint64_t>(clock_()));
  request.problems = factsTwiceShuffled(facts, random);
  request.origin = {true, {}};
  emit practiseRequested(request);
  accept();
}

std::map<std::string, std::string> HistoryWindow::learnerNames() const {
  std::map<std::string, std::string> names;
  for (const LearnerRecord& l : learners_) names[l.uuid] = learnerDisplayName(l.name);
  return names;
}

QString HistoryWindow::chosenLearnerName() const { return learner_->currentText(); }

void HistoryWindow::exportSheetsChosen() {
  const QString path = platform_.chooseFileToSave(
      this, {tr("シートをCSVで保存"), tr("CSV ファイル (*.csv)"), QString(), tr("学習の記録-シート.csv")});
  if (path.isEmpty()) return;
  const QString failure = HistoryExport(learnerNames()).writeSheets(path, sheets_->sheets());
  if (!failure.isEmpty()) {
    platform_.showMessage(this, tr("CSV ファイルを保存できませんでした。\n\n%1").arg(failure), tr("CSV保存確認"),
                          MessageIcon::Stop);
  }
}

void HistoryWindow::exportAnswersChosen() {
  const QString path = platform_.chooseFileToSave(
      this, {tr("解答をCSVで保存"), tr("CSV ファイル (*.csv)"), QString(), tr("学習の記録-解答.csv")});
  if (path.isEmpty()) return;
  const SheetQuery q = query();
  const QString failure = q.learnerUuid.empty() ? HistoryExport(learnerNames()).writeSheets(path, {})
                                                : HistoryExport(learnerNames()).writeAnswers(path, store_, q);
  if (!failure.isEmpty()) {
    platform_.showMessage(this, tr("CSV ファイルを保存できませんでした。\n\n%1").arg(failure), tr("CSV保存確認"),
                          MessageIcon::Stop);
  }
}

void HistoryWindow::printChosen() { print(ReportLength::Whole); }

void HistoryWindow::printOnePageChosen() { print(ReportLength::OnePage); }

HistoryReportContent HistoryWindow::reportContent() {
  refreshWeakFacts();
  refreshImprovement();
  HistoryReportContent content;
  content.learner = chosenLearnerName();
  const std::vector<SheetRecord>& shown = sheets_->sheets();
  QString period = period_->currentText();
  if (!shown.empty()) {
    const auto [oldest, newest] =
        std::minmax_element(shown.begin(), shown.end(),
                            [](const SheetRecord& a, const SheetRecord& b) { return a.startedAt < b.startedAt; });
    period += tr("（%1〜%2）").arg(dateOf(oldest->startedAt), dateOf(newest->startedAt));
  }
  content.period = period;
  content.kinds = kind_->currentText();
  content.printedOn = toQString(dateText(platform_.now()));
  const std::int64_t now = clock_();
  content.totals = practiceTotals(shown, calendar_);
  content.streak = practiceStreak(shown, now, calendar_);
  std::tie(content.rateChart, content.timeChart) = chartData();
  const ComparedPeriods periods = improvement_->periods(calendar_);
  content.compared = tr("%1 と %2 をくらべて").arg(periods.laterName, periods.earlierName);
  const ImprovementWords words = improvementWords(comparison_);
  content.better = words.better;
  content.practise = words.practise;
  daysStale_ = true;
  refreshDays();
  content.spans = days_->model()->spans();
  content.spanLength = days_->length();
  content.sheets = shown;
  content.facts = weak_->grid();
  refreshMastery();
  content.mastery = mastery_->statuses();
  return content;
}

void HistoryWindow::print(ReportLength length) {
  int copies = 1;
  const std::unique_ptr<QPagedPaintDevice> printer = platform_.askPrinter(this, copies, tr("ぞるびん 学習の記録"));
  if (!printer) return;
  if (!printHistoryReport(*printer, reportContent(), length, copies)) {
    platform_.showMessage(this, tr("印刷できませんでした。"), tr("印刷確認"), MessageIcon::Stop);
  }
}

// What these questions lead to cannot be undone: キャンセル is the default.
bool HistoryWindow::confirm(const QString& words, const QString& title) {
  return platform_.showMessage(this, words, title, MessageIcon::Question, MessageButtons::CancelFirst) ==
         MessageAnswer::Ok;
}

void HistoryWindow::storeFailed(const QString& what) {
  platform_.showMessage(this, what + QStringLiteral("\n\n") + faultReason(store_.status(), StoreUse::Reading),
                        tr("学習の記録確認"), MessageIcon::Exclamation);
}

void HistoryWindow::chooseLearner(const std::string& uuid) {
  fillLearners();
  const int index = learner_->findData(toQString(uuid));
  if (index >= 0) {
    const QSignalBlocker blocker(learner_);
    learner_->setCurrentIndex(index);
  }
  reload();
}

void HistoryWindow::renameLearnerChosen() {
  if (learner_->currentData().toString().isEmpty()) return;
  auto* dialog = new LearnerNameDialog(chosenLearnerName(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] { renameLearner(dialog->name()); });
  dialog->open();
}

void HistoryWindow::mergeLearnerChosen() {
  const std::string from = learner_->currentData().toString().toStdString();
  if (from.empty()) return;
  std::vector<LearnerRecord> others;
  for (const LearnerRecord& l : learners_) {
    if (l.uuid != from) others.push_back(l);
  }
  if (others.empty()) return;
  auto* dialog = new LearnerMergeDialog(chosenLearnerName(), others, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] { mergeLearnerInto(dialog->chosenUuid()); });
  dialog->open();
}

void HistoryWindow::renameLearner(const QString& name) {
  const std::string uuid = learner_->currentData().toString().toStdString();
  const std::string newName = name.toStdString();
  const auto current =
      std::find_if(learners_.begin(), learners_.end(), [&uuid](const LearnerRecord& l) { return l.uuid == uuid; });
  if (uuid.empty() || current == learners_.end() || current->name == newName) return;
  const auto taken = std::find_if(learners_.begin(), learners_.end(),
                                  [&newName](const LearnerRecord& l) { return l.name == newName; });
  if (taken != learners_.end()) {
    mergeLearnerInto(taken->uuid);
    return;
  }
  if (platform_.showMessage(this,
                            tr("「%1」の名前を「%2」に変えます。記録はそのまま残ります。\n\n変えますか？")
                                .arg(chosenLearnerName(), learnerName(newName)),
                            tr("名前変更確認"), MessageIcon::Question, MessageButtons::OkCancel) != MessageAnswer::Ok) {
    return;
  }
  if (!store_.renameLearner(uuid, newName)) storeFailed(tr("解答者の名前を変えられませんでした。"));
  chooseLearner(uuid);
}

void HistoryWindow::mergeLearnerInto(const std::string& intoUuid) {
  const std::string from = learner_->currentData().toString().toStdString();
  const auto into = std::find_if(learners_.begin(), learners_.end(),
                                 [&intoUuid](const LearnerRecord& l) { return l.uuid == intoUuid; });
  if (from.empty() || from == intoUuid || into == learners_.end()) return;
  if (!confirm(tr("「%1」の記録をすべて「%2」の記録にまとめます。「%1」という解答者はなくなります。"
                  "まとめた記録は分けられません。\n\nまとめますか？")
                   .arg(chosenLearnerName(), learnerName(into->name)),
               tr("記録まとめ確認"))) {
    return;
  }
  if (!store_.mergeLearner(from, intoUuid)) storeFailed(tr("記録をまとめられませんでした。"));
  chooseLearner(intoUuid);
}

void HistoryWindow::deleteLearnerChosen() {
  const std::string uuid = learner_->currentData().toString().toStdString();
  if (uuid.empty()) return;
  if (!confirm(tr("「%1」の学習の記録をすべて削除します。削除した記録は元に戻せません。\n\n削除しますか？")
                   .arg(chosenLearnerName()),
               tr("記録削除確認"))) {
    return;
  }
  if (!store_.deleteLearner(uuid)) storeFailed(tr("学習の記録を削除できませんでした。"));
  fillLearners();
  reload();
}

void HistoryWindow::deleteAllChosen() {
  if (!confirm(tr("すべての解答者の学習の記録を削除します。削除した記録は元に戻せません。\n\n削除しますか？"),
               tr("全記録削除確認"))) {
    return;
  }
  if (!store_.deleteAll()) storeFailed(tr("学習の記録を削除できませんでした。"));
  fillLearners();
  reload();
}

}  // namespace zorbin
