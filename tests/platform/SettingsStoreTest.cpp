// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <future>

#include "core/Settings.h"
#include "platform/IniFile.h"
#include "platform/QSettingsStore.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

const char* const kHostileTexts[] = {
    "山田　花子",
    "＋",
    "2005/04/24,午前 09:05,10,3,2,4,80,＋,",
    ",,,,,,,,",
    "\"quoted\" and 'single'",
    "C:\\Program Files\\sounds\\ding.wav",
    "   leading blanks",
    "trailing blanks   ",
    "semi;colon = equals # hash",
    "@Variant(not really)",
    "%28percent%29 (parens)",
    "line\nbreak",
    "true",
    "ﾊﾝｶｸ ｶﾀｶﾅ",
};

TEST(IniStore, EveryTextReadsBackExactlyAfterARestart) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  {
    auto store = QSettingsStore::atFile(path);
    int n = 0;
    for (const char* text : kHostileTexts) {
      EXPECT_TRUE(store->write(Section::Config, "Key" + std::to_string(n), text));
      EXPECT_TRUE(store->write(Section::Position, keys::LogData(++n), text));
    }
  }
  auto reopened = QSettingsStore::atFile(path);
  int n = 0;
  for (const char* text : kHostileTexts) {
    EXPECT_EQ(reopened->read(Section::Config, "Key" + std::to_string(n)), text);
    EXPECT_EQ(reopened->read(Section::Position, keys::LogData(++n)), text);
  }
  EXPECT_EQ(reopened->read(Section::Config, "Missing"), "");
}

TEST(IniStore, FirstStartWritesTheDefaultsIntoTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  {
    auto store = QSettingsStore::atFile(path);
    startSettings(*store, {15360, 11520});
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("[Config]")));
  EXPECT_TRUE(text.contains(QStringLiteral("[Position]")));
  EXPECT_TRUE(text.contains(QStringLiteral("OptToi=10")));
  EXPECT_TRUE(text.contains(QStringLiteral("OptEdit2=NOTEPAD.EXE")));
  EXPECT_FALSE(text.contains(QStringLiteral("A_Left"))) << "computed positions stay in memory";
  EXPECT_FALSE(text.contains(QStringLiteral("OptSol")));
}

TEST(IniStore, HandEditedCommaListsReadAsTheWholeText) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Position]\nLogData%281%29=2005/04/24,\xE5\x8D\x88\xE5\x89\x8D 09:05,10,3,2,4,80,\xEF\xBC\x8B,\n");
  file.close();
  auto store = QSettingsStore::atFile(path);
  EXPECT_EQ(store->read(Section::Position, "LogData(1)"), "2005/04/24,午前 09:05,10,3,2,4,80,＋,");
}

TEST(IniStore, AWriteThatCannotBeKeptIsReported) {
  QTemporaryDir dir;
  // A file where the store's folder should be: no one, root included, can create the store.
  QFile blocker(dir.filePath(QStringLiteral("ZORBIN")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  auto store = QSettingsStore::atFile(dir.filePath(QStringLiteral("ZORBIN/ZORBIN.ini")));
  EXPECT_FALSE(store->write(Section::Config, "OptToi", "50"));
  EXPECT_FALSE(store->writeAll({{Section::Position, "LogData(1)", "x"}, {Section::Position, "LogData(2)", "y"}}));
}

TEST(IniStore, AnEmptyLockLeftByAKilledWriterDoesNotHoldUpTheNextWrite) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  QFile lock(path + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
  lock.close();
  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(QSettingsStore::atFile(path)->write(Section::Config, "OptToi", "20"));
  EXPECT_LT(timer.elapsed(), 5000);
}

// Files of this process may not grow past the given size while it lives, as on a full disk:
// a write past it fails (EFBIG) instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<ValueToStore> logOf(const char* row) {
  std::vector<ValueToStore> rows;
  for (int n = 1; n <= 25; ++n) rows.push_back({Section::Position, keys::LogData(n), row});
  return rows;
}

TEST(IniStore, AChangeTheStoreCouldNotKeepLeavesItAsItWasAndNoLaterWriteCarriesIt) {
  const std::function<bool(SettingsStore&)> failedChanges[] = {
      [](SettingsStore& store) { return store.writeAll(logOf("2026/12/20,午後 01:05,10,2,2,4,80,－,")); },
      [](SettingsStore& store) { return store.write(Section::Config, "OptSol", std::string(500, 'x')); },
  };
  // No room at all, and room for the file as it is but not for more.
  for (const bool roomForTheOldFile : {false, true})
    for (const auto& failedChange : failedChanges) {
      SCOPED_TRACE(testing::Message() << (roomForTheOldFile ? "room for the old file" : "no room") << ", change "
                                      << (&failedChange - failedChanges));
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
      auto store = QSettingsStore::atFile(path);
      ASSERT_TRUE(store->writeAll(logOf(",,,,,,,,")));
      const QByteArray before = contents(path);
      {
        const FileSizeLimit full(roomForTheOldFile ? static_cast<rlim_t>(before.size()) : 0);
        EXPECT_FALSE(failedChange(*store));
      }
      EXPECT_EQ(contents(path), before);
      EXPECT_EQ(store->read(Section::Position, keys::LogData(1)), ",,,,,,,,");
      EXPECT_EQ(store->read(Section::Config, "OptSol"), "");

      // Room again: the next change is kept, and only it.
      ASSERT_TRUE(store->write(Section::Position, "S_Top", "1260"));
      auto reopened = QSettingsStore::atFile(path);
      EXPECT_EQ(reopened->read(Section::Position, "S_Top"), "1260");
      for (int n = 1; n <= 25; ++n) EXPECT_EQ(reopened->read(Section::Position, keys::LogData(n)), ",,,,,,,,") << n;
      EXPECT_EQ(reopened->read(Section::Config, "OptSol"), "");
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                (QStringList{QStringLiteral("ZORBIN.ini"), QStringLiteral("ZORBIN.ini.guard")}));
    }
}

