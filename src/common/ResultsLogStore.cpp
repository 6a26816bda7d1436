// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLogStore.h"

namespace zorbin {

ResultsLogStore::ResultsLogStore(SettingsStore& store, QObject* parent) : QObject(parent), store_(store) {}

void ResultsLogStore::load() { log_ = readResultsLog(store_); }

bool ResultsLogStore::add(const LogRow& row) {
  if (!changeResultsLog(store_, log_, [&row](ResultsLog& log) { log.add(row); })) return false;
  emit changed();
  return true;
}

bool ResultsLogStore::compact() {
  return changeAndCompact([](ResultsLog&) {});
}

bool ResultsLogStore::remove(const std::vector<LogRow>& records) {
  return changeAndCompact([&records](ResultsLog& log) { removeRecords(log, records); });
}

bool ResultsLogStore::changeAndCompact(const std::function<void(ResultsLog&)>& change) {
  const auto changeAndClose = [&change](ResultsLog& log) {
    change(log);
    log.compact();
  };
  const bool kept = changeResultsLog(store_, log_, changeAndClose);
  if (!kept) changeAndClose(log_);
  emit changed();
  return kept;
}

}  // namespace zorbin
