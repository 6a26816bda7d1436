// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassRecords.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>
#include <map>

#include "ClassroomServer.h"
#include "history/HistoryRows.h"

namespace zorbin {
namespace {

// The columns of a sheet and of an answer as sheetFromRow() and answerFromRow() read them.
const QString sheetColumns = QStringLiteral(
    "s.id::text, s.learner_id::text, s.kind, s.problems, s.digits, s.fewer_digits, s.terms, s.negative_allowed, "
    "s.options, s.practice, coalesce(s.practice_of::text, ''), s.imported, "
    "(extract(epoch FROM s.started_at) * 1000)::bigint, "
    "coalesce((extract(epoch FROM s.ended_at) * 1000)::bigint, 0), s.ending, s.saved, s.answered, s.correct, "
    "s.correct_seconds, s.correct_millis, s.average_seconds, s.rate");

const QString answerColumns = QStringLiteral(
    "a.number, a.id::text, array_to_string(a.operands, ','), a.answer, a.typed, a.correct, a.seconds, a.millis, "
    "(extract(epoch FROM a.answered_at) * 1000)::bigint");

std::string text(const QSqlQuery& query, int column) { return query.value(column).toString().toStdString(); }

std::string idText(const QVariant& column) { return column.toString().toStdString(); }

// A sheet of a kind or an ending this program does not know is passed over.
std::optional<SheetRecord> sheetFrom(const QSqlQuery& q) {
  SheetRow row = sheetFromRow(q, 0, idText);
  if (!row.known) return std::nullopt;
  return std::move(row.sheet);
}

QString kindList(const std::vector<SheetKind>& kinds) {
  QStringList codes;
  for (const SheetKind kind : kinds) codes << QString::fromUtf8(kindCode(kind).data(), kindCode(kind).size());
  return QLatin1Char('{') + codes.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The sheets of a class: the server's class, with those sent under its name for learners in
// no class; of a name only, only those.
QString classCondition(const ClassChoice& theClass, QVariantList& values) {
  if (theClass.id == 0) {
    values << theClass.name;
    return QStringLiteral("s.class_id IS NULL AND s.class_name = ?");
  }
  values << static_cast<qlonglong>(theClass.id) << theClass.name;
  return QStringLiteral("(s.class_id = ? OR (s.class_id IS NULL AND s.class_name = ?))");
}

// The conditions of a query on the sheets s, and the values they bind, in order.
QString sheetConditions(const SheetQuery& query, const ClassChoice& theClass, QVariantList& values) {
  QString where = classCondition(theClass, values) + QStringLiteral(" AND s.started_at >= to_timestamp(? / 1000.0)");
  values << static_cast<qlonglong>(query.since);
  if (!query.learnerUuid.empty()) {
    where += QStringLiteral(
        " AND s.learner_id IN (SELECT same.id FROM zorbin.learners named JOIN zorbin.learners same"
        " ON same.account = named.account AND same.name = named.name WHERE named.id = CAST(? AS uuid))");
    values << QString::fromStdString(query.learnerUuid);
  }
  if (!query.kinds.empty()) {
    where += QStringLiteral(" AND s.kind = ANY (CAST(? AS text[]))");
    values << kindList(query.kinds);
  }
  return where;
}

}  // namespace

ClassRecords::ClassRecords(ClassroomServer& server, ClassChoice theClass)
    : server_(server), class_(std::move(theClass)) {}

const QString& ClassRecords::error() const { return server_.error(); }

std::optional<std::vector<ClassChoice>> ClassRecords::classes() {
  if (!server_.open()) return std::nullopt;
  QSqlQuery q(server_.database());
  q.prepare(
      QStringLiteral("SELECT id, name, school_year, school FROM zorbin.classes"
                     " UNION ALL SELECT DISTINCT 0, class_name, 0, '' FROM zorbin.sheets s"
                     " WHERE class_id IS NULL AND NOT EXISTS (SELECT FROM zorbin.classes c WHERE c.name = s.class_name)"
                     " ORDER BY 3 DESC, 4, 2"));
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "学級の一覧を読めません"))) return std::nullopt;
  std::vector<ClassChoice> classes;
  while (q.next()) {
    classes.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString()});
  }
  return classes;
}

