// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class's roster as a spreadsheet program saves it, and the password file's line.
#include <gtest/gtest.h>

#include "roster/HandOut.h"
#include "roster/Roster.h"

namespace {

using zorbin::readRoster;

TEST(Roster, ColumnsAreFoundByTheirTitlesInAnyOrder) {
  const zorbin::Roster roster = readRoster(
      "\xEF\xBB\xBF学級,ログイン名,氏名,出席番号\r\n3年1組,taro,\"やまだ, たろう\",1\r\n3年1組,,すずき,2\r\n");
  ASSERT_TRUE(roster.problem.isEmpty()) << roster.problem.toStdString();
  ASSERT_EQ(roster.entries.size(), 2u);
  EXPECT_EQ(roster.entries[0].number, 1);
  EXPECT_EQ(roster.entries[0].fullName, QStringLiteral("やまだ, たろう"));
  EXPECT_EQ(roster.entries[0].className, QStringLiteral("3年1組"));
  EXPECT_EQ(roster.entries[0].login, QStringLiteral("taro"));
  EXPECT_TRUE(roster.entries[1].login.isEmpty());
}

struct Refused {
  const char* name;
  const char* csv;
  const char* problem;
};

class RefusedRoster : public testing::TestWithParam<Refused> {};

TEST_P(RefusedRoster, SaysWhichLineAndWhy) {
  const zorbin::Roster roster = readRoster(GetParam().csv);
  EXPECT_TRUE(roster.entries.empty());
  EXPECT_EQ(roster.problem.toStdString(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, RefusedRoster,
    testing::Values(
        Refused{"Empty", "", "1 行目: 名簿が空です"},
        Refused{"WithoutTheTitles", "1,やまだ,3年1組\n", "1 行目: 見出しに「出席番号」「氏名」「学級」がありません"},
        Refused{"ANumberThatIsNone", "出席番号,氏名,学級\n一,やまだ,1組\n", "2 行目: 出席番号は 1 から 999 の数です"},
        Refused{"AnEmptyName", "出席番号,氏名,学級\n1,,1組\n", "2 行目: 氏名か学級が空です"},
        Refused{"ANameTooLong",
                "出席番号,氏名,学級\n1,"
                "ああああああああああああああああああああああああああああああああああああああああああああああ"
                "ああああああああああああああああああああ,1組\n",
                "2 行目: 氏名と学級は 64 文字までです"},
        Refused{"ANumberTwice", "出席番号,氏名,組\n1,あ,1組\n1,い,2組\n1,う,1組\n",
                "4 行目: 同じ学級に同じ出席番号があります"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(PasswordFileLine, ColonsAndBackslashesAreEscaped) {
  EXPECT_EQ(zorbin::pgpassLine(QStringLiteral("db.school"), QStringLiteral("*"), QStringLiteral("zor:bin"),
                               QStringLiteral("s2026_1_01"), QStringLiteral("a\\b:c")),
            QStringLiteral("db.school:*:zor\\:bin:s2026_1_01:a\\\\b\\:c"));
}

}  // namespace
