// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorLines.h"

namespace zorbin {
namespace {

enum Column { Date, Time, Problems, Terms, Digits, Average, Rate, Mark };

// The UTF-8 characters of a text, one string each; a stray continuation byte stays with
// the character before it.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> result;
  for (const char c : text) {
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !result.empty()) {
      result.back() += c;
    } else {
      result.emplace_back(1, c);
    }
  }
  return result;
}

}  // namespace

std::vector<DisplayRow> displayRows(const ResultsLog& log, const std::function<bool(int row)>& isDesignated) {
  std::vector<DisplayRow> rows;
  for (int n = 1; n <= kLogRows; ++n) rows.push_back({log.row(n).columns, isDesignated(n)});
  return rows;
}

std::vector<int> rowsToSend(const std::vector<DisplayRow>& rows, std::string_view optSend) {
  std::vector<int> result;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool chosen = optSend == "0" ? !rows[i].captions[Date].empty() : optSend == "1" && rows[i].designated;
    if (chosen) result.push_back(static_cast<int>(i) + 1);
  }
  return result;
}

std::vector<Keystrokes> rowKeystrokes(const DisplayRow& row) {
  const auto& c = row.captions;
  std::vector<Keystrokes> calls;
  const auto text = [&calls](std::string t) { calls.push_back({Keystrokes::Kind::Text, std::move(t)}); };
  for (const int column : {Date, Time, Problems, Terms, Digits}) text(c[column] + " ");
  for (std::string& character : characters(c[Average])) text(std::move(character));
  text(" ");
  for (std::string& character : characters(c[Rate])) text(std::move(character));
  text(" ");
  if (!c[Mark].empty()) text(c[Mark]);
  calls.push_back({Keystrokes::Kind::Enter, {}});
  return calls;
}

std::string typedText(const std::vector<Keystrokes>& calls) {
  std::string result;
  for (const Keystrokes& call : calls) result += call.kind == Keystrokes::Kind::Enter ? std::string("\n") : call.text;
  return result;
}

std::string editorFolder(bool windowsFolderExists, double optEdit) {
  if (optEdit == 1) return {};
  return windowsFolderExists ? "C:\\WINDOWS\\" : "C:\\WINNT\\";
}

}  // namespace zorbin
