// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace robust {

QString programDir() { return QStringLiteral(ZORBIN_PROGRAM_DIR); }

void copyProgramFolder(const QString& from, const QString& to) {
  QDirIterator it(from,
                  {QStringLiteral("zorbin"), QStringLiteral("zorbin-*.so"), QStringLiteral("*.WAV"),
                   QStringLiteral("*.ICO"), QStringLiteral("*.png"), QStringLiteral("*.svg")},
                  QDir::Files);
  while (it.hasNext()) {
    it.next();
    QFile::copy(it.filePath(), QDir(to).filePath(it.fileName()));
  }
  QDir(to).mkpath(QStringLiteral("help"));
  QDirIterator help(QDir(from).filePath(QStringLiteral("help")), QDir::Files);
  while (help.hasNext()) {
    help.next();
    QFile::copy(help.filePath(), QDir(to).filePath(QStringLiteral("help/") + help.fileName()));
  }
  QFile::setPermissions(QDir(to).filePath(QStringLiteral("zorbin")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString iniPath(const QString& home) { return QDir(home).filePath(QStringLiteral("ZORBIN/ZORBIN.ini")); }

Ini Ini::withRows(std::initializer_list<int> rows) {
  Ini ini;
  for (const int n : rows) ini.set(zorbin::Section::Position, "LogData(" + std::to_string(n) + ")", readableRow(n));
  return ini;
}

void Ini::set(zorbin::Section section, const std::string& key, const QByteArray& value) {
  auto& lines = section == zorbin::Section::Config ? config_ : position_;
  for (auto& line : lines) {
    if (line.first == key) {
      line.second = value;
      return;
    }
  }
  lines.emplace_back(key, value);
}

QByteArray Ini::bytes() const {
  QByteArray bytes = "[Config]\n";
  for (const auto& [key, value] : config_) bytes += QByteArray::fromStdString(key) + '=' + value + '\n';
  bytes += "\n[Position]\n";
  for (const auto& [key, value] : position_) bytes += QByteArray::fromStdString(key) + '=' + value + '\n';
  return bytes;
}

QByteArray readableRow(int n) {
  return QStringLiteral("2026/12/%1,午前 09:%2,10,2,2,%3,80,－,")
      .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
      .arg(n % 60, 2, 10, QLatin1Char('0'))
      .arg(n)
      .toUtf8();
}

void writeIni(const QString& home, const QByteArray& bytes) {
  QDir(home).mkpath(QStringLiteral("ZORBIN"));
  QFile file(iniPath(home));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void writeReadOnlyIni(const QString& home, const QByteArray& bytes) {
  writeIni(home, bytes);
  QFile::setPermissions(iniPath(home), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  QFile::setPermissions(QDir(home).filePath(QStringLiteral("ZORBIN")),
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
}

void makeFolderAFile(const QString& home) {
  QDir().mkpath(home);
  QFile file(QDir(home).filePath(QStringLiteral("ZORBIN")));
  if (file.open(QIODevice::WriteOnly)) file.write("not a folder\n");
}

void restorePermissions(const QString& home) {
  const QString folder = QDir(home).filePath(QStringLiteral("ZORBIN"));
  if (QFileInfo(folder).isDir()) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (QFileInfo(iniPath(home)).isFile()) QFile::setPermissions(iniPath(home), QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray fileContents(const QString& path) {
  QFile file(path);
  return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<QString, QString> readableValues(const QString& iniPath) {
  std::map<QString, QString> values;
  if (!QFileInfo(iniPath).isFile()) return values;
  const QSettings settings(iniPath, QSettings::IniFormat);
  for (const QString& key : settings.allKeys()) {
    const QVariant value = settings.value(key);
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    if (!text.isEmpty()) values[key] = text;
  }
  return values;
}

bool mayChange(const QString& key, const QString& value) {
  return key.endsWith(QStringLiteral("_Left")) || key.endsWith(QStringLiteral("_Top")) ||
         (key == QStringLiteral("Config/OptKou") && value == QStringLiteral("9"));
}

}  // namespace robust
