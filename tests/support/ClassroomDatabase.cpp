// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ClassroomDatabase.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "core/Sheet.h"

namespace classroomtest {

ClassroomDatabase::ClassroomDatabase(bool durable) : server_(durable) {}

ClassroomDatabase::~ClassroomDatabase() {
  {
    QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("classroom-admin"), false);
    if (connection.isValid()) connection.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("classroom-admin"));
}

bool ClassroomDatabase::start() {
  if (!server_.start()) {
    error_ = server_.error();
    return false;
  }
  bool ok = false;
  server_.psql(QStringLiteral("CREATE DATABASE ") + databaseName(), &ok);
  if (!ok || !server_.psqlFile(QStringLiteral(CLASSROOM_SETUP_SQL), databaseName(), setupVariables())) {
    error_ = server_.error();
    return false;
  }
  QFile file(passFile());
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    error_ = QStringLiteral("cannot write the password file");
    return false;
  }
  return true;
}

void figuresFromAnswers(zorbin::SheetRecord& sheet, const std::vector<zorbin::AnswerRecord>& answers) {
  sheet.answered = static_cast<int>(answers.size());
  sheet.correct = 0;
  sheet.correctSeconds = 0;
  sheet.correctMillis = 0;
  for (const zorbin::AnswerRecord& answer : answers) {
    if (sheet.kind != zorbin::SheetKind::MultTable) {
      sheet.settings.problems = std::max(sheet.settings.problems, answer.number);
    }
    if (!answer.correct) continue;
    ++sheet.correct;
    sheet.correctSeconds += answer.seconds;
    sheet.correctMillis += answer.millis;
  }
  sheet.averageSeconds = static_cast<int>(zorbin::averageSeconds(sheet.correctSeconds, sheet.correct));
  sheet.rate = zorbin::correctRate(sheet.correct, sheet.answered);
}

QStringList setupVariables() {
  if (qEnvironmentVariable("CLASSROOM_DISTRICT") == QStringLiteral("1")) return {QStringLiteral("district=on")};
  return {};
}

bool ClassroomDatabase::addRole(const QString& role, const QString& group) {
  bool ok = false;
  server_.psql(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3; CALL zorbin.apply_role_limits();")
                   .arg(role, password(), group),
               &ok, databaseName());
  if (!ok) {
    error_ = server_.error();
    return false;
  }
  QFile file(passFile());
  if (!file.open(QIODevice::Append)) return false;
  file.write(QStringLiteral("%1:%2:%3:%4:%5\n")
                 .arg(server_.host())
                 .arg(server_.port())
                 .arg(databaseName(), role, password())
                 .toUtf8());
  return true;
}

bool ClassroomDatabase::addLearner(const QString& role) { return addRole(role, QStringLiteral("zorbin_learner")); }
bool ClassroomDatabase::addTeacher(const QString& role) { return addRole(role, QStringLiteral("zorbin_teacher")); }
bool ClassroomDatabase::addAdministrator(const QString& role) {
  return addRole(role, QStringLiteral("zorbin_administrator"));
}

bool ClassroomDatabase::addClass(const QString& name, const QStringList& teachers, const QStringList& learners) {
  QString sql = QStringLiteral("INSERT INTO zorbin.classes (name, school_year) VALUES ('%1', 2026);").arg(name);
  const QString theClass = QStringLiteral("(SELECT id FROM zorbin.classes WHERE name = '%1' AND school_year = 2026)");
  for (const QString& teacher : teachers) {
    sql += QStringLiteral("INSERT INTO zorbin.class_teachers (class_id, teacher) VALUES (%1, '%2');")
               .arg(theClass.arg(name), teacher);
  }
  int number = 0;
  for (const QString& learner : learners) {
    sql += QStringLiteral("INSERT INTO zorbin.class_learners (class_id, account, number) VALUES (%1, '%2', %3);")
               .arg(theClass.arg(name), learner)
               .arg(++number);
  }
  bool ok = false;
  server_.psql(sql, &ok, databaseName());
  if (!ok) error_ = server_.error();
  return ok;
}

QByteArray ClassroomDatabase::classroomIni(const QString& role, const QString& className) const {
  return QStringLiteral("[Classroom]\nhost=%1\nport=%2\ndbname=%3\nuser=%4\npassfile=%5\nsslmode=disable\nclass=%6\n")
      .arg(server_.host())
      .arg(server_.port())
      .arg(databaseName(), role, passFile(), className)
      .toUtf8();
}

zorbin::ClassroomConfig ClassroomDatabase::configFor(const QString& role, const QString& className) const {
  zorbin::ClassroomConfig config;
  config.connection = {
      {QStringLiteral("host"), server_.host()},   {QStringLiteral("port"), QString::number(server_.port())},
      {QStringLiteral("dbname"), databaseName()}, {QStringLiteral("user"), role},
      {QStringLiteral("passfile"), passFile()},   {QStringLiteral("sslmode"), QStringLiteral("disable")}};
  config.className = className;
  return config;
}

ClassroomDatabase::PsqlResult ClassroomDatabase::psqlAs(const QString& role, const QString& sql) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PGPASSFILE"), passFile());
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral("psql"),
                {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                 QStringLiteral("-v"), QStringLiteral("VERBOSITY=verbose"), QStringLiteral("-h"), server_.host(),
                 QStringLiteral("-p"), QString::number(server_.port()), QStringLiteral("-U"), role,
                 QStringLiteral("-d"), databaseName(), QStringLiteral("-c"), sql});
  PsqlResult result;
  const bool finished = process.waitForFinished(120000);
  result.rows = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  result.error = QString::fromUtf8(process.readAllStandardError()).trimmed();
  result.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  // psql -v VERBOSITY=verbose: "ERROR:  23514: new row for relation ..."
  const QRegularExpressionMatch state =
      QRegularExpression(QStringLiteral("(?:ERROR|FATAL):  ([0-9A-Z]{5}):")).match(result.error);
  if (state.hasMatch()) result.sqlState = state.captured(1);
  return result;
}

QSqlDatabase ClassroomDatabase::admin() {
  QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("classroom-admin"), false);
  if (!connection.isValid()) {
    connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("classroom-admin"));
    connection.setHostName(server_.socketDir());
    connection.setPort(server_.port());
    connection.setDatabaseName(databaseName());
    connection.setUserName(server_.adminUser());
  }
  // A session from before a restart of the server is gone although it still looks open.
  if (connection.isOpen() && !QSqlQuery(connection).exec(QStringLiteral("SELECT 1"))) connection.close();
  if (!connection.isOpen()) connection.open();
  return connection;
}

QString ClassroomDatabase::scalar(const QString& sql) {
  QSqlQuery query(admin());
  if (!query.exec(sql) || !query.next()) return {};
  return query.value(0).toString();
}

}  // namespace classroomtest
