// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreText.h"

#include <QCoreApplication>
#include <string>

#include "core/History.h"

namespace zorbin {

QString coreText(std::string_view text) { return QCoreApplication::translate("core", std::string(text).c_str()); }

QString coreText(const ShownText& text) {
  const QString source = coreText(text.source);
  QString shown;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const bool placeholder =
        source[i] == u'%' && i + 1 < source.size() && source[i + 1] >= u'1' && source[i + 1] <= u'9';
    const std::size_t n = placeholder ? static_cast<std::size_t>(source[i + 1].unicode() - u'1') : 0;
    if (placeholder && n < text.arguments.size()) {
      shown += QString::fromStdString(text.arguments[n]);
      ++i;
    } else {
      shown += source[i];
    }
  }
  return shown;
}

QString learnerName(std::string_view name) {
  return name.empty() ? coreText(kUnnamedLearner) : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zorbin
