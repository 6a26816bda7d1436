// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the administrator's classroom.ini: what reaches libpq, and what is refused; and the
// line 学習の記録 shows of the uploading.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <future>
#include <optional>

#include "classroom/ClassroomConfig.h"
#include "classroom/ClassroomUploader.h"

namespace {

using zorbin::ClassroomConfig;

// The options the program always puts first (time limits and keep-alives).
const QString programOptions = QStringLiteral(
    "connect_timeout=10;keepalives=1;keepalives_idle=30;keepalives_interval=10;keepalives_count=3;"
    "tcp_user_timeout=60000;application_name=zorbin");

void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

struct UsableFile {
  const char* name;
  const char* content;
  const char* options;  // after the program's own options
  const char* className;
};

std::ostream& operator<<(std::ostream& out, const UsableFile& file) { return out << file.name; }

class UsableFiles : public testing::TestWithParam<UsableFile> {};

TEST_P(UsableFiles, GiveLibpqTheirKeywordsAndTheClass) {
  const UsableFile& row = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("classroom.ini"));
  writeFile(path, row.content);
  const ClassroomConfig config = zorbin::readClassroomConfig(path);
  EXPECT_EQ(config.problem.toStdString(), "");
  EXPECT_EQ(config.connectOptions().toStdString(), (programOptions + QString::fromUtf8(row.options)).toStdString());
  EXPECT_EQ(config.className.toStdString(), row.className);
}

const UsableFile usableFiles[] = {
    {"Service", "[Classroom]\nservice=zorbin\nclass=3年2組\n", ";service=zorbin", "3年2組"},
    {"HostPortDatabaseInFileOrder",
     "[Classroom]\nsslmode=verify-full\nhost=db.school.example\nport=5432\ndbname=zorbin\n",
     ";sslmode=verify-full;host=db.school.example;port=5432;dbname=zorbin", ""},
    {"OwnTimeLimitComesAfterTheProgramsAndWins", "[Classroom]\nconnect_timeout=3\n", ";connect_timeout=3", ""},
    {"ValuesWithSpacesQuotesAndBackslashesAreQuoted", "[Classroom]\nsslrootcert=/etc/ssl/my ca's\\root.pem\n",
     ";sslrootcert='/etc/ssl/my ca\\'s\\\\root.pem'", ""},
    {"DoubleQuotesAroundAValueAreTakenOff", "[Classroom]\nclass=\"1 組\"\nhost=\"db\"\n", ";host=db", "1 組"},
    {"CommentsBlankLinesOtherSectionsAndSpacesAreSkipped",
     "; written by the administrator\n[Other]\npassword=x\n\n[Classroom]\n# the server\n  host = db  \n", ";host=db",
     ""},
    {"WindowsLineEndsAndAByteOrderMark", "\xEF\xBB\xBF[Classroom]\r\nhost=db\r\nclass=一組\r\n", ";host=db", "一組"},
    {"AnEmptySectionLeavesEverythingToLibpq", "[Classroom]\n", "", ""},
    {"ACommaInTheClassIsKept", "[Classroom]\nclass=1組, 2組\n", "", "1組, 2組"},
};

INSTANTIATE_TEST_SUITE_P(Classroom, UsableFiles, testing::ValuesIn(usableFiles),
                         [](const testing::TestParamInfo<UsableFile>& info) { return std::string(info.param.name); });

struct RefusedFile {
  const char* name;
  QByteArray content;
  const char* problem;
};

std::ostream& operator<<(std::ostream& out, const RefusedFile& file) { return out << file.name; }

class RefusedFiles : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedFiles, ConnectNowhereAndSayWhy) {
  const RefusedFile& row = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("classroom.ini"));
  writeFile(path, row.content);
  const ClassroomConfig config = zorbin::readClassroomConfig(path);
  EXPECT_TRUE(config.connection.isEmpty());
  EXPECT_EQ(config.problem.toStdString(), row.problem);
}

const RefusedFile refusedFiles[] = {
    {"APassword", "[Classroom]\nhost=db\npassword=secret\n",
     "3 行目: パスワードはここには書けません（~/.pgpass かサービスファイルに書きます）"},
    {"AnUnknownKey", "[Classroom]\noptions=-c search_path=x\n", "2 行目: 知らないキー「options」です"},
    {"ALineWithoutEquals", "[Classroom]\nhost\n", "2 行目: 「キー=値」の形ではありません"},
    {"ASemicolonThatWouldSplitTheOptions", "[Classroom]\nhost=db;user=postgres\n", "2 行目: 値に「;」は使えません"},
    {"AControlCharacter",
     QByteArray("[Classroom]\nhost=d\x01"
                "b\n"),
     "2 行目: 値に制御文字があります"},
    {"NoClassroomSection", "[classroom]\nhost=db\n", "[Classroom] の節がありません"},
    {"ALargeFile", "[Classroom]\n" + QByteArray(70 * 1024, ';'), "ファイルが 64 KiB を超えています"},
};

