// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Texts a store may hold where the program shows a name or a log field: markup that Qt would
// render (bold, links, pictures that make it read a device or a FIFO), entities, a very long
// text, line breaks, right-to-left and zero-width characters. None holds a comma, so each
// fits in a field of a log record. "@DEVICE@" and "@FIFO@" stand for the paths of a device and
// of a FIFO nobody writes: a suite that runs the program in a process of its own, bounded in
// time and memory, puts real ones there (withPictures); a suite in its own process puts paths
// where nothing is, so a fault cannot hang it.
struct HostileText {
  const char* name;
  std::string text;
};
inline void PrintTo(const HostileText& text, std::ostream* out) { *out << text.name; }

inline const std::vector<HostileText>& hostileTexts() {
  static const std::vector<HostileText> texts{
      {"Markup", "<b>太字</b>と<i>斜体</i><qt>"},
      {"Link", "<a href=\"https://example.org/\">リンク</a>"},
      {"PictureOfADevice", "<img src=\"@DEVICE@\" width=\"50\">"},
      {"PictureOfAFifo", "<img src=\"@FIFO@\">"},
      {"Entities", "&lt;b&gt; &amp; &#x3042; &nbsp;"},
      {"TwentyThousandCharacters",
       [] {
         std::string text;
         for (int i = 0; i < 20000; ++i) text += i % 100 == 0 ? "<" : "長";
         return text;
       }()},
      {"LineBreaks", "一行目\n二行目\r\n三行目"},
      {"RightToLeft", "\u202Eabc\u202C \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"},
      {"ZeroWidth", "a\u200Bb\u200Cc\u200Dd\uFEFFe"},
  };
  return texts;
}

// The text with the picture paths put in.
inline std::string withPictures(std::string text, const std::string& device, const std::string& fifo) {
  for (const auto& [placeholder, path] : {std::pair<std::string, std::string>{"@DEVICE@", device}, {"@FIFO@", fifo}}) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
      text.replace(at, placeholder.size(), path);
  }
  return text;
}

// The text with paths where nothing is.
inline std::string withoutPictures(const std::string& text) {
  return withPictures(text, "/nonexistent/device", "/nonexistent/fifo");
}

}  // namespace testsupport
