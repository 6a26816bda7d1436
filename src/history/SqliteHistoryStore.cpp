// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqliteHistoryStore.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>
#include <atomic>

#include "history/HistoryRows.h"
#include "history/HistorySchema.h"
#include "history/QtText.h"

namespace zorbin {
namespace {

constexpr int kBusyWaitMs = 5000;
const QString kLogImported = QStringLiteral("results-log-imported");

std::atomic<int> connectionCount{0};

QByteArray uuidBytes(std::string_view text) {
  return QUuid::fromString(QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()))).toRfc4122();
}

// The UUID given, or a new one when none was.
QByteArray givenOrNew(std::string_view text) {
  const QUuid given = QUuid::fromString(QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
  return (given.isNull() ? QUuid::createUuid() : given).toRfc4122();
}

// "00112233-4455-6677-8899-aabbccddeeff" of 16 bytes; empty for anything else.
std::string uuidText(const void* data, int size) {
  if (!data || size != 16) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 15];
  }
  return text;
}

std::string uuidText(const QVariant& value) {
  if (value.isNull()) return {};
  const QByteArray bytes = value.toByteArray();
  return uuidText(bytes.constData(), static_cast<int>(bytes.size()));
}

QString operandsText(const std::vector<std::int32_t>& operands) {
  QString text;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    if (i > 0) text += QLatin1Char(',');
    text += QString::number(operands[i]);
  }
  return text;
}

StoreFault faultOf(const QSqlError& error) {
  bool isNumber = false;
  const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
  if (!isNumber) return StoreFault::Other;
  switch (code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
      return StoreFault::Busy;
    case 8:  // SQLITE_READONLY
      return StoreFault::ReadOnly;
    case 10:  // SQLITE_IOERR
    case 13:  // SQLITE_FULL
      return StoreFault::Full;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
      return StoreFault::Corrupt;
    case 14:  // SQLITE_CANTOPEN
      return StoreFault::CannotOpen;
    default:
      return StoreFault::Other;
  }
}

// The row id of a sheet, then its columns as sheetFromRow() reads them.
const QString kSheetColumns = QStringLiteral(
    "s.id, s.uuid, l.uuid, s.kind, s.problems, s.digits, s.fewer_digits, s.terms, s.negative_allowed, s.options,"
    " s.practice, s.practice_of, s.imported, s.started_at, s.ended_at, s.ending, s.saved, s.answered, s.correct,"
    " s.correct_seconds, s.correct_millis, s.average_seconds, s.rate");

// What this file holds of a sheet beyond what every history holds: the time spent on its
// answers and how many of them the file could not keep (none for a row of the results log).
const QString kSheetExtraColumns =
    QStringLiteral("s.answer_millis, CASE WHEN s.imported THEN 0 ELSE max(s.answered - s.kept, 0) END");

// The columns of an answer as answerFromRow() reads them, and forEachAnswer() straight from
// SQLite.
const QString kAnswerColumns =
    QStringLiteral("a.number, a.uuid, a.operands, a.answer, a.typed, a.correct, a.seconds, a.millis, a.answered_at");

// The condition of a query on sheets `s` joined with learners `l`, and its values.
QString whereOf(const SheetQuery& query, QVariantList& values) {
  QString where = QStringLiteral("s.started_at >= ?");
  values << QVariant::fromValue<qint64>(query.since);
  if (!query.learnerUuid.empty()) {
    where += QStringLiteral(" AND l.uuid = ?");
    values << uuidBytes(query.learnerUuid);
  }
  if (!query.kinds.empty()) {
    QStringList marks;
    for (SheetKind kind : query.kinds) {
      marks << QStringLiteral("?");
      values << toQString(kindCode(kind));
    }
    where += QStringLiteral(" AND s.kind IN (%1)").arg(marks.join(QLatin1Char(',')));
  }
  return where;
}

