// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/SettingsStore.h"

namespace robust {

// The folder of the program under test (the build's bin folder).
QString programDir();
// A copy of the program folder: the executable, its modules and every file it reads beside it.
void copyProgramFolder(const QString& from, const QString& to);
// $XDG_CONFIG_HOME/ZORBIN/ZORBIN.ini for a configuration home.
QString iniPath(const QString& home);

// A settings file written byte for byte, keys in the order they were set.
class Ini {
 public:
  static Ini withRows(std::initializer_list<int> rows);
  void set(zorbin::Section section, const std::string& key, const QByteArray& value);
  QByteArray bytes() const;

 private:
  std::vector<std::pair<std::string, QByteArray>> config_;
  std::vector<std::pair<std::string, QByteArray>> position_;
};

// A log row as the program saves it, told apart by its number.
QByteArray readableRow(int n);

void writeIni(const QString& home, const QByteArray& bytes);
// The file, made read-only in a read-only folder.
void writeReadOnlyIni(const QString& home, const QByteArray& bytes);
// A regular file where the ZORBIN folder should be: nothing can be read or written there.
void makeFolderAFile(const QString& home);
// Gives the owner back every right on the folder and the file, so they can be read and removed.
void restorePermissions(const QString& home);

QByteArray fileContents(const QString& path);
// Every non-empty value of the file as a reader of settings files sees it ("Position/LogData(1)"),
// a value with unquoted commas joined again as the program reads it.
std::map<QString, QString> readableValues(const QString& iniPath);
// Values the program may rewrite: window positions and a terms value of "9".
bool mayChange(const QString& key, const QString& value);

}  // namespace robust
