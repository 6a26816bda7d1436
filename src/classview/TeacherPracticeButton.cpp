// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeacherPracticeButton.h"

#include <algorithm>

namespace zorbin {

TeacherPracticeButton::TeacherPracticeButton(QWidget* parent) : QPushButton(parent) {
  setObjectName(QStringLiteral("ZORBIN.TeacherPractice"));
  setAccessibleName(tr("先生からの れんしゅう"));
  QFont larger = font();
  larger.setPointSizeF(larger.pointSizeF() * 1.3);
  larger.setBold(true);
  setFont(larger);
  hide();
  connect(this, &QPushButton::clicked, this, [this] { emit assignmentChosen(shown_); });
}

void TeacherPracticeButton::showAssignments(const std::vector<Assignment>& assignments) {
  std::vector<Assignment> open;
  std::copy_if(assignments.begin(), assignments.end(), std::back_inserter(open),
               [](const Assignment& a) { return !a.done; });
  std::stable_sort(open.begin(), open.end(),
                   [](const Assignment& a, const Assignment& b) { return a.dueOn < b.dueOn; });
  if (open.empty()) {
    hide();
    return;
  }
  shown_ = open.front();
  QString caption = tr("先生からの れんしゅう：%1").arg(assignmentCaption(shown_));
  if (open.size() > 1) caption += tr("　ほかに %1 つ").arg(open.size() - 1);
  setText(caption);
  setAccessibleDescription(caption);
  show();
}

}  // namespace zorbin
