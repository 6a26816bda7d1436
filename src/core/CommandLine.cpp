// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <algorithm>
#include <iterator>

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

// The standard options of the Qt toolkit, which the program leaves to Qt as every Qt
// program does: those that take the next argument as their value, those that take none, and
// those written with their value after "=".
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "style",
    "stylesheet",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
constexpr std::string_view kQtOptionsWithEquals[] = {
    "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};

// The option's name without its dash or dashes (Qt takes "-style" and "--style" alike);
// empty when the argument is not an option.
std::string_view optionName(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  return argument;
}

template <std::size_t N>
bool listed(const std::string_view (&options)[N], std::string_view name) {
  return std::find(std::begin(options), std::end(options), name) != std::end(options);
}

bool withEquals(std::string_view name) {
  return std::any_of(std::begin(kQtOptionsWithEquals), std::end(kQtOptionsWithEquals),
                     [name](std::string_view option) { return name.substr(0, option.size()) == option; });
}

// The first argument that is neither one of Qt's options nor the value of one; nullptr
// when there is none.
const std::string* firstForeign(const std::vector<std::string>& arguments) {
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    const std::string_view name = optionName(*it);
    if (listed(kQtOptionsWithValue, name)) {
      if (std::next(it) != arguments.end()) ++it;
    } else if (!listed(kQtFlags, name) && !withEquals(name)) {
      return &*it;
    }
  }
  return nullptr;
}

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
  const std::string* foreign = firstForeign(arguments);
  if (!foreign) return {};
  const std::string& first = *foreign;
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
