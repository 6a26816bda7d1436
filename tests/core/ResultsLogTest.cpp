// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "support/LogRows.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

LogRow makeRow(std::initializer_list<std::string> columns) {
  LogRow row;
  int c = 0;
  for (const std::string& text : columns) row[c++] = text;
  return row;
}

// The rows the learner sees: the same filled rows in the same places (free rows carry no
// meaning beyond being free).
void expectSameRows(const ResultsLog& actual, const ResultsLog& expected) {
  for (int n = 1; n <= kLogRows; ++n) {
    if (expected.row(n).isFree())
      EXPECT_TRUE(actual.row(n).isFree()) << "row " << n;
    else
      EXPECT_EQ(actual.row(n), expected.row(n)) << "row " << n;
  }
}

ResultsLog logWith(std::initializer_list<int> filledRows) {
  ResultsLog log;
  for (int n : filledRows) log.row(n) = numberedLogRow(n);
  return log;
}

struct RecordCase {
  const char* name;
  std::string stored;
  LogRow expected;
};

TEST(LogRecord, ReadsEveryStoredForm) {
  const std::string tenThousand(10000, 'x');
  const std::string invalidUtf8 = "\xff\xfe\xc3";
  const RecordCase cases[] = {
      {"addition", "2005/04/24,午前 09:05,10,3,2,4,80,＋,",
       makeRow({"2005/04/24", "午前 09:05", "10", "3", "2", "4", "80", "＋"})},
      {"subtraction", "2005/04/24,午後 12:00,100,2,3,11,99,－,",
       makeRow({"2005/04/24", "午後 12:00", "100", "2", "3", "11", "99", "－"})},
      {"multiplication", "d,t,10,2,1,0,0,×,", makeRow({"d", "t", "10", "2", "1", "0", "0", "×"})},
      {"division", "d,t,10,2,1,0,0,÷,", makeRow({"d", "t", "10", "2", "1", "0", "0", "÷"})},
      {"tax", "d,t,10,2,1,0,0,税,", makeRow({"d", "t", "10", "2", "1", "0", "0", "税"})},
      {"seven fields count as addition", "2005/04/24,午前 09:05,10,3,2,4,80,",
       makeRow({"2005/04/24", "午前 09:05", "10", "3", "2", "4", "80", "＋"})},
      {"eight commas: a free row by the seven-field rule", ",,,,,,,,", makeRow({"", "", "", "", "", "", "", "＋"})},
      {"empty value: a free row", "", LogRow{}},
      {"value that ends early", "2005/04/24,午前 09:05,10",
       makeRow({"2005/04/24", "午前 09:05", "10", "", "", "", "", "＋"})},
      {"no commas at all", "garbage", makeRow({"garbage", "", "", "", "", "", "", "＋"})},
      {"unknown mark is kept", "d,t,10,2,2,4,80,?,", makeRow({"d", "t", "10", "2", "2", "4", "80", "?"})},
      {"mark without its comma is kept", "d,t,10,2,2,4,80,－", makeRow({"d", "t", "10", "2", "2", "4", "80", "－"})},
      {"extra fields before the mark", "a,b,c,d,e,f,g,h,i,＋,", makeRow({"a", "b", "c", "d", "e", "f", "g", "h"})},
      {"only commas and a mark", ",,,,,,,,,,,,＋,", makeRow({"", "", "", "", "", "", "", ""})},
      {"a mark alone", "＋,", makeRow({"＋", "", "", "", "", "", "", ""})},
      {"10 000 characters", tenThousand, makeRow({tenThousand, "", "", "", "", "", "", "＋"})},
      {"invalid UTF-8 bytes are kept", invalidUtf8 + ",t,10,2,2,4,80,＋,",
       makeRow({invalidUtf8, "t", "10", "2", "2", "4", "80", "＋"})},
      {"a cut mark byte", "d,t,10,2,2,4,80,\xef\xbc,", makeRow({"d", "t", "10", "2", "2", "4", "80", "\xef\xbc"})},
  };
  for (const RecordCase& c : cases) EXPECT_EQ(decodeRecord(c.stored), c.expected) << c.name;
}

TEST(LogRecord, WritesEveryColumnWithItsCommaAndReadsItBack) {
  const LogRow row = makeRow({"2005/04/24", "午前 09:05", "10", "3", "2", "4", "80", "＋"});
  EXPECT_EQ(encodeRecord(row), "2005/04/24,午前 09:05,10,3,2,4,80,＋,");
  EXPECT_EQ(encodeRecord(LogRow{}), ",,,,,,,,");
  EXPECT_EQ(encodeRecord(decodeRecord(",,,,,,,,")), ",,,,,,,＋,") << "free row read by the seven-field rule";
  for (DrillKind kind :
       {DrillKind::Subtraction, DrillKind::Multiplication, DrillKind::Tax, DrillKind::Addition, DrillKind::Division}) {
    LogRow r = row;
    r[LogKind] = std::string(operationMark(kind));
    EXPECT_EQ(decodeRecord(encodeRecord(r)), r);
  }
}

