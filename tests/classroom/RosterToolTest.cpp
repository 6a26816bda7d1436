// SPDX-License-Identifier: GPL-3.0-or-later
// zorbin-classroom on a real classroom database, run as the administrator runs it: thirty
// accounts from a roster, each of which uploads; a class rolled over to a new school year;
// a learner's rows exported and removed; client certificates from a school's CA.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include "classroom/ClassroomServer.h"
#include "support/ClassroomDatabase.h"

namespace {

using classroomtest::ClassroomDatabase;

// One server serves the whole suite: SetUpTestSuite() makes it, TearDownTestSuite() deletes it,
// and what one test enrolls or uploads is still there for the next. Tests therefore use classes
// and logins of their own, or count only rows they can name.
ClassroomDatabase* classroom = nullptr;

// A file that cannot be opened reads as empty, the same as one with nothing in it.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the path held. A failed write returns -1 and a short one a smaller count, so both
// give false.
bool writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Readable and writable by its owner, by nobody else.
bool ownersOnly(const QString& path) {
  // The User flags, which Qt reports beside the Owner ones for whoever runs the test, are left out
  // of this mask; with them in it, a private file would fail.
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  const QFile::Permissions permissions = QFile::permissions(path);
  return (permissions & others) == 0 && permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner);
}

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

// A learner's first sheet, of one right answer, as their machine sends it.
zorbin::UploadBatch aSheet(const std::string& name) {
  // The parts hang together by uuid: the sheet names the learner's, and the answer is paired with
  // the sheet's. Each call draws new ones, so two calls with the same name make two sheets and
  // never a repeat of the first.
  zorbin::UploadBatch batch;
  batch.learners.push_back({newUuid(), name});
  zorbin::SheetRecord sheet;
  sheet.uuid = newUuid();
  sheet.learnerUuid = batch.learners[0].uuid;
  sheet.startedAt = 1'780'000'000'000;
  sheet.endedAt = sheet.startedAt + 10'000;
  sheet.ending = zorbin::SheetEnding::Finished;
  zorbin::AnswerRecord answer;
  answer.uuid = newUuid();
  answer.operands = {2, 3};
  answer.answer = 5;
  answer.typed = "5";
  answer.correct = true;
  answer.answeredAt = sheet.startedAt + 5000;
  // Must come after the answer is filled in and before the sheet is copied into the batch, or the
  // batch would hold a sheet without these figures.
  classroomtest::figuresFromAnswers(sheet, {answer});
  batch.sheets.push_back(sheet);
  batch.answers.push_back({sheet.uuid, answer});
  return batch;
}

class RosterTool : public testing::Test {
 protected:
  // The server has to be up before roles can be added. tool() connects as kyoto; sato is the
  // teacher given to classes, and also the role that must not pass for a pupil's.
  static void SetUpTestSuite() {
    classroom = new ClassroomDatabase;
    ASSERT_TRUE(classroom->start()) << classroom->error().toStdString();
    ASSERT_TRUE(classroom->addAdministrator(QStringLiteral("kyoto")));
    ASSERT_TRUE(classroom->addTeacher(QStringLiteral("sato")));
  }
  static void TearDownTestSuite() {
    delete classroom;
    classroom = nullptr;
  }

  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // The command as the administrator runs it, connected by libpq's variables.
  struct Run {
    // Stays -1 when the command did not start, crashed or ran out of time, which keeps those apart
    // from a refusal, which exits with 1.
    int exitCode = -1;
    QString output;
    QString errors;
  };
  // Runs the command to its end and collects both streams. The connection comes from the
  // environment alone, so the arguments in the tests are just those of the task at hand.
  Run tool(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGHOST"), classroom->server().host());
    environment.insert(QStringLiteral("PGPORT"), QString::number(classroom->server().port()));
    environment.insert(QStringLiteral("PGDATABASE"), classroom->databaseName());
    environment.insert(QStringLiteral("PGUSER"), QStringLiteral("kyoto"));
    environment.insert(QStringLiteral("PGPASSFILE"), classroom->passFile());
    environment.insert(QStringLiteral("PGSSLMODE"), QStringLiteral("disable"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZORBIN_CLASSROOM_COMMAND), arguments);
    Run run;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
      run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
  }

