// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Assignment.h"
#include "ClassChoice.h"
#include "core/History.h"
#include "history/HistoryStore.h"

namespace zorbin {

class ClassroomServer;

// What a machine (one history on one computer) last told the server.
struct MachineState {
  QString host;
  QString account;
  std::int64_t lastUpload = 0;  // milliseconds since 1970; 0 when never
  std::int64_t reportedAt = 0;
  int waitingSheets = 0;
  int waitingAnswers = 0;
  int quarantined = 0;
  QString reasons;  // the server's words for what it refused, one a line
};

// A learner of a class as the server knows them: a name under one server role. Every
// machine the learner worked on made a learner record of its own (a school's learners log
// in on whichever machine is free); they are one learner here, known by the first of their
// ids.
struct ClassLearner {
  LearnerRecord learner;
  std::string account;             // the server role their rows belong to
  std::vector<std::string> uuids;  // the ids of every machine's record, learner.uuid first
};

// What a teacher's session reads of one class from the classroom database (a server's class
// with the sheets of its name that machines sent for learners the server has in no class, or
// only those when the class has no id). Every read
// returns nullopt (or false) when the server cannot be read, with the reason in the
// server's error(); rows a learner's machine wrote in a form this program does not know
// (an unknown kind or ending) are skipped.
class ClassRecords {
 public:
  ClassRecords(ClassroomServer& server, ClassChoice theClass);

  const ClassChoice& theClass() const { return class_; }
  // What the last failed read failed on.
  const QString& error() const;

  // Every class the session may read: the server's classes, newest school year first, then
  // the names machines gave that are no class of the server's.
  std::optional<std::vector<ClassChoice>> classes();
  // The learners with sheets in the class, by name.
  std::optional<std::vector<ClassLearner>> learners();
  // The class's sheets (of a learner, kinds and period as the query says), newest first. A
  // learner is named by any of their ids and stands for all of them.
  std::optional<std::vector<SheetRecord>> sheets(const SheetQuery& query);
  // One sheet of the class; nullopt also when there is none of that id (error() empty).
  std::optional<SheetRecord> sheet(const std::string& uuid);
  // The answers of one sheet, in problem order.
  std::optional<std::vector<AnswerRecord>> answers(const std::string& sheetUuid);
  // The work set for the class, the latest due first, each with the sheets done for it (by
  // the learner's name); none for a class without an id.
  std::optional<std::vector<ClassAssignment>> assignments();
  // Every machine the session may read (of the learners of a teacher's classes; all of them
  // for an administrator), those with refused sheets first.
  std::optional<std::vector<MachineState>> machines();
  // Every answer of the class's sheets, sheet by sheet from the oldest, in problem order;
  // the visitor returns false to stop.
  bool forEachAnswer(const SheetQuery& query,
                     const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit);

 private:
  ClassroomServer& server_;
  ClassChoice class_;
};

}  // namespace zorbin
