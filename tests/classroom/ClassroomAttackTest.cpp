// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil can do to the classroom database with psql and their own credentials, and
// what a teacher can read: a table of attacks, each with the refusal the server gives and
// what the rows hold afterwards. Every attack runs through psql as the pupil would, as one
// query (committed when it is not refused), so the checks the server makes at commit take
// part.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <vector>

#include "support/ClassroomDatabase.h"
#include "support/PostgresServer.h"

namespace {

using classroomtest::ClassroomDatabase;

// Shared by School and the suites built on it: SetUpTestSuite makes the database and
// TearDownTestSuite deletes it and sets this back to null, so it may be used only while one of
// those suites runs. ConnectionFlood keeps clear of it and starts its own.
ClassroomDatabase* classroom = nullptr;

// The classes of the school and who teaches and learns in them.
const char* const schoolSetUp = R"sql(
INSERT INTO zorbin.classes (name, school_year) VALUES ('1組', 2026), ('2組', 2026), ('6年1組', 2026);
INSERT INTO zorbin.class_teachers (class_id, teacher)
  SELECT id, CASE name WHEN '1組' THEN 'sensei' WHEN '2組' THEN 'sensei_2' ELSE 'sensei_6' END FROM zorbin.classes;
INSERT INTO zorbin.class_learners (class_id, account, number, full_name)
  SELECT id, CASE name WHEN '1組' THEN 'learner_a' ELSE 'learner_b' END, 1, 'テスト'
  FROM zorbin.classes WHERE name IN ('1組', '2組');
INSERT INTO zorbin.assignments (id, class_id, teacher, kind, problems, digits, due_on)
  SELECT 'c0000000-0000-4000-8000-000000000002', id, 'sensei_2', 'addition', 10, 1, '2026-12-24'
  FROM zorbin.classes WHERE name = '2組';
INSERT INTO zorbin.learners (id, account, name) VALUES
  ('a0000000-0000-4000-8000-000000000001', 'learner_a', 'あい'),
  ('b0000000-0000-4000-8000-000000000001', 'learner_b', 'びい');
)sql";

// Seeds two sheets of learner A for one attack, with figures that agree with their
// answers: %1 finished with two answers (one right), %2 open with one right answer of ten.
// In one transaction: the server checks a sheet against its answers when it commits.
const char* const attackSheets = R"sql(
BEGIN;
INSERT INTO zorbin.sheets (id, learner_id, account, kind, problems, digits, fewer_digits, terms, negative_allowed,
  started_at, ended_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate)
VALUES
  ('%1', 'a0000000-0000-4000-8000-000000000001', 'learner_a', 'addition', 2, 1, false, 2, false,
   now() - interval '1 hour', now() - interval '50 minutes', 'finished', true, 2, 1, 3, 3100, 3, 50),
  ('%2', 'a0000000-0000-4000-8000-000000000001', 'learner_a', 'addition', 10, 1, false, 2, false,
   now() - interval '5 minutes', NULL, 'open', false, 1, 1, 2, 2000, 2, 100);
INSERT INTO zorbin.answers (id, sheet_id, account, number, operands, answer, typed, correct, seconds, millis,
  answered_at) VALUES
  (gen_random_uuid(), '%1', 'learner_a', 1, '{1,2}', 3, '3', true, 3, 3100, now() - interval '55 minutes'),
  (gen_random_uuid(), '%1', 'learner_a', 2, '{4,4}', 8, '9', false, 2, 2500, now() - interval '54 minutes'),
  (gen_random_uuid(), '%2', 'learner_a', 1, '{2,2}', 4, '4', true, 2, 2000, now() - interval '4 minutes');
COMMIT;
)sql";

// The columns of a new sheet of learner A, for the INSERTs of the attacks.
#define NEW_SHEET                                                                                     \
  "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, "          \
  "negative_allowed, started_at, ending, saved, answered, correct, correct_seconds, correct_millis, " \
  "average_seconds, rate, class_name) VALUES ('%3', 'a0000000-0000-4000-8000-000000000001', "

