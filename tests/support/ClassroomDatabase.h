// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "classroom/ClassroomConfig.h"
#include "core/History.h"
#include "support/PostgresServer.h"

namespace classroomtest {

// The variables for tools/classroom-setup.sql: with CLASSROOM_DISTRICT=1 in the environment
// the district's form of the schema (answers partitioned by month), else the school's.
QStringList setupVariables();

// Sets a sheet's figures from its answers as the drills count them (the server refuses a
// sheet whose figures do not agree with its answers), and its problems to at least the
// answers' numbers.
void figuresFromAnswers(zorbin::SheetRecord& sheet, const std::vector<zorbin::AnswerRecord>& answers);

// A real PostgreSQL server with a classroom database set up by tools/classroom-setup.sql,
// learner and teacher login roles with passwords, and a password file for libpq holding
// them, as a school's machines would have in ~/.pgpass.
class ClassroomDatabase {
 public:
  explicit ClassroomDatabase(bool durable = false);
  ~ClassroomDatabase();

  // Starts the server, creates the database and the roles. False with a reason in error().
  bool start();
  // Login roles with the password, given the limits of their group as an administrator
  // does after making roles by hand.
  bool addLearner(const QString& role);
  bool addTeacher(const QString& role);
  bool addAdministrator(const QString& role);
  // A class of the school year 2026 with its teachers and learners, as the administrator
  // keeps them on the server.
  bool addClass(const QString& name, const QStringList& teachers, const QStringList& learners);

  pgtest::PostgresServer& server() { return server_; }
  const QString& error() const { return error_; }
  QString databaseName() const { return QStringLiteral("school"); }
  QString password() const { return QStringLiteral("test-only-password"); }
  // A libpq password file (mode 0600) with a line for every role added.
  QString passFile() const { return dir_.filePath(QStringLiteral("pgpass")); }

  // A classroom configuration for the role: host, port, database and the password file,
  // the way an administrator writes classroom.ini.
  zorbin::ClassroomConfig configFor(const QString& role, const QString& className = QStringLiteral("1組")) const;
  // The text of a classroom.ini with the same content.
  QByteArray classroomIni(const QString& role, const QString& className = QStringLiteral("1組")) const;

  // What psql printed for SQL run as a role over TCP with its password, as on a pupil's
  // machine: the rows (unaligned, '|' between fields), and on an error its SQLSTATE and
  // message. The whole text goes as one query, so its statements commit or fail together.
  struct PsqlResult {
    bool ok = false;
    QString rows;
    QString sqlState;
    QString error;
  };
  PsqlResult psqlAs(const QString& role, const QString& sql);

  // The superuser's connection through the server's socket, for checking what arrived.
  QSqlDatabase admin();
  // The first column of the first row of a query as the superuser; empty text on failure.
  QString scalar(const QString& sql);

 private:
  bool addRole(const QString& role, const QString& group);

  pgtest::PostgresServer server_;
  QTemporaryDir dir_;
  QString error_;
};

}  // namespace classroomtest