QVariant timeOrNull(std::int64_t ms) { return ms > 0 ? QVariant::fromValue<qint64>(ms) : QVariant(); }

// The running figures, in the order the statements below name them.
void bindProgress(QSqlQuery& q, const SheetProgress& p) {
  q.addBindValue(p.answered);
  q.addBindValue(p.correct);
  q.addBindValue(QVariant::fromValue<qint64>(p.correctSeconds));
  q.addBindValue(QVariant::fromValue<qint64>(p.correctMillis));
  q.addBindValue(p.averageSeconds);
  q.addBindValue(p.rate);
  q.addBindValue(QVariant::fromValue<qint64>(p.answerMillis));
}

}  // namespace

QString SqliteHistoryStore::defaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("history.sqlite"));
}

SqliteHistoryStore::SqliteHistoryStore(QString path) : path_(std::move(path)) {}

SqliteHistoryStore::~SqliteHistoryStore() { close(); }

void SqliteHistoryStore::close() {
  if (connection_.isEmpty()) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
  connection_.clear();
  open_ = false;
  sheetIds_.clear();
}

bool SqliteHistoryStore::open() {
  if (open_) return true;
  status_ = {};
  setAside_.clear();
  switch (openFile()) {
    case Opening::Ready:
      open_ = true;
      return true;
    case Opening::Failed:
      return false;
    case Opening::Damaged:
      break;
  }
  return startAfresh();
}

SqliteHistoryStore::Opening SqliteHistoryStore::openFile() {
  close();
  const QFileInfo file(path_);
  if (!QDir().mkpath(file.absolutePath())) {
    status_ = {StoreFault::CannotOpen, "the folder " + file.absolutePath().toStdString() + " cannot be made"};
    return Opening::Failed;
  }
  // SQLite would open a named pipe and wait on it for ever, or read a device: the file and
  // its journal are looked at first, without opening them.
  for (const QString& name :
       {path_, path_ + QStringLiteral("-wal"), path_ + QStringLiteral("-shm"), path_ + QStringLiteral("-journal")}) {
    const QFileInfo found(name);
    if (found.exists() && !found.isFile()) {
      status_ = {StoreFault::NotAFile, name.toStdString() + " is not a regular file"};
      return Opening::Failed;
    }
  }
  connection_ = QStringLiteral("zorbin-history-%1").arg(++connectionCount);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  if (!db.isValid()) {
    status_ = {StoreFault::CannotOpen, "the SQLite driver of Qt SQL is not installed"};
    return Opening::Failed;
  }
  db.setDatabaseName(path_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
  if (!db.open()) {
    fail(db.lastError());
    if (status_.fault == StoreFault::Other) status_.fault = StoreFault::CannotOpen;
    return Opening::Failed;
  }
  // The first read of the file shows whether it is a database at all.
  if (!exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
    return status_.fault == StoreFault::Corrupt ? Opening::Damaged : Opening::Failed;
  }
  // Nothing is changed in a file before it is known to be a history of a version this
  // program knows.
  // The version is read from one state of the file: another copy may be making a new file's
  // tables at this moment, and a look before them and one after would take that copy's history
  // for a foreign database and set it aside while that copy writes into it.
  if (!db.transaction()) {
    fail(db.lastError());
    return Opening::Failed;
  }
  const std::optional<int> version = readVersion();
  db.commit();
  if (!version) return status_.fault == StoreFault::Corrupt ? Opening::Damaged : Opening::Failed;
  // A file that cannot be written still opens for reading; its writes fail later.
  exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  status_ = {};
  if (!exec(QStringLiteral("PRAGMA synchronous=FULL")) || !exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
    return Opening::Failed;
  }
  if (*version < historySchema::currentVersion() && !bringForward()) {
    return status_.fault == StoreFault::Corrupt ? Opening::Damaged : Opening::Failed;
  }
  return Opening::Ready;
}

std::optional<int> SqliteHistoryStore::readVersion() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version"))) {
    if (faultOf(q.lastError()) != StoreFault::Other) {
      fail(q.lastError());
      return std::nullopt;
    }
    // No version table: a new, empty file, or a database that is not a history.
    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tables.next()) {
      fail(tables.lastError());
      return std::nullopt;
    }
    if (tables.value(0).toInt() != 0) {
      status_ = {StoreFault::Corrupt, "the file holds a database that is not a learning history"};
      return std::nullopt;
    }
    return 0;
  }
  if (!q.next()) {
    status_ = {StoreFault::Corrupt, "the history has lost its version"};
    return std::nullopt;
  }
  const int version = q.value(0).toInt();
  if (version > historySchema::currentVersion()) {
    status_ = {StoreFault::TooNew, "the history was written by a newer version (" + std::to_string(version) + ")"};
    return std::nullopt;
  }
  return version;
}

