// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEditorLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/BoundedFile.h"

namespace zorbin {
namespace {

QString readText(const QString& path) {
  // Desktop entries and type lists are a few kilobytes.
  return QString::fromUtf8(readFileWithin(path, 1024 * 1024).value_or(QByteArray()));
}

// The key = value pairs of one [group] of a desktop-style file.
QList<QPair<QString, QString>> groupEntries(const QString& text, const QString& group) {
  QList<QPair<QString, QString>> entries;
  bool inGroup = false;
  for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
    const QString line = rawLine.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (!inGroup || line.startsWith(QLatin1Char('#')) || equals < 0) continue;
    entries.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
  }
  return entries;
}

// The arguments of an Exec line: blanks separate them, double quotes group them (with
// backslash escapes inside).
QStringList execArguments(const QString& exec) {
  QStringList arguments;
  QString current;
  bool quoted = false;
  bool any = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
        current += exec[++i];
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
      any = true;
    } else if (c.isSpace()) {
      if (any || !current.isEmpty()) arguments << current;
      current.clear();
      any = false;
    } else {
      current += c;
    }
  }
  if (any || !current.isEmpty()) arguments << current;
  return arguments;
}

bool isFieldCode(const QString& argument) {
  static const QString codes = QStringLiteral("fFuUdDnNickvm");
  return argument.size() == 2 && argument[0] == QLatin1Char('%') && codes.contains(argument[1]);
}

QStringList dirsFromEnvironment(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString executable(const QString& program) {
  if (program.contains(QLatin1Char('/'))) {
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
  }
  return QStandardPaths::findExecutable(program);
}

}  // namespace

QStringList TextEditorLookup::defaultHandlers(const QString& mimeappsText, const QString& mimeType) {
  QStringList handlers;
  for (const auto& [key, value] : groupEntries(mimeappsText, QStringLiteral("Default Applications"))) {
    if (key == mimeType) handlers << value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  }
  return handlers;
}

QString TextEditorLookup::bareProgram(const QString& desktopEntryText) {
  QString exec;
  for (const auto& [key, value] : groupEntries(desktopEntryText, QStringLiteral("Desktop Entry"))) {
    if ((key == QLatin1String("Terminal") || key == QLatin1String("Hidden")) && value == QLatin1String("true")) {
      return {};
    }
    if (key == QLatin1String("Exec")) exec = value;
  }
  QStringList arguments = execArguments(exec);
  arguments.removeIf(isFieldCode);
  return arguments.size() == 1 ? arguments.front() : QString();
}

const QStringList& TextEditorLookup::commonEditors() {
  static const QStringList editors{
      QStringLiteral("mousepad"), QStringLiteral("featherpad"), QStringLiteral("gedit"),
      QStringLiteral("kate"),     QStringLiteral("kwrite"),     QStringLiteral("pluma"),
      QStringLiteral("xed"),      QStringLiteral("leafpad"),    QStringLiteral("gnome-text-editor"),
  };
  return editors;
}

QString TextEditorLookup::find() {
  const QString home = QDir::homePath();
  QStringList configDirs{qEnvironmentVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))};
  configDirs << dirsFromEnvironment("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
  QStringList applicationDirs{qEnvironmentVariable("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) +
                              QStringLiteral("/applications")};
  for (const QString& dir : dirsFromEnvironment("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))) {
    applicationDirs << dir + QStringLiteral("/applications");
  }
  QStringList desktops;
  for (const QString& desktop :
       qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    desktops << desktop.toLower() + QStringLiteral("-mimeapps.list");
  }

  QStringList lists;
  for (const QString& dir : configDirs) {
    for (const QString& name : desktops) lists << dir + QLatin1Char('/') + name;
    lists << dir + QStringLiteral("/mimeapps.list");
  }
  for (const QString& dir : applicationDirs) {
    for (const QString& name : desktops) lists << dir + QLatin1Char('/') + name;
    lists << dir + QStringLiteral("/mimeapps.list") << dir + QStringLiteral("/defaults.list");
  }
  for (const QString& list : lists) {
    for (const QString& handler : defaultHandlers(readText(list), QStringLiteral("text/plain"))) {
      for (const QString& dir : applicationDirs) {
        const QString entry = readText(dir + QLatin1Char('/') + handler);
        if (entry.isEmpty()) continue;
        const QString program = executable(bareProgram(entry));
        if (!program.isEmpty()) return program;
        break;  // the first desktop file of that name is the handler; it is not usable
      }
    }
  }
  for (const QString& editor : commonEditors()) {
    const QString program = QStandardPaths::findExecutable(editor);
    if (!program.isEmpty()) return program;
  }
  return {};
}

}  // namespace zorbin
