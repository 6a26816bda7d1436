// SPDX-License-Identifier: GPL-3.0-or-later
#include "RosterServer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace zorbin {

RosterServer::RosterServer() : connectionName_(QStringLiteral("roster-") + QUuid::createUuid().toString()) {}

RosterServer::~RosterServer() {
  {
    QSqlDatabase connection = QSqlDatabase::database(connectionName_, false);
    if (connection.isValid()) connection.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

bool RosterServer::fail(const QString& what, const QString& why) {
  error_ = what + QStringLiteral(": ") + why.trimmed();
  return false;
}

bool RosterServer::open() {
  QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
  if (!connection.isValid()) {
    return fail(QStringLiteral("接続できません"),
                QStringLiteral("PostgreSQL の Qt ドライバ (libqt6sql6-psql) がありません"));
  }
  connection.setConnectOptions(QStringLiteral("application_name=zorbin-classroom;connect_timeout=10"));
  if (!connection.open()) return fail(QStringLiteral("接続できません"), connection.lastError().text());
  return true;
}

QString RosterServer::databaseName() {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  if (!q.exec(QStringLiteral("SELECT current_database()")) || !q.next()) return {};
  return q.value(0).toString();
}

std::optional<Account> RosterServer::enroll(const RosterEntry& entry, int schoolYear, const QString& school,
                                            bool withPassword, qint64* classId) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  q.prepare(
      QStringLiteral("SELECT class_id, login_name, coalesce(password, '') FROM zorbin.enroll(?, ?, ?, ?, ?, ?, ?)"));
  q.addBindValue(entry.className);
  q.addBindValue(schoolYear);
  q.addBindValue(entry.number);
  q.addBindValue(entry.fullName);
  q.addBindValue(entry.login.isEmpty() ? QVariant() : QVariant(entry.login));
  q.addBindValue(school.isNull() ? QStringLiteral("") : school);
  q.addBindValue(withPassword);
  if (!q.exec() || !q.next()) {
    fail(QStringLiteral("%1 %2 番 %3 さんを登録できません").arg(entry.className).arg(entry.number).arg(entry.fullName),
         q.lastError().text());
    return std::nullopt;
  }
  *classId = q.value(0).toLongLong();
  return Account{entry, q.value(1).toString(), q.value(2).toString(), {}};
}

bool RosterServer::addTeacher(qint64 classId, const QString& teacher) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  q.prepare(
      QStringLiteral("INSERT INTO zorbin.class_teachers (class_id, teacher) VALUES (?, ?) ON CONFLICT DO NOTHING"));
  q.addBindValue(classId);
  q.addBindValue(teacher);
  if (q.exec()) return true;
  return fail(QStringLiteral("先生 %1 を学級に入れられません").arg(teacher), q.lastError().text());
}

std::optional<qint64> RosterServer::classId(const QString& name, int schoolYear, const QString& school) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  q.prepare(QStringLiteral("SELECT id FROM zorbin.classes WHERE name = ? AND school_year = ? AND school = ?"));
  q.addBindValue(name);
  q.addBindValue(schoolYear);
  q.addBindValue(school.isNull() ? QStringLiteral("") : school);
  if (!q.exec()) {
    fail(QStringLiteral("学級を読めません"), q.lastError().text());
    return std::nullopt;
  }
  if (!q.next()) {
    fail(QStringLiteral("学級がありません"), QStringLiteral("%1（%2年度）").arg(name).arg(schoolYear));
    return std::nullopt;
  }
  return q.value(0).toLongLong();
}

std::optional<qint64> RosterServer::rollOver(qint64 fromClass, const QString& name, int schoolYear) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  q.prepare(QStringLiteral("SELECT zorbin.roll_over(?, ?, ?)"));
  q.addBindValue(fromClass);
  q.addBindValue(name);
  q.addBindValue(schoolYear);
  if (!q.exec() || !q.next()) {
    fail(QStringLiteral("新しい年度の学級を作れません"), q.lastError().text());
    return std::nullopt;
  }
  return q.value(0).toLongLong();
}

std::optional<QByteArray> RosterServer::learnerData(const QString& login) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  q.prepare(QStringLiteral("SELECT zorbin.learner_data(?)::text"));
  q.addBindValue(login);
  if (!q.exec() || !q.next()) {
    fail(QStringLiteral("%1 の記録を書き出せません").arg(login), q.lastError().text());
    return std::nullopt;
  }
  return q.value(0).toString().toUtf8();
}

std::optional<qint64> RosterServer::removeLearner(const QString& login) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  q.prepare(QStringLiteral("SELECT zorbin.remove_learner(?)"));
  q.addBindValue(login);
  if (!q.exec() || !q.next()) {
    fail(QStringLiteral("%1 を消せません").arg(login), q.lastError().text());
    return std::nullopt;
  }
  return q.value(0).toLongLong();
}

}  // namespace zorbin
