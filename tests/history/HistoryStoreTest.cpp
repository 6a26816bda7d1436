// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <map>
#include <set>

#include "StoreFixtures.h"
#include "core/ResultsLog.h"
#include "history/SqliteHistoryStore.h"

using namespace zorbin;

namespace {

using fixtures::kDay;
using fixtures::kNoon;
using fixtures::newUuid;

SheetRecord sheetOf(const LearnerRecord& learner, SheetKind kind, std::int64_t startedAt) {
  SheetRecord s;
  s.uuid = newUuid();
  s.learnerUuid = learner.uuid;
  s.kind = kind;
  s.settings.problems = 10;
  s.settings.digits = 2;
  s.startedAt = startedAt;
  return s;
}

AnswerRecord answerOf(int number, std::vector<std::int32_t> operands, std::int32_t right, std::string typed) {
  AnswerRecord a;
  a.number = number;
  a.operands = std::move(operands);
  a.answer = right;
  a.typed = std::move(typed);
  a.correct = a.typed == std::to_string(right);
  a.seconds = number;
  a.millis = 1000 * number + 7;
  a.answeredAt = kNoon + number;
  return a;
}

// The history file through a connection of the suite's own, for what only SQL makes or tells:
// a file as an older version of the program (or another program) left it, and the rows as
// they lie in the file.
class FileBySql {
 public:
  explicit FileBySql(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
  }
  ~FileBySql() {
    QSqlDatabase::database(kConnection, false).close();
    QSqlDatabase::removeDatabase(kConnection);
  }
  FileBySql(const FileBySql&) = delete;
  FileBySql& operator=(const FileBySql&) = delete;

  testing::AssertionResult run(const char* statement) {
    QSqlQuery q(QSqlDatabase::database(kConnection, false));
    if (q.exec(QString::fromUtf8(statement))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << statement << ": " << q.lastError().text().toStdString();
  }
  // The first value of the first row the query finds, as text.
  std::string value(const char* select) {
    QSqlQuery q(QSqlDatabase::database(kConnection, false));
    EXPECT_TRUE(q.exec(QString::fromUtf8(select)) && q.next()) << select << ": " << q.lastError().text().toStdString();
    return q.value(0).toString().toStdString();
  }

 private:
  static inline const QString kConnection = QStringLiteral("file-by-sql");
};

class HistoryStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path() const { return dir_.filePath(QStringLiteral("data/ZORBIN/history.sqlite")); }
  std::unique_ptr<SqliteHistoryStore> opened() {
    auto store = std::make_unique<SqliteHistoryStore>(path());
    EXPECT_TRUE(store->open()) << store->status().detail;
    return store;
  }