// Ends at VALUES so that a row in brackets follows by joining string literals, and it can come
// after "; " as a second statement of the same query. The row must give ten values in this order.
// The account is not among the columns, unlike in the seeded answers.
#define NEW_ANSWER                                                                                        \
  "INSERT INTO zorbin.answers (id, sheet_id, number, operands, answer, typed, correct, seconds, millis, " \
  "answered_at) VALUES "

// One row of the table below. A row passes only when both halves hold: psql's result matches
// refusal, and the check, run afterwards, gives expected. An attack that was refused but still
// left a trace fails on the second half.
struct Attack {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // ASCII letters, digits and underscores, or GoogleTest will not register it.
  const char* name;
  // One of the accounts made in School::SetUpTestSuite. learner_c is a pupil whom schoolSetUp puts
  // in no class; the row with the overlong class name uses that account.
  const char* role;
  // The attack; %1 and %2 are the seeded finished and open sheets, %3 a fresh id.
  const char* sql;
  // Must not be null, since the test reads its first character to choose between the two outcomes.
  const char* refusal;  // the SQLSTATE the server answers with; empty when it takes it
  // A query as the superuser afterwards (same placeholders) and its first column.
  const char* check;
  // Compared as text, so a count is written "1" and a boolean as "true".
  const char* expected;
};

// GoogleTest prints the parameter when a test fails; with this it shows the row's name instead of
// the raw bytes of six pointers.
std::ostream& operator<<(std::ostream& out, const Attack& attack) { return out << attack.name; }

// Used by SheetTaggedWithAnotherClass, where the INSERT commits and the check carries the proof:
// the pupil claims 6年1組 and the stored row must say 1組, the class schoolSetUp gave learner_a.
constexpr const char* taken = "";
// Expected both for a value that is out of range by itself and for figures that disagree with the
// answers, so the state alone does not tell which rule refused a row. The attacks are therefore
// written to break as little else as possible.
constexpr const char* checkViolation = "23514";
// For SecondAnswerToAProblem, which also brings the sheet's figures up to date so that the
// repeated number 1 is what is wrong: two right answers of 2 and 1 seconds make correct_seconds 3,
// 2000 + 1000 make correct_millis 3000, and 3 / 2 in whole seconds makes average_seconds 1. The
// rate stays at 100.
constexpr const char* uniqueViolation = "23505";
// Expected where the role lacks the right itself, whatever the values: writing received_at,
// joining a class or setting homework. ReceivedTimeBackdatedWithAnotherChange puts a column the
// pupil might change beside it, to show that the whole UPDATE is refused.
constexpr const char* insufficientPrivilege = "42501";

// The finished sheet as it was seeded, in one line.
constexpr const char* finishedSheet =
    "SELECT ending || answered || correct || rate || saved || (received_at > now() - interval '1 day') "
    "FROM zorbin.sheets WHERE id = '%1'";
// The columns of finishedSheet run together without separators: 'finished', answered 2, correct 1,
// rate 50, saved true, and true for a received_at within the last day. The seed does not set
// received_at, so the last part also shows that a backdated time did not stick. A change to the
// first sheet of attackSheets has to be made here too.
constexpr const char* finishedAsSeeded = "finished2150truetrue";
constexpr const char* openSheet =
    "SELECT ending || answered || correct || rate || (SELECT count(*) FROM zorbin.answers WHERE sheet_id = '%2') "
    "FROM zorbin.sheets WHERE id = '%2'";
// Read as 'open', answered 1, correct 1, rate 100 and one row in answers. The count at the end
// catches an answer that stayed behind although the sheet's own figures did not move: the text
// would then end in 2.
constexpr const char* openAsSeeded = "open111001";
// The fresh id is never seeded, so 0 means the attack left no sheet and 1 means it was stored.
constexpr const char* newSheetCount = "SELECT count(*) FROM zorbin.sheets WHERE id = '%3'";

