// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/CommandLine.h"

namespace zorbin {
namespace {

using Action = CommandLineAnswer::Action;

TEST(CommandLine, OptionsAndTheirAnswers) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    int exitCode;
    std::string textBegins;
  };
  const Case cases[] = {
      {{}, Action::Start, 0, ""},
      {{"--help"}, Action::Print, 0, "Usage: zorbin [OPTION]\n"},
      {{"-h"}, Action::Print, 0, "Usage: zorbin [OPTION]\n"},
      {{"--version"}, Action::Print, 0, "zorbin 4.4.2\n"},
      {{"--bogus", "--help"}, Action::Print, 0, "Usage: zorbin [OPTION]\n"},
      {{"--version", "--help"}, Action::Print, 0, "Usage: zorbin [OPTION]\n"},
      {{"--bogus"}, Action::Refuse, 2, "zorbin: unknown argument: --bogus\n"},
      {{"sheet.txt", "-x"}, Action::Refuse, 2, "zorbin: unknown argument: sheet.txt\n"},
      {{"--HELP"}, Action::Refuse, 2, "zorbin: unknown argument: --HELP\n"},
      {{"-version"}, Action::Refuse, 2, "zorbin: unknown argument: -version\n"},
      // Qt's own options, with their values, are left to Qt.
      {{"-platform", "offscreen"}, Action::Start, 0, ""},
      {{"--platform", "xcb", "-reverse", "-style=fusion", "-qwindowgeometry", "800x600+0+0"}, Action::Start, 0, ""},
      {{"-display", ":1", "-name", "zorbin", "-sync"}, Action::Start, 0, ""},
      {{"-platform", "xcb", "--bogus"}, Action::Refuse, 2, "zorbin: unknown argument: --bogus\n"},
      {{"-platform", "--help"}, Action::Print, 0, "Usage: zorbin [OPTION]\n"},
      {{"-style"}, Action::Start, 0, ""},
      {{"-styles=fusion"}, Action::Refuse, 2, "zorbin: unknown argument: -styles=fusion\n"},
      {{"-"}, Action::Refuse, 2, "zorbin: unknown argument: -\n"},
  };
  for (const Case& c : cases) {
    const CommandLineAnswer answer = readCommandLine(c.arguments, "4.4.2", false);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(answer.action, c.action) << shown;
    EXPECT_EQ(answer.exitCode, c.exitCode) << shown;
    EXPECT_EQ(answer.text.substr(0, c.textBegins.size()), c.textBegins) << shown;
  }
}

TEST(CommandLine, HelpNamesEveryOptionInEitherLanguage) {
  for (const bool japanese : {false, true}) {
    const std::string help = readCommandLine({"--help"}, "4.4.2", japanese).text;
    EXPECT_NE(help.find("-h, --help"), std::string::npos) << japanese;
    EXPECT_NE(help.find("--version"), std::string::npos) << japanese;
    EXPECT_EQ(help.back(), '\n');
  }
  EXPECT_EQ(readCommandLine({"--help"}, "4.4.2", true).text.rfind("使い方: zorbin", 0), 0u);
  EXPECT_EQ(readCommandLine({"-z"}, "4.4.2", true).text,
            "zorbin: 使えない引数です: -z\n使い方は zorbin --help で表示されます。\n");
}

TEST(CommandLine, LanguageFollowsTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool japanese;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "ja_JP.UTF-8", true},
      {nullptr, nullptr, "C.UTF-8", false},
      {"C", nullptr, "ja_JP.UTF-8", false},
      {"", "ja_JP.UTF-8", "en_GB.UTF-8", true},
      {nullptr, "", "ja", true},
      {"en_US.UTF-8", "ja_JP.UTF-8", nullptr, false},
      {nullptr, nullptr, "j", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isJapaneseLocale(c.lcAll, c.lcMessages, c.lang), c.japanese)
        << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' ' << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace zorbin
