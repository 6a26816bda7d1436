#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "classroom/ClassroomConfig.h"
#include "support/PostgresServer.h"

namespace classroomtest {

// The variables for tools/classroom-setup.sql: with CLASSROOM_DISTRICT=1 in the environment
// the district's form of the schema (answers partitioned by month), else the school's.
QStringList setupVariables();

// A real PostgreSQL server with a classroom database set up by tools/classroom-setup.sql,
// learner and teacher login roles with passwords, and a password file for libpq holding
// them, as a school's machines would have in ~/.pgpass.
class ClassroomDatabase {
 public:
  explicit ClassroomDatabase(bool durable = false);
  ~ClassroomDatabase();

  // Starts the server, creates the database and the roles. False with a reason in error().
  bool start();
  bool addLearner(const QString& role);
  bool addTeacher(const QString& role);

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
