// SPDX-License-Identifier: GPL-3.0-or-later
#include "QSettingsStore.h"

#include <QDir>
#include <QStandardPaths>

#include "IniFile.h"
#include "StoreGuard.h"

namespace zorbin {
namespace {

QString qualified(Section section, std::string_view key) {
  return QString::fromUtf8(sectionName(section).data(), static_cast<qsizetype>(sectionName(section).size())) +
         QLatin1Char('/') + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString userStorePath(const QString& application) {
#ifdef Q_OS_WIN
  Q_UNUSED(application);
  return {};
#else
  // Where QSettings keeps the application's own INI file, found without a QSettings: one
  // made only to tell the name would open the file to read it.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application +
         QLatin1Char('/') + application + QStringLiteral(".ini");
#endif
}

}  // namespace

QSettingsStore::QSettingsStore(const QString& application) : QSettingsStore(userStorePath(application), application) {}

QSettingsStore::QSettingsStore(const QString& iniPath, const QString& application)
    : iniPath_(iniPath),
      guard_(std::make_unique<StoreGuard>(iniPath.isEmpty()
                                              ? QDir::temp().filePath(application + QStringLiteral(".guard"))
                                              : iniPath + QStringLiteral(".guard"))) {
  if (iniPath_.isEmpty()) {
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application, application);
    return;
  }
  iniFile::Reading reading = iniFile::readNow(iniPath_);
  if (reading.found == BoundedFile::Found::TooLarge) {
    const StoreHold hold(*guard_);
    setAside_ = iniFile::setAsideTooLarge(iniPath_);
    // A fresh store, or the one another copy started meanwhile.
    reading = iniFile::readNow(iniPath_);
  }
  settings_ = std::move(reading.settings);
}

QSettingsStore::~QSettingsStore() = default;

std::unique_ptr<QSettingsStore> QSettingsStore::atFile(const QString& iniPath) {
  return std::unique_ptr<QSettingsStore>(new QSettingsStore(iniPath, QString()));
}

std::string QSettingsStore::read(Section section, std::string_view key) const {
  const QVariant value = settings_->value(qualified(section, key));
  // A hand-edited INI line with unquoted commas reads back as a list: join it again, so
  // "2005/04/24,午前 09:05,10," is the text that was meant.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(',')).toStdString();
  return value.toString().toStdString();
}

bool QSettingsStore::writeAll(const std::vector<ValueToStore>& values) {
  const auto setValues = [&values](QSettings& settings) {
    for (const ValueToStore& v : values) settings.setValue(qualified(v.section, v.key), fromUtf8(v.value));
  };
  const StoreHold hold(*guard_);
  if (iniPath_.isEmpty()) {
    setValues(*settings_);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
  }
  if (hold.held()) iniFile::removeLeftovers(iniPath_);
  std::unique_ptr<QSettings> changed = iniFile::change(iniPath_, setValues);
  if (!changed) return false;
  settings_ = std::move(changed);
  return true;
}

bool QSettingsStore::update(const std::function<bool()>& change) {
  const StoreHold hold(*guard_);
  // What another copy wrote since this one last read or wrote.
  if (!iniPath_.isEmpty()) {
    iniFile::Reading reading = iniFile::readNow(iniPath_);
    // What cannot be read now (a file grown past the bound, something else in its place)
    // leaves this copy with what it last read; the write then fails as well.
    if (reading.found == BoundedFile::Found::File || reading.found == BoundedFile::Found::Nothing) {
      settings_ = std::move(reading.settings);
    }
  }
  return change();
}

}  // namespace zorbin
