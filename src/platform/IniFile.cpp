#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <filesystem>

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

// The file also under the second name: a hard link, or a copy where links are not possible.
bool alsoUnder(const QString& path, const QString& name) {
  std::error_code error;
  std::filesystem::create_hard_link(native(path), native(name), error);
  return !error || QFile::copy(path, name);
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

std::unique_ptr<QSettings> readNow(const QString& path) {
  const QString file = target(path);
  const QString name = secondName(file, "read");
  if (QFileInfo(file).isFile() && alsoUnder(file, name)) {
    auto settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
    // QSettings has read the whole file by now; it parses its sections from memory.
    removeSecondName(name);
    return settings;
  }
  // A store that is not there yet, or that cannot be read: what QSettings makes of it.
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

std::unique_ptr<QSettings> change(const QString& path, const std::function<void(QSettings&)>& changes) {
  const QString file = target(path);
  const QFileInfo info(file);
  if (info.exists() && !info.isFile()) return nullptr;
  const QString name = secondName(file, "new");
  if (info.exists() && !alsoUnder(file, name)) return nullptr;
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