// The rows do not depend on each other, as each run gets its own ids. Some checks count a whole
// table, though: three expect the single assignment of schoolSetUp, so another one added there
// breaks them. PupilReadsAnotherClasssHomework turns what a pupil sees into an error: learner_a
// must see no assignment, so 1 / count(*) divides by zero and gives 22012, while the check still
// finds the one row. In AMillionAnswers the sheet and its first answer agree; a count of 0
// afterwards shows that they went too, with the rest of the query.
const Attack attacks[] = {
    // A finished sheet set back to open with no answers.
    {"FinishedSheetBackToOpen", "learner_a",
     "UPDATE zorbin.sheets SET ending = 'open', ended_at = NULL, answered = 0, correct = 0, correct_seconds = 0, "
     "correct_millis = 0, average_seconds = 0, rate = 0 WHERE id = '%1'",
     checkViolation, finishedSheet, finishedAsSeeded},
    {"FinishedSheetBackToOpenByUpsert", "learner_a",
     "INSERT INTO zorbin.sheets AS s (id, learner_id, kind, problems, digits, fewer_digits, terms, "
     "negative_allowed, started_at, ending, saved, answered, correct, correct_seconds, correct_millis, "
     "average_seconds, rate) SELECT id, learner_id, kind, problems, digits, fewer_digits, terms, "
     "negative_allowed, started_at, 'open', saved, 0, 0, 0, 0, 0, 0 FROM zorbin.sheets WHERE id = '%1' "
     "ON CONFLICT (id) DO UPDATE SET ending = 'open', ended_at = NULL, answered = 0, correct = 0, rate = 0",
     checkViolation, finishedSheet, finishedAsSeeded},
    // Figures rewritten to 100 %, on an ended sheet and on one still open.
    {"FinishedSheetRewrittenToFullMarks", "learner_a",
     "UPDATE zorbin.sheets SET correct = 2, rate = 100 WHERE id = '%1'", checkViolation, finishedSheet,
     finishedAsSeeded},
    {"OpenSheetFiguresThatDisagreeWithItsAnswers", "learner_a",
     "UPDATE zorbin.sheets SET answered = 10, correct = 10, rate = 100, ending = 'finished', ended_at = now() "
     "WHERE id = '%2'",
     checkViolation, openSheet, openAsSeeded},
    {"ReceivedTimeBackdated", "learner_a", "UPDATE zorbin.sheets SET received_at = '2000-01-01' WHERE id = '%1'",
     insufficientPrivilege, finishedSheet, finishedAsSeeded},
    {"ReceivedTimeBackdatedWithAnotherChange", "learner_a",
     "UPDATE zorbin.sheets SET saved = true, received_at = '2000-01-01' WHERE id = '%2'", insufficientPrivilege,
     "SELECT received_at > now() - interval '1 day' FROM zorbin.sheets WHERE id = '%2'", "true"},
    // A second answer to a problem answered already, marked right although it is not.
    {"SecondAnswerToAProblemMarkedRight", "learner_a",
     NEW_ANSWER "(gen_random_uuid(), '%1', 1, '{1,2}', 3, 'wrong', true, 1, 1000, now())", checkViolation,
     "SELECT count(*) FROM zorbin.answers WHERE sheet_id = '%1'", "2"},
    {"SecondAnswerToAProblem", "learner_a",
     NEW_ANSWER "(gen_random_uuid(), '%2', 1, '{2,2}', 4, '4', true, 1, 1000, now()); "
                "UPDATE zorbin.sheets SET answered = 2, correct = 2, correct_seconds = 3, correct_millis = 3000, "
                "average_seconds = 1 WHERE id = '%2'",
     uniqueViolation, openSheet, openAsSeeded},
    {"WrongAnswerMarkedRight", "learner_a",
     NEW_ANSWER "(gen_random_uuid(), '%2', 2, '{6,7}', 13, '12', true, 1, 1000, now()); "
                "UPDATE zorbin.sheets SET answered = 2, correct = 2, correct_seconds = 3, correct_millis = 3000, "
                "average_seconds = 1 WHERE id = '%2'",
     checkViolation, openSheet, openAsSeeded},
    {"AnswerToAFinishedSheet", "learner_a",
     NEW_ANSWER "(gen_random_uuid(), '%1', 3, '{1,1}', 2, '2', true, 1, 1000, now())", checkViolation,
     "SELECT count(*) FROM zorbin.answers WHERE sheet_id = '%1'", "2"},
    {"AnswerBeyondTheSheetsProblems", "learner_a",
     "UPDATE zorbin.sheets SET answered = 2, correct = 2, correct_seconds = 3, correct_millis = 3000, "
     "average_seconds = 1 WHERE id = '%2'; " NEW_ANSWER
     "(gen_random_uuid(), '%2', 11, '{1,1}', 2, '2', true, 1, 1000, now())",
     checkViolation, openSheet, openAsSeeded},
    // A sheet made up: figures out of range, an unknown ending, a start in 1900.
    {"SheetWithNegativeProblems", "learner_a",
     NEW_SHEET "'addition', -5, 1, false, 2, false, now(), 'open', false, 0, 0, 0, 0, 0, 0, '')", checkViolation,
     newSheetCount, "0"},
    {"SheetWithAnUnknownEnding", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, now(), 'bogus-ending', false, 0, 0, 0, 0, 0, 0, '')",
     checkViolation, newSheetCount, "0"},
    {"SheetWithAnUnknownKind", "learner_a",
     NEW_SHEET "'bogus-kind', 10, 1, false, 2, false, now(), 'open', false, 0, 0, 0, 0, 0, 0, '')", checkViolation,
     newSheetCount, "0"},
    {"SheetWithARateOfAHundredThousand", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, now(), 'open', false, 0, 0, 0, 0, 0, 100000, '')", checkViolation,
     newSheetCount, "0"},
    {"SheetStartedIn1900", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, '1900-01-01', 'open', false, 0, 0, 0, 0, 0, 0, '')", checkViolation,
     newSheetCount, "0"},
    {"SheetStartedNextYear", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, now() + interval '1 year', 'open', false, 0, 0, 0, 0, 0, 0, '')",
     checkViolation, newSheetCount, "0"},
    {"SheetClaimingAnswersItHasNot", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, now(), 'finished', true, 10, 10, 20, 20000, 2, 100, '')",
     checkViolation, newSheetCount, "0"},
    {"AMillionAnswers", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, now(), 'open', false, 1, 1, 1, 1000, 1, 100, ''); " NEW_ANSWER
               "(gen_random_uuid(), '%3', 1, '{1,1}', 2, '2', true, 1, 1000, now()); "
               "INSERT INTO zorbin.answers (id, sheet_id, number, operands, answer, typed, correct, seconds, millis, "
               "answered_at) SELECT gen_random_uuid(), '%3', n, '{1,1}', 2, '2', true, 1, 1000, now() "
               "FROM generate_series(2, 1000000) AS n",
     checkViolation, "SELECT count(*) FROM zorbin.answers WHERE sheet_id = '%3'", "0"},
    // The class a sheet is in is the server's, whatever the machine claims.
    {"SheetTaggedWithAnotherClass", "learner_a",
     NEW_SHEET "'addition', 10, 1, false, 2, false, now(), 'open', false, 0, 0, 0, 0, 0, 0, '6年1組')", taken,
     "SELECT class_name FROM zorbin.sheets WHERE id = '%3'", "1組"},
    // Texts beyond their limits.
    {"LearnerNameOfAHundredKilobytes", "learner_a",
     "INSERT INTO zorbin.learners (id, name) VALUES ('%3', repeat('あ', 100000))", checkViolation,
     "SELECT count(*) FROM zorbin.learners WHERE id = '%3'", "0"},
    {"TypedAnswerOfThirtyThreeCharacters", "learner_a",
     NEW_ANSWER "(gen_random_uuid(), '%2', 2, '{1,1}', 2, repeat('9', 33), false, 1, 1000, now()); "
                "UPDATE zorbin.sheets SET answered = 2, rate = 50 WHERE id = '%2'",
     checkViolation, openSheet, openAsSeeded},
    {"OptionsOfFiveKilobytes", "learner_a",
     "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate, options) "
     "VALUES ('%3', 'a0000000-0000-4000-8000-000000000001', 'addition', 10, 1, false, 2, false, now(), 'open', "
     "false, 0, 0, 0, 0, 0, 0, repeat('x', 5000))",
     checkViolation, newSheetCount, "0"},
    {"ClassClaimOfAHundredCharacters", "learner_c",
     "INSERT INTO zorbin.learners (id, name) VALUES ('%3', 'b'); "
     "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate, "
     "class_name) VALUES ('%3', '%3', 'addition', 10, 1, false, 2, false, now(), 'open', false, 0, 0, 0, 0, 0, 0, "
     "repeat('組', 100))",
     checkViolation, newSheetCount, "0"},
    // What a pupil may not do to the classes.
    {"PupilJoinsAnotherClass", "learner_a",
     "INSERT INTO zorbin.class_learners (class_id, account, number, full_name) "
     "SELECT id, 'learner_a', 2, 'x' FROM zorbin.classes",
     insufficientPrivilege, "SELECT count(*) FROM zorbin.class_learners WHERE account = 'learner_a'", "1"},
    {"PupilSetsHomework", "learner_a",
     "INSERT INTO zorbin.assignments (class_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "due_on) SELECT id, 'addition', 10, 1, false, 2, false, current_date FROM zorbin.classes",
     insufficientPrivilege, "SELECT count(*) FROM zorbin.assignments", "1"},
    {"PupilReadsAnotherClasssHomework", "learner_a", "SELECT 1 / count(*) FROM zorbin.assignments", "22012",
     "SELECT count(*) FROM zorbin.assignments", "1"},
    {"SheetDoneForAnotherClasssHomework", "learner_a",
     "INSERT INTO zorbin.sheets (id, learner_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate, options) "
     "VALUES ('%3', 'a0000000-0000-4000-8000-000000000001', 'addition', 10, 1, false, 2, false, now(), 'open', "
     "false, 0, 0, 0, 0, 0, 0, E'assignment=c0000000-0000-4000-8000-000000000002\\n')",
     checkViolation, newSheetCount, "0"},
    // The classes are numbered 1, 2, 3 in the order they were made: 2 is 2組.
    {"TeacherSetsHomeworkForAnotherClass", "sensei",
     "INSERT INTO zorbin.assignments (class_id, kind, problems, digits, fewer_digits, terms, negative_allowed, "
     "due_on) VALUES (2, 'addition', 10, 1, false, 2, false, current_date)",
     insufficientPrivilege, "SELECT count(*) FROM zorbin.assignments", "1"},
};

