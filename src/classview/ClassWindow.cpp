// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "AssignmentDialog.h"
#include "AssignmentsTab.h"
#include "classroom/ClassReader.h"
#include "classview/ClassCells.h"
#include "common/AppState.h"
#include "common/CoreText.h"
#include "common/Pictures.h"
#include "common/RecordViews.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "core/Csv.h"
#include "historyview/HistoryExport.h"
#include "historyview/WeakFactsPanel.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {
namespace {

enum Column {
  Name,
  Account,
  LastActivity,
  Sheets,
  Rate,
  RateTrend,
  Seconds,
  SpeedTrend,
  TableSure,
  SumsSure,
  DifferencesSure,
  ColumnCount
};
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("zorbin::ClassWindow", "名前"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "アカウント"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "最後の学習"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "枚数"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "正解率（％）"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "傾向"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "1問の秒数"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "傾向"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "九九 できた/81"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "足し算 できた/81"),
                                QT_TRANSLATE_NOOP("zorbin::ClassWindow", "引き算 できた/81")};
// The operation whose facts できた a column counts.
constexpr std::pair<Column, FactOperation> kMasteryColumns[] = {{TableSure, FactOperation::Multiplication},
                                                                {SumsSure, FactOperation::Addition},
                                                                {DifferencesSure, FactOperation::Subtraction}};

QString text(const std::string& s) { return QString::fromStdString(s); }

// A figure that sorts as a number; empty when there is none.
QTableWidgetItem* figureCell(const std::optional<double>& value) {
  auto* item = readOnlyCell(QString());
  if (value) item->setData(Qt::DisplayRole, QString::fromStdString(figureText(value)).toDouble());
  return item;
}

// A name for a file: the class name without what a file name cannot hold.
QString fileNamePart(QString name) {
  for (QChar& c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
  }
  return name.left(40);
}

}  // namespace

ClassWindow::ClassWindow(AppState& state, Platform& platform, WindowOpener& opener, ClassReader& reader,
                         QString className, QWidget* parent, std::function<std::int64_t()> clock)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      app_(state),
      platform_(platform),
      opener_(opener),
      reader_(reader),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); }),
      chosen_{0, std::move(className), 0, {}} {
  setObjectName(QStringLiteral("CLASS"));
  setWindowTitle(tr("学級の記録"));
  setWindowIcon(picture(QString::fromStdString(state.programDir), QStringLiteral("zorbin")));
  setWindowModality(Qt::ApplicationModal);
  paintGrey(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(buildFilters());

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("Class.Tabs"));
  tabs_->setAccessibleName(tr("学級の記録の表示"));
  list_ = new QTableWidget(0, ColumnCount, tabs_);
  list_->setObjectName(QStringLiteral("Class.List"));
  list_->setAccessibleName(tr("学級の一覧"));
  QStringList headers;
  for (const char* header : kHeaders) headers << tr(header);
  list_->setHorizontalHeaderLabels(headers);
  setUpRecordTable(list_);
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
  // In the reader's order (by name) until the teacher sorts by a column.
  list_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  connect(list_, &QTableWidget::cellDoubleClicked, this, &ClassWindow::openLearnerChosen);
  tabs_->addTab(list_, tr("学級の一覧(&1)"));
  facts_ = new WeakFactsPanel(tabs_);
  facts_->setObjectName(QStringLiteral("Class.Facts"));
  tabs_->addTab(facts_, tr("苦手な九九(&2)"));
  assignments_ = new AssignmentsTab(tabs_);
  tabs_->addTab(assignments_, tr("宿題(&3)"));
  machines_ = AssignmentsTab::machinesTable(tabs_);
  tabs_->addTab(machines_, tr("端末(&4)"));
  connect(assignments_, &AssignmentsTab::setRequested, this, &ClassWindow::setAssignmentChosen);
  layout->addWidget(framedTabs(tabs_, this), 1);
  layout->addWidget(buildButtons());

  connect(&reader_, &ClassReader::loaded, this, &ClassWindow::showView);
  connect(&reader_, &ClassReader::learnerCopied, this, &ClassWindow::learnerCopied);
  connect(&reader_, &ClassReader::assignmentSet, this, &ClassWindow::assignmentSet);

  const Twips twips = Twips::forWidget(this);
  setFirstOuterSize(this, twips.size(12000, 8400));
  if (parent) placeOverParent(this, parent);
  list_->setFocus();
}

ClassWindow::~ClassWindow() = default;

