// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DateTime.h"
#include "History.h"

namespace zorbin {

// The two tables the learning history exports: one line per sheet, and one line per answer.
// Dates are "yyyy/mm/dd" and times "hh:mm" on the 24-hour clock, in local time, which the
// caller converts; text from the learner is guarded by spreadsheetText().

std::vector<std::string> sheetCsvHeader();
std::vector<std::string> sheetCsvFields(const SheetRecord& sheet, std::string_view learnerName,
                                        const CivilTime& started, const std::optional<CivilTime>& ended);

std::vector<std::string> answerCsvHeader();
// An answer's line: first the fields it takes from its sheet (learner, date, start, kind),
// the same for every answer of the sheet, then its own.
std::vector<std::string> answerCsvSheetFields(const SheetRecord& sheet, std::string_view learnerName,
                                              const CivilTime& started);
std::vector<std::string> answerCsvOwnFields(const SheetRecord& sheet, const AnswerRecord& answer);

// "2026/12/20" and "09:05".
std::string csvDate(const CivilTime& t);
std::string csvTime(const CivilTime& t);

}  // namespace zorbin