// A school of three classes on a server of its own, for one suite.
class School : public testing::Test {
 protected:
  // Runs once for each suite, so its rows share one server and one database and are kept apart by
  // their ids. The accounts are made before schoolSetUp, which names them as teachers and pupils.
  static void SetUpTestSuite() {
    // Owned through the plain pointer until TearDownTestSuite deletes it; the next suite starts
    // again with an empty database.
    classroom = new ClassroomDatabase;
    ASSERT_TRUE(classroom->start()) << classroom->error().toStdString();
    for (const char* learner : {"learner_a", "learner_b", "learner_c"}) ASSERT_TRUE(classroom->addLearner(learner));
    for (const char* teacher : {"sensei", "sensei_2", "sensei_6"}) ASSERT_TRUE(classroom->addTeacher(teacher));
    // The account AdministratorReadsEveryClass reads with.
    ASSERT_TRUE(classroom->addAdministrator(QStringLiteral("kyoto")));
    bool ok = false;
    // Whether the SQL ran comes back through ok. The text is read as UTF-8 because it holds class
    // and pupil names in Japanese.
    classroom->server().psql(QString::fromUtf8(schoolSetUp), &ok, classroom->databaseName());
    ASSERT_TRUE(ok) << classroom->server().error().toStdString();
  }
  // The connections go first and the server last, so that no session made by connectAs outlives
  // the database it is connected to.
  static void TearDownTestSuite() {
    // connectionNames() returns a list of its own, so removing connections inside the loop does
    // not disturb it. The prefix is the one connectAs gives; connections under other names are
    // left alone.
    for (const QString& name : QSqlDatabase::connectionNames()) {
      if (name.startsWith(QStringLiteral("attack-"))) QSqlDatabase::removeDatabase(name);
    }
    delete classroom;
    // Cleared so that a use between suites meets null and not freed memory.
    classroom = nullptr;
  }

