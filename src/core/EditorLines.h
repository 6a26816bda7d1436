// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ResultsLog.h"

namespace zorbin {

// One line of the log window as the editor command sees it: the captions of its eight
// columns (date, time, problems, terms, digits, average, rate, mark) and whether the
// learner designated it.
struct DisplayRow {
  std::array<std::string, 8> captions;
  bool designated = false;
};

// The 25 rows of the log as the log window shows them, row 1 first.
std::vector<DisplayRow> displayRows(const ResultsLog& log, const std::function<bool(int row)>& isDesignated);

// The display rows (numbered from 1) that the editor command types, in order, for the
// choice OptSend: "0" every row with a date, "1" the designated rows, anything else none.
std::vector<int> rowsToSend(const std::vector<DisplayRow>& rows, std::string_view optSend);

// One call of typing a row: literal text, or the Enter key that ends the line.
struct Keystrokes {
  enum class Kind { Text, Enter };
  Kind kind = Kind::Text;
  std::string text;  // UTF-8, typed character by character as itself
  bool operator==(const Keystrokes&) const = default;
};

// The calls that type one row, in order: date, time, problems, terms and digits each
// followed by a blank; the average time one character per call; a blank; the rate one
// character per call; a blank; the mark (nothing when it is empty); Enter.
std::vector<Keystrokes> rowKeystrokes(const DisplayRow& row);

// The text a row leaves in the editor: its typed characters and a line break for Enter.
std::string typedText(const std::vector<Keystrokes>& calls);

// The folder the standard editor is looked up in on Windows: "C:\WINDOWS\" when that folder
// exists, otherwise "C:\WINNT\"; empty when OptEdit is 1 (OptEdit2 is then a full path).
std::string editorFolder(bool windowsFolderExists, double optEdit);

}  // namespace zorbin
