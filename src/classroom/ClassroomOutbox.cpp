// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomOutbox.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <set>

#include "core/Sheet.h"
#include "history/HistoryRows.h"
#include "history/SqliteHistoryStore.h"

namespace zorbin {
namespace {

std::atomic<int> connectionCount{0};

const QString kLastSent = QStringLiteral("last-sent");
const QString kMachineId = QStringLiteral("machine-id");
const QString kAssignments = QStringLiteral("assignments");

// The columns of a sheet and of an answer of the history file as sheetFromRow() and
// answerFromRow() read them (a sheet's learner is l).
const QString kSheetColumns = QStringLiteral(
    "s.uuid, l.uuid, s.kind, s.problems, s.digits, s.fewer_digits, s.terms, s.negative_allowed, s.options,"
    " s.practice, s.practice_of, s.imported, s.started_at, s.ended_at, s.ending, s.saved, s.answered, s.correct,"
    " s.correct_seconds, s.correct_millis, s.average_seconds, s.rate");
const QString kAnswerColumns =
    QStringLiteral("a.number, a.uuid, a.operands, a.answer, a.typed, a.correct, a.seconds, a.millis, a.answered_at");

// The file keeps ids as the 16 bytes of the UUID; empty (no id) stays empty.
std::string uuidOfBlob(const QVariant& column) {
  const QByteArray bytes = column.toByteArray();
  if (bytes.size() != 16) return {};
  return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toStdString();
}

// A sheet is waiting while it has a row in classroom_waiting_sheets (a table of the history
// file itself, HistorySchema); its change count goes up with every write to
// the sheet or a new answer on it, so a sheet written again while its batch was on the way
// is not taken out by that batch.
const QString kTriggers[] = {
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS classroom_sheet_added AFTER INSERT ON sheets BEGIN"
                   " INSERT INTO classroom_waiting_sheets (sheet_id, change) VALUES (NEW.id, 1)"
                   " ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1; END"),
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS classroom_sheet_changed AFTER UPDATE ON sheets BEGIN"
                   " INSERT INTO classroom_waiting_sheets (sheet_id, change) VALUES (NEW.id, 1)"
                   " ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1; END"),
    QStringLiteral(
        "CREATE TRIGGER IF NOT EXISTS classroom_answer_added AFTER INSERT ON answers BEGIN"
        " INSERT OR IGNORE INTO classroom_waiting_answers (sheet_id, number) VALUES (NEW.sheet_id, NEW.number);"
        " INSERT INTO classroom_waiting_sheets (sheet_id, change) VALUES (NEW.sheet_id, 1)"
        " ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1; END"),
};

// A learner renamed here takes the new name on the server with their latest sheet (a batch
// carries the learners of its sheets). A sheet moved to another learner (two merged) is a
// sheet changed, above. Added to a history whose outbox was set up before, with nothing to
// fill.
const QString kLearnerTrigger = QStringLiteral(
    "CREATE TRIGGER IF NOT EXISTS classroom_learner_renamed AFTER UPDATE OF name ON learners BEGIN"
    " INSERT INTO classroom_waiting_sheets (sheet_id, change)"
    " SELECT id, 1 FROM sheets WHERE learner_id = NEW.id ORDER BY started_at DESC LIMIT 1"
    " ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1; END");

// The figures a sheet goes to the server with: those of the answers this file kept, as the
// drills count them (count, right answers, their seconds and times, the average, the rate),
// which are the sheet's own unless writing an answer failed here. The server checks a sheet
// against the answers it holds.
void figuresOfKeptAnswers(SheetRecord& sheet, const QSqlQuery& kept) {
  sheet.answered = kept.value(0).toInt();
  sheet.correct = kept.value(1).toInt();
  sheet.correctSeconds = kept.value(2).toLongLong();
  sheet.correctMillis = kept.value(3).toLongLong();
  sheet.averageSeconds = static_cast<int>(averageSeconds(sheet.correctSeconds, sheet.correct));
  sheet.rate = correctRate(sheet.correct, sheet.answered);
}