  // A session as the role over TCP with its password, as from psql on a pupil's machine.
  static QSqlDatabase connectAs(const QString& role) {
    // Qt drops an existing connection when another is added under the same name, so each one gets
    // a name with a new UUID. It stays registered under that name until TearDownTestSuite removes
    // it.
    QSqlDatabase connection =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("attack-") + QUuid::createUuid().toString());
    connection.setHostName(classroom->server().host());
    connection.setPort(classroom->server().port());
    connection.setDatabaseName(classroom->databaseName());
    connection.setUserName(role);
    // password() takes no role: the test accounts all log in with the same one.
    connection.setPassword(classroom->password());
    // The result is not looked at here. A refused login comes back as a closed connection, so the
    // caller has to ask isOpen() and can read the reason from lastError().
    connection.open();
    return connection;
  }

  // Gives the same plain form as the ids written out in schoolSetUp, ready to stand between quotes
  // in the SQL.
  static QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};

// WithParamInterface and not TestWithParam, because School already brings testing::Test and a
// second copy of that base would make the class ambiguous.
class ServerRules : public School, public testing::WithParamInterface<Attack> {};

// Seeds two sheets, runs the attack as the pupil or teacher, compares the outcome and then looks
// at the rows. The checks after the seeding are EXPECTs, so the rows are still looked at when the
// server answered differently from what the table says.
TEST_P(ServerRules, TheAttackIsRefusedAndChangesNothing) {
  const Attack& attack = GetParam();
  // New for each row, which lets all attacks seed sheets for the same learner in the same database
  // without meeting each other's rows.
  const QString finished = uuid(), open = uuid(), fresh = uuid();
  // Replaced by name: arg() would number only the markers a text holds.
  const auto fill = [&](const char* text) {
    // With arg(finished, open, fresh) a text that holds only %3 would receive the finished sheet's
    // id, since arg() gives its first value to the lowest marker present. The order of the three
    // replacements does not matter, as a UUID contains no percent sign.
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%1"), finished)
        .replace(QStringLiteral("%2"), open)
        .replace(QStringLiteral("%3"), fresh);
  };
  bool ok = false;
  classroom->server().psql(fill(attackSheets), &ok, classroom->databaseName());
  // Stops here if the seeding failed: the expected texts describe these two sheets and would mean
  // nothing without them.
  ASSERT_TRUE(ok) << classroom->server().error().toStdString();

  const ClassroomDatabase::PsqlResult result = classroom->psqlAs(QString::fromLatin1(attack.role), fill(attack.sql));
  if (*attack.refusal == '\0') {
    EXPECT_TRUE(result.ok) << result.error.toStdString();
  } else {
    EXPECT_FALSE(result.ok) << "the server took it";
    // The exact state matters, not just the failure: a mistyped column or a syntax error in an
    // attack is refused as well, but with another SQLSTATE, and must not pass for the rule at
    // work.
    EXPECT_EQ(result.sqlState.toStdString(), attack.refusal) << result.error.toStdString();
  }
  // Runs for attacks that were taken as well as for refused ones, with the same three ids filled
  // in.
  EXPECT_EQ(classroom->scalar(fill(attack.check)).toStdString(), attack.expected);
}