bool SqliteHistoryStore::bringForward() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  int version = 0;
  // Another copy of the program may be bringing the file forward at the same moment: the
  // version is read again once the file is held.
  if (!begin()) return false;
  {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT version FROM schema_version")) && q.next()) version = q.value(0).toInt();
  }
  for (int next = version + 1; next <= historySchema::currentVersion(); ++next) {
    for (const QString& statement : historySchema::stepTo(next)) {
      if (!exec(statement)) {
        rollback();
        return false;
      }
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE schema_version SET version = ?"));
    q.addBindValue(next);
    if (!run(q)) {
      rollback();
      return false;
    }
  }
  return commit();
}

bool SqliteHistoryStore::startAfresh() {
  status_ = {};
  if (!setDamagedFileAside()) return false;
  if (openFile() != Opening::Ready) {
    close();
    if (status_.ok()) status_ = {StoreFault::Corrupt, "the fresh history could not be started"};
    return false;
  }
  open_ = true;
  return true;
}

bool SqliteHistoryStore::setDamagedFileAside() {
  close();
  const QFileInfo file(path_);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString base = file.dir().filePath(file.completeBaseName() + QStringLiteral(".damaged-") + stamp);
  QString aside = base + QLatin1Char('.') + file.suffix();
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = base + QStringLiteral("-%1.").arg(n) + file.suffix();
  if (!QFile::rename(path_, aside)) {
    status_ = {StoreFault::ReadOnly, "the damaged history cannot be renamed to " + aside.toStdString()};
    return false;
  }
  // Its journal belongs to it and goes with it; the shared-memory index is made anew.
  QFile::rename(path_ + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
  QFile::remove(path_ + QStringLiteral("-shm"));
  setAside_ = aside;
  return true;
}

bool SqliteHistoryStore::fail(const QSqlError& error) {
  status_ = {faultOf(error), error.text().toStdString()};
  return false;
}

// The status tells of the last statement: a failure is not carried into the calls after it.
bool SqliteHistoryStore::run(QSqlQuery& query) {
  if (!query.exec()) return fail(query.lastError());
  status_ = {};
  return true;
}

bool SqliteHistoryStore::exec(const QString& statement) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (!q.exec(statement)) return fail(q.lastError());
  status_ = {};
  return true;
}

bool SqliteHistoryStore::begin() { return exec(QStringLiteral("BEGIN IMMEDIATE")); }

bool SqliteHistoryStore::commit() {
  if (exec(QStringLiteral("COMMIT"))) return true;
  rollback();
  return false;
}

void SqliteHistoryStore::rollback() {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.exec(QStringLiteral("ROLLBACK"));
}

