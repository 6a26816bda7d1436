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
// reporting each fault as it happens. A file found damaged while writing is set aside and a
// fresh one started, with the sheets still open written into it again.
class HistoryWriter : public QObject {
  Q_OBJECT
 public:
  explicit HistoryWriter(QString path);
  ~HistoryWriter() override;

  void importLog(std::vector<SheetRecord> rows, const std::string& learnerName);
  void beginSheet(SheetRecord sheet, const std::string& learnerName);
  void addAnswer(const std::string& sheetUuid, const AnswerRecord& answer, const SheetProgress& progress);
  void endSheet(const std::string& sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved);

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
  std::map<std::string, std::string> learners_;  // name → UUID, in the file now open
  std::map<std::string, OpenSheet> openSheets_;  // begun, not ended
  std::optional<PendingLog> pendingLog_;         // the results log, until the file opens
};

}  // namespace zorbin