TEST(LogRecord, CommasNeverReachTheStoredFields) {
  const LogRow row = makeRow({"2005,04,24", "午前, 09:05", "1,0", "3", "2", "4,5", "80,", "＋"});
  const std::string record = encodeRecord(row);
  EXPECT_EQ(record, "2005，04，24,午前， 09:05,1，0,3,2,4，5,80，,＋,");
  const LogRow back = decodeRecord(record);
  EXPECT_EQ(back[LogDate], "2005，04，24");
  EXPECT_EQ(back[LogRate], "80，");
  EXPECT_EQ(back[LogKind], "＋");
}

TEST(LogRecord, MarksPerKind) {
  EXPECT_EQ(operationMark(DrillKind::Addition), "\uFF0B");
  EXPECT_EQ(operationMark(DrillKind::Subtraction), "\uFF0D");
  EXPECT_EQ(operationMark(DrillKind::Multiplication), "\u00D7");
  EXPECT_EQ(operationMark(DrillKind::Tax), "\u7A0E");
  EXPECT_EQ(operationMark(DrillKind::Division), "\u00F7");
}

TEST(LogStore, LoadsAndWritesAll25KeysInOneChange) {
  MemoryStore store;
  store.write(Section::Position, keys::LogData(1), "2005/04/24,午前 09:05,10,3,2,4,80,＋,");
  store.write(Section::Position, keys::LogData(3), "2005/04/25,午後 01:00,20,2,2,5,90,");
  store.write(Section::Config, keys::LogData(2), "in the wrong section,");
  ResultsLog log = readResultsLog(store);
  EXPECT_EQ(log.row(1)[LogKind], "＋");
  EXPECT_TRUE(log.row(2).isFree());
  EXPECT_EQ(log.row(3)[LogKind], "＋");
  EXPECT_EQ(log.row(3)[LogToi], "20");
  EXPECT_EQ(log.filledCount(), 2);

  const int writesBefore = store.writeCount();
  ASSERT_TRUE(writeResultsLog(log, store));
  EXPECT_EQ(store.writeCount(), writesBefore + 1);
  for (int n = 1; n <= kLogRows; ++n)
    EXPECT_EQ(store.read(Section::Position, keys::LogData(n)), encodeRecord(log.row(n)));
  EXPECT_EQ(store.read(Section::Position, keys::LogData(2)), ",,,,,,,,");
  EXPECT_EQ(store.read(Section::Position, keys::LogData(3)), "2005/04/25,午後 01:00,20,2,2,5,90,＋,");
  expectSameRows(readResultsLog(store), log);
}

TEST(LogStore, EveryReadableRowSurvivesAWriteUnchanged) {
  MemoryStore store;
  const std::string odd[] = {"garbage", std::string(10000, 'y'), "\xff,\xfe,", "d,t,10,2,2,4,80,?,",
                             "a,b",     "d,t,,,,,,＋,"};
  int n = 0;
  for (const std::string& value : odd) store.write(Section::Position, keys::LogData(++n), value);
  const ResultsLog first = readResultsLog(store);
  ASSERT_TRUE(writeResultsLog(first, store));
  expectSameRows(readResultsLog(store), first);
  EXPECT_EQ(first.filledCount(), 6);
}

TEST(LogStore, AReadOnlyStoreReportsFailureAndKeepsItsRows) {
  MemoryStore store;
  store.write(Section::Position, keys::LogData(1), encodeRecord(numberedLogRow(1)));
  store.setReadOnly(true);
  EXPECT_FALSE(writeResultsLog(logWith({1, 2, 3}), store));
  EXPECT_EQ(readResultsLog(store), logWith({1}));
}

// Saves re-read the store for what other copies saved; a copy alone must still write what it
// would write from its own table: free rows it wrote stay eight commas, rows read at the start
// by the seven-field rule keep their mark.
TEST(LogStore, ChangesByOneCopyWriteWhatItsOwnTableHolds) {
  MemoryStore store;
  store.write(Section::Position, keys::LogData(2), ",,,,,,,,");
  ResultsLog log = readResultsLog(store);
  ResultsLog empty;
  ASSERT_TRUE(writeResultsLog(empty, store));
  ResultsLog ours = empty;
  for (int n = 1; n <= 3; ++n)
    ASSERT_TRUE(changeResultsLog(store, ours, [n](ResultsLog& l) { l.add(numberedLogRow(n)); }));
  EXPECT_EQ(store.read(Section::Position, keys::LogData(4)), ",,,,,,,,");
  EXPECT_EQ(store.read(Section::Position, keys::LogData(3)), encodeRecord(numberedLogRow(3)));

  ASSERT_TRUE(writeResultsLog(log, store));
  ASSERT_TRUE(changeResultsLog(store, log, [](ResultsLog& l) { l.add(numberedLogRow(1)); }));
  EXPECT_EQ(store.read(Section::Position, keys::LogData(2)), ",,,,,,,＋,") << "read at the start as the rule says";

  ResultsLog theirs = readResultsLog(store);
  ASSERT_TRUE(changeResultsLog(store, theirs, [](ResultsLog& l) { l.clear(1); }));
  ASSERT_TRUE(changeResultsLog(store, log, [](ResultsLog& l) { l.add(numberedLogRow(5)); }));
  EXPECT_EQ(log.row(1), numberedLogRow(5)) << "the row the other copy emptied is taken from the store";
}

