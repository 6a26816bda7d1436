// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom schema (tools/classroom-setup.sql) on a real PostgreSQL server: what a
// learner's role and a teacher's role may read and change.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>

#include "support/ClassroomDatabase.h"
#include "support/PostgresServer.h"

namespace {

using pgtest::PostgresServer;

const QString database = QStringLiteral("school");
const QString password = QStringLiteral("test-only-password");

// Rows of two learners of one class, written by the superuser as each learner's account,
// in one transaction (the server checks the sheets against their answers at the commit).
const char* const seedRows = R"sql(
BEGIN;
INSERT INTO zorbin.classes (name, school_year) VALUES ('1組', 2026);
INSERT INTO zorbin.class_teachers (class_id, teacher) SELECT id, 'sensei' FROM zorbin.classes;
INSERT INTO zorbin.class_learners (class_id, account) SELECT id, a FROM zorbin.classes, unnest('{learner_a,learner_b}'::text[]) a;
INSERT INTO zorbin.learners (id, account, name) VALUES
  ('a0000000-0000-4000-8000-000000000001', 'learner_a', 'あい'),
  ('b0000000-0000-4000-8000-000000000001', 'learner_b', 'びい');
INSERT INTO zorbin.sheets (id, learner_id, account, class_name, kind, problems, digits, fewer_digits, terms,
                           negative_allowed, started_at, ending, saved, answered, correct, correct_seconds,
                           correct_millis, average_seconds, rate) VALUES
  ('a0000000-0000-4000-8000-0000000000a1', 'a0000000-0000-4000-8000-000000000001', 'learner_a', '1組',
   'addition', 2, 1, false, 2, false, now(), 'finished', true, 2, 1, 3, 3100, 3, 50),
  ('b0000000-0000-4000-8000-0000000000b1', 'b0000000-0000-4000-8000-000000000001', 'learner_b', '1組',
   'multtable', 3, 1, false, 2, false, now(), 'closed', false, 3, 3, 6, 6200, 2, 100);
INSERT INTO zorbin.answers (id, sheet_id, account, number, operands, answer, typed, correct, seconds, millis,
                            answered_at) VALUES
  (gen_random_uuid(), 'a0000000-0000-4000-8000-0000000000a1', 'learner_a', 1, '{1,2}', 3, '3', true, 3, 3100, now()),
  (gen_random_uuid(), 'a0000000-0000-4000-8000-0000000000a1', 'learner_a', 2, '{4,4}', 8, '9', false, 2, 2500, now()),
  (gen_random_uuid(), 'b0000000-0000-4000-8000-0000000000b1', 'learner_b', 1, '{6,7}', 42, '42', true, 2, 2000, now()),
  (gen_random_uuid(), 'b0000000-0000-4000-8000-0000000000b1', 'learner_b', 2, '{6,8}', 48, '48', true, 2, 2100, now()),
  (gen_random_uuid(), 'b0000000-0000-4000-8000-0000000000b1', 'learner_b', 3, '{6,9}', 54, '54', true, 2, 2100, now());
COMMIT;
)sql";

// A digest of learner B's rows, to show that nothing another role did changed them.
const char* const learnerBRows = R"sql(
SELECT md5(string_agg(row_text, ',' ORDER BY row_text)) FROM (
  SELECT l::text AS row_text FROM zorbin.learners l WHERE account = 'learner_b'
  UNION ALL SELECT s::text FROM zorbin.sheets s WHERE account = 'learner_b'
  UNION ALL SELECT a::text FROM zorbin.answers a WHERE account = 'learner_b') AS rows
)sql";

PostgresServer* server = nullptr;

