// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/History.h"

class QSqlQuery;
class QVariant;

namespace zorbin {

// Sheets and answers read from the rows of a query, alike for every database that holds a
// history (this machine's SQLite file, a classroom's server). Their columns stand in the
// order below; each database says how it holds an id.
using IdOfColumn = std::string (*)(const QVariant& column);

// The columns of a sheet, from the first one read: its id, its learner's id, kind, problems,
// digits, fewer digits, terms, negatives allowed, options, practice, the id of the sheet it
// practises, imported, started, ended, ending, saved, answered, correct, correct seconds,
// correct milliseconds, average seconds, rate.
constexpr int kSheetRowColumns = 22;

struct SheetRow {
  SheetRecord sheet;
  // Its kind and ending are ones this program knows (when not, the sheet holds Addition
  // and Open in their place).
  bool known = false;
};
SheetRow sheetFromRow(const QSqlQuery& query, int first, IdOfColumn idOf);

// The columns of an answer, from the first one read: number, id, operands ("42,7"), answer,
// typed, correct, seconds, milliseconds, answered.
AnswerRecord answerFromRow(const QSqlQuery& query, int first, IdOfColumn idOf);

// The operands of "42,7"; what is not a number is passed over.
std::vector<std::int32_t> operandsOf(std::string_view text);

}  // namespace zorbin
