// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <optional>

#include "files/BoundedFile.h"

namespace zorbin {
namespace {

constexpr qint64 kMaxFileSize = 64 * 1024;

// The libpq keywords a classroom file may set: where the server is, who connects, how TLS
// is checked. Passwords stay out (libpq reads them from ~/.pgpass or the service file).
const QSet<QString>& connectionKeywords() {
  static const QSet<QString> keywords{
      QStringLiteral("service"),
      QStringLiteral("host"),
      QStringLiteral("hostaddr"),
      QStringLiteral("port"),
      QStringLiteral("dbname"),
      QStringLiteral("user"),
      QStringLiteral("passfile"),
      QStringLiteral("sslmode"),
      QStringLiteral("sslrootcert"),
      QStringLiteral("sslcert"),
      QStringLiteral("sslkey"),
      QStringLiteral("sslcrl"),
      QStringLiteral("sslcrldir"),
      QStringLiteral("sslsni"),
      QStringLiteral("gssencmode"),
      QStringLiteral("krbsrvname"),
      QStringLiteral("connect_timeout"),
      QStringLiteral("channel_binding"),
      QStringLiteral("target_session_attrs"),
  };
  return keywords;
}

// Time limits and keep-alives, so that a server or network that went away (a laptop
// suspended, a cable pulled) ends the session in about a minute instead of hanging it.
const QList<QPair<QString, QString>>& programOptions() {
  static const QList<QPair<QString, QString>> options{
      {QStringLiteral("connect_timeout"), QStringLiteral("10")},
      {QStringLiteral("keepalives"), QStringLiteral("1")},
      {QStringLiteral("keepalives_idle"), QStringLiteral("30")},
      {QStringLiteral("keepalives_interval"), QStringLiteral("10")},
      {QStringLiteral("keepalives_count"), QStringLiteral("3")},
      {QStringLiteral("tcp_user_timeout"), QStringLiteral("60000")},
      {QStringLiteral("application_name"), QStringLiteral("zorbin")},
  };
  return options;
}

// A value as libpq's connection strings take it: bare when it holds nothing special, else
// in single quotes with backslashes before quotes and backslashes.
QString quotedValue(const QString& value) {
  const bool plain = !value.isEmpty() && !value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('\'')) &&
                     !value.contains(QLatin1Char('\\')) && !value.contains(QLatin1Char('='));
  if (plain) return value;
  QString quoted = value;
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString unquoted(QString value) {
  value = value.trimmed();
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
    value = value.mid(1, value.size() - 2);
  }
  return value;
}

bool hasControlCharacters(const QString& text) {
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return true;
  }
  return false;
}

}  // namespace

QString ClassroomConfig::connectOptions() const {
  QStringList parts;
  for (const auto& [keyword, value] : programOptions()) parts << keyword + QLatin1Char('=') + quotedValue(value);
  for (const auto& [keyword, value] : connection) parts << keyword + QLatin1Char('=') + quotedValue(value);
  return parts.join(QLatin1Char(';'));
}

QStringList systemConfigFolders() {
  const QString listed = qEnvironmentVariable("XDG_CONFIG_DIRS");
  QStringList folders;
  for (const QString& folder : listed.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(folder)) folders << folder;
  }
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
  return folders;
}

std::optional<ClassroomConfig> findClassroomConfig(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString path = folder + QStringLiteral("/ZORBIN/classroom.ini");
    if (QFileInfo::exists(path)) return readClassroomConfig(path);
  }
  return std::nullopt;
}

ClassroomConfig readClassroomConfig(const QString& path) {
  ClassroomConfig config;
  config.path = path;
  auto fail = [&config](const QString& problem) {
    config.connection.clear();
    config.problem = problem;
    return config;
  };
  BoundedFile file(path, kMaxFileSize);
  switch (file.found()) {
    case BoundedFile::Found::TooLarge:
      return fail(QCoreApplication::translate("ClassroomConfig", "ファイルが 64 KiB を超えています"));
    case BoundedFile::Found::NotAFile:
      return fail(QCoreApplication::translate("ClassroomConfig", "普通のファイルではありません"));
    case BoundedFile::Found::Nothing:
    case BoundedFile::Found::Unreadable:
    case BoundedFile::Found::File:
      break;
  }
  const std::optional<QByteArray> bytes = file.readAll();
  if (!bytes) return fail(QCoreApplication::translate("ClassroomConfig", "ファイルを読めません"));
  QString text = QString::fromUtf8(*bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

  QString section;
  bool sawSection = false;
  int lineNumber = 0;
  for (QString line : text.split(QLatin1Char('\n'))) {
    ++lineNumber;
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
    const QString where = QCoreApplication::translate("ClassroomConfig", "%1 行目: ").arg(lineNumber);
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).trimmed();
      sawSection = sawSection || section == QStringLiteral("Classroom");
      continue;
    }
    if (section != QStringLiteral("Classroom")) continue;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0)
      return fail(where + QCoreApplication::translate("ClassroomConfig", "「キー=値」の形ではありません"));
    const QString key = line.left(equals).trimmed();
    const QString value = unquoted(line.mid(equals + 1));
    if (hasControlCharacters(value))
      return fail(where + QCoreApplication::translate("ClassroomConfig", "値に制御文字があります"));
    if (key == QStringLiteral("class")) {
      config.className = value;
    } else if (key == QStringLiteral("password")) {
      return fail(where +
                  QCoreApplication::translate(
                      "ClassroomConfig", "パスワードはここには書けません（~/.pgpass かサービスファイルに書きます）"));
    } else if (!connectionKeywords().contains(key)) {
      return fail(where + QCoreApplication::translate("ClassroomConfig", "知らないキー「%1」です").arg(key));
    } else if (value.contains(QLatin1Char(';'))) {
      return fail(where + QCoreApplication::translate("ClassroomConfig", "値に「;」は使えません"));
    } else {
      config.connection.append({key, value});
    }
  }
  if (!sawSection) return fail(QCoreApplication::translate("ClassroomConfig", "[Classroom] の節がありません"));
  return config;
}

}  // namespace zorbin
