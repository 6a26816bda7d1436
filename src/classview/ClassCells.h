// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QTableWidgetItem>
#include <cstdint>

namespace zorbin {

// A time the server keeps (milliseconds since 1970) as the teacher reads it, local; empty for
// none.
inline QString classTime(std::int64_t millis) {
  if (millis <= 0) return {};
  return QDateTime::fromMSecsSinceEpoch(millis).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

// A cell of the teacher's tables: chosen, never edited.
inline QTableWidgetItem* readOnlyCell(const QString& shown) {
  auto* item = new QTableWidgetItem(shown);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace zorbin