class ClassroomSchema : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new PostgresServer;
    ASSERT_TRUE(server->start()) << server->error().toStdString();
    bool ok = false;
    server->psql(QStringLiteral("CREATE DATABASE %1").arg(database), &ok);
    ASSERT_TRUE(ok) << server->error().toStdString();
    const QStringList variables = classroomtest::setupVariables();
    ASSERT_TRUE(server->psqlFile(QStringLiteral(CLASSROOM_SETUP_SQL), database, variables))
        << server->error().toStdString();
    // A second run brings nothing new and breaks nothing.
    ASSERT_TRUE(server->psqlFile(QStringLiteral(CLASSROOM_SETUP_SQL), database, variables))
        << server->error().toStdString();
    server->psql(QStringLiteral("CREATE ROLE learner_a LOGIN PASSWORD '%1' IN ROLE zorbin_learner;"
                                "CREATE ROLE learner_b LOGIN PASSWORD '%1' IN ROLE zorbin_learner;"
                                "CREATE ROLE sensei LOGIN PASSWORD '%1' IN ROLE zorbin_teacher;")
                     .arg(password),
                 &ok, database);
    ASSERT_TRUE(ok) << server->error().toStdString();
    server->psql(QString::fromUtf8(seedRows), &ok, database);
    ASSERT_TRUE(ok) << server->error().toStdString();
  }
  static void TearDownTestSuite() {
    for (const QString& name : QSqlDatabase::connectionNames()) QSqlDatabase::removeDatabase(name);
    delete server;
    server = nullptr;
  }

  // A connection over TCP with the role's password, as a learner's machine makes one.
  static QSqlDatabase connectAs(const QString& role) {
    const QString name = QUuid::createUuid().toString();
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    connection.setHostName(server->host());
    connection.setPort(server->port());
    connection.setDatabaseName(database);
    connection.setUserName(role);
    connection.setPassword(password);
    connection.open();
    return connection;
  }

  static QString learnerBDigest() {
    QSqlDatabase admin = QSqlDatabase::database(QStringLiteral("admin"));
    if (!admin.isValid()) {
      admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
      admin.setHostName(server->socketDir());
      admin.setPort(server->port());
      admin.setDatabaseName(database);
      admin.setUserName(server->adminUser());
    }
    QSqlQuery query(admin);
    if (!admin.open() || !query.exec(QString::fromUtf8(learnerBRows)) || !query.next()) return {};
    return query.value(0).toString();
  }
};

struct Statement {
  const char* name;
  const char* role;
  const char* sql;
  const char* sqlState;          // the error expected; empty when it succeeds
  const char* result;            // the first column of the first row expected, or nullptr
  const char* before = nullptr;  // a statement run first in the same session
};

std::ostream& operator<<(std::ostream& out, const Statement& statement) { return out << statement.name; }

class RoleRights : public ClassroomSchema, public testing::WithParamInterface<Statement> {};

TEST_P(RoleRights, StatementHasTheExpectedOutcome) {
  const Statement& statement = GetParam();
  const QString before = learnerBDigest();
  QSqlDatabase connection = connectAs(QString::fromLatin1(statement.role));
  ASSERT_TRUE(connection.isOpen()) << connection.lastError().text().toStdString();
  QSqlQuery query(connection);
  // Each statement in a transaction of its own that is rolled back, so the cases stay apart.
  ASSERT_TRUE(query.exec(QStringLiteral("BEGIN")));
  if (statement.before) {
    ASSERT_TRUE(query.exec(QString::fromUtf8(statement.before))) << statement.before;
  }
  const bool ok = query.exec(QString::fromUtf8(statement.sql));
  const QString state = query.lastError().nativeErrorCode();
  QString first;
  if (ok && query.next()) first = query.value(0).toString();
  QSqlQuery(connection).exec(QStringLiteral("ROLLBACK"));

  if (*statement.sqlState == '\0') {
    EXPECT_TRUE(ok) << query.lastError().text().toStdString();
  } else {
    EXPECT_FALSE(ok);
    EXPECT_EQ(state.toStdString(), statement.sqlState) << query.lastError().text().toStdString();
  }
  if (statement.result) {
    EXPECT_EQ(first.toStdString(), statement.result);
  }
  EXPECT_EQ(learnerBDigest(), before);
}

constexpr const char* ok = "";
constexpr const char* insufficientPrivilege = "42501";
constexpr const char* foreignKeyViolation = "23503";