std::optional<LearnerRecord> SqliteHistoryStore::learner(std::string_view name) {
  if (!open_) return std::nullopt;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery insert(db);
  insert.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (uuid, name, created_at) VALUES (?, ?, ?)"));
  insert.addBindValue(QUuid::createUuid().toRfc4122());
  insert.addBindValue(toQString(name));
  insert.addBindValue(QDateTime::currentMSecsSinceEpoch());
  if (!run(insert)) return std::nullopt;
  QSqlQuery select(db);
  select.prepare(QStringLiteral("SELECT uuid FROM learners WHERE name = ?"));
  select.addBindValue(toQString(name));
  if (!run(select)) return std::nullopt;
  if (!select.next()) {
    status_ = {StoreFault::Other, "the learner was not kept"};
    return std::nullopt;
  }
  return LearnerRecord{uuidText(select.value(0)), std::string(name)};
}

std::vector<LearnerRecord> SqliteHistoryStore::learners() {
  std::vector<LearnerRecord> result;
  if (!open_) return result;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (!q.exec(QStringLiteral("SELECT uuid, name FROM learners ORDER BY name"))) {
    fail(q.lastError());
    return result;
  }
  while (q.next()) result.push_back({uuidText(q.value(0)), q.value(1).toString().toStdString()});
  return result;
}

std::optional<qint64> SqliteHistoryStore::idOf(const QString& select, const QByteArray& uuid, const char* missing) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(select);
  q.addBindValue(uuid);
  if (!run(q)) return std::nullopt;
  if (!q.next()) {
    status_ = {StoreFault::Other, missing};
    return std::nullopt;
  }
  return q.value(0).toLongLong();
}

std::optional<qint64> SqliteHistoryStore::learnerId(const QByteArray& uuid) {
  return idOf(QStringLiteral("SELECT id FROM learners WHERE uuid = ?"), uuid, "no such learner");
}

std::optional<qint64> SqliteHistoryStore::sheetId(std::string_view uuid) {
  const QByteArray bytes = uuidBytes(uuid);
  if (const auto known = sheetIds_.constFind(bytes); known != sheetIds_.cend()) return *known;
  const auto id = idOf(QStringLiteral("SELECT id FROM sheets WHERE uuid = ?"), bytes, "no such sheet");
  if (id) sheetIds_.insert(bytes, *id);
  return id;
}

bool SqliteHistoryStore::insertSheet(const SheetRecord& s, qint64 learner, int kept, qint64* id) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral(
      "INSERT INTO sheets (uuid, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, options,"
      " practice, practice_of, imported, started_at, ended_at, ending, saved, kept, answered, correct,"
      " correct_seconds, correct_millis, average_seconds, rate, answer_millis)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  const QByteArray uuid = givenOrNew(s.uuid);
  q.addBindValue(uuid);
  q.addBindValue(learner);
  q.addBindValue(toQString(kindCode(s.kind)));
  q.addBindValue(s.settings.problems);
  q.addBindValue(s.settings.digits);
  q.addBindValue(s.settings.fewerDigits ? 1 : 0);
  q.addBindValue(s.settings.terms);
  q.addBindValue(s.settings.negativeAllowed ? 1 : 0);
  q.addBindValue(toQString(s.options));
  q.addBindValue(s.practice ? 1 : 0);
  q.addBindValue(s.practiceOf.empty() ? QVariant(QMetaType::fromType<QByteArray>())
                                      : QVariant(uuidBytes(s.practiceOf)));
  q.addBindValue(s.imported ? 1 : 0);
  q.addBindValue(QVariant::fromValue<qint64>(s.startedAt));
  q.addBindValue(timeOrNull(s.endedAt));
  q.addBindValue(toQString(endingCode(s.ending)));
  q.addBindValue(s.saved ? 1 : 0);
  q.addBindValue(kept);
  bindProgress(q, {s.answered, s.correct, s.correctSeconds, s.correctMillis, s.averageSeconds, s.rate, s.answerMillis});
  if (!run(q)) return false;
  const qint64 inserted = q.lastInsertId().toLongLong();
  sheetIds_.insert(uuid, inserted);
  if (id) *id = inserted;
  return true;
}

