// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <cstdint>

#include "ClassView.h"
#include "ClassroomConfig.h"
#include "core/History.h"

namespace zorbin {

class HistoryStore;
class ReadWorker;

// Copies one learner's sheets and answers from a history into a history file of its own
// (made when missing), so the learner's own view opens on it as on this machine's history.
// Empty text when it worked, else what failed.
QString copyLearnerHistory(HistoryStore& from, const LearnerRecord& learner, const QString& historyPath);

// Reads the classroom server for the teacher's 学級の記録 on a thread of its own with a
// connection of its own, so a slow or absent server never holds up the windows. Requests
// are answered in order by the signals below, on the thread that made the reader.
class ClassReader : public QObject {
  Q_OBJECT
 public:
  explicit ClassReader(ClassroomConfig config, QObject* parent = nullptr);
  ~ClassReader() override;

  // Whether the session's role reads classes (a teacher's or an administrator's); roleKnown()
  // tells.
  void checkRole();
  // The class over the period from `since` (milliseconds since 1970); loaded() brings it. A
  // class name without an id reads the class chosenClass() makes of it.
  void load(const ClassChoice& theClass, std::int64_t since);
  // Work set for the class (a server's class); assignmentSet() tells when, with the server's
  // reason when it refused.
  void setAssignment(const ClassChoice& theClass, const Assignment& assignment);
  // One learner of the class copied into a history file; learnerCopied() tells when.
  void copyLearner(const ClassChoice& theClass, const LearnerRecord& learner, const QString& historyPath);

 signals:
  // teacher: the server knows the role as a teacher's or an administrator's (who reads every
  // class); problem: why it could not tell.
  void roleKnown(bool teacher, const QString& problem);
  void loaded(const zorbin::ClassView& view);
  void learnerCopied(const QString& historyPath, const QString& problem);
  void assignmentSet(const QString& problem);

 private:
  QThread thread_;
  ReadWorker* worker_ = nullptr;  // lives on thread_
};

}  // namespace zorbin