  QTemporaryDir dir_;
};

TEST_F(HistoryStoreTest, KeepsSheetsAndAnswersExactlyAsWritten) {
  auto store = opened();
  const auto taro = store->learner("たろう");
  ASSERT_TRUE(taro);
  EXPECT_EQ(store->learner("たろう")->uuid, taro->uuid) << "a learner is added once";

  SheetRecord sheet = sheetOf(*taro, SheetKind::Subtraction, kNoon);
  sheet.settings.problems = 20;
  sheet.settings.digits = 3;
  sheet.settings.fewerDigits = true;
  sheet.settings.negativeAllowed = true;
  sheet.options = "carry=without";
  ASSERT_TRUE(store->beginSheet(sheet)) << store->status().detail;
  // What the learner typed comes back as typed: markup, quotes, blanks, nothing at all.
  const std::vector<AnswerRecord> typed{answerOf(1, {12, 34}, 22, "22"), answerOf(2, {5, 50}, 45, "<b>4</b>"),
                                        answerOf(3, {7, 8}, 1, ""), answerOf(4, {1, 2}, 1, " 1'\"; --")};
  SheetProgress progress;
  for (const AnswerRecord& a : typed) {
    progress.answered += 1;
    progress.correct += a.correct;
    progress.rate = correctRate(progress.correct, progress.answered);
    ASSERT_TRUE(store->addAnswer(sheet.uuid, a, progress)) << store->status().detail;
  }
  ASSERT_TRUE(store->endSheet(sheet.uuid, SheetEnding::ClosedPartWay, kNoon + 60'000, false, progress));

  // Read back by another connection, as the window does.
  SqliteHistoryStore reader(path());
  ASSERT_TRUE(reader.open());
  const auto read = reader.sheet(sheet.uuid);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->learnerUuid, taro->uuid);
  EXPECT_EQ(read->kind, SheetKind::Subtraction);
  EXPECT_EQ(read->settings.problems, 20);
  EXPECT_EQ(read->settings.digits, 3);
  EXPECT_TRUE(read->settings.fewerDigits && read->settings.negativeAllowed);
  EXPECT_EQ(read->options, "carry=without");
  EXPECT_EQ(read->ending, SheetEnding::ClosedPartWay);
  EXPECT_EQ(read->endedAt, kNoon + 60'000);
  EXPECT_EQ(read->answered, 4);
  EXPECT_EQ(read->correct, 1);
  EXPECT_EQ(read->rate, 25);
  const std::vector<AnswerRecord> answers = reader.answers(sheet.uuid);
  ASSERT_EQ(answers.size(), typed.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].number, typed[i].number);
    EXPECT_EQ(answers[i].operands, typed[i].operands);
    EXPECT_EQ(answers[i].answer, typed[i].answer);
    EXPECT_EQ(answers[i].typed, typed[i].typed);
    EXPECT_EQ(answers[i].correct, typed[i].correct);
    EXPECT_EQ(answers[i].seconds, typed[i].seconds);
    EXPECT_EQ(answers[i].millis, typed[i].millis);
    EXPECT_EQ(answers[i].answeredAt, typed[i].answeredAt);
    EXPECT_FALSE(answers[i].uuid.empty()) << "the store makes the UUID an answer lacks";
  }
  std::set<std::string> uuids{taro->uuid, sheet.uuid};
  for (const AnswerRecord& a : answers) uuids.insert(a.uuid);
  EXPECT_EQ(uuids.size(), 2 + answers.size()) << "every row has a UUID of its own";
}

TEST_F(HistoryStoreTest, SheetsNewestFirstByLearnerKindAndPeriod) {
  auto store = opened();
  const auto hanako = *store->learner("はなこ");
  const auto unnamed = *store->learner("");
  const std::vector<SheetRecord> sheets{
      sheetOf(hanako, SheetKind::Addition, kNoon - 40 * kDay), sheetOf(hanako, SheetKind::MultTable, kNoon - 3 * kDay),
      sheetOf(hanako, SheetKind::Addition, kNoon - 1 * kDay), sheetOf(unnamed, SheetKind::Addition, kNoon)};
  for (const SheetRecord& s : sheets) ASSERT_TRUE(store->beginSheet(s));

  const auto uuidsOf = [](const std::vector<SheetRecord>& found) {
    std::vector<std::string> uuids;
    for (const SheetRecord& s : found) uuids.push_back(s.uuid);
    return uuids;
  };
  using Uuids = std::vector<std::string>;
  EXPECT_EQ(uuidsOf(store->sheets({hanako.uuid, {}, 0})), (Uuids{sheets[2].uuid, sheets[1].uuid, sheets[0].uuid}));
  EXPECT_EQ(uuidsOf(store->sheets({hanako.uuid, {SheetKind::Addition}, 0})), (Uuids{sheets[2].uuid, sheets[0].uuid}));
  EXPECT_EQ(uuidsOf(store->sheets({hanako.uuid, {}, kNoon - 7 * kDay})), (Uuids{sheets[2].uuid, sheets[1].uuid}));
  EXPECT_EQ(uuidsOf(store->sheets({unnamed.uuid, {}, 0})), (Uuids{sheets[3].uuid}));
  EXPECT_EQ(store->sheets({}).size(), 4u);
  ASSERT_EQ(store->learners().size(), 2u);
}

TEST_F(HistoryStoreTest, EveryAnswerOfTheChosenSheetsSheetBySheet) {
  auto store = opened();
  const auto learner = *store->learner("x");
  std::vector<SheetWithAnswers> batch(3);
  for (int s = 0; s < 3; ++s) {
    batch[s].sheet = sheetOf(learner, s == 1 ? SheetKind::MultTable : SheetKind::Multiplication, kNoon + s);
    for (int n = 1; n <= 5; ++n) batch[s].answers.push_back(answerOf(n, {n, s + 1}, n * (s + 1), "0"));
  }
  ASSERT_TRUE(store->addSheets(batch)) << store->status().detail;
  std::vector<std::pair<std::string, int>> seen;
  ASSERT_TRUE(store->forEachAnswer({learner.uuid, {SheetKind::Multiplication}, 0},
                                   [&seen](const SheetRecord& sheet, const AnswerRecord& answer) {
                                     seen.emplace_back(sheet.uuid, answer.number);
                                     return true;
                                   }));
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.front(), std::pair(batch[0].sheet.uuid, 1));
  EXPECT_EQ(seen[5], std::pair(batch[2].sheet.uuid, 1));
  int visited = 0;
  store->forEachAnswer({}, [&visited](const SheetRecord&, const AnswerRecord&) { return ++visited < 3; });
  EXPECT_EQ(visited, 3) << "the visitor stops the walk";
}

