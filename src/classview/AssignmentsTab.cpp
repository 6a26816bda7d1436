// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentsTab.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "classview/ClassCells.h"
#include "common/CoreText.h"
#include "common/RecordViews.h"

namespace zorbin {
namespace {

QTableWidget* table(QWidget* parent, const char* name, const QString& accessible, const QStringList& headers) {
  auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setAccessibleName(accessible);
  t->setHorizontalHeaderLabels(headers);
  setUpRecordTable(t);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

}  // namespace

AssignmentsTab::AssignmentsTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Class.AssignmentsTab"));
  auto* layout = new QVBoxLayout(this);
  assignments_ =
      table(this, "Class.Assignments", tr("宿題の一覧"), {tr("期限"), tr("種類"), tr("問題数"), tr("できた人")});
  layout->addWidget(assignments_, 1);
  set_ = new QPushButton(tr("宿題を出す(&N)..."), this);
  set_->setObjectName(QStringLiteral("Class.SetAssignment"));
  set_->setAccessibleName(tr("宿題を出す"));
  set_->setEnabled(false);
  layout->addWidget(set_, 0, Qt::AlignLeft);
  work_ = table(this, "Class.AssignmentWork", tr("宿題をした人"),
                {tr("名前"), tr("アカウント"), tr("状態"), tr("正解率（％）"), tr("1問の秒数"), tr("日時")});
  layout->addWidget(work_, 2);
  connect(set_, &QPushButton::clicked, this, &AssignmentsTab::setRequested);
  connect(assignments_, &QTableWidget::currentCellChanged, this, [this](int row) { showWork(row); });
}

QTableWidget* AssignmentsTab::machinesTable(QWidget* parent) {
  return table(
      parent, "Class.Machines", tr("端末の一覧"),
      {tr("端末"), tr("アカウント"), tr("最終送信"), tr("報告"), tr("未送信の答え"), tr("送れない記録"), tr("理由")});
}

void AssignmentsTab::showView(const ClassView& view) {
  view_ = view;
  // Work is set for one of the server's classes.
  set_->setEnabled(view.problem.isEmpty() && view.theClass.id != 0);
  const QSignalBlocker quiet(assignments_);
  assignments_->setRowCount(static_cast<int>(view_.assignments.size()));
  for (int row = 0; row < assignments_->rowCount(); ++row) {
    const ClassAssignment& a = view_.assignments[static_cast<std::size_t>(row)];
    std::set<std::string> done;
    for (const AssignmentWork& w : a.work) {
      if (w.finished) done.insert(w.account);
    }
    assignments_->setItem(row, 0, readOnlyCell(a.assignment.dueOn.toString(QStringLiteral("yyyy/MM/dd"))));
    assignments_->setItem(row, 1, readOnlyCell(coreText(kindName(a.assignment.kind))));
    assignments_->setItem(row, 2, readOnlyCell(QString::number(a.assignment.settings.problems)));
    assignments_->setItem(row, 3, readOnlyCell(tr("%1 / %2 人").arg(done.size()).arg(view_.learners.size())));
  }
  if (assignments_->rowCount() > 0) assignments_->selectRow(0);
  showWork(assignments_->rowCount() > 0 ? 0 : -1);
}

void AssignmentsTab::showWork(int row) {
  work_->setRowCount(0);
  if (row < 0 || static_cast<std::size_t>(row) >= view_.assignments.size()) return;
  const ClassAssignment& a = view_.assignments[static_cast<std::size_t>(row)];
  std::set<std::string> seen;
  for (const AssignmentWork& w : a.work) {
    const int r = work_->rowCount();
    work_->insertRow(r);
    work_->setItem(r, 0, readOnlyCell(learnerName(w.learnerName)));
    work_->setItem(r, 1, readOnlyCell(QString::fromStdString(w.account)));
    work_->setItem(r, 2, readOnlyCell(w.finished ? tr("できた") : tr("とちゅう")));
    work_->setItem(r, 3, readOnlyCell(QString::number(w.rate)));
    work_->setItem(r, 4, readOnlyCell(QString::number(w.secondsPerProblem, 'f', 1)));
    work_->setItem(r, 5, readOnlyCell(classTime(w.endedAt)));
    seen.insert(w.account);
  }
  // Those of the class without a sheet of it.
  for (const ClassLearnerSummary& learner : view_.learners) {
    if (seen.contains(learner.account)) continue;
    const int r = work_->rowCount();
    work_->insertRow(r);
    work_->setItem(r, 0, readOnlyCell(learnerName(learner.learner.name)));
    work_->setItem(r, 1, readOnlyCell(QString::fromStdString(learner.account)));
    work_->setItem(r, 2, readOnlyCell(tr("まだ")));
    for (int c = 3; c < 6; ++c) work_->setItem(r, c, readOnlyCell(QString()));
  }
}

void showMachines(QTableWidget* machines, const std::vector<MachineState>& states) {
  machines->setRowCount(static_cast<int>(states.size()));
  for (int row = 0; row < machines->rowCount(); ++row) {
    const MachineState& m = states[static_cast<std::size_t>(row)];
    machines->setItem(row, 0, readOnlyCell(m.host));
    machines->setItem(row, 1, readOnlyCell(m.account));
    machines->setItem(row, 2, readOnlyCell(classTime(m.lastUpload)));
    machines->setItem(row, 3, readOnlyCell(classTime(m.reportedAt)));
    machines->setItem(row, 4, readOnlyCell(QString::number(m.waitingAnswers)));
    machines->setItem(row, 5, readOnlyCell(QString::number(m.quarantined)));
    QString reasons = m.reasons;
    machines->setItem(row, 6, readOnlyCell(reasons.replace(QLatin1Char('\n'), QStringLiteral(" / "))));
  }
}

}  // namespace zorbin
