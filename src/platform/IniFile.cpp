// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zorbin::iniFile {
namespace {

std::filesystem::path native(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The file itself where the store's name is a link to it, so a linked store stays linked.
QString target(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() ? info.symLinkTarget() : path;
}

// A name beside the file that no other reader or writer uses: "<file>.<process>-<n>.<kind>".
QString secondName(const QString& path, const char* kind) {
  static std::atomic<int> counter{0};
  return QStringLiteral("%1.%2-%3.%4")
      .arg(path)
      .arg(QCoreApplication::applicationPid())
      .arg(++counter)
      .arg(QLatin1String(kind));
}

// What lay in the file's place, and whether the file is now under the second name too.
struct SecondName {
  BoundedFile::Found found = BoundedFile::Found::Nothing;
  bool made = false;
};

// The file also under the second name when it is a regular file within the bound: a hard
// link, checked to be the file that was looked at, or where links are not possible a copy
// of what that file holds.
SecondName alsoUnder(const QString& path, const QString& name) {
  BoundedFile file(path, kMaxBytes);
  if (file.found() != BoundedFile::Found::File) return {file.found(), false};
  std::error_code error;
  std::filesystem::create_hard_link(native(path), native(name), error);
  if (!error && file.isSameFileAs(name)) return {BoundedFile::Found::File, true};
  if (!error) QFile::remove(name);  // another file was put in the place since the look
  const std::optional<QByteArray> bytes = file.readAll();
  QFile copy(name);
  const bool copied = bytes && copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                      copy.write(*bytes) == bytes->size() && copy.flush();
  if (!copied) copy.remove();
  return {BoundedFile::Found::File, copied};
}

void removeSecondName(const QString& name) {
  QFile::remove(name);
  QFile::remove(name + QStringLiteral(".lock"));  // QSettings' own lock, left when it could not be filled
}

// Whether the file QSettings wrote holds every key it has: it ends with a whole line, and
// has a line for each key. A file cut short by a full disk fails one of the two.
bool holdsEveryKey(const QString& file, QSettings& settings) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  if (!bytes.isEmpty() && !bytes.endsWith('\n')) return false;
  qsizetype keyLines = 0;
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    // Section lines start with "[" (QSettings writes "[" in a key as "%5B"); empty lines part the sections.
    if (end > start && bytes[start] != '[') ++keyLines;
    start = end + 1;
  }
  return keyLines == settings.allKeys().size();
}

// Makes a rename in the folder durable.
void syncFolder(const QString& file) {
#ifdef Q_OS_UNIX
  const int folder = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
#else
  Q_UNUSED(file);
#endif
}

}  // namespace

Reading readNow(const QString& path) {
  const QString file = target(path);
  const QString name = secondName(file, "read");
  const SecondName second = alsoUnder(file, name);
  if (second.made) {
    auto settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
    // QSettings has read the whole file by now; it parses its sections from memory.
    removeSecondName(name);
    return {std::move(settings), second.found};
  }
  // A file checked just now that no second name can be made for (a read-only folder) is
  // read under its own name.
  if (second.found == BoundedFile::Found::File) {
    return {std::make_unique<QSettings>(file, QSettings::IniFormat), second.found};
  }
  // Nothing to read: settings on the second name, which no file has.
  return {std::make_unique<QSettings>(name, QSettings::IniFormat), second.found};
}

QString setAsideTooLarge(const QString& path) {
  const QFileInfo file(target(path));
  if (BoundedFile(file.filePath(), kMaxBytes).found() != BoundedFile::Found::TooLarge) return {};
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString base = file.dir().filePath(file.completeBaseName() + QStringLiteral(".damaged-") + stamp);
  QString aside = base + QLatin1Char('.') + file.suffix();
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = base + QStringLiteral("-%1.").arg(n) + file.suffix();
  if (!QFile::rename(file.filePath(), aside)) return {};
  syncFolder(aside);
  return aside;
}

std::unique_ptr<QSettings> change(const QString& path, const std::function<void(QSettings&)>& changes) {
  const QString file = target(path);
  const QString name = secondName(file, "new");
  const SecondName second = alsoUnder(file, name);
  if (second.found != BoundedFile::Found::Nothing && !second.made) return nullptr;
  auto settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
  changes(*settings);
  settings->sync();
  bool kept = settings->status() == QSettings::NoError && holdsEveryKey(name, *settings);
  if (kept) {
    std::error_code error;
    std::filesystem::rename(native(name), native(file), error);
    kept = !error;
  }
  removeSecondName(name);
  if (!kept) return nullptr;
  syncFolder(file);
  return settings;
}

void removeLeftovers(const QString& path) {
  const QFileInfo file(target(path));
  QDir folder = file.absoluteDir();
  const QString prefix = file.fileName() + QStringLiteral(".*-*.");
  for (const QString& leftover : folder.entryList({prefix + QStringLiteral("new*"), prefix + QStringLiteral("read*")},
                                                  QDir::Files | QDir::Hidden | QDir::System)) {
    folder.remove(leftover);
  }
}

}  // namespace zorbin::iniFile