const char* const kRefusalCodes[] = {"refused", "other-account", "elsewhere"};

QString kindCode(Refusal why) { return QString::fromLatin1(kRefusalCodes[static_cast<int>(why)]); }

Refusal refusalOf(const QString& code) {
  for (int i = 0; i < 3; ++i) {
    if (code == QLatin1String(kRefusalCodes[i])) return static_cast<Refusal>(i);
  }
  return Refusal::Refused;
}

}  // namespace

QString refusalText(Refusal why, const QString& sqlState) {
  switch (why) {
    case Refusal::OtherAccount:
      return QCoreApplication::translate("ClassroomOutbox", "ほかのアカウントの学習者として送られた記録です");
    case Refusal::Elsewhere:
      return QCoreApplication::translate("ClassroomOutbox", "ほかのアカウントで送信済みの記録です");
    case Refusal::Refused:
      break;
  }
  if (sqlState == QStringLiteral("42501"))
    return QCoreApplication::translate("ClassroomOutbox", "このアカウントには送る権限がありません");
  return QCoreApplication::translate("ClassroomOutbox", "記録の内容をサーバーが受け付けません");
}

ClassroomOutbox::ClassroomOutbox(QString historyPath)
    : path_(std::move(historyPath)), connection_(QStringLiteral("classroom-outbox-%1").arg(++connectionCount)) {}

ClassroomOutbox::~ClassroomOutbox() {
  store_.reset();
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

bool ClassroomOutbox::exec(const QString& statement) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (q.exec(statement)) return true;
  error_ = q.lastError().text();
  return false;
}

bool ClassroomOutbox::open() {
  store_ = std::make_unique<SqliteHistoryStore>(path_);
  if (!store_->open()) {
    error_ = QString::fromStdString(store_->status().detail);
    return false;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
  if (!db.open()) {
    error_ = db.lastError().text();
    return false;
  }
  return exec(QStringLiteral("PRAGMA foreign_keys=ON")) && install();
}

bool ClassroomOutbox::install() {
  // Held for writing from the start, so no answer is written between the check and the fill.
  if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  auto failed = [this] {
    exec(QStringLiteral("ROLLBACK"));
    return false;
  };
  QSqlQuery present(QSqlDatabase::database(connection_, false));
  if (!present.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                                   "('classroom_sheet_added', 'classroom_sheet_changed', 'classroom_answer_added')")) ||
      !present.next()) {
    error_ = present.lastError().text();
    return failed();
  }
  const bool complete = present.value(0).toInt() == 3;
  present.finish();
  if (!complete) {
    // Installed now, or the triggers went with a table rebuilt since: whatever the history
    // holds may be missing on the server.
    for (const QString& trigger : kTriggers) {
      if (!exec(trigger)) return failed();
    }
    if (!exec(QStringLiteral("INSERT INTO classroom_waiting_sheets (sheet_id, change) SELECT id, 1 FROM sheets WHERE "
                             "true ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1")) ||
        !exec(QStringLiteral("INSERT OR IGNORE INTO classroom_waiting_answers (sheet_id, number) SELECT sheet_id, "
                             "number FROM answers"))) {
      return failed();
    }
  }
  return (exec(kLearnerTrigger) && exec(QStringLiteral("COMMIT"))) || failed();
}

std::optional<int> ClassroomOutbox::waitingSheets() {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (!q.exec(QStringLiteral("SELECT count(*) FROM classroom_waiting_sheets")) || !q.next()) {
    error_ = q.lastError().text();
    return std::nullopt;
  }
  return q.value(0).toInt();
}

std::optional<bool> ClassroomOutbox::readyToSend(std::int64_t now, std::int64_t patienceMs) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(
      QStringLiteral("SELECT EXISTS (SELECT 1 FROM classroom_waiting_sheets w JOIN sheets s ON s.id = w.sheet_id"
                     " WHERE s.ending <> 'open' OR w.since <= ?)"));
  q.addBindValue(QVariant::fromValue<qint64>(now - patienceMs));
  if (!q.exec() || !q.next()) {
    error_ = q.lastError().text();
    return std::nullopt;
  }
  return q.value(0).toBool();
}