std::optional<std::vector<ClassLearner>> ClassRecords::learners() {
  if (!server_.open()) return std::nullopt;
  QSqlQuery q(server_.database());
  QVariantList values;
  const QString inClass = classCondition(class_, values);
  q.prepare(QStringLiteral("SELECT l.name, l.account, string_agg(l.id::text, ',' ORDER BY l.id::text)"
                           " FROM zorbin.learners l WHERE EXISTS"
                           " (SELECT FROM zorbin.sheets s WHERE s.learner_id = l.id AND %1)"
                           " GROUP BY l.account, l.name ORDER BY l.name, l.account")
                .arg(inClass));
  for (const QVariant& value : values) q.addBindValue(value);
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "学級の学習者を読めません"))) return std::nullopt;
  std::vector<ClassLearner> result;
  while (q.next()) {
    ClassLearner learner;
    for (const QString& id : q.value(2).toString().split(QLatin1Char(','))) learner.uuids.push_back(id.toStdString());
    learner.learner = {learner.uuids.front(), text(q, 0)};
    learner.account = text(q, 1);
    result.push_back(std::move(learner));
  }
  return result;
}

std::optional<std::vector<SheetRecord>> ClassRecords::sheets(const SheetQuery& query) {
  if (!server_.open()) return std::nullopt;
  QVariantList values;
  const QString where = sheetConditions(query, class_, values);
  QSqlQuery q(server_.database());
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1 FROM zorbin.sheets s WHERE %2 ORDER BY s.started_at DESC, s.id")
                .arg(sheetColumns, where));
  for (const QVariant& value : values) q.addBindValue(value);
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "学級の記録を読めません"))) return std::nullopt;
  std::vector<SheetRecord> result;
  while (q.next()) {
    if (auto sheet = sheetFrom(q)) result.push_back(std::move(*sheet));
  }
  return result;
}

std::optional<SheetRecord> ClassRecords::sheet(const std::string& uuid) {
  if (!server_.open()) return std::nullopt;
  QSqlQuery q(server_.database());
  QVariantList values;
  const QString inClass = classCondition(class_, values);
  q.prepare(
      QStringLiteral("SELECT %1 FROM zorbin.sheets s WHERE s.id = CAST(? AS uuid) AND %2").arg(sheetColumns, inClass));
  q.addBindValue(QString::fromStdString(uuid));
  for (const QVariant& value : values) q.addBindValue(value);
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "学級の記録を読めません")) || !q.next())
    return std::nullopt;
  return sheetFrom(q);
}

std::optional<std::vector<AnswerRecord>> ClassRecords::answers(const std::string& sheetUuid) {
  if (!server_.open()) return std::nullopt;
  QSqlQuery q(server_.database());
  q.setForwardOnly(true);
  QVariantList values;
  const QString inClass = classCondition(class_, values);
  q.prepare(QStringLiteral("SELECT %1 FROM zorbin.answers a JOIN zorbin.sheets s ON s.id = a.sheet_id "
                           "WHERE a.sheet_id = CAST(? AS uuid) AND %2 ORDER BY a.number")
                .arg(answerColumns, inClass));
  q.addBindValue(QString::fromStdString(sheetUuid));
  for (const QVariant& value : values) q.addBindValue(value);
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "学級の記録を読めません"))) return std::nullopt;
  std::vector<AnswerRecord> result;
  while (q.next()) result.push_back(answerFromRow(q, 0, idText));
  return result;
}