QWidget* ClassWindow::buildFilters() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("Class.Filters"));
  QHBoxLayout* row = choiceRow(bar);
  class_ = addChoice(row, tr("学級(&C)："), "Class.Class", tr("学級"));
  widenForNames(class_);
  class_->addItem(chosen_.caption());
  period_ = addChoice(row, tr("期間(&P)："), "Class.Period", tr("期間"));
  addPeriodChoices(period_);
  period_->setCurrentIndex(1);
  auto* again = new QPushButton(tr("読み直す(&R)"), bar);
  again->setObjectName(QStringLiteral("Class.Reload"));
  again->setAccessibleName(tr("読み直す"));
  row->addWidget(again);
  state_ = whiteLabel(QString(), bar);
  state_->setObjectName(QStringLiteral("Class.State"));
  state_->setAccessibleName(tr("学級の記録の状態"));
  row->addWidget(state_, 1);

  connect(class_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= view_.classes.size()) return;
    chosen_ = view_.classes[static_cast<std::size_t>(index)];
    reload();
  });
  connect(period_, &QComboBox::activated, this, &ClassWindow::reload);
  connect(again, &QPushButton::clicked, this, &ClassWindow::reload);
  return bar;
}

QWidget* ClassWindow::buildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 4, 8, 8);
  const auto button = [&](const QString& caption, const char* name, const QString& accessible) {
    auto* b = new QPushButton(caption, bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(accessible);
    row->addWidget(b);
    return b;
  };
  openLearner_ = button(tr("個人の記録(&O)..."), "Class.OpenLearner", tr("個人の記録"));
  exportList_ = button(tr("一覧を CSV に(&L)..."), "Class.ExportList", tr("一覧を CSV に"));
  exportSheets_ = button(tr("シートを CSV に(&S)..."), "Class.ExportSheets", tr("シートを CSV に"));
  row->addStretch(1);
  QPushButton* help = button(tr("ヘルプ(&H)"), "Class.Help", tr("ヘルプ"));
  QPushButton* close = button(tr("閉じる"), "Class.Close", tr("閉じる"));
  for (QPushButton* b : {openLearner_, exportList_, exportSheets_}) b->setEnabled(false);
  connect(openLearner_, &QPushButton::clicked, this, &ClassWindow::openLearnerChosen);
  connect(exportList_, &QPushButton::clicked, this, &ClassWindow::exportListChosen);
  connect(exportSheets_, &QPushButton::clicked, this, &ClassWindow::exportSheetsChosen);
  connect(help, &QPushButton::clicked, this, &ClassWindow::helpChosen);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  return bar;
}

std::int64_t ClassWindow::chosenSince() const {
  return periodStart(static_cast<Period>(period_->currentData().toInt()), clock_());
}

void ClassWindow::reload() {
  since_ = chosenSince();
  state_->setText(tr("読み込んでいます…"));
  state_->setToolTip(QString());
  reader_.load(chosen_, since_);
}

void ClassWindow::showView(const ClassView& view) {
  // A class asked for by name only comes back as the server's class the reader chose for it.
  const bool byName = chosen_.id == 0 && (chosen_.name.isEmpty() || view.theClass.name == chosen_.name);
  if (!(view.theClass == chosen_ || byName) || view.since != since_) return;
  chosen_ = view.theClass;
  view_ = view;
  if (!view.problem.isEmpty()) {
    state_->setText(tr("学級の記録を読めません。"));
    state_->setToolTip(Qt::convertFromPlainText(view.problem));
  } else {
    state_->setText(tr("%1 人・シート %2 枚").arg(view.learners.size()).arg(view.sheets.size()));
    state_->setToolTip(QString());
    if (std::find(view_.classes.begin(), view_.classes.end(), chosen_) == view_.classes.end()) {
      view_.classes.insert(view_.classes.begin(), chosen_);
    }
    class_->clear();
    for (const ClassChoice& choice : view_.classes) class_->addItem(choice.caption());
    class_->setCurrentIndex(
        static_cast<int>(std::find(view_.classes.begin(), view_.classes.end(), chosen_) - view_.classes.begin()));
  }
  fillList();
  facts_->showFigures(view.facts, {});
  assignments_->showView(view_);
  showMachines(machines_, view_.machines);
  const bool shown = view.problem.isEmpty();
  openLearner_->setEnabled(shown && !view.learners.empty());
  exportList_->setEnabled(shown);
  exportSheets_->setEnabled(shown);
}

