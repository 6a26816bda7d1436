// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ClassroomServer.h"

class QSqlQuery;

namespace zorbin {

class SqliteHistoryStore;

// A batch read from the outbox, with what marks it sent afterwards.
struct OutboxBatch {
  struct SheetMark {
    std::int64_t id = 0;      // the sheet's row in the history file
    std::int64_t change = 0;  // its change count when it was read
  };
  struct AnswerMark {
    std::int64_t sheetId = 0;
    int number = 0;
  };
  UploadBatch upload;
  std::vector<SheetMark> sheets;
  std::vector<AnswerMark> answers;

  bool empty() const { return sheets.empty(); }
};

// Why a sheet was taken out of the outbox without reaching the server.
enum class Refusal {
  Refused,       // the server refused its data or the rights to write it
  OtherAccount,  // its learner's id belongs to another account on the server
  Elsewhere,     // the server holds the sheet under another account already (a copied history)
};

// A refusal as the learner reads it.
QString refusalText(Refusal why, const QString& sqlState);

// The sheets set aside that are not on the server, and why, as 学習の記録 tells it.
struct QuarantineSummary {
  int sheets = 0;
  QStringList reasons;  // each plain reason once
  QStringList details;  // the server's own words, each once, for the administrator
};

// What this machine's learning history holds that the classroom server may lack. Two tables
// in the history file, filled by triggers in the same transaction as the history's own
// writes, name the sheets changed and the answers added since they were last sent: nothing
// written is missed, whatever part of the program wrote it and whenever the program ended.
// A sheet changed again while its batch was on the way stays waiting. A sheet the server
// refuses is set aside, with the server's reason, in a third table (classroom_quarantine), so
// that the rest goes on; nothing leaves the outbox without being sent or set aside.
//
// Used by one thread (the one that opened it), with a connection of its own to the file.
class ClassroomOutbox {
 public:
  explicit ClassroomOutbox(QString historyPath);
  ClassroomOutbox(const ClassroomOutbox&) = delete;
  ClassroomOutbox& operator=(const ClassroomOutbox&) = delete;
  ~ClassroomOutbox();

  // Opens the history (making it when missing) and sets up the outbox. The first time, and
  // whenever its triggers are found missing, everything the history holds is put in the
  // outbox (a repeated upload inserts nothing on the server).
  bool open();
  const QString& error() const { return error_; }

  // The sheets with anything waiting; nullopt when the history cannot be read.
  std::optional<int> waitingSheets();
  // Whether anything is worth a session with the server: a sheet that has ended, or one that
  // has waited `patienceMs` or longer (a sheet being worked, or one cut short); nullopt when
  // the history cannot be read. A sheet is sent when it ends, not answer by answer.
  std::optional<bool> readyToSend(std::int64_t now, std::int64_t patienceMs);
  // The oldest waiting sheets with their learners and every answer waiting on them, about
  // `maxAnswers` answers in all (more when one sheet alone has more). Empty when nothing
  // waits; nullopt when the history cannot be read.
  std::optional<OutboxBatch> nextBatch(int maxAnswers);
  // Takes what the batch sent out of the outbox, and notes the time as the last sending.
  bool markSent(const OutboxBatch& batch, std::int64_t now);
  // When something was last sent (milliseconds since 1970), 0 when never.
  std::int64_t lastSent();
  // The answers waiting, over every waiting sheet; nullopt when the history cannot be read.
  std::optional<int> waitingAnswers();

  // Takes the batch's sheets out of the outbox (those not written again meanwhile) and sets
  // them aside with the server's SQLSTATE and words.
  bool setAside(const OutboxBatch& batch, Refusal why, const QString& code, const QString& reason, std::int64_t now);
  // Gives the learner a fresh id on this machine (the old one belongs to another account on
  // the server) and puts their sheets set aside for that back in the outbox, once: a sheet
  // sent again this way and refused again stays aside. The old and new ids are noted.
  bool renewLearner(const std::string& learnerUuid, std::int64_t now);
  // The sheets set aside that are not on the server; nullopt when it cannot be read.
  std::optional<QuarantineSummary> quarantine();
  // The work the teacher set, kept as it was last fetched; read back with each marked done
  // when a sheet of it (options line "assignment=<id>") was finished here.
  bool keepAssignments(const std::vector<Assignment>& assignments);
  std::optional<std::vector<Assignment>> assignments();
  // This history's id as a machine reporting to the server, made on the first call; a new one
  // in its place.
  std::optional<QString> machineId();
  std::optional<QString> renewMachineId();

 private:
  bool exec(const QString& statement);
  bool run(QSqlQuery& query);
  bool inTransaction(const std::function<bool()>& work);
  // Takes what the batch holds out of the waiting tables (a sheet written again meanwhile
  // stays).
  bool takeOut(const OutboxBatch& batch);
  std::optional<QString> state(const QString& key);
  bool setState(const QString& key, const QString& value);
  bool install();
  std::optional<OutboxBatch> readBatch(int maxAnswers);

  QString path_;
  QString connection_;
  std::unique_ptr<SqliteHistoryStore> store_;
  QString error_;
};

}  // namespace zorbin
