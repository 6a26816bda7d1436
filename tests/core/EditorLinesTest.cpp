// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/EditorLines.h"

namespace zorbin {
namespace {

using K = Keystrokes::Kind;

DisplayRow row(std::string date, bool designated = false) {
  return {{std::move(date), "午前 09:05", "10", "3", "2", "4", "80", "＋"}, designated};
}

TEST(EditorLines, RowsChosenBySendSetting) {
  // Rows 1..5 filled, 2 and 5 designated, then a free row and a filled row after a gap.
  std::vector<DisplayRow> rows{row("2005/04/21"), row("2005/04/22", true), row("2005/04/23"),
                               row("2005/04/24"), row("2005/04/25", true), row(""),
                               row("2005/04/27")};
  struct Case {
    std::string optSend;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"0", {1, 2, 3, 4, 5, 7}}, {"1", {2, 5}}, {"2", {}}, {"", {}}, {"01", {}}, {" 0", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsToSend(rows, c.optSend), c.expected) << "OptSend \"" << c.optSend << '"';
}

TEST(EditorLines, NothingChosenFromAnEmptyLogOrWithoutDesignations) {
  const std::vector<DisplayRow> empty(25);
  EXPECT_TRUE(rowsToSend(empty, "0").empty());
  EXPECT_TRUE(rowsToSend({row("2005/04/24"), row("2005/04/25")}, "1").empty());
}

TEST(EditorLines, RowIsTypedInElevenStepsWithAverageAndRateByCharacter) {
  const DisplayRow r{{"2005/04/24", "午後 12:30", "20", "2", "3", "12", "100", "×"}};
  const std::vector<Keystrokes> expected{
      {K::Text, "2005/04/24 "}, {K::Text, "午後 12:30 "}, {K::Text, "20 "}, {K::Text, "2 "}, {K::Text, "3 "},
      {K::Text, "1"},           {K::Text, "2"},           {K::Text, " "},   {K::Text, "1"},  {K::Text, "0"},
      {K::Text, "0"},           {K::Text, " "},           {K::Text, "×"},   {K::Enter, ""},
  };
  EXPECT_EQ(rowKeystrokes(r), expected);
  EXPECT_EQ(typedText(rowKeystrokes(r)), "2005/04/24 午後 12:30 20 2 3 12 100 ×\n");
}

TEST(EditorLines, FieldsAreTextWhateverTheyHold) {
  // Characters that would be key names or modifiers in a keystroke notation stay text, and
  // a multi-byte average is split into whole characters.
  const DisplayRow r{{"{Enter}", "%^+~", "{", "}", "()", "１２", "9~", "{税}"}};
  const std::vector<Keystrokes> calls = rowKeystrokes(r);
  ASSERT_EQ(calls.size(), 13u);
  EXPECT_EQ(calls[0], (Keystrokes{K::Text, "{Enter} "}));
  EXPECT_EQ(calls[5], (Keystrokes{K::Text, "１"}));
  EXPECT_EQ(calls[6], (Keystrokes{K::Text, "２"}));
  EXPECT_EQ(calls[11], (Keystrokes{K::Text, "{税}"}));
  EXPECT_EQ(typedText(calls), "{Enter} %^+~ { } () １２ 9~ {税}\n");
}

TEST(EditorLines, EmptyMarkTypesNothing) {
  DisplayRow r = row("2005/04/24");
  r.captions[7].clear();
  const std::vector<Keystrokes> calls = rowKeystrokes(r);
  EXPECT_EQ(calls.back(), (Keystrokes{K::Enter, ""}));
  EXPECT_EQ(calls[calls.size() - 2], (Keystrokes{K::Text, " "}));
  EXPECT_EQ(typedText(calls), "2005/04/24 午前 09:05 10 3 2 4 80 \n");
}

TEST(EditorLines, EditorFolder) {
  EXPECT_EQ(editorFolder(true, 0), "C:\\WINDOWS\\");
  EXPECT_EQ(editorFolder(false, 0), "C:\\WINNT\\");
  EXPECT_EQ(editorFolder(true, 1), "");
  EXPECT_EQ(editorFolder(false, 1), "");
  EXPECT_EQ(editorFolder(true, 2), "C:\\WINDOWS\\");
}

}  // namespace
}  // namespace zorbin