void ClassWindow::fillList() {
  list_->setSortingEnabled(false);
  list_->setRowCount(static_cast<int>(view_.learners.size()));
  for (int row = 0; row < list_->rowCount(); ++row) {
    const ClassLearnerSummary& learner = view_.learners[static_cast<std::size_t>(row)];
    QTableWidgetItem* name = readOnlyCell(learnerName(learner.learner.name));
    name->setData(Qt::UserRole, row);
    list_->setItem(row, Name, name);
    list_->setItem(row, Account, readOnlyCell(text(learner.account)));
    list_->setItem(row, LastActivity, readOnlyCell(classTime(learner.lastActivity)));
    QTableWidgetItem* sheets = readOnlyCell(QString());
    sheets->setData(Qt::DisplayRole, learner.sheets);
    list_->setItem(row, Sheets, sheets);
    list_->setItem(row, Rate, figureCell(learner.rate));
    list_->setItem(row, RateTrend, readOnlyCell(text(trendMark(learner.rateTrend))));
    list_->setItem(row, Seconds, figureCell(learner.secondsPerProblem));
    list_->setItem(row, SpeedTrend, readOnlyCell(text(trendMark(learner.speedTrend))));
    // "47/81", sorting by the facts できた.
    for (const auto& [column, operation] : kMasteryColumns) {
      if (static_cast<std::size_t>(row) >= view_.mastery.size()) break;
      const Mastery& m = view_.mastery[static_cast<std::size_t>(row)][static_cast<std::size_t>(operation)];
      QTableWidgetItem* sure = readOnlyCell(QString());
      sure->setData(Qt::DisplayRole, m.sure);
      sure->setData(Qt::ToolTipRole, coreText(masteryText(operation, m)));
      sure->setData(Qt::AccessibleTextRole, coreText(masteryText(operation, m)));
      list_->setItem(row, column, sure);
    }
  }
  list_->setSortingEnabled(true);
  if (list_->rowCount() > 0) list_->selectRow(0);
}

void ClassWindow::openLearnerChosen() {
  const int row = list_->currentRow();
  if (row < 0 || !copyingName_.isEmpty()) return;
  const int index = list_->item(row, Name)->data(Qt::UserRole).toInt();
  const LearnerRecord& learner = view_.learners[static_cast<std::size_t>(index)].learner;
  copyingName_ = learnerName(learner.name);
  state_->setText(tr("%1 さんの記録を読み込んでいます…").arg(copyingName_));
  reader_.copyLearner(chosen_, learner, copyDir_.filePath(QStringLiteral("learner-%1.sqlite").arg(++copies_)));
}

void ClassWindow::learnerCopied(const QString& historyPath, const QString& problem) {
  const QString name = copyingName_;
  copyingName_.clear();
  if (name.isEmpty()) return;
  state_->setText(tr("%1 人・シート %2 枚").arg(view_.learners.size()).arg(view_.sheets.size()));
  if (!problem.isEmpty()) {
    platform_.showMessage(this, tr("%1 さんの記録を読めません。\n%2").arg(name, problem), tr("学級の記録"),
                          MessageIcon::Exclamation);
    return;
  }
  emit learnerViewReady(historyPath, name);
}

QString ClassWindow::chooseCsvFile(const QString& title, const QString& name) {
  FileOpenRequest request;
  request.title = title;
  request.filter = tr("CSV ファイル (*.csv)");
  request.initialDir = QDir::homePath();
  request.initialName = name + QStringLiteral("-") + fileNamePart(chosen_.name) + QStringLiteral(".csv");
  return platform_.chooseFileToSave(this, request);
}

void ClassWindow::exportListChosen() {
  const QString path = chooseCsvFile(tr("学級の一覧を CSV に"), tr("学級の一覧"));
  if (path.isEmpty()) return;
  std::string content(kUtf8ByteOrderMark);
  content += csvRecord(classListCsvHeader());
  for (const ClassLearnerSummary& learner : view_.learners) {
    content += csvRecord(classListCsvFields(learner, classTime(learner.lastActivity).toStdString()));
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), static_cast<qint64>(content.size())) < 0 ||
      !file.commit()) {
    platform_.showMessage(this, tr("CSV ファイルに書けません。\n%1").arg(file.errorString()), tr("学級の記録"),
                          MessageIcon::Exclamation);
  }
}

void ClassWindow::exportSheetsChosen() {
  const QString path = chooseCsvFile(tr("学級のシートを CSV に"), tr("学級のシート"));
  if (path.isEmpty()) return;
  const QString problem = HistoryExport(view_.names).writeSheets(path, view_.sheets);
  if (!problem.isEmpty()) {
    platform_.showMessage(this, tr("CSV ファイルに書けません。\n%1").arg(problem), tr("学級の記録"),
                          MessageIcon::Exclamation);
  }
}

void ClassWindow::helpChosen() { opener_.openHelp(HelpCommand::Context, kHelpTopic); }

void ClassWindow::setAssignmentChosen() {
  AssignmentDialog dialog(PracticeChoices::fromSettings(app_.settings.values()),
                          QDateTime::fromMSecsSinceEpoch(clock_()).date(), this);
  emit modalOpened(&dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  state_->setText(tr("宿題を出しています…"));
  reader_.setAssignment(chosen_, dialog.assignment());
}

void ClassWindow::assignmentSet(const QString& problem) {
  if (!problem.isEmpty()) {
    platform_.showMessage(this, tr("宿題を出せませんでした。\n%1").arg(problem), tr("学級の記録"),
                          MessageIcon::Exclamation);
  }
  reload();
}

}  // namespace zorbin
