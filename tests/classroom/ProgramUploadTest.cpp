// SPDX-License-Identifier: GPL-3.0-or-later
// Two real copies of the program, each on a HOME of its own with the history of its own
// learner, upload to one real classroom database. One copy is killed in the middle of its
// upload and started again; the server is stopped in the middle of the other's and started
// again. Afterwards every answer of both learners is on the server exactly once, and each
// machine's history agrees with the server and has nothing left waiting.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <functional>
#include <set>

#include "history/SqliteHistoryStore.h"
#include "support/ClassroomDatabase.h"

namespace {

using classroomtest::ClassroomDatabase;

constexpr int kSheets = 400;
constexpr int kAnswers = 30;
constexpr std::size_t kTotal = kSheets * kAnswers;

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000, int stepMs = 5) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(stepMs);
  }
  return true;
}

// One learner's machine: a HOME with the learner's history, libpq's password file and the
// administrator's classroom.ini in a configuration folder of its own.
class Machine {
 public:
  Machine(ClassroomDatabase& classroom, const QString& role, const QString& name, int sheets = kSheets)
      : classroom_(classroom), role_(role), name_(name), sheets_(sheets) {}
  ~Machine() { stop(); }

  bool prepare() {
    if (!dir_.isValid()) return false;
    QDir().mkpath(home() + QStringLiteral("/.local/share/ZORBIN"));
    QDir().mkpath(dir_.filePath(QStringLiteral("xdg/ZORBIN")));
    QFile ini(dir_.filePath(QStringLiteral("xdg/ZORBIN/classroom.ini")));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    // No user and no password: libpq takes the role from PGUSER and the password from ~/.pgpass.
    ini.write(QStringLiteral("[Classroom]\nhost=%1\nport=%2\ndbname=%3\nsslmode=disable\nclass=3年2組\n")
                  .arg(classroom_.server().host())
                  .arg(classroom_.server().port())
                  .arg(classroom_.databaseName())
                  .toUtf8());
    ini.close();
    if (!QFile::copy(classroom_.passFile(), home() + QStringLiteral("/.pgpass"))) return false;
    QFile::setPermissions(home() + QStringLiteral("/.pgpass"), QFile::ReadOwner | QFile::WriteOwner);
    return writeHistory(0);
  }

