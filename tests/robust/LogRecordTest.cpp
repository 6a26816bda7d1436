// SPDX-License-Identifier: GPL-3.0-or-later
// Records in forms this program does not write (found in a hand-edited store) go back into
// the store exactly as they were read when the log is written again, unless the row itself
// changed.

#include <gtest/gtest.h>

#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "support/LogRows.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

// Records holding more than the eight columns this program reads from them, or fewer
// (damaged records that would read as other rows once written in this program's form).
const char* const kOtherForms[] = {
    "2026/12/05,午前 10:10,10,2,2,4,80,＋,extra,,more,",
    "2026/12/05,午前,10:10,10,2,2,4,80,＋,",
    "a,b,c,d,e,f,g,h,i,＋,",
    "1,2,3,4,5,6,7,8,9,10,",
    "2026/12/01,午前 09:01,10,90,－,",
    "2026/12/01,－,",
    "2026/12/01,午前 09:01,10,2,2,4,×,",
};

TEST(LogRecordOfAnotherForm, IsWrittenBackAsItWasRead) {
  MemoryStore store;
  int n = 0;
  for (const char* record : kOtherForms) store.write(Section::Position, keys::LogData(++n), record);
  ResultsLog log = readResultsLog(store);
  LogRow saved;
  saved[LogDate] = "2026/12/20";
  saved[LogKind] = "＋";
  log.add(saved);
  ASSERT_TRUE(writeResultsLog(log, store));
  n = 0;
  for (const char* record : kOtherForms) EXPECT_EQ(store.read(Section::Position, keys::LogData(++n)), record);
  EXPECT_EQ(store.read(Section::Position, keys::LogData(n + 1)), "2026/12/20,,,,,,,＋,");
}

TEST(LogRecordOfAnotherForm, MovesWithItsRowAndIsRewrittenOnceTheRowChanges) {
  MemoryStore store;
  store.write(Section::Position, keys::LogData(2), kOtherForms[0]);
  store.write(Section::Position, keys::LogData(3), kOtherForms[1]);
  ResultsLog log = readResultsLog(store);
  log.compact();
  log.row(2)[LogRate] = "90";
  ASSERT_TRUE(writeResultsLog(log, store));
  EXPECT_EQ(store.read(Section::Position, keys::LogData(1)), kOtherForms[0]);
  EXPECT_EQ(store.read(Section::Position, keys::LogData(2)), "2026/12/05,午前,10:10,10,2,2,90,80,");
  EXPECT_EQ(store.read(Section::Position, keys::LogData(3)), ",,,,,,,,");
}

TEST(LogRecordOfAnotherForm, AFreeRowIsStillWrittenByTheSevenFieldRule) {
  EXPECT_EQ(encodeRecord(decodeRecord(",,,,,,,,")), ",,,,,,,＋,");
  EXPECT_EQ(decodeRecord("d,t,10,2,2,4,80,＋,extra,"), decodeRecord("d,t,10,2,2,4,80,＋,"))
      << "the record read is not part of the row's value";
}

}  // namespace
