// SPDX-License-Identifier: GPL-3.0-or-later
// Files opened by a stored name or a path are size-checked first: devices, FIFOs and folders
// (also behind a link) are never read, nor files beyond the bound, and nothing waits for a
// writer that never comes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <optional>

#include "core/Wave.h"
#include "files/BoundedFile.h"

using namespace zorbin;

namespace {

constexpr qint64 kBound = 16 * 1024 * 1024;
static_assert(kBound == static_cast<qint64>(kMaxWaveBytes));

struct Reader {
  const char* name;
  // The size of what the reader takes from the file; nothing when it refuses the file.
  std::function<std::optional<qint64>(const QString&)> read;
};

const Reader kReaders[] = {
    {"loadWave",
     [](const QString& path) -> std::optional<qint64> {
       const WaveBuffer wave = loadWave(path.toStdString());
       if (wave.empty()) return std::nullopt;
       return static_cast<qint64>(wave.size());
     }},
    {"readFileWithin",
     [](const QString& path) -> std::optional<qint64> {
       const std::optional<QByteArray> bytes = readFileWithin(path, kBound);
       if (!bytes) return std::nullopt;
       return bytes->size();
     }},
    {"isFileWithin",
     [](const QString& path) -> std::optional<qint64> {
       if (!isFileWithin(path, kBound)) return std::nullopt;
       return QFileInfo(path).size();
     }},
};

void sparseFile(const QString& path, qint64 size) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(size));
}

struct Place {
  const char* name;
  std::function<void(const QString& path)> make;
};

const Place kRefused[] = {
    {"fifo", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    {"link to a fifo",
     [](const QString& path) {
       const QString fifo = path + QStringLiteral(".fifo");
       ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
       ASSERT_TRUE(QFile::link(fifo, path));
     }},
    {"link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
    {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    {"one byte over the bound", [](const QString& path) { sparseFile(path, kBound + 1); }},
    {"20 GB", [](const QString& path) { sparseFile(path, 20LL * 1024 * 1024 * 1024); }},
    {"missing", [](const QString&) {}},
};

TEST(BoundedFile, NothingButAFileWithinTheBoundIsRead) {
  for (const Reader& reader : kReaders) {
    for (const Place& place : kRefused) {
      SCOPED_TRACE(std::string(reader.name) + " on " + place.name);
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("SEIKAI.WAV"));
      place.make(path);
      auto read = std::async(std::launch::async, reader.read, path);
      if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "still waiting after 10 s";
        // A writer lets the waiting reader go, so the test can end.
        const int writer = ::open(QFile::encodeName(QFileInfo(path).canonicalFilePath()).constData(), O_WRONLY);
        if (writer >= 0) ::close(writer);
      }
      EXPECT_EQ(read.get(), std::nullopt);
    }
  }
}

TEST(BoundedFile, AFileUpToTheBoundIsReadWhole) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.wav"));
    QFile file(small);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF1234WAVE");
    file.close();
    const QString link = dir.filePath(QStringLiteral("link.wav"));
    ASSERT_TRUE(QFile::link(small, link));
    const QString atTheBound = dir.filePath(QStringLiteral("big.wav"));
    sparseFile(atTheBound, kBound);

    EXPECT_EQ(reader.read(small), 12);
    EXPECT_EQ(reader.read(link), 12);
    EXPECT_EQ(reader.read(atTheBound), kBound);
  }
}

}  // namespace
