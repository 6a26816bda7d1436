// SPDX-License-Identifier: GPL-3.0-or-later
// 先生からの れんしゅう on the main window: the work not done yet, the soonest due first.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "classview/TeacherPracticeButton.h"

namespace zorbin {
namespace {

Assignment work(const char* id, SheetKind kind, int problems, QDate due, bool done = false) {
  Assignment a;
  a.id = QString::fromLatin1(id);
  a.kind = kind;
  a.settings.problems = problems;
  a.dueOn = due;
  a.done = done;
  return a;
}

TEST(TeacherPracticeButton, ShowsTheSoonestWorkNotDoneAndHidesWithoutAny) {
  TeacherPracticeButton button;
  EXPECT_TRUE(button.isHidden());
  button.showAssignments({work("late", SheetKind::Division, 5, QDate(2027, 2, 1)),
                          work("done", SheetKind::Tax, 5, QDate(2027, 1, 10), true),
                          work("soon", SheetKind::Addition, 10, QDate(2027, 1, 20))});
  EXPECT_FALSE(button.isHidden());
  EXPECT_EQ(button.text(), QStringLiteral("先生からの れんしゅう：足し算 10 問（1月20日まで）　ほかに 1 つ"));
  EXPECT_EQ(button.accessibleName(), QStringLiteral("先生からの れんしゅう"));
  QSignalSpy chosen(&button, &TeacherPracticeButton::assignmentChosen);
  button.click();
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen[0][0].value<Assignment>().id, QStringLiteral("soon"));

  button.showAssignments({work("done", SheetKind::Tax, 5, QDate(2027, 1, 10), true)});
  EXPECT_TRUE(button.isHidden());
}

}  // namespace
}  // namespace zorbin