const Statement statements[] = {
    {"LearnerReadsOwnAnswersOnly", "learner_a", "SELECT count(*) FROM zorbin.answers", ok, "2"},
    {"LearnerReadsOwnSheetsOnly", "learner_a", "SELECT string_agg(kind, ',') FROM zorbin.sheets", ok, "addition"},
    {"LearnerReadsOwnLearnerOnly", "learner_a", "SELECT string_agg(name, ',') FROM zorbin.learners", ok, "あい"},
    {"LearnerFindsNoOtherSheetById", "learner_a",
     "SELECT count(*) FROM zorbin.sheets WHERE id = 'b0000000-0000-4000-8000-0000000000b1'", ok, "0"},
    {"SetRoleToTheGroupShowsNoMore", "learner_a", "SELECT count(*) FROM zorbin.answers", ok, "2",
     "SET ROLE zorbin_learner"},
    {"LearnerCannotBecomeTeacher", "learner_a", "SET ROLE zorbin_teacher", insufficientPrivilege, nullptr},
    {"LearnerInsertsOwnSheet", "learner_a",
     "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate) VALUES "
     "(gen_random_uuid(), 'a0000000-0000-4000-8000-000000000001', 'tax', 1, 1, false, 2, false, now(), 'open', "
     "false, 0, 0, 0, 0, 0, 0) RETURNING account",
     ok, "learner_a"},
    {"LearnerCannotClaimAnotherAccount", "learner_a",
     "INSERT INTO zorbin.learners (id, account, name) VALUES (gen_random_uuid(), 'learner_b', 'x')",
     insufficientPrivilege, nullptr},
    {"LearnerCannotHangASheetOnAnotherLearner", "learner_a",
     "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate) VALUES "
     "(gen_random_uuid(), 'b0000000-0000-4000-8000-000000000001', 'tax', 1, 1, false, 2, false, now(), 'open', "
     "false, 0, 0, 0, 0, 0, 0)",
     foreignKeyViolation, nullptr},
    {"LearnerCannotAnswerOnAnotherSheet", "learner_a",
     "INSERT INTO zorbin.answers (id, sheet_id, number, operands, answer, typed, correct, seconds, millis, "
     "answered_at) VALUES (gen_random_uuid(), 'b0000000-0000-4000-8000-0000000000b1', 9, '{1,1}', 1, '1', true, 1, "
     "900, now())",
     foreignKeyViolation, nullptr},
    {"LearnerUpdatesNoOtherSheet", "learner_a",
     "WITH changed AS (UPDATE zorbin.sheets SET rate = 0 WHERE id = 'b0000000-0000-4000-8000-0000000000b1' "
     "RETURNING id) SELECT count(*) FROM changed",
     ok, "0"},
    {"LearnerCannotTakeOverAnotherSheetByUpsert", "learner_a",
     "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate) VALUES "
     "('b0000000-0000-4000-8000-0000000000b1', 'a0000000-0000-4000-8000-000000000001', 'tax', 1, 1, false, 2, "
     "false, now(), 'open', false, 0, 0, 0, 0, 0, 0) ON CONFLICT (id) DO UPDATE SET rate = 0",
     insufficientPrivilege, nullptr},
    {"LearnerCannotMoveOwnSheetToAnotherLearner", "learner_a",
     "UPDATE zorbin.sheets SET learner_id = 'b0000000-0000-4000-8000-000000000001'", foreignKeyViolation, nullptr},
    {"LearnerCannotChangeAnAnswer", "learner_a", "UPDATE zorbin.answers SET correct = true", insufficientPrivilege,
     nullptr},
    {"LearnerCannotDeleteAnswers", "learner_a", "DELETE FROM zorbin.answers", insufficientPrivilege, nullptr},
    {"LearnerCannotDeleteSheets", "learner_a", "DELETE FROM zorbin.sheets", insufficientPrivilege, nullptr},
    {"LearnerCannotTruncate", "learner_a", "TRUNCATE zorbin.answers", insufficientPrivilege, nullptr},
    {"LearnerCannotDropThePolicy", "learner_a", "ALTER TABLE zorbin.answers DISABLE ROW LEVEL SECURITY",
     insufficientPrivilege, nullptr},
    {"TeacherReadsEveryAnswer", "sensei", "SELECT count(*) FROM zorbin.answers", ok, "5"},
    {"TeacherReadsEveryLearner", "sensei", "SELECT string_agg(name, ',' ORDER BY name) FROM zorbin.learners", ok,
     "あい,びい"},
    {"TeacherCannotChangeAnswers", "sensei", "UPDATE zorbin.answers SET correct = false", insufficientPrivilege,
     nullptr},
    {"TeacherCannotInsertLearners", "sensei", "INSERT INTO zorbin.learners (id, name) VALUES (gen_random_uuid(), 'x')",
     insufficientPrivilege, nullptr},
    {"EveryRoleReadsTheSchemaVersion", "learner_a", "SELECT version FROM zorbin.schema_version", ok, "2"},
};

TEST_F(ClassroomSchema, TheMonthsOfADistrictAreReachedOnlyThroughTheirTable) {
  if (classroomtest::setupVariables().isEmpty()) GTEST_SKIP() << "the school's schema has no partitions";
  const QString month =
      server->psql(QStringLiteral("SELECT 'zorbin.answers_' || to_char(now(), 'YYYY_MM')"), nullptr, database);
  for (const QString& partition : {month, QStringLiteral("zorbin.answers_other_months")}) {
    QSqlDatabase connection = connectAs(QStringLiteral("learner_a"));
    QSqlQuery query(connection);
    EXPECT_FALSE(query.exec(QStringLiteral("SELECT count(*) FROM ") + partition));
    EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("42501")) << partition.toStdString();
  }
  // The seeded answers of now went to this month's partition.
  EXPECT_EQ(server->psql(QStringLiteral("SELECT count(*) FROM ") + month, nullptr, database), QStringLiteral("5"));
}