  // The history of another machine's home folder, copied here while neither program runs.
  bool copyHistoryFrom(const Machine& other) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
      QFile::remove(historyPath() + suffix);
      if (QFile::exists(other.historyPath() + suffix) &&
          !QFile::copy(other.historyPath() + suffix, historyPath() + suffix)) {
        return false;
      }
    }
    return true;
  }
  // More sheets of a learner of this machine's history, after those there.
  bool workMore(int sheets, const QString& learner) {
    sheets_ = sheets;
    name_ = learner;
    return writeHistory(1'000'000'000);
  }

  bool start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir_.filePath(QStringLiteral("xdg")));
    environment.insert(QStringLiteral("PGUSER"), role_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"PGHOST", "PGPORT", "PGDATABASE", "PGSERVICE", "PGPASSWORD", "PGPASSFILE"}) {
      environment.remove(QString::fromLatin1(name));
    }
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral(ZORBIN_PROGRAM), {});
    return process_.waitForStarted(10000);
  }
  void kill() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  void stop() {
    if (process_.state() != QProcess::NotRunning) kill();
  }
  QString output() { return QString::fromUtf8(process_.readAll()); }

  std::set<std::string> onServer() {
    std::set<std::string> ids;
    QSqlQuery q(classroom_.admin());
    q.prepare(QStringLiteral("SELECT id::text FROM zorbin.answers WHERE account = ?"));
    q.addBindValue(role_);
    if (!q.exec()) return ids;
    while (q.next()) ids.insert(q.value(0).toString().toStdString());
    return ids;
  }
  std::size_t countOnServer() {
    return classroom_.scalar(QStringLiteral("SELECT count(*) FROM zorbin.answers WHERE account = '%1'").arg(role_))
        .toULongLong();
  }
  std::set<std::string> inHistory() {
    zorbin::SqliteHistoryStore history(historyPath());
    std::set<std::string> ids;
    if (!history.open()) return ids;
    history.forEachAnswer({}, [&ids](const zorbin::SheetRecord&, const zorbin::AnswerRecord& a) {
      ids.insert(a.uuid);
      return true;
    });
    return ids;
  }
  // The sheets of the history still waiting to be sent, -1 when it cannot be read.
  // The machine told the server, after sending, that nothing waits any more.
  bool reportedDrained() {
    return classroom_.scalar(QStringLiteral("SELECT count(*) FROM zorbin.machines WHERE account = '%1' AND "
                                            "waiting_sheets = 0")
                                 .arg(role_)) == QStringLiteral("1");
  }
  int waiting() { return count(QStringLiteral("SELECT count(*) FROM classroom_waiting_sheets")); }
  // The sheets set aside as the server refused them, of a kind (refused, other-account,
  // elsewhere); -1 when the history cannot be read.
  int setAside(const QString& kind) {
    return count(QStringLiteral("SELECT count(*) FROM classroom_quarantine WHERE kind = '%1'").arg(kind));
  }

 private:
  int count(const QString& select) {
    const QString name = QStringLiteral("count-") + role_;
    int count = -1;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(historyPath());
      QSqlQuery q(db);
      if (db.open() && q.exec(select) && q.next()) count = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
  }
  QString home() const { return dir_.filePath(QStringLiteral("home")); }
  QString historyPath() const { return home() + QStringLiteral("/.local/share/ZORBIN/history.sqlite"); }

  // Weeks of work done before the classroom was set up, from `later` milliseconds on.
  bool writeHistory(std::int64_t later) {
    zorbin::SqliteHistoryStore history(historyPath());
    if (!history.open()) return false;
    const auto learner = history.learner(name_.toStdString());
    if (!learner) return false;
    std::vector<zorbin::SheetWithAnswers> sheets;
    for (int s = 0; s < sheets_; ++s) {
      zorbin::SheetWithAnswers sheet;
      sheet.sheet.uuid = newUuid();
      sheet.sheet.learnerUuid = learner->uuid;
      sheet.sheet.kind = s % 2 ? zorbin::SheetKind::MultTable : zorbin::SheetKind::Addition;
      sheet.sheet.startedAt = 1'780'000'000'000 + later + s * 600'000;
      sheet.sheet.endedAt = sheet.sheet.startedAt + 300'000;
      sheet.sheet.ending = zorbin::SheetEnding::Finished;
      for (int n = 1; n <= kAnswers; ++n) {
        zorbin::AnswerRecord a;
        a.uuid = newUuid();
        a.number = n;
        a.operands = {n % 9 + 1, s % 9 + 1};
        a.answer = a.operands[0] * a.operands[1];
        a.typed = std::to_string(a.answer);
        a.correct = true;
        a.millis = 1500;
        a.answeredAt = sheet.sheet.startedAt + n * 1000;
        sheet.answers.push_back(a);
      }
      classroomtest::figuresFromAnswers(sheet.sheet, sheet.answers);
      sheets.push_back(std::move(sheet));
    }
    return history.addSheets(sheets);
  }

  ClassroomDatabase& classroom_;
  QString role_;
  QString name_;
  int sheets_;
  QTemporaryDir dir_;
  QProcess process_;
};

class TwoCopies : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(classroom_.start()) << classroom_.error().toStdString();
    ASSERT_TRUE(classroom_.addLearner(QStringLiteral("taro")));
    ASSERT_TRUE(classroom_.addLearner(QStringLiteral("hanako")));
    // Each batch takes a while on the server, as over a school's network, so that a copy is
    // still uploading when it is killed or the server stopped, however fast this machine is.
    bool ok = false;
    classroom_.server().psql(QStringLiteral("CREATE FUNCTION zorbin.slow_batch() RETURNS trigger LANGUAGE plpgsql AS "
                                            "$$ BEGIN PERFORM pg_sleep(0.03); RETURN NULL; END $$;"
                                            "CREATE TRIGGER slow_batch AFTER INSERT ON zorbin.answers "
                                            "FOR EACH STATEMENT EXECUTE FUNCTION zorbin.slow_batch();"),
                             &ok, classroom_.databaseName());
    ASSERT_TRUE(ok) << classroom_.server().error().toStdString();
  }

  ClassroomDatabase classroom_;
};