TEST_F(HistoryStoreTest, TheResultsLogIsTakenInOnceByEveryCopy) {
  auto first = opened();
  auto second = opened();
  const auto learner = *first->learner("");
  std::vector<SheetRecord> rows;
  for (const char* record : {"2026/12/01,午前 09:01,10,2,2,4,90,－,", "2026/12/03,午後 01:30,20,3,1,6,75,＋,"}) {
    SheetRecord row = *importedSheet(decodeRecord(record), kNoon);
    row.learnerUuid = learner.uuid;
    rows.push_back(row);
  }
  EXPECT_TRUE(first->importLogOnce(rows));
  EXPECT_TRUE(second->importLogOnce(rows));
  EXPECT_TRUE(first->importLogOnce(rows));
  const std::vector<SheetRecord> sheets = second->sheets({});
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_TRUE(sheets[0].imported && sheets[0].saved);
}

TEST_F(HistoryStoreTest, DeletingALearnerTakesTheirSheetsAndAnswersOnly) {
  auto store = opened();
  const auto a = *store->learner("a");
  const auto b = *store->learner("b");
  std::vector<SheetWithAnswers> batch{{sheetOf(a, SheetKind::Addition, kNoon), {answerOf(1, {1, 2}, 3, "3")}},
                                      {sheetOf(b, SheetKind::Addition, kNoon), {answerOf(1, {1, 2}, 3, "4")}}};
  ASSERT_TRUE(store->addSheets(batch));
  ASSERT_TRUE(store->deleteLearner(a.uuid));
  EXPECT_TRUE(store->sheets({a.uuid, {}, 0}).empty());
  EXPECT_TRUE(store->answers(batch[0].sheet.uuid).empty());
  EXPECT_EQ(store->answers(batch[1].sheet.uuid).size(), 1u);
  ASSERT_EQ(store->learners().size(), 1u);
  ASSERT_TRUE(store->deleteAll());
  EXPECT_TRUE(store->sheets({}).empty());
  EXPECT_TRUE(store->learners().empty());
}