bool SqliteHistoryStore::insertAnswer(qint64 sheet, const AnswerRecord& a) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral(
      "INSERT INTO answers (sheet_id, number, uuid, operands, answer, typed, correct, seconds, millis, answered_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  q.addBindValue(sheet);
  q.addBindValue(a.number);
  q.addBindValue(givenOrNew(a.uuid));
  q.addBindValue(operandsText(a.operands));
  q.addBindValue(a.answer);
  q.addBindValue(toQString(a.typed));
  q.addBindValue(a.correct ? 1 : 0);
  q.addBindValue(a.seconds);
  q.addBindValue(QVariant::fromValue<qint64>(a.millis));
  q.addBindValue(QVariant::fromValue<qint64>(a.answeredAt));
  return run(q);
}

bool SqliteHistoryStore::beginSheet(const SheetRecord& sheet) {
  if (!open_) return false;
  const auto learner = learnerId(uuidBytes(sheet.learnerUuid));
  return learner && insertSheet(sheet, *learner, 0, nullptr);
}

bool SqliteHistoryStore::addAnswer(std::string_view sheetUuid, const AnswerRecord& answer, const SheetProgress& p) {
  if (!open_) return false;
  const auto sheet = sheetId(sheetUuid);
  if (!sheet || !begin()) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral(
      "UPDATE sheets SET answered = ?, correct = ?, correct_seconds = ?, correct_millis = ?, average_seconds = ?,"
      " rate = ?, answer_millis = ?, kept = kept + 1 WHERE id = ?"));
  bindProgress(q, p);
  q.addBindValue(*sheet);
  if (!insertAnswer(*sheet, answer) || !run(q)) {
    rollback();
    return false;
  }
  return commit();
}

bool SqliteHistoryStore::endSheet(std::string_view sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved,
                                  const SheetProgress& p) {
  if (!open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral(
      "UPDATE sheets SET answered = ?, correct = ?, correct_seconds = ?, correct_millis = ?, average_seconds = ?,"
      " rate = ?, answer_millis = ?, ending = ?, ended_at = ?, saved = ? WHERE uuid = ?"));
  bindProgress(q, p);
  q.addBindValue(toQString(endingCode(ending)));
  q.addBindValue(timeOrNull(endedAt));
  q.addBindValue(saved ? 1 : 0);
  q.addBindValue(uuidBytes(sheetUuid));
  return run(q);
}

bool SqliteHistoryStore::addSheets(std::span<const SheetWithAnswers> sheets) {
  if (!open_ || !begin()) return false;
  QHash<QByteArray, qint64> learners;
  for (const SheetWithAnswers& s : sheets) {
    const QByteArray learnerUuid = uuidBytes(s.sheet.learnerUuid);
    auto learner = learners.constFind(learnerUuid);
    if (learner == learners.cend()) {
      const auto id = learnerId(learnerUuid);
      if (!id) {
        rollback();
        return false;
      }
      learner = learners.insert(learnerUuid, *id);
    }
    qint64 sheet = 0;
    SheetRecord whole = s.sheet;
    if (whole.answerMillis == 0) {
      for (const AnswerRecord& a : s.answers) whole.answerMillis += a.millis;
    }
    if (!insertSheet(whole, *learner, static_cast<int>(s.answers.size()), &sheet)) {
      rollback();
      return false;
    }
    for (const AnswerRecord& a : s.answers) {
      if (!insertAnswer(sheet, a)) {
        rollback();
        return false;
      }
    }
  }
  return commit();
}

bool SqliteHistoryStore::importLogOnce(std::span<const SheetRecord> rows) {
  if (!open_ || !begin()) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery done(db);
  done.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
  done.addBindValue(kLogImported);
  if (!run(done)) {
    rollback();
    return false;
  }
  if (done.next()) {
    done.finish();
    return commit();
  }
  done.finish();
  for (const SheetRecord& row : rows) {
    const auto learner = learnerId(uuidBytes(row.learnerUuid));
    if (!learner || !insertSheet(row, *learner, 0, nullptr)) {
      rollback();
      return false;
    }
  }
  QSqlQuery mark(db);
  mark.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?)"));
  mark.addBindValue(kLogImported);
  mark.addBindValue(QString::number(QDateTime::currentMSecsSinceEpoch()));
  if (!run(mark)) {
    rollback();
    return false;
  }
  return commit();
}

