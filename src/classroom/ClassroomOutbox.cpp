#include "ClassroomOutbox.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "history/SqliteHistoryStore.h"

namespace zorbin {
namespace {

std::atomic<int> connectionCount{0};

const QString kLastSent = QStringLiteral("last-sent");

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

}  // namespace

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
  return exec(QStringLiteral("COMMIT")) || failed();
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
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  struct Waiting {
    std::int64_t id;
    std::int64_t change;
    std::string uuid;
  };
  std::vector<Waiting> waiting;
  {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT w.sheet_id, w.change, s.uuid FROM classroom_waiting_sheets w"
                       " JOIN sheets s ON s.id = w.sheet_id ORDER BY w.sheet_id LIMIT ?"));
    q.addBindValue(std::max(maxAnswers, 1));
    if (!q.exec()) {
      error_ = q.lastError().text();
      return std::nullopt;
    }
    while (q.next()) {
      waiting.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(),
                         QUuid::fromRfc4122(q.value(2).toByteArray()).toString(QUuid::WithoutBraces).toStdString()});
    }
  }

  OutboxBatch batch;
  std::map<std::string, std::string> learnerNames;
  for (const LearnerRecord& learner : store_->learners()) learnerNames[learner.uuid] = learner.name;
  std::set<std::string> learnersIn;
  int budget = std::max(maxAnswers, 1);
  for (const Waiting& w : waiting) {
    if (budget <= 0) break;
    std::vector<int> numbers;
    {
      QSqlQuery q(db);
      q.prepare(QStringLiteral("SELECT number FROM classroom_waiting_answers WHERE sheet_id = ? ORDER BY number"));
      q.addBindValue(QVariant::fromValue<qint64>(w.id));
      if (!q.exec()) {
        error_ = q.lastError().text();
        return std::nullopt;
      }
      while (q.next()) numbers.push_back(q.value(0).toInt());
    }
    const std::optional<SheetRecord> sheet = store_->sheet(w.uuid);
    if (!store_->status().ok()) {
      error_ = QString::fromStdString(store_->status().detail);
      return std::nullopt;
    }
    if (!sheet) continue;  // deleted since: its waiting rows went with it

    const std::size_t taken = std::min(numbers.size(), static_cast<std::size_t>(budget));
    if (taken > 0) {
      const std::set<int> wanted(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(taken));
      for (AnswerRecord& answer : store_->answers(w.uuid)) {
        if (!wanted.contains(answer.number)) continue;
        batch.answers.push_back({static_cast<std::int64_t>(w.id), answer.number});
        batch.upload.answers.push_back({sheet->uuid, std::move(answer)});
      }
      if (!store_->status().ok()) {
        error_ = QString::fromStdString(store_->status().detail);
        return std::nullopt;
      }
    }
    budget -= static_cast<int>(std::max<std::size_t>(taken, 1));
    batch.sheets.push_back({w.id, w.change, taken == numbers.size()});
    if (learnersIn.insert(sheet->learnerUuid).second) {
      batch.upload.learners.push_back({sheet->learnerUuid, learnerNames[sheet->learnerUuid]});
    }
    batch.upload.sheets.push_back(*sheet);
  }
  return batch;
}

bool ClassroomOutbox::markSent(const OutboxBatch& batch, std::int64_t now) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  bool ok = true;
  {
    QSqlQuery answer(db), sheet(db), sent(db);
    answer.prepare(QStringLiteral("DELETE FROM classroom_waiting_answers WHERE sheet_id = ? AND number = ?"));
    sheet.prepare(QStringLiteral("DELETE FROM classroom_waiting_sheets WHERE sheet_id = ? AND change = ?"));
    for (const OutboxBatch::AnswerMark& mark : batch.answers) {
      answer.addBindValue(QVariant::fromValue<qint64>(mark.sheetId));
      answer.addBindValue(mark.number);
      ok = ok && answer.exec();
    }
    for (const OutboxBatch::SheetMark& mark : batch.sheets) {
      if (!mark.whole) continue;
      sheet.addBindValue(QVariant::fromValue<qint64>(mark.id));
      sheet.addBindValue(QVariant::fromValue<qint64>(mark.change));
      ok = ok && sheet.exec();
    }
    sent.prepare(QStringLiteral("INSERT OR REPLACE INTO classroom_state (key, value) VALUES (?, ?)"));
    sent.addBindValue(kLastSent);
    sent.addBindValue(QString::number(now));
    ok = ok && sent.exec();
    if (!ok) {
      for (const QSqlQuery* q : {&answer, &sheet, &sent}) {
        if (q->lastError().isValid()) error_ = q->lastError().text();
      }
    }
  }
  if (!ok) {
    exec(QStringLiteral("ROLLBACK"));
    return false;
  }
  return exec(QStringLiteral("COMMIT"));
}

std::int64_t ClassroomOutbox::lastSent() {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("SELECT value FROM classroom_state WHERE key = ?"));
  q.addBindValue(kLastSent);
  if (!q.exec() || !q.next()) return 0;
  return q.value(0).toLongLong();
}

}  // namespace zorbin