// The statements the first version of the program made its files with, as they were: a
// file in the field holds exactly these, whatever the steps become.
const char* const kFirstVersion[] = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "INSERT INTO schema_version (version) VALUES (1)",
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE learners (id INTEGER PRIMARY KEY, uuid BLOB NOT NULL UNIQUE, name TEXT NOT NULL UNIQUE,"
    " created_at INTEGER NOT NULL)",
    "CREATE TABLE sheets (id INTEGER PRIMARY KEY, uuid BLOB NOT NULL UNIQUE,"
    " learner_id INTEGER NOT NULL REFERENCES learners (id) ON DELETE CASCADE, kind TEXT NOT NULL,"
    " problems INTEGER NOT NULL, digits INTEGER NOT NULL, fewer_digits INTEGER NOT NULL, terms INTEGER NOT NULL,"
    " negative_allowed INTEGER NOT NULL, options TEXT NOT NULL DEFAULT '', practice INTEGER NOT NULL DEFAULT 0,"
    " practice_of BLOB, imported INTEGER NOT NULL DEFAULT 0, started_at INTEGER NOT NULL, ended_at INTEGER,"
    " ending TEXT NOT NULL, saved INTEGER NOT NULL DEFAULT 0, answered INTEGER NOT NULL DEFAULT 0,"
    " correct INTEGER NOT NULL DEFAULT 0, correct_seconds INTEGER NOT NULL DEFAULT 0,"
    " correct_millis INTEGER NOT NULL DEFAULT 0, average_seconds INTEGER NOT NULL DEFAULT 0,"
    " rate INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX sheets_by_learner ON sheets (learner_id, started_at)",
    "CREATE TABLE answers (sheet_id INTEGER NOT NULL REFERENCES sheets (id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL, uuid BLOB NOT NULL, operands TEXT NOT NULL, answer INTEGER NOT NULL,"
    " typed TEXT NOT NULL, correct INTEGER NOT NULL, seconds INTEGER NOT NULL, millis INTEGER NOT NULL,"
    " answered_at INTEGER NOT NULL, PRIMARY KEY (sheet_id, number)) WITHOUT ROWID",
    // A learner, a sheet of theirs and one answer on it.
    "INSERT INTO learners VALUES (1, x'00112233445566778899aabbccddeeff', 'じろう', 0)",
    "INSERT INTO sheets (id, uuid, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed,"
    " started_at, ending, answered, correct, rate)"
    " VALUES (1, x'0f0e0d0c0b0a09080706050403020100', 1, 'division', 30, 1, 0, 2, 0, 5, 'open', 1, 1, 100)",
    "INSERT INTO answers VALUES (1, 1, x'ffeeddccbbaa99887766554433221100', '42,7', 6, '6', 1, 3, 3100, 9)",
};

// What a classroom machine's outbox added to a file of the first version, with the sheet
// waiting to be sent.
const char* const kFirstVersionOutbox[] = {
    "CREATE TABLE classroom_waiting_sheets (sheet_id INTEGER PRIMARY KEY REFERENCES sheets (id) ON DELETE CASCADE,"
    " change INTEGER NOT NULL, since INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER) * 1000))",
    "CREATE TABLE classroom_waiting_answers (sheet_id INTEGER NOT NULL REFERENCES sheets (id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL, PRIMARY KEY (sheet_id, number)) WITHOUT ROWID",
    "CREATE TABLE classroom_state (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "INSERT INTO classroom_waiting_sheets (sheet_id, change, since) VALUES (1, 4, 77)",
    "INSERT INTO classroom_waiting_answers (sheet_id, number) VALUES (1, 1)",
    "INSERT INTO classroom_state (key, value) VALUES ('last-sent', '66')",
};

struct FirstVersionFile {
  const char* name;
  bool withOutbox;
};

void PrintTo(const FirstVersionFile& c, std::ostream* out) { *out << c.name; }

class FirstVersion : public HistoryStoreTest, public testing::WithParamInterface<FirstVersionFile> {};

