// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Assignment.h"
#include "ClassroomConfig.h"
#include "core/History.h"

namespace zorbin {

// An answer with the sheet it was given on.
struct SheetAnswer {
  std::string sheetUuid;
  AnswerRecord answer;
};

// What one upload carries: the learners and sheets its answers belong to come with them,
// so a batch never depends on an earlier one having arrived.
struct UploadBatch {
  std::vector<LearnerRecord> learners;
  std::vector<SheetRecord> sheets;
  std::vector<SheetAnswer> answers;

  bool empty() const { return learners.empty() && sheets.empty() && answers.empty(); }
};

// What a machine (one history on one computer) tells the server with its uploads, for the
// administrator's list of machines.
struct MachineReport {
  QString id;  // made once for the history
  QString host;
  QString program;            // the program's version
  std::int64_t lastSent = 0;  // milliseconds since 1970; 0 when never
  int waitingSheets = 0;
  int waitingAnswers = 0;
  int quarantined = 0;  // sheets set aside, refused by the server
  QString reasons;      // the server's words for them, one a line
};

// One session with the classroom's database (tools/classroom-setup.sql), used by the thread
// that made it. A failure gives the session up with the reason in error(); the next call
// that needs the server connects again.
class ClassroomServer {
 public:
  explicit ClassroomServer(ClassroomConfig config);
  ClassroomServer(const ClassroomServer&) = delete;
  ClassroomServer& operator=(const ClassroomServer&) = delete;
  ~ClassroomServer();

  // Connects (unless connected) and checks that the database holds a schema this program
  // knows and what the session's role may do.
  bool open();
  bool isOpen() const { return open_; }
  void close();

  // The role the session logged in as, and whether it is a learner or a teacher.
  const QString& account() const { return account_; }
  bool isLearner() const { return learner_; }
  bool isTeacher() const { return teacher_; }
  // An administrator reads every class (学級の記録) as a teacher reads theirs.
  bool isAdministrator() const { return administrator_; }
  const ClassroomConfig& config() const { return config_; }

  // Writes the batch in one transaction, all of it or nothing: the learners and answers the
  // server does not hold yet, and the sheets it does not hold or holds at an earlier stage
  // (fewer answers, still open, not yet saved). Sending a batch again changes nothing. The
  // sheets go to the class of the configuration.
  bool upload(const UploadBatch& batch);

  // Of these learner and sheet ids, those the server holds under another account; nullopt
  // when the server cannot be asked.
  std::optional<std::set<std::string>> heldByOthers(const std::vector<std::string>& ids);
  // The machine's report, in a transaction of its own.
  bool report(const MachineReport& report);
  // The work set for the class the session's learner is in now, due from a week ago on,
  // soonest first; nullopt when the server cannot be read.
  std::optional<std::vector<Assignment>> assignments();
  // Work for one of the session's teacher's classes (the server refuses any other class).
  bool setAssignment(std::int64_t classId, const Assignment& assignment);

  // Runs a query prepared on database(); on failure the session is given up (the next
  // open() connects again) and error() tells what failed and why.
  bool run(QSqlQuery& query, const QString& what);

  const QString& error() const { return error_; }
  // Whether the last failure was the server refusing the data or the rights (sending the
  // same again fails again) rather than the session or the network failing. A refusal
  // leaves the session open.
  bool rejected() const { return rejected_; }
  // The SQLSTATE of the last failure (empty when the server gave none).
  const QString& sqlState() const { return sqlState_; }
  QSqlDatabase database() const { return QSqlDatabase::database(connectionName_, false); }

 private:
  bool fail(const QString& what, const QSqlError& why);
  // The session's role and the schema's version; empty text, or what is wrong with `why`.
  QString readSession(QSqlDatabase& connection, QSqlError& why);
  QSqlError writeBatch(const UploadBatch& batch);

  struct Statements {
    QSqlQuery learners, sheets, answers;
  };

  ClassroomConfig config_;
  QString connectionName_;
  bool open_ = false;
  std::unique_ptr<Statements> statements_;
  QString account_;
  bool learner_ = false;
  bool teacher_ = false;
  bool administrator_ = false;
  QString error_;
  QString sqlState_;
  bool rejected_ = false;
};

// The longest time the server takes for one answer: a day. A longer one (a clock that
// jumped) goes as a day, in the answer and in its sheet's figures alike.
inline constexpr std::int64_t kLongestAnswerMillis = 86'400'000;

// The schema version this program reads and writes.
inline constexpr int kClassroomSchemaVersion = 2;

}  // namespace zorbin
