// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorbin {

// Comma-separated values as RFC 4180 writes them, for spreadsheet programs.

// The byte-order mark that makes spreadsheet programs read a file as UTF-8 (and so show
// Japanese text), written once at its start.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A field as written: in double quotes, with every quote doubled, when it holds a comma,
// a double quote, a carriage return or a line feed; as it is otherwise.
std::string csvField(std::string_view text);
// The fields separated by commas and ended by CR LF.
std::string csvRecord(std::span<const std::string> fields);

// The records of a CSV text as spreadsheet programs write them (RFC 4180): fields separated
// by commas, in double quotes where they hold commas, quotes (doubled) or line breaks;
// records ended by CR LF or LF. A byte-order mark at the start and empty lines are passed
// over; an unended quote runs to the end of the text.
std::vector<std::vector<std::string>> csvRecords(std::string_view text);

// Text from the learner (a name, a typed answer) for a cell: line breaks and tabs become
// spaces and other control characters (NUL among them) are left out; then a text that a
// spreadsheet would run as a formula (starting with =, +, - or @) gets a leading
// apostrophe, unless it is a plain number such as "-5".
std::string spreadsheetText(std::string_view text);

}  // namespace zorbin
