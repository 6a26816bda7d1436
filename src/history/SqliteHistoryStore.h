// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "history/HistoryStore.h"

class QSqlQuery;
class QSqlError;

namespace zorbin {

// The learning history in one SQLite file, through Qt SQL: a write-ahead journal so readers
// never wait for a writer, a wait of several seconds when another copy of the program is
// writing, every change made durable before it is reported done.
class SqliteHistoryStore : public HistoryStore {
 public:
  // The user's history: history.sqlite in the program's data folder
  // (~/.local/share/ZORBIN on Linux).
  static QString defaultPath();

  explicit SqliteHistoryStore(QString path);
  ~SqliteHistoryStore() override;
  SqliteHistoryStore(const SqliteHistoryStore&) = delete;
  SqliteHistoryStore& operator=(const SqliteHistoryStore&) = delete;

  // Opens the file on the calling thread, making the folder and the file when missing, and
  // brings an older file up to the current version. A file that is not a history (damaged,
  // or something else under that name) is renamed to setAsidePath() and a fresh history is
  // started in its place; the call then succeeds. A file of a newer version is left alone
  // and the call fails with TooNew.
  bool open();
  // After a change found the open file damaged: sets it aside as open() does and starts a
  // fresh history in its place.
  bool startAfresh();
  bool isOpen() const { return open_; }
  // Where a damaged file was put by open(); empty when none was.
  const QString& setAsidePath() const { return setAside_; }

  const StoreStatus& status() const override { return status_; }
  std::optional<LearnerRecord> learner(std::string_view name) override;
  std::vector<LearnerRecord> learners() override;
  bool beginSheet(const SheetRecord& sheet) override;
  bool addAnswer(std::string_view sheetUuid, const AnswerRecord& answer, const SheetProgress& progress) override;
  bool endSheet(std::string_view sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved,
                const SheetProgress& progress) override;
  bool addSheets(std::span<const SheetWithAnswers> sheets) override;
  bool importLogOnce(std::span<const SheetRecord> rows) override;
  std::vector<SheetRecord> sheets(const SheetQuery& query) override;
  std::optional<SheetRecord> sheet(std::string_view uuid) override;
  std::vector<AnswerRecord> answers(std::string_view sheetUuid) override;
  bool forEachAnswer(const SheetQuery& query,
                     const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit) override;
  bool renameLearner(std::string_view learnerUuid, std::string_view name) override;
  bool mergeLearner(std::string_view fromUuid, std::string_view intoUuid) override;
  bool deleteLearner(std::string_view learnerUuid) override;
  // Copies the journal into the file and empties it, so that history.sqlite alone holds
  // everything written (a copy of the file alone is a whole history). False, with Busy,
  // when another connection kept it from finishing.
  bool checkpoint();
  bool deleteAll() override;

 private:
  enum class Opening { Ready, Damaged, Failed };
  Opening openFile();
  std::optional<int> readVersion();
  bool bringForward();
  bool setDamagedFileAside();
  void close();

  bool run(QSqlQuery& query);
  bool exec(const QString& statement);
  bool fail(const QSqlError& error);
  bool begin();
  bool commit();
  void rollback();

  // The row id that `select` finds for the uuid; the fault `missing` when it finds none.
  std::optional<qint64> idOf(const QString& select, const QByteArray& uuid, const char* missing);
  std::optional<qint64> learnerId(const QByteArray& uuid);
  std::optional<qint64> sheetId(std::string_view uuid);
  // `kept`: how many of its answers are written with it.
  bool insertSheet(const SheetRecord& sheet, qint64 learnerId, int kept, qint64* id);
  bool insertAnswer(qint64 sheetId, const AnswerRecord& answer);
  std::vector<SheetRecord> selectSheets(const QString& where, const QVariantList& values,
                                        std::vector<qint64>* ids = nullptr);

  QString path_;
  QString connection_;
  QString setAside_;
  bool open_ = false;
  StoreStatus status_;
  QHash<QByteArray, qint64> sheetIds_;  // of the sheets this instance began
};

}  // namespace zorbin
