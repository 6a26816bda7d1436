// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <functional>
#include <memory>

#include "core/SettingsStore.h"

namespace zorbin {

class StoreGuard;

// The per-user store on QSettings: the registry on Windows, an INI file in the user's
// configuration folder elsewhere ($XDG_CONFIG_HOME/ZORBIN/ZORBIN.ini), with the groups
// "Config" and "Position". Every write is made durable at once and its success reported; a
// write the store could not keep leaves the store exactly as it was, and nothing of it
// stays behind for a later write to carry into the file. Writes hold the store against the
// other copies of the program on it. The file is read once when the store is made; one
// that is larger than any store the program writes is set aside, and a fresh one started.
class QSettingsStore : public SettingsStore {
 public:
  explicit QSettingsStore(const QString& application = QStringLiteral("ZORBIN"));
  // A store in an INI file of its own, for tests and tools.
  static std::unique_ptr<QSettingsStore> atFile(const QString& iniPath);
  ~QSettingsStore() override;

  std::string read(Section section, std::string_view key) const override;
  bool writeAll(const std::vector<ValueToStore>& values) override;
  bool update(const std::function<bool()>& change) override;

  // Where a file too large to be the store was put when this store was made; empty when
  // none was.
  const QString& setAsidePath() const { return setAside_; }

 private:
  // iniPath empty: the platform's own store of the application (the registry).
  QSettingsStore(const QString& iniPath, const QString& application);

  QString iniPath_;
  QString setAside_;
  std::unique_ptr<StoreGuard> guard_;
  std::unique_ptr<QSettings> settings_;  // what the store held at the last read or write
};

}  // namespace zorbin