std::optional<OutboxBatch> ClassroomOutbox::nextBatch(int maxAnswers) {
  // One snapshot of the file for the whole batch, so that a sheet goes with exactly the
  // answers its figures count, whatever the drills write meanwhile.
  if (!exec(QStringLiteral("BEGIN"))) return std::nullopt;
  std::optional<OutboxBatch> batch = readBatch(std::max(maxAnswers, 1));
  exec(QStringLiteral("COMMIT"));
  return batch;
}

std::optional<OutboxBatch> ClassroomOutbox::readBatch(int maxAnswers) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const auto failed = [this](const QSqlQuery& q) {
    error_ = q.lastError().text();
    return std::nullopt;
  };
  QSqlQuery sheets(db);
  sheets.setForwardOnly(true);
  sheets.prepare(QStringLiteral("SELECT w.sheet_id, w.change, l.name, %1 FROM classroom_waiting_sheets w"
                                " JOIN sheets s ON s.id = w.sheet_id JOIN learners l ON l.id = s.learner_id"
                                " ORDER BY w.sheet_id LIMIT ?")
                     .arg(kSheetColumns));
  sheets.addBindValue(maxAnswers);
  QSqlQuery answers(db);
  answers.setForwardOnly(true);
  answers.prepare(QStringLiteral("SELECT %1 FROM classroom_waiting_answers w JOIN answers a"
                                 " ON a.sheet_id = w.sheet_id AND a.number = w.number"
                                 " WHERE w.sheet_id = ? ORDER BY a.number")
                      .arg(kAnswerColumns));
  QSqlQuery figures(db);
  figures.setForwardOnly(true);
  figures.prepare(
      QStringLiteral("SELECT count(*), coalesce(sum(correct), 0), coalesce(sum(CASE WHEN correct THEN seconds END), 0),"
                     " coalesce(sum(CASE WHEN correct THEN min(max(millis, 0), ?) END), 0)"
                     " FROM answers WHERE sheet_id = ?"));
  if (!sheets.exec()) return failed(sheets);

  OutboxBatch batch;
  std::set<std::string> learnersIn;
  int budget = maxAnswers;
  while (budget > 0 && sheets.next()) {
    const std::int64_t id = sheets.value(0).toLongLong();
    SheetRecord sheet = sheetFromRow(sheets, 3, uuidOfBlob).sheet;
    // A sheet goes with every answer waiting on it: the server checks its figures against
    // its answers when the batch commits.
    answers.addBindValue(QVariant::fromValue<qint64>(id));
    if (!answers.exec()) return failed(answers);
    int taken = 0;
    while (answers.next()) {
      AnswerRecord answer = answerFromRow(answers, 0, uuidOfBlob);
      batch.answers.push_back({id, answer.number});
      batch.upload.answers.push_back({sheet.uuid, std::move(answer)});
      ++taken;
    }
    if (!sheet.imported) {
      figures.addBindValue(QVariant::fromValue<qint64>(kLongestAnswerMillis));
      figures.addBindValue(QVariant::fromValue<qint64>(id));
      if (!figures.exec() || !figures.next()) return failed(figures);
      figuresOfKeptAnswers(sheet, figures);
      figures.finish();
    }
    budget -= std::max(taken, 1);
    batch.sheets.push_back({id, sheets.value(1).toLongLong()});
    if (learnersIn.insert(sheet.learnerUuid).second) {
      batch.upload.learners.push_back({sheet.learnerUuid, sheets.value(2).toString().toStdString()});
    }
    batch.upload.sheets.push_back(std::move(sheet));
  }
  if (sheets.lastError().isValid()) return failed(sheets);
  return batch;
}

bool ClassroomOutbox::run(QSqlQuery& query) {
  if (query.exec()) return true;
  error_ = query.lastError().text();
  return false;
}