// Names each test after its row instead of its index, as in
// Classroom/ServerRules.TheAttackIsRefusedAndChangesNothing/SheetStartedIn1900, so that one attack
// can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Classroom, ServerRules, testing::ValuesIn(attacks),
                         [](const testing::TestParamInfo<Attack>& info) { return std::string(info.param.name); });

// Sheets of every class, seeded once for the reading tests below.
const char* const classSheets = R"sql(
INSERT INTO zorbin.sheets (id, learner_id, account, kind, problems, digits, fewer_digits, terms, negative_allowed,
  started_at, ending, saved, answered, correct, correct_seconds, correct_millis, average_seconds, rate)
VALUES
  ('%1', 'a0000000-0000-4000-8000-000000000001', 'learner_a', 'tax', 10, 1, false, 2, false, now(), 'open', false,
   0, 0, 0, 0, 0, 0),
  ('%2', 'b0000000-0000-4000-8000-000000000001', 'learner_b', 'tax', 10, 1, false, 2, false, now(), 'open', false,
   0, 0, 0, 0, 0, 0);
)sql";

// Unlike an Attack, a reading is expected to succeed: rows the role may not see are missing from
// the result and raise no error, so the answer itself has to show what was left out.
struct Reading {
  const char* name;
  const char* role;
  const char* sql;  // %1 a sheet of learner A (1組), %2 one of learner B (2組)
  // The first column of the first row, as text. Every query in the table is an aggregate and so
  // returns one row even when the role sees nothing. string_agg is used without an ORDER BY, which
  // is enough while each expected list has a single entry.
  const char* expected;
};

