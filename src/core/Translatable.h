// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zorbin {

// Marks a text that core decides and a window shows. lupdate reads translatable() as Qt's
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt), so the text is listed for translators
// under its context; every core text has the context "core", in which the windows translate
// it (common/CoreText.h). Core itself hands out the text as written, in Japanese.
constexpr const char* translatable(const char* context, const char* text) {
  static_cast<void>(context);
  return text;
}

// A text core puts together from figures: a marked source in which %1, %2 … stand for the
// arguments, so that a translation can place them where its language does.
struct ShownText {
  const char* source = "";
  std::vector<std::string> arguments = {};

  // The source with each %n replaced by the n-th argument, as core wrote it.
  std::string filled() const;
};

}  // namespace zorbin
