// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "history/HistoryStore.h"

namespace zorbin {

// The learning history as CSV files for spreadsheet programs: UTF-8 with a byte-order mark,
// fields quoted as RFC 4180 says, lines ended by CR LF. A file is written whole under a
// temporary name and then put in place, so a failed export leaves no half file behind.
class HistoryExport {
 public:
  // learnerNames: the name of each learner UUID.
  explicit HistoryExport(std::map<std::string, std::string> learnerNames) : names_(std::move(learnerNames)) {}

  // One line per sheet, in the order given. Empty text on success, else why it failed.
  QString writeSheets(const QString& path, const std::vector<SheetRecord>& sheets) const;
  // One line per answer of the sheets the query finds, sheet by sheet.
  QString writeAnswers(const QString& path, HistoryStore& store, const SheetQuery& query) const;

 private:
  std::string nameOf(const std::string& learnerUuid) const;

  std::map<std::string, std::string> names_;
};

}  // namespace zorbin