// A file written by the first version of the program, with rows in it, opens in this one:
// brought to the current version step by step, every row as it was, the outbox's tables
// added (or kept with what waits in them).
TEST_P(FirstVersion, IsBroughtForwardKeepingEveryRow) {
  QDir().mkpath(QFileInfo(path()).absolutePath());
  {
    FileBySql file(path());
    for (const char* statement : kFirstVersion) ASSERT_TRUE(file.run(statement));
    if (GetParam().withOutbox) {
      for (const char* statement : kFirstVersionOutbox) ASSERT_TRUE(file.run(statement));
    }
  }

  auto store = opened();
  const auto sheets = store->sheets({});
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].uuid, "0f0e0d0c-0b0a-0908-0706-050403020100");
  EXPECT_EQ(sheets[0].learnerUuid, "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(sheets[0].kind, SheetKind::Division);
  EXPECT_EQ(sheets[0].ending, SheetEnding::Open);
  const auto answers = store->answers(sheets[0].uuid);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].operands, (std::vector<std::int32_t>{42, 7}));
  EXPECT_EQ(answers[0].millis, 3100);
  EXPECT_EQ(answers[0].uuid, "ffeeddcc-bbaa-9988-7766-554433221100");
  EXPECT_EQ(sheets[0].answerMillis, 3100) << "counted from the answers it holds";
  EXPECT_EQ(sheets[0].missing, 0);
  // It takes new answers too.
  EXPECT_TRUE(store->addAnswer(sheets[0].uuid, answerOf(2, {6, 3}, 2, "2"), {2, 2, 0, 0, 0, 100}));
  EXPECT_EQ(store->sheets({})[0].answered, 2);

  FileBySql file(path());
  EXPECT_EQ(file.value("SELECT version FROM schema_version"), "4");
  EXPECT_EQ(file.value("PRAGMA journal_mode"), "wal");
  const bool waiting = GetParam().withOutbox;
  EXPECT_EQ(file.value("SELECT group_concat(sheet_id || '/' || change || '/' || since) FROM classroom_waiting_sheets"),
            waiting ? "1/4/77" : "");
  EXPECT_EQ(file.value("SELECT group_concat(sheet_id || '/' || number) FROM classroom_waiting_answers"),
            waiting ? "1/1" : "");
  EXPECT_EQ(file.value("SELECT group_concat(key || '=' || value) FROM classroom_state"), waiting ? "last-sent=66" : "");
  EXPECT_EQ(file.value("SELECT count(*) FROM classroom_quarantine"), "0");
  // Nothing fills them until a classroom is set up.
  EXPECT_EQ(file.value("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"), "0");
}

INSTANTIATE_TEST_SUITE_P(Files, FirstVersion,
                         testing::Values(FirstVersionFile{"OfAnyMachine", false},
                                         FirstVersionFile{"OfAClassroomMachine", true}),
                         [](const testing::TestParamInfo<FirstVersionFile>& info) { return info.param.name; });

TEST_F(HistoryStoreTest, AFileOfANewerVersionIsLeftAlone) {
  { auto store = opened(); }
  ASSERT_TRUE(FileBySql(path()).run("UPDATE schema_version SET version = 999"));
  SqliteHistoryStore store(path());
  EXPECT_FALSE(store.open());
  EXPECT_EQ(store.status().fault, StoreFault::TooNew);
  EXPECT_TRUE(store.setAsidePath().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(path()));
}

struct Damage {
  const char* name;
  QByteArray content;  // empty: another program's SQLite database
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

class DamagedFile : public HistoryStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsSetAsideAndAFreshHistoryStarted) {
  QDir().mkpath(QFileInfo(path()).absolutePath());
  if (GetParam().content.isEmpty()) {
    ASSERT_TRUE(FileBySql(path()).run("CREATE TABLE recipes (name TEXT)"));
  } else {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
  }
  QFile before(path());
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray damaged = before.readAll();
  before.close();

  auto store = opened();
  ASSERT_FALSE(store->setAsidePath().isEmpty());
  EXPECT_TRUE(store->setAsidePath().endsWith(QStringLiteral(".sqlite")));
  QFile aside(store->setAsidePath());
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), damaged) << "the damaged file is kept as it was";
  EXPECT_TRUE(store->sheets({}).empty());
  EXPECT_TRUE(store->learner("after").has_value()) << "the fresh history takes rows";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         testing::Values(Damage{"text", QByteArray("this is not a database\n").repeated(300)},
                                         Damage{"header_only",
                                                QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff')},
                                         Damage{"another_program", QByteArray()}),
                         [](const auto& info) { return std::string(info.param.name); });

// The outbox's triggers of a classroom machine, as the outbox installs them.
const char* const kOutboxTriggers[] = {
    "CREATE TRIGGER classroom_sheet_added AFTER INSERT ON sheets BEGIN"
    " INSERT INTO classroom_waiting_sheets (sheet_id, change) VALUES (NEW.id, 1)"
    " ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1; END",
    "CREATE TRIGGER classroom_sheet_changed AFTER UPDATE ON sheets BEGIN"
    " INSERT INTO classroom_waiting_sheets (sheet_id, change) VALUES (NEW.id, 1)"
    " ON CONFLICT (sheet_id) DO UPDATE SET change = change + 1; END",
};

