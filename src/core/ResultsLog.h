// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DateTime.h"
#include "SettingsStore.h"
#include "Sheet.h"

namespace zorbin {

// The eight columns of a results-log row, in record order.
enum LogColumn : int { LogDate = 0, LogTime, LogToi, LogKou, LogKeta, LogAve, LogRate, LogKind };
inline constexpr int kLogColumns = 8;
inline constexpr int kLogRows = 25;

// The operation mark of a saved row: ＋ addition, － subtraction, × multiplication,
// 税 multiplication with consumption tax, ÷ division.
std::string_view operationMark(DrillKind kind);

struct LogRow {
  std::array<std::string, kLogColumns> columns;
  // The stored record of a filled row that this program's form cannot carry whole (extra
  // fields, a comma inside a field) or would make read as another row (fields missing before
  // the mark). It is written back as it was while the columns still read the same from it,
  // so a rewrite of the log neither cuts it short nor changes its meaning. Not part of the
  // row's value.
  std::string stored;

  std::string& operator[](int column) { return columns[static_cast<std::size_t>(column)]; }
  const std::string& operator[](int column) const { return columns[static_cast<std::size_t>(column)]; }
  // A row is free when its date is empty; its other columns then mean nothing.
  bool isFree() const { return columns[LogDate].empty(); }
  bool operator==(const LogRow& other) const { return columns == other.columns; }
};

// A field as it may be stored: the separator comma is replaced by the full-width comma
// "，", so a field can never shift the ones after it.
std::string withoutCommas(std::string_view field);

// The stored record: every column followed by one comma, the last one included; for a row
// read from a record of another form and not changed since, that record.
std::string encodeRecord(const LogRow& row);
// Reads a stored record. Eight fields when the value ends in one of the five marks and a
// comma, seven otherwise; a field ends at the next comma or at the end of the value. A
// seven-field record is an addition ("＋") unless text follows its seventh comma: that
// text is kept as the mark, so an unknown mark or a record missing its last comma is shown
// as it was stored. Any value is read; none is refused.
LogRow decodeRecord(std::string_view value);

// The 25 rows of the results log, oldest first; rows are numbered 1..25.
class ResultsLog {
 public:
  LogRow& row(int n) { return rows_[static_cast<std::size_t>(n - 1)]; }
  const LogRow& row(int n) const { return rows_[static_cast<std::size_t>(n - 1)]; }

  // The lowest-numbered free row, 0 when all 25 are filled.
  int firstFreeRow() const;
  int filledCount() const;
  // Puts the row into the first free row; when all are filled, rows 2..25 move up by one
  // (the oldest row is dropped) and the row becomes row 25. Returns its number.
  int add(const LogRow& row);
  // Moves the filled rows up, keeping their order, and empties the rows after them.
  void compact();
  void clear(int n) { row(n) = LogRow{}; }

  bool operator==(const ResultsLog&) const = default;

 private:
  std::array<LogRow, kLogRows> rows_{};
};

// Empties, for each record, one row that holds it (a free row can hold none).
void removeRecords(ResultsLog& log, const std::vector<LogRow>& records);

// Reads LogData(1)..LogData(25) of section "Position"; a missing key is a free row.
ResultsLog readResultsLog(const SettingsStore& store);
// Writes all 25 rows, free rows included, as one durable change of the store. False when
// the store could not keep it; the store then still holds the log it held before.
bool writeResultsLog(const ResultsLog& log, SettingsStore& store);

// Makes the change to the log as the store holds it now (what other copies of the program
// saved included), under the store's hold against them, and writes it back as one change.
// On success log becomes the changed log; otherwise log and the store stay as they were.
bool changeResultsLog(SettingsStore& store, ResultsLog& log, const std::function<void(ResultsLog&)>& change);

// The row a finished sheet leaves: saved at `now`, described by the settings the sheet was
// started with (terms only for addition; "2" for the other kinds), with the average time
// and rate texts the drill window shows.
LogRow resultRow(DrillKind kind, const SheetSettings& settings, const CivilTime& now, std::string_view averageText,
                 std::string_view rateText);
// The rate a save leaves for the exit sound: floor(correct / problems * 100).
int savedRate(int correct, const SheetSettings& settings);

}  // namespace zorbin