bool ClassroomOutbox::inTransaction(const std::function<bool()>& work) {
  if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  if (work() && exec(QStringLiteral("COMMIT"))) return true;
  const QString why = error_;
  exec(QStringLiteral("ROLLBACK"));
  error_ = why;
  return false;
}

bool ClassroomOutbox::takeOut(const OutboxBatch& batch) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery answer(db), sheet(db);
  answer.prepare(QStringLiteral("DELETE FROM classroom_waiting_answers WHERE sheet_id = ? AND number = ?"));
  sheet.prepare(QStringLiteral("DELETE FROM classroom_waiting_sheets WHERE sheet_id = ? AND change = ?"));
  for (const OutboxBatch::AnswerMark& mark : batch.answers) {
    answer.addBindValue(QVariant::fromValue<qint64>(mark.sheetId));
    answer.addBindValue(mark.number);
    if (!run(answer)) return false;
  }
  for (const OutboxBatch::SheetMark& mark : batch.sheets) {
    sheet.addBindValue(QVariant::fromValue<qint64>(mark.id));
    sheet.addBindValue(QVariant::fromValue<qint64>(mark.change));
    if (!run(sheet)) return false;
  }
  return true;
}

bool ClassroomOutbox::markSent(const OutboxBatch& batch, std::int64_t now) {
  return inTransaction([&] {
    QSqlQuery arrived(QSqlDatabase::database(connection_, false));
    arrived.prepare(QStringLiteral("DELETE FROM classroom_quarantine WHERE sheet_id = ?"));
    for (const OutboxBatch::SheetMark& mark : batch.sheets) {
      arrived.addBindValue(QVariant::fromValue<qint64>(mark.id));
      if (!run(arrived)) return false;
    }
    return takeOut(batch) && setState(kLastSent, QString::number(now));
  });
}

bool ClassroomOutbox::setAside(const OutboxBatch& batch, Refusal why, const QString& code, const QString& reason,
                               std::int64_t now) {
  return inTransaction([&] {
    // A sheet sent again after its learner got a fresh id keeps the mark of it.
    QSqlQuery aside(QSqlDatabase::database(connection_, false));
    aside.prepare(QStringLiteral(
        "INSERT INTO classroom_quarantine (sheet_id, kind, code, reason, since) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (sheet_id) DO UPDATE SET kind = excluded.kind, code = excluded.code, reason = excluded.reason,"
        " since = excluded.since"));
    for (const OutboxBatch::SheetMark& mark : batch.sheets) {
      aside.addBindValue(QVariant::fromValue<qint64>(mark.id));
      aside.addBindValue(kindCode(why));
      aside.addBindValue(code);
      aside.addBindValue(reason);
      aside.addBindValue(QVariant::fromValue<qint64>(now));
      if (!run(aside)) return false;
    }
    return takeOut(batch);
  });
}

bool ClassroomOutbox::renewLearner(const std::string& learnerUuid, std::int64_t now) {
  const QByteArray old = QUuid::fromString(QString::fromStdString(learnerUuid)).toRfc4122();
  const QUuid fresh = QUuid::createUuid();
  return inTransaction([&] {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery renew(db), sheets(db), answers(db), resent(db);
    renew.prepare(QStringLiteral("UPDATE learners SET uuid = ? WHERE uuid = ?"));
    renew.addBindValue(fresh.toRfc4122());
    renew.addBindValue(old);
    // The sheets set aside for the old id, not yet sent again: back in the outbox with every
    // answer (the server has none of them).
    const QString again = QStringLiteral(
        "SELECT q.sheet_id FROM classroom_quarantine q JOIN sheets s ON s.id = q.sheet_id"
        " JOIN learners l ON l.id = s.learner_id WHERE l.uuid = ? AND q.kind = 'other-account' AND q.resent = 0");
    sheets.prepare(QStringLiteral("INSERT INTO classroom_waiting_sheets (sheet_id, change, since) SELECT sheet_id, 1, ?"
                                  " FROM (%1) WHERE true ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1")
                       .arg(again));
    sheets.addBindValue(QVariant::fromValue<qint64>(now));
    sheets.addBindValue(fresh.toRfc4122());
    answers.prepare(QStringLiteral("INSERT OR IGNORE INTO classroom_waiting_answers (sheet_id, number)"
                                   " SELECT sheet_id, number FROM answers WHERE sheet_id IN (%1)")
                        .arg(again));
    answers.addBindValue(fresh.toRfc4122());
    resent.prepare(QStringLiteral("UPDATE classroom_quarantine SET resent = 1 WHERE sheet_id IN (%1)").arg(again));
    resent.addBindValue(fresh.toRfc4122());
    return run(renew) && run(sheets) && run(answers) && run(resent) &&
           setState(QStringLiteral("learner-renewed:") + QString::fromStdString(learnerUuid),
                    fresh.toString(QUuid::WithoutBraces));
  });
}