std::optional<std::vector<ClassAssignment>> ClassRecords::assignments() {
  std::vector<ClassAssignment> result;
  if (class_.id == 0) return result;
  if (!server_.open()) return std::nullopt;
  QSqlQuery q(server_.database());
  q.prepare(
      QStringLiteral("SELECT id::text, kind, problems, digits, fewer_digits, terms, negative_allowed, options,"
                     " to_char(due_on, 'YYYY-MM-DD') FROM zorbin.assignments WHERE class_id = ?"
                     " ORDER BY due_on DESC, created_at DESC"));
  q.addBindValue(static_cast<qlonglong>(class_.id));
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "宿題を読めません"))) return std::nullopt;
  std::map<QString, std::size_t> index;
  while (q.next()) {
    const auto kind = kindFromCode(text(q, 1));
    if (!kind) continue;
    ClassAssignment a;
    a.assignment.id = q.value(0).toString();
    a.assignment.kind = *kind;
    a.assignment.settings.problems = q.value(2).toInt();
    a.assignment.settings.digits = q.value(3).toInt();
    a.assignment.settings.fewerDigits = q.value(4).toBool();
    a.assignment.settings.terms = q.value(5).toInt();
    a.assignment.settings.negativeAllowed = q.value(6).toBool();
    a.assignment.settings.practice = PracticeChoices::fromOptions(text(q, 7));
    a.assignment.dueOn = QDate::fromString(q.value(8).toString(), Qt::ISODate);
    a.assignment.className = class_.name;
    index[a.assignment.id] = result.size();
    result.push_back(std::move(a));
  }
  QSqlQuery work(server_.database());
  work.prepare(
      QStringLiteral("SELECT s.assignment_id::text, l.name, s.account, s.ending, s.rate, s.correct, s.correct_millis,"
                     " s.average_seconds, coalesce((extract(epoch FROM s.ended_at) * 1000)::bigint, 0)"
                     " FROM zorbin.sheets s JOIN zorbin.learners l ON l.id = s.learner_id"
                     " WHERE s.assignment_id IN (SELECT id FROM zorbin.assignments WHERE class_id = ?) ORDER BY "
                     "l.name, s.started_at"));
  work.addBindValue(static_cast<qlonglong>(class_.id));
  if (!server_.run(work, QCoreApplication::translate("ClassRecords", "宿題を読めません"))) return std::nullopt;
  while (work.next()) {
    const auto found = index.find(work.value(0).toString());
    if (found == index.end()) continue;
    SheetRecord figures;
    figures.correct = work.value(5).toInt();
    figures.correctMillis = work.value(6).toLongLong();
    figures.averageSeconds = work.value(7).toInt();
    result[found->second].work.push_back({text(work, 1), text(work, 2), text(work, 3) == "finished",
                                          work.value(4).toInt(), figures.secondsPerProblem(),
                                          work.value(8).toLongLong()});
  }
  return result;
}

std::optional<std::vector<MachineState>> ClassRecords::machines() {
  if (!server_.open()) return std::nullopt;
  QSqlQuery q(server_.database());
  q.prepare(QStringLiteral(
      "SELECT host, account, coalesce((extract(epoch FROM last_upload) * 1000)::bigint, 0),"
      " (extract(epoch FROM reported_at) * 1000)::bigint, waiting_sheets, waiting_answers, quarantined, reasons"
      " FROM zorbin.machines ORDER BY quarantined DESC, host, account"));
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "端末の一覧を読めません"))) return std::nullopt;
  std::vector<MachineState> result;
  while (q.next()) {
    result.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                      q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt(), q.value(7).toString()});
  }
  return result;
}

bool ClassRecords::forEachAnswer(const SheetQuery& query,
                                 const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit) {
  if (!server_.open()) return false;
  QVariantList values;
  const QString where = sheetConditions(query, class_, values);
  QSqlQuery q(server_.database());
  q.setForwardOnly(true);
  // Answers come after their sheet's start: said again of the answers, so that a server
  // whose answers are partitioned by month reads only the months of the period.
  q.prepare(
      QStringLiteral("SELECT %1, %2 FROM zorbin.sheets s JOIN zorbin.answers a ON a.sheet_id = s.id "
                     "WHERE %3 AND a.answered_at >= to_timestamp(? / 1000.0) ORDER BY s.started_at, s.id, a.number")
          .arg(sheetColumns, answerColumns, where));
  for (const QVariant& value : values) q.addBindValue(value);
  q.addBindValue(static_cast<qlonglong>(query.since));
  if (!server_.run(q, QCoreApplication::translate("ClassRecords", "学級の記録を読めません"))) return false;
  std::optional<SheetRecord> sheet;
  while (q.next()) {
    if (!sheet || sheet->uuid != text(q, 0)) sheet = sheetFrom(q);
    if (!sheet) continue;
    if (!visit(*sheet, answerFromRow(q, kSheetRowColumns, idText))) break;
  }
  return true;
}

}  // namespace zorbin