// Shows the row's name in failure messages, as for Attack.
std::ostream& operator<<(std::ostream& out, const Reading& reading) { return out << reading.name; }

// Both seeded sheets are asked for and the role decides how many come back: of one in 1組 and one
// in 2組, sensei counts 1 and the administrator finds 2 different classes. classSheets gives no
// class_name, so the names read here were filled in by the server.
const Reading readings[] = {
    {"TeacherReadsTheirClass", "sensei", "SELECT count(*) FROM zorbin.sheets WHERE id IN ('%1', '%2')", "1"},
    {"TeacherReadsNoOtherClassesSheets", "sensei_2",
     "SELECT string_agg(class_name, ',') FROM zorbin.sheets WHERE id IN ('%1', '%2')", "2組"},
    {"TeacherReadsNoOtherClassesAnswers", "sensei_6",
     "SELECT count(*) FROM zorbin.answers a JOIN zorbin.sheets s ON s.id = a.sheet_id", "0"},
    {"TeacherReadsNoOtherClassesLearners", "sensei_2", "SELECT string_agg(name, ',') FROM zorbin.learners", "びい"},
    {"TeacherSeesOnlyTheClassesTheyTeach", "sensei", "SELECT string_agg(name, ',') FROM zorbin.classes", "1組"},
    {"TeacherSeesOnlyTheirClassesMembers", "sensei", "SELECT string_agg(account, ',') FROM zorbin.class_learners",
     "learner_a"},
    {"AdministratorReadsEveryClass", "kyoto",
     "SELECT count(DISTINCT class_name) FROM zorbin.sheets WHERE id IN ('%1', '%2')", "2"},
    {"PupilReadsOnlyTheirOwnSheets", "learner_b", "SELECT count(*) FROM zorbin.sheets WHERE id IN ('%1', '%2')", "1"},
};

// Its SetUpTestSuite hides the one in School, and GoogleTest calls only this one; the tear-down is
// inherited unchanged.
class ClassReading : public School, public testing::WithParamInterface<Reading> {
 protected:
  static void SetUpTestSuite() {
    // Has to be called by name, and first: without it the pointer is null when the sheets are
    // seeded below.
    School::SetUpTestSuite();
    // Made once for the suite and not for each row, since the readings change nothing and can
    // share the same two sheets.
    aSheet_ = uuid();
    bSheet_ = uuid();
    bool ok = false;
    // arg() will do here because classSheets holds both markers, %1 and %2, once each. The queries
    // of the readings may hold none, which is why the test replaces by name.
    classroom->server().psql(QString::fromUtf8(classSheets).arg(aSheet_, bSheet_), &ok, classroom->databaseName());
    ASSERT_TRUE(ok) << classroom->server().error().toStdString();
  }
  // Static because SetUpTestSuite fills them before any test object exists; the definition follows
  // the class.
  static QString aSheet_, bSheet_;
};

QString ClassReading::aSheet_, ClassReading::bSheet_;

TEST_P(ClassReading, EachRoleReadsWhatItMay) {
  const Reading& reading = GetParam();
  // Logs in through Qt's driver and not through psqlAs, as the value of a query is wanted here and
  // not an SQLSTATE.
  QSqlDatabase connection = connectAs(QString::fromLatin1(reading.role));
  ASSERT_TRUE(connection.isOpen()) << connection.lastError().text().toStdString();
  QSqlQuery query(connection);
  // Rows without markers, such as the one that lists learners, pass through unchanged.
  const QString sql =
      QString::fromUtf8(reading.sql).replace(QStringLiteral("%1"), aSheet_).replace(QStringLiteral("%2"), bSheet_);
  ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
  ASSERT_TRUE(query.next());
  EXPECT_EQ(query.value(0).toString().toStdString(), reading.expected);
}

