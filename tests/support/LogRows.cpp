// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogRows.h"

#include <string>

namespace zorbin {

LogRow numberedLogRow(int n) {
  LogRow row;
  row.columns = {"2026/12/" + std::to_string(n), "午前 09:05", "10", "2", "2", std::to_string(n), "80", "－"};
  return row;
}

std::vector<LogRow> filledRows(const ResultsLog& log) {
  std::vector<LogRow> rows;
  for (int n = 1; n <= kLogRows; ++n) {
    if (!log.row(n).isFree()) rows.push_back(log.row(n));
  }
  return rows;
}

void PrintTo(const LogRow& row, std::ostream* out) { *out << '"' << encodeRecord(row) << '"'; }

void PrintTo(const ResultsLog& log, std::ostream* out) {
  *out << '{';
  for (int n = 1; n <= kLogRows; ++n) {
    if (log.row(n).isFree()) continue;
    *out << ' ' << n << ':';
    PrintTo(log.row(n), out);
  }
  *out << " }";
}

}  // namespace zorbin
