// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/ResultsLogStore.h"
#include "log/ResultsLogTable.h"
#include "support/LogRows.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

class ResultsLogTableTest : public testing::Test {
 protected:
  ResultsLogTableTest() {
    ResultsLog stored;
    for (int n : {1, 2, 3}) stored.row(n) = numberedLogRow(n);
    writeResultsLog(stored, store);
    log.load();
  }
  bool designated(int row) const { return table.index(row - 1, 0).data(ResultsLogTable::DesignatedRole).toBool(); }

  MemoryStore store;
  ResultsLogStore log{store};
  ResultsLogTable table{log};
};

TEST_F(ResultsLogTableTest, ShowsEachFieldUnderItsCaption) {
  EXPECT_EQ(table.rowCount(), kLogRows);
  EXPECT_EQ(table.columnCount(), kLogColumns);
  EXPECT_EQ(table.index(1, LogDate).data().toString(), QStringLiteral("2026/12/2"));
  EXPECT_EQ(table.index(1, LogKind).data().toString(), QStringLiteral("－"));
  EXPECT_TRUE(table.index(3, LogDate).data().toString().isEmpty());
  EXPECT_EQ(table.headerData(LogAve, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("平均解答時間（秒）"));
  EXPECT_EQ(table.headerData(LogKind, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("＋/－/÷/×/税"));
}

TEST_F(ResultsLogTableTest, ADesignationStaysWithItsRecordWhenTheLogChanges) {
  EXPECT_TRUE(table.setData(table.index(2, 0), true, ResultsLogTable::DesignatedRole));
  EXPECT_FALSE(table.setData(table.index(2, 0), true, Qt::DisplayRole));
  table.setDesignated(5, true);
  EXPECT_FALSE(designated(5)) << "a free row is never designated";
  QSignalSpy reset(&table, &ResultsLogTable::modelReset);

  ASSERT_TRUE(log.remove({numberedLogRow(1)}));
  EXPECT_EQ(reset.count(), 1);
  EXPECT_TRUE(designated(2)) << "row 3 moved up to row 2";
  EXPECT_FALSE(designated(3));
  EXPECT_EQ(table.index(1, LogDate).data().toString(), QStringLiteral("2026/12/3"));
}

}  // namespace
