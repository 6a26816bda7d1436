// SPDX-License-Identifier: GPL-3.0-or-later
#include "Roster.h"

#include <QSet>
#include <optional>

#include "core/Csv.h"

namespace zorbin {
namespace {

constexpr int kNameLength = 64;

struct Columns {
  int number = -1;
  int name = -1;
  int className = -1;
  int login = -1;
};

std::optional<Columns> columnsOf(const std::vector<std::string>& header) {
  Columns columns;
  for (int i = 0; i < static_cast<int>(header.size()); ++i) {
    const QString title = QString::fromStdString(header[static_cast<std::size_t>(i)]).trimmed();
    if (title == QStringLiteral("出席番号") || title == QStringLiteral("番号")) columns.number = i;
    if (title == QStringLiteral("氏名") || title == QStringLiteral("名前")) columns.name = i;
    if (title == QStringLiteral("学級") || title == QStringLiteral("組") || title == QStringLiteral("クラス")) {
      columns.className = i;
    }
    if (title == QStringLiteral("ログイン名")) columns.login = i;
  }
  if (columns.number < 0 || columns.name < 0 || columns.className < 0) return std::nullopt;
  return columns;
}

QString field(const std::vector<std::string>& record, int column) {
  if (column < 0 || column >= static_cast<int>(record.size())) return {};
  return QString::fromStdString(record[static_cast<std::size_t>(column)]).trimmed();
}

}  // namespace

Roster readRoster(const QByteArray& csv) {
  Roster roster;
  const auto records = csvRecords(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
  const auto fail = [&roster](int line, const QString& why) {
    roster.entries.clear();
    roster.problem = QStringLiteral("%1 行目: %2").arg(line).arg(why);
    return roster;
  };
  if (records.empty()) return fail(1, QStringLiteral("名簿が空です"));
  const std::optional<Columns> columns = columnsOf(records.front());
  if (!columns) return fail(1, QStringLiteral("見出しに「出席番号」「氏名」「学級」がありません"));
  QSet<QString> numbers;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const auto& record = records[i];
    RosterEntry entry;
    bool isNumber = false;
    entry.number = field(record, columns->number).toInt(&isNumber);
    entry.fullName = field(record, columns->name);
    entry.className = field(record, columns->className);
    entry.login = field(record, columns->login);
    if (!isNumber || entry.number < 1 || entry.number > 999) {
      return fail(line, QStringLiteral("出席番号は 1 から 999 の数です"));
    }
    if (entry.fullName.isEmpty() || entry.className.isEmpty()) return fail(line, QStringLiteral("氏名か学級が空です"));
    if (entry.fullName.size() > kNameLength || entry.className.size() > kNameLength) {
      return fail(line, QStringLiteral("氏名と学級は 64 文字までです"));
    }
    const QString key = entry.className + QLatin1Char('\n') + QString::number(entry.number);
    if (numbers.contains(key)) return fail(line, QStringLiteral("同じ学級に同じ出席番号があります"));
    numbers.insert(key);
    roster.entries.push_back(std::move(entry));
  }
  return roster;
}

}  // namespace zorbin