  // A session of a learner's account as their machine opens one, with the password line the
  // roster made.
  zorbin::ClassroomConfig learnerConfig(const QString& login, const QString& passFile) const {
    // Only the passfile entry of the usual configuration is replaced, so a login made with it
    // rests on the password the command wrote. The loop binds by reference because it changes the
    // copy in place.
    zorbin::ClassroomConfig config = classroom->configFor(login);
    for (auto& [keyword, value] : config.connection) {
      if (keyword == QStringLiteral("passfile")) value = passFile;
    }
    return config;
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

// Enrolls two classes of fifteen, then logs in and uploads as each pupil with the password file
// just made. Several checks count whole tables, so they hold while no earlier test has enrolled or
// uploaded; gtest runs tests in the order they are defined unless told to shuffle.
TEST_F(RosterTool, ThirtyPupilsOfARosterGetAccountsThatEachUpload) {
  // A UTF-8 byte order mark and CRLF line ends, as spreadsheets write them; the header must still
  // be recognised behind the mark.
  QByteArray csv = "\xEF\xBB\xBF出席番号,氏名,学級\r\n";
  for (int n = 1; n <= 30; ++n) {
    // Pupil 7 has a quoted field with a comma and doubled quotes, which reads as Smith, "Jo";
    // pupil 8 has markup in the name, which the accounts page must show as text.
    const QByteArray name = n == 7   ? "\"Smith, \"\"Jo\"\"\""
                            : n == 8 ? "<b>太字</b>"
                                     : QStringLiteral("児童%1").arg(n).toUtf8();
    // Numbers start again in the second class: n = 15 gives 15 in the first, n = 16 gives 1 in the
    // second. The same number twice is thus allowed across classes, though not within one.
    csv += QByteArray::number((n - 1) % 15 + 1) + "," + name + "," + (n <= 15 ? "3年1組" : "3年2組") + "\r\n";
  }
  ASSERT_TRUE(writeFile(path(QStringLiteral("roster.csv")), csv));
  // libpq uses a password line only when its host, port, database and user match the connection,
  // so the lines have to name the test server.
  const Run run =
      tool({QStringLiteral("enroll"), path(QStringLiteral("roster.csv")), QStringLiteral("--year"),
            QStringLiteral("2026"), QStringLiteral("--teacher"), QStringLiteral("sato"), QStringLiteral("--out"),
            path(QStringLiteral("out")), QStringLiteral("--pgpass-host"), classroom->server().host(),
            QStringLiteral("--pgpass-port"), QString::number(classroom->server().port())});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

  const QString passFile = path(QStringLiteral("out/pgpass"));
  // On Unix, libpq ignores a password file that group or others can access, so the logins below
  // depend on this too.
  EXPECT_TRUE(ownersOnly(passFile));
  EXPECT_TRUE(ownersOnly(path(QStringLiteral("out/accounts.html"))));
  const QStringList lines = QString::fromUtf8(readAll(passFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 30);
  const QString sheet = QString::fromUtf8(readAll(path(QStringLiteral("out/accounts.html"))));
  EXPECT_TRUE(sheet.contains(QStringLiteral("&lt;b&gt;太字&lt;/b&gt;")));
  EXPECT_FALSE(sheet.contains(QStringLiteral("<b>太字")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("Smith, &quot;Jo&quot;")));

  for (const QString& line : lines) {
    // A password line is host, port, database, user and password. Exactly five parts also means
    // that no field has a colon in it, which would need escaping.
    const QStringList fields = line.split(QLatin1Char(':'));
    ASSERT_EQ(fields.size(), 5) << line.toStdString();
    EXPECT_EQ(fields[2], classroom->databaseName());
    EXPECT_EQ(fields[4].size(), 16);
    zorbin::ClassroomServer server(learnerConfig(fields[3], passFile));
    EXPECT_TRUE(server.upload(aSheet(fields[3].toStdString()))) << server.error().toStdString();
  }
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(DISTINCT account) FROM zorbin.sheets")),
            QStringLiteral("30"));
  // aSheet() gives its sheet no class, so the split of fifteen and fifteen comes from the classes
  // the roster put the accounts in.
  EXPECT_EQ(
      classroom->scalar(QStringLiteral("SELECT string_agg(class_name || ':' || n, ',' ORDER BY class_name) "
                                       "FROM (SELECT class_name, count(*) AS n FROM zorbin.sheets GROUP BY 1) c")),
      QStringLiteral("3年1組:15,3年2組:15"));
  // The name is needed beside the number, as pupil 22 is number 7 of the second class.
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.class_learners WHERE full_name = "
                                             "'Smith, \"Jo\"' AND number = 7")),
            QStringLiteral("1"));
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.class_teachers WHERE teacher = 'sato'")),
            QStringLiteral("2"));

  // The same roster again changes no password and no class.
  const Run again = tool({QStringLiteral("enroll"), path(QStringLiteral("roster.csv")), QStringLiteral("--year"),
                          QStringLiteral("2026"), QStringLiteral("--out"), path(QStringLiteral("again"))});
  ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
  EXPECT_TRUE(readAll(path(QStringLiteral("again/pgpass"))).isEmpty());
  // The old password line still opens a session, which it could not do had the second run set a
  // new password.
  zorbin::ClassroomServer still(learnerConfig(lines[0].split(QLatin1Char(':'))[3], passFile));
  EXPECT_TRUE(still.open()) << still.error().toStdString();
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.class_learners WHERE left_at IS NULL")),
            QStringLiteral("30"));
}