std::optional<QuarantineSummary> ClassroomOutbox::quarantine() {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  // A sheet set aside and then written again waits to be sent: it counts as waiting.
  if (!q.exec(QStringLiteral("SELECT kind, code, reason FROM classroom_quarantine WHERE kind <> 'elsewhere'"
                             " AND sheet_id NOT IN (SELECT sheet_id FROM classroom_waiting_sheets) ORDER BY since"))) {
    error_ = q.lastError().text();
    return std::nullopt;
  }
  QuarantineSummary summary;
  while (q.next()) {
    ++summary.sheets;
    const QString plain = refusalText(refusalOf(q.value(0).toString()), q.value(1).toString());
    if (!summary.reasons.contains(plain)) summary.reasons << plain;
    const QString detail = q.value(1).toString() + QStringLiteral(": ") + q.value(2).toString();
    if (!summary.details.contains(detail)) summary.details << detail;
  }
  return summary;
}

std::optional<int> ClassroomOutbox::waitingAnswers() {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (!q.exec(QStringLiteral("SELECT count(*) FROM classroom_waiting_answers")) || !q.next()) {
    error_ = q.lastError().text();
    return std::nullopt;
  }
  return q.value(0).toInt();
}

bool ClassroomOutbox::keepAssignments(const std::vector<Assignment>& assignments) {
  return setState(kAssignments, QString::fromUtf8(assignmentsJson(assignments)));
}

std::optional<std::vector<Assignment>> ClassroomOutbox::assignments() {
  const std::optional<QString> kept = state(kAssignments);
  if (!kept) return std::nullopt;
  std::vector<Assignment> assignments = assignmentsFromJson(kept->toUtf8());
  QSqlQuery done(QSqlDatabase::database(connection_, false));
  done.prepare(
      QStringLiteral("SELECT EXISTS (SELECT 1 FROM sheets WHERE ending = 'finished' AND instr(options, ?) > 0)"));
  for (Assignment& assignment : assignments) {
    done.addBindValue(QStringLiteral("assignment=%1\n").arg(assignment.id));
    if (!run(done) || !done.next()) return std::nullopt;
    assignment.done = done.value(0).toBool();
    done.finish();
  }
  return assignments;
}

std::optional<QString> ClassroomOutbox::machineId() {
  std::optional<QString> id = state(kMachineId);
  if (!id || !id->isEmpty()) return id;
  return renewMachineId();
}

std::optional<QString> ClassroomOutbox::renewMachineId() {
  const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!setState(kMachineId, made)) return std::nullopt;
  return made;
}

std::optional<QString> ClassroomOutbox::state(const QString& key) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("SELECT value FROM classroom_state WHERE key = ?"));
  q.addBindValue(key);
  if (!run(q)) return std::nullopt;
  return q.next() ? q.value(0).toString() : QString();
}

bool ClassroomOutbox::setState(const QString& key, const QString& value) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("INSERT OR REPLACE INTO classroom_state (key, value) VALUES (?, ?)"));
  q.addBindValue(key);
  q.addBindValue(value);
  return run(q);
}

std::int64_t ClassroomOutbox::lastSent() { return state(kLastSent).value_or(QString()).toLongLong(); }

}  // namespace zorbin
