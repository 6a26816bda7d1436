// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Csv.h"

using namespace zorbin;

namespace {

struct Field {
  const char* text;
  const char* written;
};

void PrintTo(const Field& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.text) << "}"; }

class CsvFields : public testing::TestWithParam<Field> {};

TEST_P(CsvFields, QuotedOnlyWhereNeeded) { EXPECT_EQ(csvField(GetParam().text), GetParam().written); }

INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvFields,
                         testing::Values(Field{"", ""}, Field{"12", "12"}, Field{"足し算", "足し算"},
                                         Field{"a b", "a b"}, Field{"1,2", "\"1,2\""},
                                         Field{"say \"hi\"", "\"say \"\"hi\"\"\""}, Field{"\"", "\"\"\"\""},
                                         Field{"two\nlines", "\"two\nlines\""}, Field{"cr\rlf", "\"cr\rlf\""},
                                         Field{"，全角", "，全角"}));

TEST(CsvRecord, CommasBetweenAndCrLfAtTheEnd) {
  const std::vector<std::string> fields{"たろう", "1,5", "", "x\"y"};
  EXPECT_EQ(csvRecord(fields), "たろう,\"1,5\",,\"x\"\"y\"\r\n");
  EXPECT_EQ(csvRecord(std::vector<std::string>{}), "\r\n");
}

struct Guarded {
  const char* text;
  const char* cell;
};

void PrintTo(const Guarded& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.text) << "}"; }

class SpreadsheetText : public testing::TestWithParam<Guarded> {};

TEST_P(SpreadsheetText, FormulasAreNotRun) { EXPECT_EQ(spreadsheetText(GetParam().text), GetParam().cell); }

INSTANTIATE_TEST_SUITE_P(Texts, SpreadsheetText,
                         testing::Values(Guarded{"", ""}, Guarded{"はなこ", "はなこ"}, Guarded{"42", "42"},
                                         Guarded{"-5", "-5"}, Guarded{"+7", "+7"},
                                         Guarded{"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"}, Guarded{"+1+1", "'+1+1"},
                                         Guarded{"-2a", "'-2a"}, Guarded{"@SUM(A1)", "'@SUM(A1)"},
                                         Guarded{"1=1", "1=1"}));

struct Read {
  const char* name;
  const char* text;
  std::vector<std::vector<std::string>> records;
};

void PrintTo(const Read& c, std::ostream* out) { *out << c.name; }

class CsvRecords : public testing::TestWithParam<Read> {};

TEST_P(CsvRecords, ReadAsASpreadsheetWroteThem) { EXPECT_EQ(csvRecords(GetParam().text), GetParam().records); }

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvRecords,
    testing::Values(
        Read{"Plain", "1,やまだ,3年1組\r\n2,すずき,3年1組\r\n", {{"1", "やまだ", "3年1組"}, {"2", "すずき", "3年1組"}}},
        Read{"WithAByteOrderMarkAndLineFeeds", "\xEF\xBB\xBF出席番号,氏名\n1,あ", {{"出席番号", "氏名"}, {"1", "あ"}}},
        Read{"QuotedCommasQuotesAndBreaks",
             "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n",
             {{"a,b", "say \"hi\"", "two\r\nlines"}}},
        Read{"EmptyFieldsAndEmptyLines", "\n,,\n\r\n\"\"\n", {{"", "", ""}, {""}}},
        Read{"AnUnendedQuoteRunsToTheEnd", "1,\"open\nstill", {{"1", "open\nstill"}}}),
    [](const testing::TestParamInfo<Read>& info) { return std::string(info.param.name); });

// A control character typed or stored would reach the spreadsheet as it is: a NUL cuts the
// cell short in some programs, a line break splits the row in others.
TEST(SpreadsheetText, ControlCharactersAreLeftOutAndBreaksBecomeSpaces) {
  EXPECT_EQ(spreadsheetText(std::string_view("1\0"
                                             "2",
                                             3)),
            "12");
  EXPECT_EQ(spreadsheetText("\x1b[31mたろう\x7f"), "[31mたろう");
  EXPECT_EQ(spreadsheetText("はな\r\nこ\rう\nた\tろ"), "はな こ う た ろ");
  EXPECT_EQ(spreadsheetText("\t=1"), " =1") << "a tab no longer starts a formula";
  EXPECT_EQ(spreadsheetText(std::string_view("\0=1", 3)), "'=1") << "nor hides one";
}

}  // namespace
