#include "QSettingsBackend.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace zorbin {
namespace {

QString qualified(Section section, std::string_view key) {
  return QString::fromUtf8(sectionName(section).data(), static_cast<qsizetype>(sectionName(section).size())) +
         QLatin1Char('/') + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QSettingsBackend::QSettingsBackend(const QString& application)
#ifdef Q_OS_WIN
    : QSettingsBackend(
          std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application, application)){}
#else
    : QSettingsBackend(
          std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, application, application)) {
}
#endif

      QSettingsBackend::QSettingsBackend(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {
  removeAbandonedLock(settings_->fileName());
}

void QSettingsBackend::removeAbandonedLock(const QString& iniPath) {
  // QSettings guards its file with "<file>.lock", holding the writer's process id. A process
  // killed between creating that file and writing the id leaves an empty lock that nobody
  // can prove stale, and the next write would wait half a minute for it. An empty lock of
  // a few seconds is such a leftover: a live writer fills it at once.
  const QFileInfo lock(iniPath + QStringLiteral(".lock"));
  if (lock.exists() && lock.size() == 0 && lock.lastModified().secsTo(QDateTime::currentDateTime()) >= 5) {
    QFile::remove(lock.filePath());
  }
}

std::unique_ptr<QSettingsBackend> QSettingsBackend::atFile(const QString& iniPath) {
  return std::unique_ptr<QSettingsBackend>(
      new QSettingsBackend(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)));
}

std::string QSettingsBackend::read(Section section, std::string_view key) const {
  const QVariant value = settings_->value(qualified(section, key));
  // A hand-edited INI line with unquoted commas reads back as a list: join it again, so
  // "2005/04/24,午前 09:05,10," is the text that was meant.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(',')).toStdString();
  return value.toString().toStdString();
}

bool QSettingsBackend::write(Section section, std::string_view key, std::string_view value) {
  settings_->setValue(qualified(section, key), fromUtf8(value));
  return syncAndCheck();
}

bool QSettingsBackend::writeAll(Section section, const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values) settings_->setValue(qualified(section, key), fromUtf8(value));
  return syncAndCheck();
}

bool QSettingsBackend::syncAndCheck() {
  settings_->sync();
  if (settings_->status() != QSettings::NoError) return false;
#ifndef Q_OS_WIN
  // QSettings keeps unwritable values in memory and may report no error when its folder
  // cannot be created; only a file that is there and writable has kept them.
  const QFileInfo file(settings_->fileName());
  return file.exists() && file.isWritable();
#else
  return true;
#endif
}

}  // namespace zorbin
