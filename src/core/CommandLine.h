// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorbin {

// The program's own options: --help (-h) and --version print a text and end the program
// before any window opens or the store is read; with no arguments the program starts.
struct CommandLineAnswer {
  enum class Action { Start, Print, Refuse };
  Action action = Action::Start;
  std::string text;  // for Print, to standard output; for Refuse, to standard error
  int exitCode = 0;
};

// Reads the arguments after the program's name, before Qt starts (so that an answer needs
// no display). Japanese texts when the locale says so (see isJapaneseLocale), English
// otherwise. The standard options of the Qt toolkit ("-platform xcb", "-style=fusion") and
// their values are left to Qt; any other argument that is not one of the options is refused
// with exit code 2; --help and --version win over it wherever they stand.
CommandLineAnswer readCommandLine(const std::vector<std::string>& arguments, std::string_view version, bool japanese);

// Whether messages are to be Japanese: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty begins with "ja".
bool isJapaneseLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace zorbin