TEST_F(TwoCopies, EveryAnswerArrivesOnceThroughAKillAndAServerStop) {
  Machine taro(classroom_, QStringLiteral("taro"), QStringLiteral("たろう"));
  Machine hanako(classroom_, QStringLiteral("hanako"), QStringLiteral("はなこ"));
  ASSERT_TRUE(taro.prepare());
  ASSERT_TRUE(hanako.prepare());

  // Taro's copy is killed once part of the history has arrived.
  ASSERT_TRUE(taro.start());
  ASSERT_TRUE(waitFor([&] { return taro.countOnServer() > 0; })) << taro.output().toStdString();
  taro.kill();
  const std::size_t taroAtKill = taro.countOnServer();
  EXPECT_LT(taroAtKill, kTotal) << "the upload ended before the copy was killed";

  // The server is stopped while Hanako's copy is uploading, with Taro's started again.
  ASSERT_TRUE(hanako.start());
  ASSERT_TRUE(taro.start());
  ASSERT_TRUE(waitFor([&] { return hanako.countOnServer() > 0; })) << hanako.output().toStdString();
  ASSERT_TRUE(classroom_.server().stop(pgtest::PostgresServer::StopMode::Immediate));
  EXPECT_GT(hanako.waiting(), 0) << "the upload ended before the server was stopped";
  QThread::msleep(500);
  ASSERT_TRUE(classroom_.server().start()) << classroom_.server().error().toStdString();
  const std::size_t hanakoAtStop = hanako.countOnServer();
  EXPECT_LT(hanakoAtStop, kTotal);

  ASSERT_TRUE(waitFor([&] { return taro.waiting() == 0 && hanako.waiting() == 0; }, 120000, 100))
      << taro.output().toStdString() << hanako.output().toStdString();
  taro.stop();
  hanako.stop();

  for (Machine* machine : {&taro, &hanako}) {
    const std::set<std::string> local = machine->inHistory();
    EXPECT_EQ(local.size(), kTotal);
    EXPECT_EQ(machine->countOnServer(), kTotal);
    EXPECT_EQ(machine->onServer(), local);
  }
  EXPECT_EQ(classroom_.scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets")), QString::number(2 * kSheets));
  EXPECT_EQ(classroom_.scalar(QStringLiteral("SELECT string_agg(DISTINCT class_name, ',') FROM zorbin.sheets")),
            QStringLiteral("3年2組"));
  EXPECT_EQ(classroom_.scalar(QStringLiteral("SELECT string_agg(name, ',' ORDER BY name) FROM zorbin.learners")),
            QStringLiteral("たろう,はなこ"));
}

// Hanako's home folder was copied from Taro's before the classroom was set up (a machine
// moved to another pupil): her history holds Taro's learner and sheets, which reach the
// server first under his account, and then the sheets she worked herself. Her copy of the program sends only hers,
// under a fresh id for the learner, and is left with nothing waiting and nothing refused: every sheet is on the server
// exactly once.
TEST_F(TwoCopies, ACopiedHistoryFolderSendsEverySheetOnceAndLeavesNothingWaiting) {
  constexpr int taroSheets = 20;
  Machine taro(classroom_, QStringLiteral("taro"), QStringLiteral("たろう"), taroSheets);
  Machine hanako(classroom_, QStringLiteral("hanako"), QStringLiteral("はなこ"), 0);
  ASSERT_TRUE(taro.prepare());
  ASSERT_TRUE(hanako.prepare());
  ASSERT_TRUE(hanako.copyHistoryFrom(taro));
  // She goes on under the name the copied settings hold.
  ASSERT_TRUE(hanako.workMore(3, QStringLiteral("たろう")));
  ASSERT_TRUE(taro.start());
  ASSERT_TRUE(waitFor([&] { return taro.reportedDrained(); }, 120000, 100)) << taro.output().toStdString();
  taro.stop();

  ASSERT_TRUE(hanako.start());
  ASSERT_TRUE(waitFor([&] { return hanako.reportedDrained(); }, 120000, 100)) << hanako.output().toStdString();
  hanako.stop();
  EXPECT_EQ(hanako.waiting(), 0);

  EXPECT_EQ(taro.countOnServer(), std::size_t{taroSheets * kAnswers});
  EXPECT_EQ(hanako.countOnServer(), std::size_t{3 * kAnswers});
  EXPECT_EQ(classroom_.scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets")), QString::number(taroSheets + 3));
  // Taro's sheets, the same on the server, went as nothing new; hers were refused once, under
  // his learner's id, and went again under a fresh one.
  EXPECT_EQ(hanako.setAside(QStringLiteral("refused")), 0);
  EXPECT_EQ(hanako.setAside(QStringLiteral("other-account")), 0);
  EXPECT_EQ(classroom_.scalar(QStringLiteral("SELECT string_agg(name, ',') FROM zorbin.learners WHERE account = "
                                             "'hanako'")),
            QStringLiteral("たろう"));
  EXPECT_EQ(classroom_.scalar(QStringLiteral("SELECT count(*) FROM zorbin.machines WHERE quarantined = 0")),
            QStringLiteral("2"));
  const std::set<std::string> hanakosOwn = hanako.onServer();
  for (const std::string& id : taro.onServer()) EXPECT_FALSE(hanakosOwn.contains(id));
}

}  // namespace