std::vector<SheetRecord> SqliteHistoryStore::selectSheets(const QString& where, const QVariantList& values,
                                                          std::vector<qint64>* ids) {
  std::vector<SheetRecord> result;
  if (!open_) return result;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1, %2 FROM sheets s JOIN learners l ON l.id = s.learner_id WHERE %3"
                           " ORDER BY s.started_at DESC, s.id DESC")
                .arg(kSheetColumns, kSheetExtraColumns, where));
  for (const QVariant& value : values) q.addBindValue(value);
  if (!run(q)) return result;
  constexpr int extra = 1 + kSheetRowColumns;
  while (q.next()) {
    SheetRecord sheet = sheetFromRow(q, 1, uuidText).sheet;
    sheet.answerMillis = q.value(extra).toLongLong();
    sheet.missing = q.value(extra + 1).toInt();
    result.push_back(std::move(sheet));
    if (ids) ids->push_back(q.value(0).toLongLong());
  }
  return result;
}

std::vector<SheetRecord> SqliteHistoryStore::sheets(const SheetQuery& query) {
  QVariantList values;
  const QString where = whereOf(query, values);
  return selectSheets(where, values);
}

std::optional<SheetRecord> SqliteHistoryStore::sheet(std::string_view uuid) {
  std::vector<SheetRecord> found = selectSheets(QStringLiteral("s.uuid = ?"), {uuidBytes(uuid)});
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<AnswerRecord> SqliteHistoryStore::answers(std::string_view sheetUuid) {
  std::vector<AnswerRecord> result;
  if (!open_) return result;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1 FROM answers a JOIN sheets s ON s.id = a.sheet_id WHERE s.uuid = ?"
                           " ORDER BY a.number")
                .arg(kAnswerColumns));
  q.addBindValue(uuidBytes(sheetUuid));
  if (!run(q)) return result;
  while (q.next()) result.push_back(answerFromRow(q, 0, uuidText));
  return result;
}

