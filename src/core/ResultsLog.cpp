// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLog.h"

#include "Settings.h"

namespace zorbin {
namespace {

constexpr std::string_view kMarks[] = {"＋", "－", "×", "÷", "税"};
constexpr std::string_view kFullWidthComma = "，";

bool hasEightFields(std::string_view value) {
  if (value.empty() || value.back() != ',') return false;
  const std::string_view beforeComma = value.substr(0, value.size() - 1);
  for (std::string_view mark : kMarks)
    if (beforeComma.ends_with(mark)) return true;
  return false;
}

// The text from pos up to the next comma or the end; pos moves past the comma.
std::string_view nextField(std::string_view value, std::size_t& pos) {
  if (pos >= value.size()) return {};
  const std::size_t comma = value.find(',', pos);
  const std::size_t end = comma == std::string_view::npos ? value.size() : comma;
  const std::string_view field = value.substr(pos, end - pos);
  pos = comma == std::string_view::npos ? value.size() : comma + 1;
  return field;
}

// The columns of a stored record; end becomes the position after the last field read.
LogRow readColumns(std::string_view value, std::size_t& end) {
  LogRow row;
  end = 0;
  if (value.empty()) return row;
  const bool eight = hasEightFields(value);
  const int fields = eight ? kLogColumns : kLogColumns - 1;
  for (int column = 0; column < fields; ++column) row[column] = std::string(nextField(value, end));
  if (!eight) {
    const std::string_view mark = nextField(value, end);
    row[LogKind] = mark.empty() ? std::string("＋") : std::string(mark);
  }
  return row;
}

// Every column followed by one comma.
std::string columnsRecord(const LogRow& row) {
  std::string record;
  for (const std::string& column : row.columns) {
    record += withoutCommas(column);
    record += ',';
  }
  return record;
}

}  // namespace

std::string_view operationMark(DrillKind kind) {
  switch (kind) {
    case DrillKind::Addition:
      return "＋";
    case DrillKind::Subtraction:
      return "－";
    case DrillKind::Multiplication:
      return "×";
    case DrillKind::Tax:
      return "税";
    case DrillKind::Division:
      return "÷";
  }
  return "＋";
}

std::string withoutCommas(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (char c : field) {
    if (c == ',')
      text += kFullWidthComma;
    else
      text += c;
  }
  return text;
}

std::string encodeRecord(const LogRow& row) {
  if (!row.stored.empty() && !row.isFree() && decodeRecord(row.stored) == row) return row.stored;
  return columnsRecord(row);
}

LogRow decodeRecord(std::string_view value) {
  std::size_t end = 0;
  LogRow row = readColumns(value, end);
  // A record of another form stays with its row when the row written in this program's form
  // would lose some of it (extra fields, a comma inside a field) or read back as another
  // row (fields missing before the mark).
  if (!row.isFree() && (end < value.size() || readColumns(columnsRecord(row), end) != row))
    row.stored = std::string(value);
  return row;
}

int ResultsLog::firstFreeRow() const {
  for (int n = 1; n <= kLogRows; ++n)
    if (row(n).isFree()) return n;
  return 0;
}

int ResultsLog::filledCount() const {
  int count = 0;
  for (const LogRow& r : rows_) count += r.isFree() ? 0 : 1;
  return count;
}

int ResultsLog::add(const LogRow& newRow) {
  int n = firstFreeRow();
  if (n == 0) {
    for (int i = 2; i <= kLogRows; ++i) row(i - 1) = row(i);
    n = kLogRows;
  }
  row(n) = newRow;
  return n;
}

void ResultsLog::compact() {
  int target = 1;
  for (int n = 1; n <= kLogRows; ++n) {
    if (row(n).isFree()) continue;
    if (target != n) row(target) = row(n);
    ++target;
  }
  for (int n = target; n <= kLogRows; ++n) clear(n);
}

void removeRecords(ResultsLog& log, const std::vector<LogRow>& records) {
  std::vector<bool> emptied(kLogRows + 1, false);
  for (const LogRow& record : records) {
    for (int n = 1; n <= kLogRows; ++n) {
      if (emptied[static_cast<std::size_t>(n)] || log.row(n).isFree() || !(log.row(n) == record)) continue;
      log.clear(n);
      emptied[static_cast<std::size_t>(n)] = true;
      break;
    }
  }
}

ResultsLog readResultsLog(const SettingsStore& store) {
  ResultsLog log;
  for (int n = 1; n <= kLogRows; ++n) log.row(n) = decodeRecord(store.read(Section::Position, keys::LogData(n)));
  return log;
}

bool writeResultsLog(const ResultsLog& log, SettingsStore& store) {
  std::vector<ValueToStore> records;
  for (int n = 1; n <= kLogRows; ++n)
    records.push_back({Section::Position, keys::LogData(n), encodeRecord(log.row(n))});
  return store.writeAll(records);
}

bool changeResultsLog(SettingsStore& store, ResultsLog& log, const std::function<void(ResultsLog&)>& change) {
  ResultsLog changed;
  const bool kept = store.update([&] {
    // A row the store still holds as this copy wrote or read it keeps this copy's reading of it,
    // so one copy alone changes the log exactly as if it never read the store again.
    for (int n = 1; n <= kLogRows; ++n) {
      const std::string stored = store.read(Section::Position, keys::LogData(n));
      changed.row(n) = stored == encodeRecord(log.row(n)) ? log.row(n) : decodeRecord(stored);
    }
    change(changed);
    return writeResultsLog(changed, store);
  });
  if (kept) log = changed;
  return kept;
}

LogRow resultRow(DrillKind kind, const SheetSettings& settings, const CivilTime& now, std::string_view averageText,
                 std::string_view rateText) {
  LogRow row;
  row[LogDate] = withoutCommas(dateText(now));
  row[LogTime] = withoutCommas(timeText(now));
  row[LogToi] = settings.problemsText();
  row[LogKou] = kind == DrillKind::Addition ? settings.termsText() : std::string("2");
  row[LogKeta] = settings.digitsText();
  row[LogAve] = withoutCommas(averageText);
  row[LogRate] = withoutCommas(rateText);
  row[LogKind] = std::string(operationMark(kind));
  return row;
}

int savedRate(int correct, const SheetSettings& settings) { return correctRate(correct, settings.problems); }

}  // namespace zorbin
