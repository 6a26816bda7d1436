// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomServer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>

#include "core/NumericText.h"

namespace zorbin {
namespace {

// PostgreSQL text holds no NUL character; anything else passes as it is.
QString serverText(const std::string& text) {
  QString value = QString::fromUtf8(text);
  value.remove(QChar(0));
  return value;
}

// The longest texts the server keeps, in characters (as the server counts them: a
// character beyond the Basic Multilingual Plane is one).
constexpr qsizetype kNameLength = 64;
constexpr qsizetype kTypedLength = 32;

bool longerThan(const QString& text, qsizetype characters) { return text.toUcs4().size() > characters; }

QString limited(const QString& text, qsizetype characters) {
  const QList<uint> code = text.toUcs4();
  if (code.size() <= characters) return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(code.constData()), characters);
}

// What was typed, as the server keeps it: a text longer than the server's limit is cut short
// and marked with "…". The server reads a right answer again as the drills do; one that no
// longer reads as its answer once cut (or without its NUL) goes as the answer itself.
QString serverTyped(const AnswerRecord& answer) {
  QString typed = serverText(answer.typed);
  if (longerThan(typed, kTypedLength)) typed = limited(typed, kTypedLength - 1) + QChar(0x2026);
  const std::string sent = typed.toStdString();
  const bool readsRight = !sent.empty() && hasLeadingNumber(sent) && numericValue(sent) == answer.answer;
  if (answer.correct && !readsRight) return QString::number(answer.answer);
  return typed;
}

QJsonValue uuidOrNull(const std::string& uuid) {
  if (uuid.empty()) return QJsonValue::Null;
  return serverText(uuid);
}

QJsonValue millisOrNull(std::int64_t millis) {
  if (millis <= 0) return QJsonValue::Null;
  return static_cast<qint64>(millis);
}

QByteArray learnerRows(const std::vector<LearnerRecord>& learners) {
  QJsonArray rows;
  for (const LearnerRecord& learner : learners) {
    rows.append(QJsonObject{{QStringLiteral("id"), serverText(learner.uuid)},
                            {QStringLiteral("name"), limited(serverText(learner.name), kNameLength)}});
  }
  return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QByteArray sheetRows(const std::vector<SheetRecord>& sheets, const QString& className) {
  QJsonArray rows;
  for (const SheetRecord& sheet : sheets) {
    rows.append(QJsonObject{
        {QStringLiteral("id"), serverText(sheet.uuid)},
        {QStringLiteral("learner_id"), serverText(sheet.learnerUuid)},
        {QStringLiteral("class_name"), limited(className, kNameLength)},
        {QStringLiteral("kind"), QString::fromUtf8(kindCode(sheet.kind).data(), kindCode(sheet.kind).size())},
        {QStringLiteral("problems"), sheet.settings.problems},
        {QStringLiteral("digits"), sheet.settings.digits},
        {QStringLiteral("fewer_digits"), sheet.settings.fewerDigits},
        {QStringLiteral("terms"), sheet.settings.terms},
        {QStringLiteral("negative_allowed"), sheet.settings.negativeAllowed},
        {QStringLiteral("options"), serverText(sheet.options)},
        {QStringLiteral("practice"), sheet.practice},
        {QStringLiteral("practice_of"), uuidOrNull(sheet.practiceOf)},
        {QStringLiteral("imported"), sheet.imported},
        {QStringLiteral("started_at"), static_cast<qint64>(sheet.startedAt)},
        {QStringLiteral("ended_at"), millisOrNull(sheet.endedAt)},
        {QStringLiteral("ending"), QString::fromUtf8(endingCode(sheet.ending).data(), endingCode(sheet.ending).size())},
        {QStringLiteral("saved"), sheet.saved},
        {QStringLiteral("answered"), sheet.answered},
        {QStringLiteral("correct"), sheet.correct},
        {QStringLiteral("correct_seconds"), static_cast<qint64>(sheet.correctSeconds)},
        {QStringLiteral("correct_millis"), static_cast<qint64>(sheet.correctMillis)},
        {QStringLiteral("average_seconds"), sheet.averageSeconds},
        {QStringLiteral("rate"), sheet.rate},
    });
  }
  return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QByteArray answerRows(const std::vector<SheetAnswer>& answers) {
  QJsonArray rows;
  for (const auto& [sheetUuid, answer] : answers) {
    QJsonArray operands;
    for (const std::int32_t operand : answer.operands) operands.append(operand);
    rows.append(QJsonObject{
        {QStringLiteral("id"), serverText(answer.uuid)},
        {QStringLiteral("sheet_id"), serverText(sheetUuid)},
        {QStringLiteral("number"), answer.number},
        {QStringLiteral("operands"), operands},
        {QStringLiteral("answer"), answer.answer},
        {QStringLiteral("typed"), serverTyped(answer)},
        {QStringLiteral("correct"), answer.correct},
        {QStringLiteral("seconds"), answer.seconds},
        {QStringLiteral("millis"),
         static_cast<qint64>(std::clamp<std::int64_t>(answer.millis, 0, kLongestAnswerMillis))},
        {QStringLiteral("answered_at"), static_cast<qint64>(answer.answeredAt)},
    });
  }
  return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

// Each statement takes all rows of its table as one JSON array, so a batch costs three
// round trips however many rows it holds. Times travel as milliseconds since 1970.
// A learner renamed on the machine takes the new name.
const char* const insertLearners = R"sql(
INSERT INTO zorbin.learners AS l (id, name)
SELECT r.id, r.name FROM json_to_recordset(CAST(? AS json)) AS r(id uuid, name text)
ON CONFLICT (id) DO UPDATE SET name = EXCLUDED.name WHERE l.name IS DISTINCT FROM EXCLUDED.name
)sql";

// A sheet already there is brought forward, never back: a batch read before a later one
// but sent after it leaves the later state in place. A sheet moved to another learner of the
// machine (two learners merged) moves on the server too; the server keeps it to the same
// role's learners.
const char* const upsertSheets = R"sql(
INSERT INTO zorbin.sheets AS s (id, learner_id, class_name, kind, problems, digits, fewer_digits, terms,
  negative_allowed, options, practice, practice_of, imported, started_at, ended_at, ending, saved, answered,
  correct, correct_seconds, correct_millis, average_seconds, rate)
SELECT r.id, r.learner_id, r.class_name, r.kind, r.problems, r.digits, r.fewer_digits, r.terms,
  r.negative_allowed, r.options, r.practice, r.practice_of, r.imported, to_timestamp(r.started_at / 1000.0),
  to_timestamp(r.ended_at / 1000.0), r.ending, r.saved, r.answered, r.correct, r.correct_seconds,
  r.correct_millis, r.average_seconds, r.rate
FROM json_to_recordset(CAST(? AS json)) AS r(id uuid, learner_id uuid, class_name text, kind text, problems int,
  digits int, fewer_digits bool, terms int, negative_allowed bool, options text, practice bool, practice_of uuid,
  imported bool, started_at bigint, ended_at bigint, ending text, saved bool, answered int, correct int,
  correct_seconds bigint, correct_millis bigint, average_seconds int, rate int)
ON CONFLICT (id) DO UPDATE SET learner_id = EXCLUDED.learner_id, ended_at = EXCLUDED.ended_at,
  ending = EXCLUDED.ending, saved = EXCLUDED.saved, answered = EXCLUDED.answered, correct = EXCLUDED.correct,
  correct_seconds = EXCLUDED.correct_seconds, correct_millis = EXCLUDED.correct_millis,
  average_seconds = EXCLUDED.average_seconds, rate = EXCLUDED.rate
WHERE EXCLUDED.answered >= s.answered AND (EXCLUDED.saved OR NOT s.saved)
  AND (s.ending = 'open' OR (EXCLUDED.answered, EXCLUDED.correct, EXCLUDED.ending, EXCLUDED.ended_at)
                            IS NOT DISTINCT FROM (s.answered, s.correct, s.ending, s.ended_at))
  AND (EXCLUDED.learner_id, EXCLUDED.answered, EXCLUDED.correct, EXCLUDED.ending, EXCLUDED.ended_at, EXCLUDED.saved)
    IS DISTINCT FROM (s.learner_id, s.answered, s.correct, s.ending, s.ended_at, s.saved)
)sql";

const char* const insertAnswers = R"sql(
INSERT INTO zorbin.answers (id, sheet_id, number, operands, answer, typed, correct, seconds, millis, answered_at)
SELECT r.id, r.sheet_id, r.number, r.operands, r.answer, r.typed, r.correct, r.seconds, r.millis,
  to_timestamp(r.answered_at / 1000.0)
FROM json_to_recordset(CAST(? AS json)) AS r(id uuid, sheet_id uuid, number int, operands int[], answer int,
  typed text, correct bool, seconds int, millis int, answered_at bigint)
ON CONFLICT DO NOTHING
)sql";

// Whether the server refused what was sent (SQLSTATE classes 22 data, 23 integrity, 42
// names and rights) rather than the session failing (connection, shutdown, resources):
// sending the same again will not help.
bool isRejection(const QString& sqlState) {
  return sqlState.startsWith(QStringLiteral("22")) || sqlState.startsWith(QStringLiteral("23")) ||
         sqlState.startsWith(QStringLiteral("42"));
}

}  // namespace