// Counting the kept answers of every sheet changes every sheet: on a classroom machine the
// triggers would put the whole history in the outbox again. It stays as it was.
TEST_F(HistoryStoreTest, ASecondVersionFileOfAClassroomKeepsItsOutboxAsItWas) {
  QDir().mkpath(QFileInfo(path()).absolutePath());
  {
    FileBySql file(path());
    for (const char* statement : kFirstVersion) ASSERT_TRUE(file.run(statement));
    for (const char* statement : kFirstVersionOutbox) ASSERT_TRUE(file.run(statement));
    for (const char* statement : kOutboxTriggers) ASSERT_TRUE(file.run(statement));
    ASSERT_TRUE(file.run("UPDATE schema_version SET version = 2"));
    // A second sheet, sent already: nothing of it waits.
    ASSERT_TRUE(file.run(
        "INSERT INTO sheets (id, uuid, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed,"
        " started_at, ending, answered, correct, rate)"
        " VALUES (2, x'1f0e0d0c0b0a09080706050403020100', 1, 'addition', 10, 1, 0, 2, 0, 6, 'finished', 0, 0, 0)"));
    ASSERT_TRUE(file.run("DELETE FROM classroom_waiting_sheets WHERE sheet_id = 2"));
  }
  { auto store = opened(); }
  FileBySql file(path());
  EXPECT_EQ(file.value("SELECT group_concat(sheet_id) FROM classroom_waiting_sheets"), "1")
      << "the sent sheet is not sent again";
  EXPECT_EQ(file.value("SELECT group_concat(id || ':' || kept || ':' || answer_millis) FROM sheets"), "1:1:3100,2:0:0");
}

// A file of the third version on a classroom machine, with a sheet waiting to be sent: the
// fourth adds the table of sheets the server refused and leaves every row and what waits.
TEST_F(HistoryStoreTest, AThirdVersionFileOpensWithWhatWaitsAndAnEmptyQuarantine) {
  {
    auto store = opened();
    const auto kid = store->learner("かい");
    ASSERT_TRUE(kid);
    SheetRecord sheet = sheetOf(*kid, SheetKind::Addition, 5);
    ASSERT_TRUE(store->beginSheet(sheet));
    ASSERT_TRUE(store->addAnswer(sheet.uuid, answerOf(1, {2, 3}, 5, "5"), {1, 1, 0, 0, 0, 100}));
  }
  {
    FileBySql file(path());
    for (const char* statement : {"DROP TABLE classroom_quarantine", "UPDATE schema_version SET version = 3",
                                  "INSERT INTO classroom_waiting_sheets (sheet_id, change, since) VALUES (1, 2, 9)",
                                  "INSERT INTO classroom_waiting_answers (sheet_id, number) VALUES (1, 1)"}) {
      ASSERT_TRUE(file.run(statement));
    }
  }

  auto store = opened();
  ASSERT_EQ(store->sheets({}).size(), 1u);
  EXPECT_EQ(store->answers(store->sheets({})[0].uuid).size(), 1u);
  FileBySql file(path());
  EXPECT_EQ(file.value("SELECT version FROM schema_version"), "4");
  EXPECT_EQ(file.value("SELECT group_concat(sheet_id || '/' || change || '/' || since) FROM classroom_waiting_sheets"),
            "1/2/9");
  EXPECT_EQ(file.value("SELECT group_concat(sheet_id || '/' || number) FROM classroom_waiting_answers"), "1/1");
  EXPECT_EQ(file.value("SELECT count(*) FROM classroom_quarantine"), "0");
}

