// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/ClassroomDatabase.h"

namespace classroomtest {

// Many machines of one school uploading at once: each with a learner role of its own and a
// history of the given sheets and answers, sent by an uploader of its own (a thread with its
// own connections, as in the program) to one server on 127.0.0.1.
class LoadRun {
 public:
  struct Size {
    int machines = 30;
    int sheets = 40;
    int answers = 30;
  };

  LoadRun(ClassroomDatabase& classroom, Size size);
  ~LoadRun();

  // Makes the roles and writes the histories. False with a reason in error().
  bool prepare();
  // Starts every uploader and runs until every history has nothing waiting. The time that
  // took in milliseconds, or -1 when it did not drain within the limit.
  qint64 drain(int timeoutMs);

  // Every answer id of every history, and every answer id on the server of these roles.
  std::multiset<std::string> localAnswers();
  std::multiset<std::string> serverAnswers();

  const Size& size() const { return size_; }
  const QString& error() const { return error_; }

 private:
  QString historyPath(int machine) const;
  // Writes one machine's history; empty text, or what failed.
  QString writeHistory(int machine) const;

  ClassroomDatabase& classroom_;
  Size size_;
  QTemporaryDir dir_;
  QString error_;
};

}  // namespace classroomtest