ClassroomServer::ClassroomServer(ClassroomConfig config)
    : config_(std::move(config)), connectionName_(QStringLiteral("classroom-") + QUuid::createUuid().toString()) {}

ClassroomServer::~ClassroomServer() {
  close();
  QSqlDatabase::removeDatabase(connectionName_);
}

bool ClassroomServer::fail(const QString& what, const QSqlError& why) {
  error_ = what + QStringLiteral(": ") + why.text().trimmed();
  sqlState_ = why.nativeErrorCode();
  rejected_ = isRejection(sqlState_);
  // Closed by the next open(), once no query of the session is left running; a refusal
  // leaves the session as it was.
  if (!rejected_) open_ = false;
  return false;
}

bool ClassroomServer::run(QSqlQuery& query, const QString& what) {
  if (query.exec()) return true;
  return fail(what, query.lastError());
}

void ClassroomServer::close() {
  open_ = false;
  statements_.reset();
  QSqlDatabase connection = database();
  if (connection.isValid()) connection.close();
}

bool ClassroomServer::open() {
  if (open_) return true;
  close();
  rejected_ = false;
  if (!config_.problem.isEmpty()) {
    error_ = config_.problem;
    return false;
  }
  QSqlDatabase connection = database();
  if (!connection.isValid()) {
    connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
    if (!connection.isValid()) {
      error_ = QCoreApplication::translate("ClassroomServer",
                                           "接続できません: PostgreSQL の Qt ドライバ (libqt6sql6-psql) がありません");
      return false;
    }
    connection.setConnectOptions(config_.connectOptions());
  }
  if (!connection.open())
    return fail(QCoreApplication::translate("ClassroomServer", "接続できません"), connection.lastError());
  QSqlError why;
  const QString what = readSession(connection, why);
  if (!what.isEmpty()) return fail(what, why);
  open_ = true;
  return true;
}