// A sheet whose answers the file could not all keep (a full disk refused some) says how many
// are missing: its figures count every answer the drill took, the file counts those it kept.
TEST_F(HistoryStoreTest, ASheetTellsHowManyOfItsAnswersWereNotKept) {
  auto store = opened();
  const auto kid = store->learner("かい");
  ASSERT_TRUE(kid);
  SheetRecord sheet = sheetOf(*kid, SheetKind::Addition, kNoon);
  ASSERT_TRUE(store->beginSheet(sheet));
  SheetProgress progress;
  for (int n = 1; n <= 8; ++n) {
    progress.answered = n;
    progress.correct = n;
    progress.answerMillis += 1000;
    // Answers 6 and 7 never reach the file; 8 does, with the figures of all eight.
    if (n != 6 && n != 7) {
      ASSERT_TRUE(store->addAnswer(sheet.uuid, answerOf(n, {n, 1}, n + 1, "0"), progress));
    }
  }
  EXPECT_EQ(store->sheet(sheet.uuid)->missing, 2);
  // The last answers lost too: the end of the sheet brings its figures.
  progress.answered = 10;
  progress.answerMillis += 2000;
  ASSERT_TRUE(store->endSheet(sheet.uuid, SheetEnding::Finished, kNoon + 60'000, false, progress));
  const auto read = store->sheet(sheet.uuid);
  EXPECT_EQ(read->answered, 10);
  EXPECT_EQ(read->missing, 4);
  EXPECT_EQ(read->answerMillis, 10'000);
  EXPECT_EQ(store->answers(sheet.uuid).size(), 6u);

  // Whole sheets added at once, and rows of the results log, miss nothing.
  SheetWithAnswers whole{sheetOf(*kid, SheetKind::Subtraction, kNoon + kDay), {answerOf(1, {1, 3}, 2, "2")}};
  whole.sheet.answered = 1;
  SheetRecord imported = sheetOf(*kid, SheetKind::Division, kNoon - kDay);
  imported.imported = true;
  imported.answered = 10;
  ASSERT_TRUE(store->addSheets(std::vector<SheetWithAnswers>{whole}));
  ASSERT_TRUE(store->importLogOnce(std::vector<SheetRecord>{imported}));
  EXPECT_EQ(store->sheet(whole.sheet.uuid)->missing, 0);
  EXPECT_EQ(store->sheet(whole.sheet.uuid)->answerMillis, 1007) << "from its answers";
  EXPECT_EQ(store->sheet(imported.uuid)->missing, 0) << "a row of the results log never had answers";
}

// A time is kept in 64 bits, and read back in 64 bits, both ways the store reads answers.
TEST_F(HistoryStoreTest, LongTimesReadBackWhole) {
  auto store = opened();
  const auto kid = store->learner("かい");
  SheetRecord sheet = sheetOf(*kid, SheetKind::Addition, kNoon);
  AnswerRecord slow = answerOf(1, {1, 1}, 2, "2");
  slow.millis = 5'000'000'123;
  ASSERT_TRUE(store->addSheets(std::vector<SheetWithAnswers>{{sheet, {slow}}}));
  EXPECT_EQ(store->answers(sheet.uuid).at(0).millis, 5'000'000'123);
  std::int64_t visited = 0;
  ASSERT_TRUE(store->forEachAnswer({}, [&visited](const SheetRecord&, const AnswerRecord& a) {
    visited = a.millis;
    return true;
  }));
  EXPECT_EQ(visited, 5'000'000'123);
  EXPECT_EQ(store->sheet(sheet.uuid)->answerMillis, 5'000'000'123);
}

// After a checkpoint the file alone, copied without its journal, holds everything.
TEST_F(HistoryStoreTest, AfterACheckpointTheFileAloneHoldsEveryAnswer) {
  auto store = opened();
  const auto kid = store->learner("かい");
  SheetRecord sheet = sheetOf(*kid, SheetKind::Addition, kNoon);
  ASSERT_TRUE(store->beginSheet(sheet));
  for (int n = 1; n <= 20; ++n) ASSERT_TRUE(store->addAnswer(sheet.uuid, answerOf(n, {n, 1}, n + 1, "0"), {n}));
  const QString copy = dir_.filePath(QStringLiteral("copy/history.sqlite"));
  const auto copiedAlone = [&] {
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile::remove(copy);
    QFile::copy(path(), copy);
    SqliteHistoryStore copied(copy);
    EXPECT_TRUE(copied.open());
    return copied.answers(sheet.uuid).size();
  };
  EXPECT_EQ(copiedAlone(), 0u) << "everything is still in the journal";
  SqliteHistoryStore reader(path());
  ASSERT_TRUE(reader.open());
  ASSERT_EQ(reader.answers(sheet.uuid).size(), 20u);
  ASSERT_TRUE(store->checkpoint()) << store->status().detail;
  EXPECT_EQ(QFileInfo(path() + QStringLiteral("-wal")).size(), 0) << "the journal is emptied";
  EXPECT_EQ(copiedAlone(), 20u);
}

// What stands under the file's name may be no file at all: SQLite would wait on a named pipe
// for ever and read a device. The store refuses at once and says what it found.
class NotAFile : public HistoryStoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(NotAFile, IsRefusedWithoutOpeningIt) {
  QDir().mkpath(QFileInfo(path()).absolutePath());
  const std::string name = GetParam();
  const QString target = name.ends_with("wal") ? path() + QStringLiteral("-wal") : path();
  const QByteArray where = QFile::encodeName(target);
  if (name.starts_with("pipe")) {
    ASSERT_EQ(mkfifo(where.constData(), 0600), 0);
  } else if (name == "device_link") {
    ASSERT_EQ(symlink("/dev/zero", where.constData()), 0);
  } else {
    ASSERT_TRUE(QDir().mkpath(target));
  }
  SqliteHistoryStore store(path());
  EXPECT_FALSE(store.open());
  EXPECT_EQ(store.status().fault, StoreFault::NotAFile);
  EXPECT_NE(store.status().detail.find(target.toStdString()), std::string::npos) << store.status().detail;
  EXPECT_TRUE(store.setAsidePath().isEmpty()) << "what is not a history file is left where it is";
}

INSTANTIATE_TEST_SUITE_P(Names, NotAFile, testing::Values("pipe", "device_link", "folder", "pipe_as_wal"));

struct LearnerChange {
  const char* name;
  const char* from;  // the learner changed
  const char* to;    // the new name, or the learner merged into
  bool merge;
  bool done;
  std::vector<std::string> learnersAfter;
  std::size_t sheetsOfTo;
};

void PrintTo(const LearnerChange& c, std::ostream* out) { *out << c.name; }

class LearnerChanges : public HistoryStoreTest, public testing::WithParamInterface<LearnerChange> {};

// Renaming keeps a learner (and every sheet of theirs) under a new name; merging moves every
// sheet of one learner to another, as one change. No sheet or answer is lost either way.
TEST_P(LearnerChanges, RenameOrMergeKeepsEveryRecord) {
  const LearnerChange& c = GetParam();
  auto store = opened();
  std::map<std::string, LearnerRecord> learners;
  for (const char* name : {"たろう", "たろ", "はなこ"}) learners[name] = *store->learner(name);
  std::vector<SheetWithAnswers> sheets;
  for (const auto& [name, learner] : learners) {
    for (int n = 0; n < (name == "たろ" ? 1 : 2); ++n) {
      sheets.push_back({sheetOf(learner, SheetKind::Addition, kNoon + n), {answerOf(1, {1, 2}, 3, "3")}});
    }
  }
  ASSERT_TRUE(store->addSheets(sheets));
  const std::string from = learners[c.from].uuid;
  const bool done = c.merge ? store->mergeLearner(from, learners.count(c.to) ? learners[c.to].uuid : from)
                            : store->renameLearner(from, c.to);
  EXPECT_EQ(done, c.done) << store->status().detail;
  std::vector<std::string> names;
  for (const LearnerRecord& l : store->learners()) names.push_back(l.name);
  EXPECT_EQ(names, c.learnersAfter);
  for (const LearnerRecord& l : store->learners()) {
    if (l.name == c.to) {
      EXPECT_EQ(store->sheets({l.uuid, {}, 0}).size(), c.sheetsOfTo);
    }
  }
  EXPECT_EQ(store->sheets({}).size(), 5u);
  std::size_t answers = 0;
  store->forEachAnswer({}, [&answers](const SheetRecord&, const AnswerRecord&) { return ++answers, true; });
  EXPECT_EQ(answers, 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Learners, LearnerChanges,
    testing::Values(
        LearnerChange{"rename", "たろ", "じろう", false, true, {"じろう", "たろう", "はなこ"}, 1},
        LearnerChange{"rename_to_a_name_taken", "たろ", "たろう", false, false, {"たろ", "たろう", "はなこ"}, 2},
        LearnerChange{"merge", "たろ", "たろう", true, true, {"たろう", "はなこ"}, 3},
        LearnerChange{"merge_into_themselves", "たろ", "たろ", true, false, {"たろ", "たろう", "はなこ"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