// A roster that cannot be read, and an administrator's attempt at a role that is no pupil's,
// are refused with their reason, and nothing is made.
TEST_F(RosterTool, WhatIsNotAPupilsIsRefused) {
  ASSERT_TRUE(writeFile(path(QStringLiteral("twice.csv")), "出席番号,氏名,学級\n1,あ,5年1組\n1,い,5年1組\n"));
  Run run = tool({QStringLiteral("enroll"), path(QStringLiteral("twice.csv")), QStringLiteral("--year"),
                  QStringLiteral("2026"), QStringLiteral("--out"), path(QStringLiteral("out"))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("3 行目: 同じ学級に同じ出席番号があります")))
      << run.errors.toStdString();

  // The login column asks for a role that exists already and is the teacher's; enrolling it would
  // make the teacher a pupil.
  ASSERT_TRUE(writeFile(path(QStringLiteral("teacher.csv")), "出席番号,氏名,学級,ログイン名\n1,さとう,5年1組,sato\n"));
  run = tool({QStringLiteral("enroll"), path(QStringLiteral("teacher.csv")), QStringLiteral("--year"),
              QStringLiteral("2026"), QStringLiteral("--out"), path(QStringLiteral("out"))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("is not a learner's login role"))) << run.errors.toStdString();
  // An export path is given, so the refusal cannot be for want of one.
  run = tool({QStringLiteral("remove"), QStringLiteral("sato"), QStringLiteral("--export"), path(QStringLiteral("x"))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = 'sato'")),
            QStringLiteral("1"));
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.class_learners WHERE account = 'sato'")),
            QStringLiteral("0"));
}

TEST_F(RosterTool, AClassRollsOverAndALearnersRowsAreExportedThenRemoved) {
  ASSERT_TRUE(writeFile(path(QStringLiteral("roster.csv")),
                        "出席番号,氏名,学級,ログイン名\n1,いちろう,1年1組,ichiro\n2,じろう,1年1組,jiro\n"));
  Run run = tool({QStringLiteral("enroll"), path(QStringLiteral("roster.csv")), QStringLiteral("--year"),
                  QStringLiteral("2026"), QStringLiteral("--out"), path(QStringLiteral("out")),
                  QStringLiteral("--pgpass-host"), classroom->server().host()});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QString passFile = path(QStringLiteral("out/pgpass"));
  // This same object uploads before and after the roll-over: the pupil's machine needs no new
  // settings to land in the new class.
  zorbin::ClassroomServer ichiro(learnerConfig(QStringLiteral("ichiro"), passFile));
  ASSERT_TRUE(ichiro.upload(aSheet("いちろう"))) << ichiro.error().toStdString();

  run =
      tool({QStringLiteral("roll-over"), QStringLiteral("--class"), QStringLiteral("1年1組"), QStringLiteral("--year"),
            QStringLiteral("2026"), QStringLiteral("--to"), QStringLiteral("2年1組"), QStringLiteral("--to-year"),
            QStringLiteral("2027"), QStringLiteral("--teacher"), QStringLiteral("sato")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  ASSERT_TRUE(ichiro.upload(aSheet("いちろう"))) << ichiro.error().toStdString();
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT string_agg(c.name || ' ' || c.school_year, ',' ORDER BY "
                                             "c.school_year) FROM zorbin.sheets s JOIN zorbin.classes c ON c.id = "
                                             "s.class_id WHERE s.account = 'ichiro'")),
            QStringLiteral("1年1組 2026,2年1組 2027"));
  // The membership not yet left is the one in the new class, and it keeps the number 2 from the
  // roster.
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT number FROM zorbin.class_learners l JOIN zorbin.classes c ON "
                                             "c.id = l.class_id WHERE l.account = 'jiro' AND l.left_at IS NULL")),
            QStringLiteral("2"));

  run = tool({QStringLiteral("remove"), QStringLiteral("ichiro")});
  EXPECT_EQ(run.exitCode, 1) << "never without an export first";
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets WHERE account = 'ichiro'")),
            QStringLiteral("2"));
  const QString exported = path(QStringLiteral("ichiro.json"));
  run = tool({QStringLiteral("remove"), QStringLiteral("ichiro"), QStringLiteral("--export"), exported});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QString json = QString::fromUtf8(readAll(exported));
  // One for each answer: two uploads of one sheet with one answer.
  EXPECT_EQ(json.count(QStringLiteral("\"typed\"")), 2);
  EXPECT_TRUE(json.contains(QStringLiteral("いちろう")));
  for (const char* table : {"sheets", "answers", "learners", "class_learners", "machines"}) {
    EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.%1 WHERE account = 'ichiro'").arg(table)),
              QStringLiteral("0"))
        << table;
  }
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = 'ichiro'")),
            QStringLiteral("0"));
  // One membership for each school year, the closed one and the current one: removing a classmate
  // leaves both alone.
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.class_learners WHERE account = 'jiro'")),
            QStringLiteral("2"));
}