QString ClassroomServer::readSession(QSqlDatabase& connection, QSqlError& why) {
  QSqlQuery query(connection);
  if (!query.exec(QStringLiteral("SELECT version FROM zorbin.schema_version")) || !query.next()) {
    why = query.lastError();
    return QCoreApplication::translate("ClassroomServer", "学級の記録の表がありません");
  }
  if (query.value(0).toInt() != kClassroomSchemaVersion) {
    why = QSqlError(query.value(0).toString());
    return QCoreApplication::translate("ClassroomServer", "学級の記録の表の版が違います");
  }
  if (!query.exec(QStringLiteral("SELECT session_user, pg_has_role(session_user, 'zorbin_learner', 'MEMBER'), "
                                 "pg_has_role(session_user, 'zorbin_teacher', 'MEMBER'), "
                                 "pg_has_role(session_user, 'zorbin_administrator', 'MEMBER')")) ||
      !query.next()) {
    why = query.lastError();
    return QCoreApplication::translate("ClassroomServer", "役割を確かめられません");
  }
  account_ = query.value(0).toString();
  learner_ = query.value(1).toBool();
  teacher_ = query.value(2).toBool();
  administrator_ = query.value(3).toBool();

  // Prepared once for the session.
  statements_ =
      std::make_unique<Statements>(Statements{QSqlQuery(connection), QSqlQuery(connection), QSqlQuery(connection)});
  const std::pair<QSqlQuery*, const char*> statements[] = {
      {&statements_->learners, insertLearners},
      {&statements_->sheets, upsertSheets},
      {&statements_->answers, insertAnswers},
  };
  for (const auto& [statement, sql] : statements) {
    if (!statement->prepare(QString::fromUtf8(sql))) {
      why = statement->lastError();
      return QCoreApplication::translate("ClassroomServer", "送信の準備ができません");
    }
  }
  return {};
}

bool ClassroomServer::upload(const UploadBatch& batch) {
  if (!open()) return false;
  QSqlDatabase connection = database();
  if (!connection.transaction())
    return fail(QCoreApplication::translate("ClassroomServer", "送信できません"), connection.lastError());
  const QSqlError why = writeBatch(batch);
  if (why.isValid()) {
    connection.rollback();
    return fail(QCoreApplication::translate("ClassroomServer", "送信できません"), why);
  }
  if (!connection.commit())
    return fail(QCoreApplication::translate("ClassroomServer", "送信できません"), connection.lastError());
  return true;
}

std::optional<std::set<std::string>> ClassroomServer::heldByOthers(const std::vector<std::string>& ids) {
  if (!open()) return std::nullopt;
  QStringList list;
  for (const std::string& id : ids) list << serverText(id);
  QSqlQuery q(database());
  q.prepare(QStringLiteral("SELECT held::text FROM zorbin.held_by_others(CAST(? AS uuid[])) AS held"));
  q.addBindValue(QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}'));
  if (!run(q, QCoreApplication::translate("ClassroomServer", "送れない記録を確かめられません"))) return std::nullopt;
  std::set<std::string> held;
  while (q.next()) held.insert(q.value(0).toString().toStdString());
  return held;
}