TEST(LogTable, AddingUsesTheFirstFreeRowOrDropsTheOldest) {
  struct Case {
    const char* name;
    ResultsLog before;
    int expectedRow;
    ResultsLog expectedAfterwards;
  };
  ResultsLog full;
  for (int n = 1; n <= kLogRows; ++n) full.row(n) = numberedLogRow(n);
  ResultsLog all24 = full;
  all24.clear(25);
  ResultsLog shifted;
  for (int n = 1; n < kLogRows; ++n) shifted.row(n) = numberedLogRow(n + 1);

  const LogRow fresh = numberedLogRow(99);
  auto with = [&](ResultsLog log, int n) {
    log.row(n) = fresh;
    return log;
  };
  const Case cases[] = {
      {"empty log: row 1", ResultsLog{}, 1, with(ResultsLog{}, 1)},
      {"one row: row 2", logWith({1}), 2, with(logWith({1}), 2)},
      {"24 rows: row 25, nothing dropped", all24, 25, with(all24, 25)},
      {"full: oldest dropped, new row 25", full, 25, with(shifted, 25)},
      {"gap: the first free row although later rows are filled", logWith({1, 2, 4, 5}), 3,
       with(logWith({1, 2, 4, 5}), 3)},
  };
  for (const Case& c : cases) {
    ResultsLog log = c.before;
    EXPECT_EQ(log.add(fresh), c.expectedRow) << c.name;
    EXPECT_EQ(log, c.expectedAfterwards) << c.name;
  }
}

TEST(LogTable, CompactionKeepsOrder) {
  ResultsLog log = logWith({2, 5, 6, 9, 25});
  log.row(7)[LogTime] = "left over in a free row";
  log.compact();
  ResultsLog expected;
  int n = 0;
  for (int from : {2, 5, 6, 9, 25}) expected.row(++n) = numberedLogRow(from);
  EXPECT_EQ(log, expected);
}

TEST(LogTable, RemovingRecordsEmptiesOneRowForEach) {
  ResultsLog log = logWith({1, 2, 3});
  log.row(4) = numberedLogRow(2);  // the same record twice
  removeRecords(log, {numberedLogRow(2), numberedLogRow(3), numberedLogRow(7)});
  EXPECT_EQ(log.row(1), numberedLogRow(1));
  EXPECT_TRUE(log.row(2).isFree());
  EXPECT_TRUE(log.row(3).isFree());
  EXPECT_EQ(log.row(4), numberedLogRow(2)) << "one row per record";
  EXPECT_EQ(log.filledCount(), 2) << "a record the log does not hold removes nothing";
}

TEST(LogTable, CompactionEmptiesTheFreeRowsItLeavesBehind) {
  ResultsLog log = logWith({1});
  log.row(2) = decodeRecord(",,,,,,,,");
  log.compact();
  EXPECT_EQ(encodeRecord(log.row(2)), ",,,,,,,,");
  EXPECT_EQ(log.row(1), numberedLogRow(1));
}

TEST(SavedRow, DescribesTheSheetThatWasWorked) {
  SheetSettings settings;
  settings.problems = 30;
  settings.digits = 3;
  settings.terms = 5;
  const CivilTime at{2005, 4, 24, 21, 5};
  EXPECT_EQ(resultRow(DrillKind::Addition, settings, at, "4", "80"),
            makeRow({"2005/04/24", "午後 09:05", "30", "5", "3", "4", "80", "＋"}));
  for (DrillKind kind : {DrillKind::Subtraction, DrillKind::Multiplication, DrillKind::Tax, DrillKind::Division}) {
    const LogRow row = resultRow(kind, settings, at, "4", "80");
    EXPECT_EQ(row[LogKou], "2");
    EXPECT_EQ(row[LogKind], operationMark(kind));
  }
  EXPECT_EQ(resultRow(DrillKind::Division, settings, at, "1,5", "8,0")[LogAve], "1，5");
}

TEST(SavedRow, RateIsFlooredOverTheSheetsProblems) {
  struct Case {
    int correct, problems, rate;
  };
  for (const Case& c : {Case{7, 10, 70}, Case{2, 3, 66}, Case{10, 10, 100}, Case{0, 5, 0}, Case{29, 50, 57}}) {
    SheetSettings settings;
    settings.problems = c.problems;
    EXPECT_EQ(savedRate(c.correct, settings), c.rate) << c.correct << "/" << c.problems;
  }
}

}  // namespace