TEST_F(RosterTool, PupilsGetClientCertificatesOfTheSchoolsCa) {
  QProcess ca;
  // A self-signed CA made for this test. Its key is left without a passphrase, so nothing stops to
  // ask for one.
  ca.start(QStringLiteral("openssl"),
           {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-keyout"), path(QStringLiteral("ca.key")), QStringLiteral("-out"),
            path(QStringLiteral("ca.crt")), QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
            QStringLiteral("/CN=School CA")});
  ASSERT_TRUE(ca.waitForFinished(60000) && ca.exitCode() == 0) << ca.readAllStandardError().toStdString();
  ASSERT_TRUE(writeFile(path(QStringLiteral("roster.csv")), "出席番号,氏名,学級\n1,はな,6年1組\n"));
  // The option is given twice, first with the CA's certificate and then with its key.
  const Run run =
      tool({QStringLiteral("enroll"), path(QStringLiteral("roster.csv")), QStringLiteral("--year"),
            QStringLiteral("2026"), QStringLiteral("--out"), path(QStringLiteral("out")), QStringLiteral("--ca"),
            path(QStringLiteral("ca.crt")), QStringLiteral("--ca"), path(QStringLiteral("ca.key"))});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // With a single pupil, the text before the first tab is the login. The roster has no login
  // column, so the command made this one up, with the year in it.
  const QString login = run.output.section(QLatin1Char('\t'), 0, 0);
  ASSERT_TRUE(login.startsWith(QStringLiteral("s2026_"))) << run.output.toStdString();
  const QString folder = path(QStringLiteral("out/") + login);
  // libpq refuses a private key that others can read.
  EXPECT_TRUE(ownersOnly(folder + QStringLiteral("/postgresql.key")));
  QProcess verify;
  verify.start(QStringLiteral("openssl"), {QStringLiteral("verify"), QStringLiteral("-CAfile"),
                                           path(QStringLiteral("ca.crt")), folder + QStringLiteral("/postgresql.crt")});
  ASSERT_TRUE(verify.waitForFinished(60000));
  EXPECT_EQ(verify.exitCode(), 0) << verify.readAll().toStdString();
  QProcess subject;
  subject.start(QStringLiteral("openssl"),
                {QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-subject"), QStringLiteral("-in"),
                 folder + QStringLiteral("/postgresql.crt")});
  ASSERT_TRUE(subject.waitForFinished(60000));
  // PostgreSQL's certificate login compares the CN with the role by default, so it has to be the
  // login itself.
  EXPECT_TRUE(QString::fromUtf8(subject.readAll()).contains(QStringLiteral("CN = ") + login));
  // With certificates no password is made: the password file has no line and the role has no
  // password stored.
  EXPECT_TRUE(readAll(path(QStringLiteral("out/pgpass"))).isEmpty());
  EXPECT_EQ(
      classroom->scalar(QStringLiteral("SELECT rolpassword IS NULL FROM pg_authid WHERE rolname = '%1'").arg(login)),
      QStringLiteral("true"));
  EXPECT_TRUE(QString::fromUtf8(readAll(path(QStringLiteral("out/accounts.html")))).contains(login));
}

}  // namespace