bool SqliteHistoryStore::forEachAnswer(const SheetQuery& query,
                                       const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit) {
  if (!open_) return false;
  QVariantList values;
  const QString where = whereOf(query, values);
  std::vector<qint64> ids;
  const std::vector<SheetRecord> found = selectSheets(where, values, &ids);
  if (!status_.ok()) return false;
  QHash<qint64, std::size_t> byId;
  for (std::size_t i = 0; i < ids.size(); ++i) byId.insert(ids[i], i);

  // Half a million answers are read here for an export: straight from SQLite, as Qt SQL
  // would make a value object of every field of every row (several times slower).
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const QVariant handle = db.driver()->handle();
  sqlite3* file = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                      ? *static_cast<sqlite3* const*>(handle.constData())
                      : nullptr;
  if (!file) {
    status_ = {StoreFault::Other, "the SQLite connection is not at hand"};
    return false;
  }
  const QByteArray sql = QStringLiteral(
                             "SELECT a.sheet_id, %1 FROM answers a WHERE a.sheet_id IN"
                             " (SELECT s.id FROM sheets s JOIN learners l ON l.id = s.learner_id WHERE %2)"
                             " ORDER BY a.sheet_id, a.number")
                             .arg(kAnswerColumns, where)
                             .toUtf8();
  sqlite3_stmt* statement = nullptr;
  const auto failed = [this, file, &statement] {
    const int code = sqlite3_errcode(file);
    status_ = {faultOf(QSqlError(QString(), QString(), QSqlError::StatementError, QString::number(code))),
               sqlite3_errmsg(file)};
    sqlite3_finalize(statement);
    return false;
  };
  if (sqlite3_prepare_v2(file, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    return failed();
  }
  int place = 1;
  for (const QVariant& value : values) {
    if (value.typeId() == QMetaType::QByteArray) {
      const QByteArray bytes = value.toByteArray();
      sqlite3_bind_blob(statement, place, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::QString) {
      const QByteArray utf8 = value.toString().toUtf8();
      sqlite3_bind_text(statement, place, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_int64(statement, place, value.toLongLong());
    }
    ++place;
  }
  const auto textOf = [statement](int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  };
  int step = SQLITE_ROW;
  AnswerRecord a;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto sheet = byId.constFind(sqlite3_column_int64(statement, 0));
    if (sheet == byId.cend()) continue;  // begun after the sheets were read
    a.number = sqlite3_column_int(statement, 1);
    a.uuid = uuidText(sqlite3_column_blob(statement, 2), sqlite3_column_bytes(statement, 2));
    a.operands = operandsOf(textOf(3));
    a.answer = sqlite3_column_int(statement, 4);
    a.typed = textOf(5);
    a.correct = sqlite3_column_int(statement, 6) != 0;
    a.seconds = sqlite3_column_int(statement, 7);
    a.millis = sqlite3_column_int64(statement, 8);
    a.answeredAt = sqlite3_column_int64(statement, 9);
    if (!visit(found[*sheet], a)) break;
  }
  if (step != SQLITE_ROW && step != SQLITE_DONE) return failed();
  sqlite3_finalize(statement);
  return true;
}

bool SqliteHistoryStore::renameLearner(std::string_view learnerUuid, std::string_view name) {
  if (!open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("UPDATE learners SET name = ? WHERE uuid = ?"));
  q.addBindValue(toQString(name));
  q.addBindValue(uuidBytes(learnerUuid));
  if (!run(q)) return false;
  if (q.numRowsAffected() != 1) {
    status_ = {StoreFault::Other, "no such learner"};
    return false;
  }
  return true;
}

bool SqliteHistoryStore::mergeLearner(std::string_view fromUuid, std::string_view intoUuid) {
  if (!open_) return false;
  if (fromUuid == intoUuid) {
    status_ = {StoreFault::Other, "a learner cannot be merged into themselves"};
    return false;
  }
  if (!begin()) return false;
  const auto from = learnerId(uuidBytes(fromUuid));
  const auto into = from ? learnerId(uuidBytes(intoUuid)) : std::nullopt;
  if (!into) {
    rollback();
    return false;
  }
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery move(db);
  move.prepare(QStringLiteral("UPDATE sheets SET learner_id = ? WHERE learner_id = ?"));
  move.addBindValue(*into);
  move.addBindValue(*from);
  QSqlQuery remove(db);
  remove.prepare(QStringLiteral("DELETE FROM learners WHERE id = ?"));
  remove.addBindValue(*from);
  if (!run(move) || !run(remove)) {
    rollback();
    return false;
  }
  return commit();
}

bool SqliteHistoryStore::checkpoint() {
  if (!open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) return fail(q.lastError());
  // One row: whether a reader or writer kept it from finishing, the pages of the journal,
  // and the pages copied into the file.
  if (q.next() && q.value(0).toInt() != 0) {
    status_ = {StoreFault::Busy, "another connection kept the journal from being copied into the file"};
    return false;
  }
  return true;
}

bool SqliteHistoryStore::deleteLearner(std::string_view learnerUuid) {
  if (!open_) return false;
  sheetIds_.clear();
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("DELETE FROM learners WHERE uuid = ?"));
  q.addBindValue(uuidBytes(learnerUuid));
  return run(q);
}

bool SqliteHistoryStore::deleteAll() {
  if (!open_ || !begin()) return false;
  sheetIds_.clear();
  for (const char* table : {"answers", "sheets", "learners"}) {
    if (!exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)))) {
      rollback();
      return false;
    }
  }
  return commit();
}

}  // namespace zorbin
