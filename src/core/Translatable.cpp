// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translatable.h"

namespace zorbin {

std::string ShownText::filled() const {
  std::string text;
  for (std::size_t i = 0; source[i] != '\0'; ++i) {
    const bool placeholder = source[i] == '%' && source[i + 1] >= '1' && source[i + 1] <= '9';
    const std::size_t n = placeholder ? static_cast<std::size_t>(source[i + 1] - '1') : 0;
    if (placeholder && n < arguments.size()) {
      text += arguments[n];
      ++i;
    } else {
      text += source[i];
    }
  }
  return text;
}

}  // namespace zorbin