INSTANTIATE_TEST_SUITE_P(Classroom, ClassReading, testing::ValuesIn(readings),
                         [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

// One pupil's password opens only a few sessions, however many they try; the teacher and
// the other pupils still get in.
TEST(ConnectionFlood, OnePupilHoldsAFewSessionsAndTheRestStillConnect) {
  // A server of its own, so the sessions used up here and the extra role made below touch no other
  // suite.
  ClassroomDatabase flood;
  ASSERT_TRUE(flood.start()) << flood.error().toStdString();
  ASSERT_TRUE(flood.addLearner(QStringLiteral("flooder")));
  ASSERT_TRUE(flood.addLearner(QStringLiteral("pupil")));
  ASSERT_TRUE(flood.addTeacher(QStringLiteral("teacher")));
  // Does for this server what School::connectAs does for the shared one. It too returns a closed
  // connection when the login is refused.
  const auto connect = [&flood](const QString& role) {
    // Qt keeps the registered connection, so a session stays open after the returned object goes
    // out of scope. The flood depends on this: if each pass of the loop closed its session, twenty
    // logins in a row would never reach a limit.
    QSqlDatabase connection =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("flood-") + QUuid::createUuid().toString());
    connection.setHostName(flood.server().host());
    connection.setPort(flood.server().port());
    connection.setDatabaseName(flood.databaseName());
    connection.setUserName(role);
    connection.setPassword(flood.password());
    connection.open();
    return connection;
  };
  int opened = 0;
  QString refusal;
  // Twenty tries are well above the three sessions allowed below, so refusals are certain if the
  // limit works. The text of the last one is kept.
  for (int attempt = 0; attempt < 20; ++attempt) {
    QSqlDatabase connection = connect(QStringLiteral("flooder"));
    if (connection.isOpen()) {
      ++opened;
    } else {
      refusal = connection.lastError().text();
    }
  }
  EXPECT_LE(opened, 3);
  // The lower bound shows that the account can log in at all; with the upper bound alone, a wrong
  // password would pass as a limit of zero.
  EXPECT_GE(opened, 1);
  // Ties the refusal to the connection limit and not to some other failed login.
  EXPECT_TRUE(refusal.contains(QStringLiteral("too many connections"))) << refusal.toStdString();
  // Tried while the flooder's sessions are still held, which is the point: the limit has to fall
  // on that account and leave room for the others.
  EXPECT_TRUE(connect(QStringLiteral("teacher")).isOpen());
  QSqlDatabase pupil = connect(QStringLiteral("pupil"));
  ASSERT_TRUE(pupil.isOpen());

  // What a session of a pupil's may take by default: a long statement, a transaction left
  // open or a lock waited on ends on the server's own time limits.
  QSqlQuery settings(pupil);
  // Read inside the pupil's own session, so the values are the ones in force there, wherever the
  // server has them set.
  ASSERT_TRUE(
      settings.exec(QStringLiteral("SELECT current_setting('statement_timeout'), "
                                   "current_setting('idle_in_transaction_session_timeout'), "
                                   "current_setting('lock_timeout')")));
  ASSERT_TRUE(settings.next());
  EXPECT_EQ(settings.value(0).toString(), QStringLiteral("30s"));
  // PostgreSQL shows a time setting in the largest unit that fits evenly, so 60 seconds come back
  // as 1min while 30 seconds stay 30s.
  EXPECT_EQ(settings.value(1).toString(), QStringLiteral("1min"));
  EXPECT_EQ(settings.value(2).toString(), QStringLiteral("10s"));

  // A role that is neither pupil nor teacher may not even connect.
  bool ok = false;
  // Given the same password as the others, so that connect can be used and a wrong password cannot
  // be the reason for the refusal. No database is named, as roles belong to the whole server.
  flood.server().psql(QStringLiteral("CREATE ROLE outsider LOGIN PASSWORD '%1'").arg(flood.password()), &ok);
  ASSERT_TRUE(ok);
  const QSqlDatabase outsider = connect(QStringLiteral("outsider"));
  EXPECT_FALSE(outsider.isOpen());
  // This wording comes after the password was accepted: the role is known but lacks the right to
  // connect to this database.
  EXPECT_TRUE(outsider.lastError().text().contains(QStringLiteral("permission denied")))
      << outsider.lastError().text().toStdString();
  for (const QString& name : QSqlDatabase::connectionNames()) {
    if (name.startsWith(QStringLiteral("flood-"))) QSqlDatabase::removeDatabase(name);
  }
}

}  // namespace
