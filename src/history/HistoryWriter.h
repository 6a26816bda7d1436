// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryStore.h"

namespace zorbin {

class SqliteHistoryStore;

// The writing side of the recorder, living on its thread: opens the file on the first job,
// takes the results log in once, and keeps writing after a fault (a full disk may empty),
// reporting each fault as it happens. A learner is looked up by name in the file for every
// sheet, never remembered: the 学習の記録 window (or another copy of the program) may rename
// or merge learners meanwhile. A file found damaged while writing is set aside and a
// fresh one started, with the sheets still open written into it again.
class HistoryWriter : public QObject {
  Q_OBJECT
 public:
  explicit HistoryWriter(QString path);
  ~HistoryWriter() override;

  void importLog(std::vector<SheetRecord> rows, const std::string& learnerName);
  void beginSheet(SheetRecord sheet, const std::string& learnerName);
  void addAnswer(const std::string& sheetUuid, const AnswerRecord& answer, const SheetProgress& progress);
  void endSheet(const std::string& sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved,
                const SheetProgress& progress);
  // Copies the journal into the file; a failure is not told (a reader may hold it up, and
  // the next checkpoint tries again).
  void checkpoint();

 signals:
  void faulted(const QString& reason);
  void damagedFileSetAside(const QString& path);

 private:
  bool ready();
  std::optional<std::string> learnerUuid(const std::string& name);
  void check(bool ok);

  struct OpenSheet {
    SheetRecord sheet;
    std::string learnerName;
  };
  struct PendingLog {
    std::vector<SheetRecord> rows;
    std::string learnerName;
  };

  QString path_;
  std::unique_ptr<SqliteHistoryStore> store_;
  std::map<std::string, OpenSheet> openSheets_;  // begun, not ended
  std::optional<PendingLog> pendingLog_;         // the results log, until the file opens
};

}  // namespace zorbin
