// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassChoice.h"

#include <QCoreApplication>

namespace zorbin {

QString ClassChoice::caption() const {
  if (id == 0)
    return name.isEmpty() ? QCoreApplication::translate("ClassChoice", "（学級名なし）")
                          : QCoreApplication::translate("ClassChoice", "%1（端末の設定）").arg(name);
  const QString inSchool = school.isEmpty() ? name : school + QLatin1Char(' ') + name;
  return QCoreApplication::translate("ClassChoice", "%1（%2年度）").arg(inSchool).arg(schoolYear);
}

ClassChoice chosenClass(const std::vector<ClassChoice>& classes, const ClassChoice& wanted) {
  if (wanted.id != 0) return wanted;
  for (const ClassChoice& c : classes) {
    if (c.id != 0 && c.name == wanted.name) return c;
  }
  if (wanted.name.isEmpty() && !classes.empty()) return classes.front();
  return wanted;
}

}  // namespace zorbin
