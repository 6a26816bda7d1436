#include "support/ClassroomDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QVariant>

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

QStringList setupVariables() {
  if (qEnvironmentVariable("CLASSROOM_DISTRICT") == QStringLiteral("1")) return {QStringLiteral("district=on")};
  return {};
}

bool ClassroomDatabase::addRole(const QString& role, const QString& group) {
  bool ok = false;
  server_.psql(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3").arg(role, password(), group), &ok);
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