bool ClassroomServer::report(const MachineReport& report) {
  if (!open()) return false;
  QSqlQuery q(database());
  q.prepare(QStringLiteral(
      "INSERT INTO zorbin.machines AS m (id, host, program, last_upload, waiting_sheets, waiting_answers, quarantined,"
      " reasons) VALUES (CAST(? AS uuid), coalesce(?, ''), coalesce(?, ''), to_timestamp(CAST(? AS bigint) / 1000.0),"
      " ?, ?, ?, coalesce(?, ''))"
      " ON CONFLICT (id) DO UPDATE SET host = EXCLUDED.host, program = EXCLUDED.program,"
      " last_upload = EXCLUDED.last_upload, waiting_sheets = EXCLUDED.waiting_sheets,"
      " waiting_answers = EXCLUDED.waiting_answers, quarantined = EXCLUDED.quarantined, reasons = EXCLUDED.reasons"));
  q.addBindValue(report.id);
  q.addBindValue(limited(report.host, kNameLength));
  q.addBindValue(limited(report.program, 32));
  q.addBindValue(report.lastSent > 0 ? QVariant::fromValue<qint64>(report.lastSent) : QVariant());
  q.addBindValue(report.waitingSheets);
  q.addBindValue(report.waitingAnswers);
  q.addBindValue(report.quarantined);
  q.addBindValue(limited(report.reasons, 2000));
  return run(q, QCoreApplication::translate("ClassroomServer", "端末の状態を送れません"));
}

std::optional<std::vector<Assignment>> ClassroomServer::assignments() {
  if (!open()) return std::nullopt;
  QSqlQuery q(database());
  q.prepare(QStringLiteral(
      "SELECT a.id::text, a.kind, a.problems, a.digits, a.fewer_digits, a.terms, a.negative_allowed, a.options,"
      " to_char(a.due_on, 'YYYY-MM-DD'), c.name FROM zorbin.assignments a JOIN zorbin.classes c ON c.id = a.class_id"
      " WHERE a.due_on >= current_date - 7 ORDER BY a.due_on, a.created_at"));
  if (!run(q, QCoreApplication::translate("ClassroomServer", "先生からのれんしゅうを読めません"))) return std::nullopt;
  std::vector<Assignment> result;
  while (q.next()) {
    const auto kind = kindFromCode(q.value(1).toString().toStdString());
    if (!kind || !drillKindOf(*kind)) continue;
    Assignment a;
    a.id = q.value(0).toString();
    a.kind = *kind;
    a.settings.problems = q.value(2).toInt();
    a.settings.digits = q.value(3).toInt();
    a.settings.fewerDigits = q.value(4).toBool();
    a.settings.terms = q.value(5).toInt();
    a.settings.negativeAllowed = q.value(6).toBool();
    a.settings.practice = PracticeChoices::fromOptions(q.value(7).toString().toStdString());
    a.dueOn = QDate::fromString(q.value(8).toString(), Qt::ISODate);
    a.className = q.value(9).toString();
    result.push_back(std::move(a));
  }
  return result;
}

bool ClassroomServer::setAssignment(std::int64_t classId, const Assignment& assignment) {
  if (!open()) return false;
  QSqlQuery q(database());
  q.prepare(QStringLiteral(
      "INSERT INTO zorbin.assignments (class_id, kind, problems, digits, fewer_digits, terms, negative_allowed,"
      " options, due_on) VALUES (?, ?, ?, ?, ?, ?, ?, ?, CAST(? AS date))"));
  q.addBindValue(static_cast<qlonglong>(classId));
  q.addBindValue(QString::fromUtf8(kindCode(assignment.kind).data(), kindCode(assignment.kind).size()));
  q.addBindValue(assignment.settings.problems);
  q.addBindValue(assignment.settings.digits);
  q.addBindValue(assignment.settings.fewerDigits);
  q.addBindValue(assignment.settings.terms);
  q.addBindValue(assignment.settings.negativeAllowed);
  q.addBindValue(QString::fromStdString(assignment.settings.practice.optionsText()));
  q.addBindValue(assignment.dueOn.toString(Qt::ISODate));
  return run(q, QCoreApplication::translate("ClassroomServer", "宿題を出せません"));
}

QSqlError ClassroomServer::writeBatch(const UploadBatch& batch) {
  const std::pair<QSqlQuery*, QByteArray> steps[] = {
      {&statements_->learners, learnerRows(batch.learners)},
      {&statements_->sheets, sheetRows(batch.sheets, config_.className)},
      {&statements_->answers, answerRows(batch.answers)},
  };
  for (const auto& [query, rows] : steps) {
    if (rows == "[]") continue;
    query->addBindValue(QString::fromUtf8(rows));
    if (!query->exec()) return query->lastError();
  }
  return {};
}

}  // namespace zorbin
