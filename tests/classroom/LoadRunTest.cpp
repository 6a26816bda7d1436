// SPDX-License-Identifier: GPL-3.0-or-later
// Thirty machines of 40 sheets of 30 answers each upload to one server at once: every row
// arrives exactly once. (bench/classroom_bench prints how long the drain takes.)
#include <gtest/gtest.h>

#include "support/LoadRun.h"

namespace {

TEST(LoadRun, ThirtyMachinesAtOnceSendEveryRowExactlyOnce) {
  classroomtest::ClassroomDatabase classroom;
  ASSERT_TRUE(classroom.start()) << classroom.error().toStdString();
  classroomtest::LoadRun run(classroom, {30, 40, 30});
  ASSERT_TRUE(run.prepare()) << run.error().toStdString();
  ASSERT_GE(run.drain(180000), 0) << "the queues did not drain";
  const std::multiset<std::string> local = run.localAnswers();
  EXPECT_EQ(local.size(), 36000u);
  EXPECT_EQ(run.serverAnswers(), local);
  EXPECT_EQ(classroom.scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets")), QStringLiteral("1200"));
  EXPECT_EQ(classroom.scalar(QStringLiteral("SELECT count(DISTINCT account) FROM zorbin.learners")),
            QStringLiteral("30"));
  EXPECT_EQ(classroom.scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets WHERE class_name = '2組'")),
            QStringLiteral("400"));
}

}  // namespace
