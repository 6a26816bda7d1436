// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOut.h"

#include <QStringList>

namespace zorbin {
namespace {

QString pgpassField(QString text) {
  text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  text.replace(QLatin1Char(':'), QStringLiteral("\\:"));
  return text;
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString card(const Account& account, const QString& host, const QString& port, const QString& database) {
  QString rows = QStringLiteral(
                     "<tr><th>学級</th><td>%1</td></tr><tr><th>出席番号</th><td>%2</td></tr>"
                     "<tr><th>氏名</th><td>%3</td></tr><tr><th>ログイン名</th><td><code>%4</code></td></tr>")
                     .arg(escaped(account.entry.className))
                     .arg(account.entry.number)
                     .arg(escaped(account.entry.fullName), escaped(account.login));
  if (!account.certificateFolder.isEmpty()) {
    rows += QStringLiteral(
                "<tr><th>証明書</th><td>フォルダー <code>%1</code> の postgresql.crt と postgresql.key を、"
                "この児童のホームフォルダーの .postgresql フォルダーに入れます（postgresql.key は 600）。</td></tr>")
                .arg(escaped(account.certificateFolder));
  } else if (!account.password.isEmpty()) {
    rows +=
        QStringLiteral(
            "<tr><th>パスワード</th><td><code>%1</code></td></tr>"
            "<tr><th>.pgpass の行</th><td><code>%2</code><br>この行を、この児童のホームフォルダーの "
            "<code>.pgpass</code> に書き、<code>chmod 600 ~/.pgpass</code> とします。</td></tr>")
            .arg(escaped(account.password), escaped(pgpassLine(host, port, database, account.login, account.password)));
  } else {
    rows += QStringLiteral("<tr><th>パスワード</th><td>前からあるアカウントです（変わりません）。</td></tr>");
  }
  return QStringLiteral("<table class=\"card\">%1</table>\n").arg(rows);
}

}  // namespace

QString pgpassLine(const QString& host, const QString& port, const QString& database, const QString& login,
                   const QString& password) {
  const QStringList fields{pgpassField(host), pgpassField(port), pgpassField(database), pgpassField(login),
                           pgpassField(password)};
  return fields.join(QLatin1Char(':'));
}

QString handOutSheet(const std::vector<Account>& accounts, const QString& host, const QString& port,
                     const QString& database) {
  QString cards;
  for (const Account& account : accounts) cards += card(account, host, port, database);
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\"><title>学級の記録のアカウント</title>\n"
             "<style>body{font-family:sans-serif}table.card{border:1px solid #000;border-collapse:collapse;"
             "margin:0 0 1em;width:100%;page-break-inside:avoid}th,td{border:1px solid #888;padding:4px;"
             "text-align:left}th{width:8em}code{font-size:1.1em}</style></head><body>\n"
             "<h1>学級の記録のアカウント</h1>\n<p>一人分ずつ切って渡します。パスワードはほかの人に見せません。</p>\n"
             "%1</body></html>\n")
      .arg(cards);
}

}  // namespace zorbin