// The user's own store, in a configuration home of the test's own.
class UserStore : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    previous_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("ZORBIN")));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", previous_); }
  QString iniPath() const { return home_.filePath(QStringLiteral("ZORBIN/ZORBIN.ini")); }

  // The store as the program makes it, given at most 10 s; nullptr when it was still
  // waiting then (a writer is let in, so the test can end).
  std::unique_ptr<QSettingsStore> makeStore() {
    auto made = std::async(std::launch::async, [] { return std::make_unique<QSettingsStore>(); });
    if (made.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      const int writer = ::open(QFile::encodeName(iniPath()).constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      made.get();
      return nullptr;
    }
    return made.get();
  }

 private:
  QTemporaryDir home_;
  QByteArray previous_;
};

TEST_F(UserStore, IsTheFileQSettingsWouldKeep) {
  auto store = makeStore();
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->write(Section::Config, "OptToi", "30"));
  EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZORBIN"), QStringLiteral("ZORBIN"))
                .fileName(),
            iniPath());
  EXPECT_TRUE(contents(iniPath()).contains("OptToi=30"));
}

struct NotAStore {
  const char* name;
  std::function<void(const QString& path)> make;
};

const NotAStore kNotAStore[] = {
    {"Fifo", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    {"Device", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
    {"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
};

// Something that is not a file in the store's place is never opened: the program starts
// on the defaults at once, and what it cannot keep it reports as not kept.
TEST_F(UserStore, SomethingElseInTheFilesPlaceIsNeitherOpenedNorReplaced) {
  for (const NotAStore& place : kNotAStore) {
    SCOPED_TRACE(place.name);
    place.make(iniPath());
    auto store = makeStore();
    ASSERT_TRUE(store) << "still waiting after 10 s";
    EXPECT_EQ(store->read(Section::Config, "OptToi"), "");
    EXPECT_TRUE(store->setAsidePath().isEmpty());
    EXPECT_FALSE(store->write(Section::Config, "OptToi", "30"));
    EXPECT_FALSE(QFileInfo(iniPath()).isFile()) << "the thing in the store's place was replaced";
    QFile::remove(iniPath());
    QDir(iniPath()).removeRecursively();
  }
}

void sparseFile(const QString& path, qint64 size, const QByteArray& begins = {}) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(begins), begins.size());
  ASSERT_TRUE(file.resize(size));
}

// A store up to the bound is read; one beyond it is set aside whole, under a name of its own
// beside it, and a fresh store takes its place.
TEST_F(UserStore, AFileTooLargeToBeTheStoreIsSetAsideForAFreshOne) {
  const QByteArray begins = "[Config]\nOptToi=30\n";
  struct Case {
    const char* name;
    qint64 size;
    bool setAside;
  };
  const Case cases[] = {
      {"AtTheBound", iniFile::kMaxBytes, false},
      {"OneByteOver", iniFile::kMaxBytes + 1, true},
      {"TwoGigabytes", 2LL * 1024 * 1024 * 1024, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(iniPath());
    // Zero bytes after the key: one long line that QSettings skips.
    sparseFile(iniPath(), c.size, begins);
    auto store = makeStore();
    ASSERT_TRUE(store);
    if (!c.setAside) {
      EXPECT_EQ(store->read(Section::Config, "OptToi"), "30");
      EXPECT_TRUE(store->setAsidePath().isEmpty());
      continue;
    }
    EXPECT_EQ(store->read(Section::Config, "OptToi"), "");
    const QString aside = store->setAsidePath();
    EXPECT_TRUE(QFileInfo(aside).fileName().startsWith(QStringLiteral("ZORBIN.damaged-"))) << aside.toStdString();
    EXPECT_TRUE(aside.endsWith(QStringLiteral(".ini")));
    EXPECT_EQ(QFileInfo(aside).size(), c.size);
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.read(begins.size()), begins);
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
    ASSERT_TRUE(store->write(Section::Config, "OptToi", "20"));
    EXPECT_LT(QFileInfo(iniPath()).size(), 100);
    QFile::remove(aside);
  }
}

TEST(IniStore, WriteAllKeepsEveryKeyOfBothSections) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ZORBIN.ini"));
  std::vector<ValueToStore> values;
  for (int n = 1; n <= 25; ++n)
    values.push_back(
        {Section::Position, keys::LogData(n), n % 2 ? ",,,,,,,," : "2026/12/20,午後 01:05,10,2,2,4,80,－,"});
  values.push_back({Section::Config, "OptDEnd(3)", "1"});
  values.push_back({Section::Position, "OptCenter(3)", "1"});
  ASSERT_TRUE(QSettingsStore::atFile(path)->writeAll(values));
  auto reopened = QSettingsStore::atFile(path);
  for (const ValueToStore& v : values) EXPECT_EQ(reopened->read(v.section, v.key), v.value) << v.key;
  EXPECT_EQ(reopened->read(Section::Position, "OptDEnd(3)"), "") << "each key in its own section";
}

}  // namespace
