// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "HandOut.h"

namespace zorbin {

// An administrator's session with the classroom's database, connected as libpq connects
// when nothing is given (PGHOST, PGPORT, PGDATABASE, PGUSER, PGSERVICE, ~/.pgpass, the
// service files), calling the set-up script's roster functions, which the server checks.
// A failure leaves its reason in error().
class RosterServer {
 public:
  RosterServer();
  ~RosterServer();
  RosterServer(const RosterServer&) = delete;
  RosterServer& operator=(const RosterServer&) = delete;

  bool open();
  const QString& error() const { return error_; }
  QString databaseName();

  // The pupil in their class of the school year, their account made when missing (with a
  // password, or none for a client certificate); the class's id in *classId.
  std::optional<Account> enroll(const RosterEntry& entry, int schoolYear, const QString& school, bool withPassword,
                                qint64* classId);
  bool addTeacher(qint64 classId, const QString& teacher);
  // The class of that name and year, or nothing.
  std::optional<qint64> classId(const QString& name, int schoolYear, const QString& school);
  // The class's learners in a class of the new name and year; its id.
  std::optional<qint64> rollOver(qint64 fromClass, const QString& name, int schoolYear);
  // Everything of a learner's account as JSON; removing it and the account (rows removed).
  std::optional<QByteArray> learnerData(const QString& login);
  std::optional<qint64> removeLearner(const QString& login);

 private:
  bool fail(const QString& what, const QString& why);

  QString connectionName_;
  QString error_;
};

}  // namespace zorbin
