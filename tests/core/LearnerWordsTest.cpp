// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/LearnerWords.h"

using namespace zorbin;

namespace {

// The characters of a UTF-8 text, one by one.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

char32_t codePoint(const std::string& c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]);
  char32_t value = static_cast<unsigned char>(c[0]) & (0xFF >> (c.size() + 1));
  for (std::size_t i = 1; i < c.size(); ++i) value = (value << 6) | (static_cast<unsigned char>(c[i]) & 0x3F);
  return value;
}

bool isKanji(char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005; }
bool isHalfWidthKana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }

// Every word of the learner's windows, for every school year and for none: no kanji the
// year has not reached (one taught later or not at school at all), no half-width katakana,
// no reading left unresolved.
TEST(LearnerWords, NoWordHoldsAKanjiAboveTheLearnersYear) {
  for (int w = 0; w < kWordCount; ++w) {
    const Word word = static_cast<Word>(w);
    ASSERT_FALSE(markedWord(word).empty()) << "word " << w << " is not in the table";
    for (int grade = 0; grade <= 6; ++grade) {
      const std::string text = wordFor(word, grade);
      EXPECT_EQ(text.find_first_of("{|}"), std::string::npos) << text;
      for (const std::string& c : characters(text)) {
        const char32_t point = codePoint(c);
        EXPECT_FALSE(isHalfWidthKana(point)) << text;
        if (!isKanji(point)) continue;
        const int taught = kanjiGrade(c);
        EXPECT_TRUE(taught >= 1 && taught <= grade)
            << c << " (" << taught << "年) in " << text << " for " << grade << "年";
      }
    }
  }
}

struct Written {
  const char* marked;
  int grade;
  const char* shown;
};

void PrintTo(const Written& c, std::ostream* out) {
  *out << "{" << testing::PrintToString(c.marked) << ", " << testing::PrintToString(c.grade) << "}";
}

class ForGrade : public testing::TestWithParam<Written> {};

TEST_P(ForGrade, ShowsEachKanjiFromTheYearThatTeachesIt) {
  const Written& c = GetParam();
  EXPECT_EQ(forGrade(c.marked, c.grade), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Words, ForGrade,
                         testing::Values(Written{"{経|けい}{過|か}{時|じ}{間|かん}", 0, "けいかじかん"},
                                         Written{"{経|けい}{過|か}{時|じ}{間|かん}", 1, "けいかじかん"},
                                         Written{"{経|けい}{過|か}{時|じ}{間|かん}", 2, "けいか時間"},
                                         Written{"{経|けい}{過|か}{時|じ}{間|かん}", 5, "経過時間"},
                                         // A word read as one shows once every kanji of it is taught: 今 in 2年.
                                         Written{"{今日|きょう}は", 1, "きょうは"},
                                         Written{"{今日|きょう}は", 2, "今日は"},
                                         // 掛 is not taught at school.
                                         Written{"{掛|か}け{算|ざん}", 6, "かけ算"},
                                         // Braces that hold no reading are text.
                                         Written{"{1/10}", 3, "{1/10}"}, Written{"%1{分|ふん}", 2, "%1分"}));

TEST(KanjiGrades, EachYearStartsAndEndsWithItsOwnKanji) {
  EXPECT_EQ(kanjiGrade("一"), 1);
  EXPECT_EQ(kanjiGrade("雨"), 1);
  EXPECT_EQ(kanjiGrade("間"), 2);
  EXPECT_EQ(kanjiGrade("秒"), 3);
  EXPECT_EQ(kanjiGrade("績"), 5);
  EXPECT_EQ(kanjiGrade("覧"), 6);
  EXPECT_EQ(kanjiGrade("掛"), 0);
  EXPECT_EQ(kanjiGrade("あ"), 0);
  EXPECT_EQ(kanjiGrade("a"), 0);
}

}  // namespace