INSTANTIATE_TEST_SUITE_P(Classroom, RefusedFiles, testing::ValuesIn(refusedFiles),
                         [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

struct RefusedPlace {
  const char* name;
  std::function<void(const QString& path)> make;
  const char* problem;
};

std::ostream& operator<<(std::ostream& out, const RefusedPlace& place) { return out << place.name; }

class RefusedPlaces : public testing::TestWithParam<RefusedPlace> {};

// Found by the search and refused at once: nothing in the file's place is opened unless it
// is a regular file of the file's size, and nothing waits for a writer.
TEST_P(RefusedPlaces, AreRefusedWithoutWaiting) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN/classroom.ini"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  GetParam().make(path);
  auto found = std::async(std::launch::async, [&dir] { return zorbin::findClassroomConfig({dir.path()}); });
  if (found.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "still waiting after 10 s";
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  const std::optional<ClassroomConfig> config = found.get();
  ASSERT_TRUE(config.has_value());
  EXPECT_TRUE(config->connection.isEmpty());
  EXPECT_EQ(config->problem.toStdString(), GetParam().problem);
}

const RefusedPlace refusedPlaces[] = {
    {"AFifo", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
     "普通のファイルではありません"},
    {"ADevice", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
     "普通のファイルではありません"},
    {"AFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, "普通のファイルではありません"},
    {"ATwoGigabyteFile",
     [](const QString& path) {
       QFile file(path);
       ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(2LL * 1024 * 1024 * 1024));
     },
     "ファイルが 64 KiB を超えています"},
};

INSTANTIATE_TEST_SUITE_P(Classroom, RefusedPlaces, testing::ValuesIn(refusedPlaces),
                         [](const testing::TestParamInfo<RefusedPlace>& info) { return std::string(info.param.name); });

TEST(ClassroomConfigSearch, NoFileMeansNoClassroom) {
  QTemporaryDir dir;
  EXPECT_FALSE(zorbin::findClassroomConfig({dir.path()}).has_value());
}

TEST(ClassroomConfigSearch, TheFirstFolderThatHasAFileWins) {
  QTemporaryDir first, second, third;
  writeFile(second.filePath(QStringLiteral("ZORBIN/classroom.ini")), "[Classroom]\nhost=second\n");
  writeFile(third.filePath(QStringLiteral("ZORBIN/classroom.ini")), "[Classroom]\nhost=third\n");
  const auto config = zorbin::findClassroomConfig({first.path(), second.path(), third.path()});
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->path, second.filePath(QStringLiteral("ZORBIN/classroom.ini")));
  EXPECT_TRUE(config->connectOptions().endsWith(QStringLiteral(";host=second")));
}

TEST(ClassroomConfigSearch, FoldersComeFromXdgConfigDirsAbsoluteOnly) {
  qputenv("XDG_CONFIG_DIRS", "/opt/school/xdg:relative/xdg::/etc/xdg");
  EXPECT_EQ(zorbin::systemConfigFolders(),
            (QStringList{QStringLiteral("/opt/school/xdg"), QStringLiteral("/etc/xdg")}));
  qputenv("XDG_CONFIG_DIRS", "");
  EXPECT_EQ(zorbin::systemConfigFolders(), QStringList{QStringLiteral("/etc/xdg")});
}

}  // namespace

namespace {

TEST(ClassroomStatusLine, TellsWhatWaitsAndWhenItWasLastSentButNoFailure) {
  qputenv("TZ", "Asia/Tokyo");
  const qint64 sent = QDateTime(QDate(2026, 12, 20), QTime(10, 30), QTimeZone("Asia/Tokyo")).toMSecsSinceEpoch();
  zorbin::ClassroomStatus status;
  EXPECT_EQ(zorbin::classroomStatusLine(status), QStringLiteral("学級の記録: 確認中"));
  status.waiting = 3;
  EXPECT_EQ(zorbin::classroomStatusLine(status), QStringLiteral("学級の記録: 未送信 3 件"));
  status.lastSent = sent;
  status.problem = QStringLiteral("接続できません: connection refused");
  EXPECT_EQ(zorbin::classroomStatusLine(status),
            QStringLiteral("学級の記録: 未送信 3 件（最終送信 2026/12/20 10:30）"));
  status.waiting = 0;
  EXPECT_EQ(zorbin::classroomStatusLine(status),
            QStringLiteral("学級の記録: すべて送信済み（最終送信 2026/12/20 10:30）"));
}

}  // namespace
