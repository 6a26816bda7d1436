#pragma once

#include <QSettings>
#include <memory>

#include "core/SettingsStore.h"

namespace zorbin {

// The per-user store on QSettings: the registry on Windows, an INI file in the user's
// configuration folder elsewhere ($XDG_CONFIG_HOME/ZORBIN/ZORBIN.ini), with the groups
// "Config" and "Position". Every write is synced at once and its success reported.
class QSettingsBackend : public SettingsBackend {
 public:
  explicit QSettingsBackend(const QString& application = QStringLiteral("ZORBIN"));
  // A store in an INI file of its own, for tests and tools.
  static std::unique_ptr<QSettingsBackend> atFile(const QString& iniPath);

  std::string read(Section section, std::string_view key) const override;
  bool write(Section section, std::string_view key, std::string_view value) override;
  bool writeAll(Section section, const std::map<std::string, std::string>& values) override;

  QString fileName() const { return settings_->fileName(); }

 private:
  explicit QSettingsBackend(std::unique_ptr<QSettings> settings);
  static void removeAbandonedLock(const QString& iniPath);
  bool syncAndCheck();
  std::unique_ptr<QSettings> settings_;
};

}  // namespace zorbin
