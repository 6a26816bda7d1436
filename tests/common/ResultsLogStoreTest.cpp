// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/ResultsLogStore.h"
#include "core/Settings.h"
#include "support/LogRows.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

// Rows 1, 3 and 5 in the store, read by this copy at its start.
class ResultsLogStoreTest : public testing::Test {
 protected:
  ResultsLogStoreTest() {
    ResultsLog stored;
    for (int n : {1, 3, 5}) stored.row(n) = numberedLogRow(n);
    writeResultsLog(stored, store);
    log.load();
  }

  MemoryStore store;
  ResultsLogStore log{store};
  QSignalSpy spy{&log, &ResultsLogStore::changed};
};

TEST_F(ResultsLogStoreTest, ASavedResultGoesIntoTheFirstFreeRowOfWhatTheStoreHoldsNow) {
  store.write(Section::Position, keys::LogData(2), encodeRecord(numberedLogRow(7)));  // another copy saved it
  EXPECT_TRUE(log.add(numberedLogRow(9)));
  const std::vector<LogRow> expected{numberedLogRow(1), numberedLogRow(7), numberedLogRow(3), numberedLogRow(9),
                                     numberedLogRow(5)};
  EXPECT_EQ(filledRows(log.rows()), expected);
  EXPECT_EQ(readResultsLog(store), log.rows());
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(ResultsLogStoreTest, ASaveTheStoreRefusesChangesNothing) {
  const ResultsLog before = log.rows();
  store.setReadOnly(true);
  EXPECT_FALSE(log.add(numberedLogRow(9)));
  EXPECT_EQ(log.rows(), before);
  EXPECT_EQ(readResultsLog(store), before);
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(ResultsLogStoreTest, RemovingTakesOneRowPerRecordAndClosesTheGaps) {
  EXPECT_TRUE(log.remove({numberedLogRow(3), numberedLogRow(8)}));
  EXPECT_EQ(filledRows(log.rows()), (std::vector<LogRow>{numberedLogRow(1), numberedLogRow(5)}));
  EXPECT_TRUE(log.rows().row(3).isFree()) << "the gaps are closed";
  EXPECT_EQ(filledRows(readResultsLog(store)), filledRows(log.rows()));
  EXPECT_TRUE(readResultsLog(store).row(3).isFree());
  EXPECT_EQ(spy.count(), 1);
}

// The window goes on with what it shows when the store cannot keep a deletion or the gaps
// closed; the store keeps what it had.
TEST_F(ResultsLogStoreTest, ACompactionOrDeletionTheStoreRefusesHoldsForThisRun) {
  const ResultsLog before = readResultsLog(store);
  store.setReadOnly(true);
  EXPECT_FALSE(log.compact());
  EXPECT_EQ(log.rows().row(2), numberedLogRow(3));
  EXPECT_FALSE(log.remove({numberedLogRow(1)}));
  EXPECT_EQ(filledRows(log.rows()), (std::vector<LogRow>{numberedLogRow(3), numberedLogRow(5)}));
  EXPECT_EQ(log.rows().row(1), numberedLogRow(3));
  EXPECT_EQ(readResultsLog(store), before);
  EXPECT_EQ(spy.count(), 2);
}

}  // namespace
