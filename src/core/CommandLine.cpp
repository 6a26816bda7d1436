#include "CommandLine.h"

#include <algorithm>

namespace zorbin {
namespace {

constexpr std::string_view kJapaneseHelp =
    "使い方: zorbin [オプション]\n"
    "ぞるびん（ZORBIN）は暗算の計算ドリルです。オプションなしで起動すると主画面を開きます。\n"
    "\n"
    "  -h, --help     この説明を表示して終了します\n"
    "      --version  版数を表示して終了します\n"
    "\n"
    "設定と成績一覧は ~/.config/ZORBIN/ZORBIN.ini に保存されます。\n";

constexpr std::string_view kEnglishHelp =
    "Usage: zorbin [OPTION]\n"
    "ZORBIN (ぞるびん) is a mental arithmetic drill. Without options it opens its main window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Settings and the results log are kept in ~/.config/ZORBIN/ZORBIN.ini.\n";

}  // namespace

CommandLineAnswer readCommandLine(const std::vector<std::string>& arguments, std::string_view version, bool japanese) {
  const auto given = [&arguments](std::string_view option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  if (given("--help") || given("-h")) {
    return {CommandLineAnswer::Action::Print, std::string(japanese ? kJapaneseHelp : kEnglishHelp), 0};
  }
  if (given("--version")) {
    return {CommandLineAnswer::Action::Print, "zorbin " + std::string(version) + "\n", 0};
  }
  if (arguments.empty()) return {};
  const std::string& first = arguments.front();
  const std::string text = japanese
                               ? "zorbin: 使えない引数です: " + first + "\n使い方は zorbin --help で表示されます。\n"
                               : "zorbin: unknown argument: " + first + "\nTry 'zorbin --help' for more information.\n";
  return {CommandLineAnswer::Action::Refuse, text, 2};
}

bool isJapaneseLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) return std::string_view(value).substr(0, 2) == "ja";
  }
  return false;
}

}  // namespace zorbin