// A server set up by the first version of the set-up script, with what its machines sent
// (one row the first version let through although it breaks today's rules), run through
// today's script: every row is kept, the class names become classes, every teacher still
// reads them, each learner is in the class of their latest sheet.
TEST(AnOlderServer, IsBroughtForwardWithEveryRowKept) {
  PostgresServer older;
  ASSERT_TRUE(older.start()) << older.error().toStdString();
  bool ok = false;
  older.psql(QStringLiteral("CREATE DATABASE %1").arg(database), &ok);
  ASSERT_TRUE(ok);
  const QStringList variables = classroomtest::setupVariables();
  ASSERT_TRUE(older.psqlFile(QStringLiteral(CLASSROOM_SETUP_VERSION1_SQL), database, variables))
      << older.error().toStdString();
  older.psql(QStringLiteral(R"sql(
CREATE ROLE taro LOGIN PASSWORD '%1' IN ROLE zorbin_learner;
CREATE ROLE sensei LOGIN PASSWORD '%1' IN ROLE zorbin_teacher;
INSERT INTO zorbin.learners (id, account, name) VALUES ('a0000000-0000-4000-8000-000000000001', 'taro', 'たろう');
INSERT INTO zorbin.sheets (id, learner_id, account, class_name, kind, problems, digits, fewer_digits, terms,
  negative_allowed, started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds,
  rate) VALUES
  ('a0000000-0000-4000-8000-0000000000a1', 'a0000000-0000-4000-8000-000000000001', 'taro', '2年1組', 'addition', 2,
   1, false, 2, false, '2026-03-01', 'finished', true, 0, 0, 0, 0, 0, 0),
  ('a0000000-0000-4000-8000-0000000000a2', 'a0000000-0000-4000-8000-000000000001', 'taro', '3年1組', 'addition', 2,
   1, false, 2, false, '2026-04-10', 'finished', true, 0, 0, 0, 100000, 0, 100000);
)sql")
                 .arg(password),
             &ok, database);
  ASSERT_TRUE(ok) << older.error().toStdString();

  ASSERT_TRUE(older.psqlFile(QStringLiteral(CLASSROOM_SETUP_SQL), database, variables)) << older.error().toStdString();
  const auto value = [&](const char* sql) { return older.psql(QString::fromUtf8(sql), nullptr, database); };
  EXPECT_EQ(value("SELECT version FROM zorbin.schema_version"), QStringLiteral("2"));
  EXPECT_EQ(value("SELECT count(*) FROM zorbin.sheets"), QStringLiteral("2"));
  EXPECT_EQ(value("SELECT string_agg(name, ',' ORDER BY name) FROM zorbin.classes"), QStringLiteral("2年1組,3年1組"));
  EXPECT_EQ(value("SELECT count(*) FROM zorbin.class_teachers WHERE teacher = 'sensei'"), QStringLiteral("2"));
  EXPECT_EQ(value("SELECT c.name FROM zorbin.class_learners l JOIN zorbin.classes c ON c.id = l.class_id "
                  "WHERE l.account = 'taro' AND l.left_at IS NULL"),
            QStringLiteral("3年1組"));
  EXPECT_EQ(value("SELECT count(*) FROM zorbin.sheets s JOIN zorbin.classes c ON c.id = s.class_id "
                  "AND c.name = s.class_name"),
            QStringLiteral("2"));
  // The rule the old row breaks holds for new rows only.
  EXPECT_EQ(value("SELECT convalidated FROM pg_constraint WHERE conname = 'sheets_figures'"), QStringLiteral("f"));
  EXPECT_EQ(value("SELECT convalidated FROM pg_constraint WHERE conname = 'sheets_kind'"), QStringLiteral("t"));
  // Run again, nothing changes.
  ASSERT_TRUE(older.psqlFile(QStringLiteral(CLASSROOM_SETUP_SQL), database, variables)) << older.error().toStdString();
  EXPECT_EQ(value("SELECT count(*) FROM zorbin.class_learners"), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Classroom, RoleRights, testing::ValuesIn(statements),
                         [](const testing::TestParamInfo<Statement>& info) { return std::string(info.param.name); });

}  // namespace
