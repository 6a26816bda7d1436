// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Translatable.h"

namespace zorbin {
namespace {

struct FillCase {
  const char* name;
  ShownText text;
  const char* filled;
};

std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.name; }

class ShownTextTest : public testing::TestWithParam<FillCase> {};

TEST_P(ShownTextTest, EachPlaceholderTakesItsArgument) { EXPECT_EQ(GetParam().text.filled(), GetParam().filled); }

INSTANTIATE_TEST_SUITE_P(Sources, ShownTextTest,
                         testing::Values(FillCase{"InOrder", {"%1分%2秒", {"2", "05"}}, "2分05秒"},
                                         FillCase{"OutOfOrder", {"%2 of %1", {"81", "47"}}, "47 of 81"},
                                         FillCase{
                                             "AnArgumentIsNotReadAgain", {"%1・%2", {"%2", "十の位"}}, "%2・十の位"},
                                         FillCase{"ASignThatIsNoPlaceholder", {"100%・%", {}}, "100%・%"},
                                         FillCase{"APlaceholderWithoutArgument", {"%1 と %3", {"一"}}, "一 と %3"},
                                         FillCase{"NoArguments", {"中断", {}}, "中断"}),
                         [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorbin
