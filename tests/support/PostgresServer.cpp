// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostgresServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>
#include <string>

namespace pgtest {
namespace {

const QString serverBin = QStringLiteral("/usr/lib/postgresql/15/bin/");
const char* serverUser = "postgres";

bool runningAsRoot() { return ::geteuid() == 0; }

// A port nobody listens on right now (the server may still lose it to another test, in
// which case it starts again on another one).
int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

QString shellQuoted(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace

PostgresServer::PostgresServer(bool durable) : durable_(durable) {}

PostgresServer::~PostgresServer() {
  if (running_) stop(StopMode::Immediate);
  if (!dir_.isEmpty()) QDir(dir_).removeRecursively();
  if (watchdogPipe_ >= 0) ::close(watchdogPipe_);
  if (watchdog_ > 0) ::waitpid(watchdog_, nullptr, 0);
}

QString PostgresServer::log() const {
  QFile file(dir_ + QStringLiteral("/log"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

bool PostgresServer::runAsServerUser(const QStringList& command, QString* output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  // The server's user may not enter the test's working folder.
  process.setWorkingDirectory(dir_);
  if (runningAsRoot()) {
    process.start(QStringLiteral("runuser"),
                  QStringList{QStringLiteral("-u"), QString::fromLatin1(serverUser), QStringLiteral("--")} + command);
  } else {
    process.start(command.first(), command.mid(1));
  }
  const bool finished = process.waitForFinished(60000);
  const QString printed = QString::fromUtf8(process.readAll());
  if (output) *output = printed;
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    error_ = command.join(QLatin1Char(' ')) + QStringLiteral(" failed: ") + printed;
    return false;
  }
  return true;
}

void PostgresServer::startWatchdog() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  QString script = serverBin + QStringLiteral("pg_ctl -D ") + shellQuoted(dir_ + QStringLiteral("/data")) +
                   QStringLiteral(" -m immediate -w stop");
  if (runningAsRoot()) script.prepend(QStringLiteral("runuser -u postgres -- "));
  script += QStringLiteral("; rm -rf ") + shellQuoted(dir_);
  const std::string command = script.toStdString();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Its own session, so that whatever ends the test's process group leaves it running.
    ::setsid();
    ::dup2(fds[0], 0);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::close_range(3, ~0U, 0);
    char byte;
    while (::read(0, &byte, 1) != 0) {
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[0]);
  watchdogPipe_ = fds[1];
  watchdog_ = pid;
}

bool PostgresServer::initCluster() {
  // The server's user must reach the folder, which it may not under root's own TMPDIR.
  const QByteArray base = runningAsRoot() ? QByteArray("/tmp") : QDir::tempPath().toLocal8Bit();
  QByteArray pattern = base + "/zorbin-pg-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  dir_ = QString::fromLocal8Bit(pattern);
  if (runningAsRoot()) {
    const passwd* user = ::getpwnam(serverUser);
    if (!user || ::chown(pattern.constData(), user->pw_uid, user->pw_gid) != 0) {
      error_ = QStringLiteral("the user postgres is missing (is the postgresql package installed?)");
      return false;
    }
  }
  startWatchdog();
  return runAsServerUser({serverBin + QStringLiteral("initdb"), QStringLiteral("-D"), dir_ + QStringLiteral("/data"),
                          QStringLiteral("-U"), adminUser(), QStringLiteral("--auth-local=trust"),
                          QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                          QStringLiteral("--no-locale"), QStringLiteral("--no-sync")});
}

bool PostgresServer::startOnPort(int port) {
  QString options =
      QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c unix_socket_permissions=0700 -c max_connections=200")
          .arg(port)
          .arg(dir_);
  if (!durable_) options += QStringLiteral(" -c fsync=off -c full_page_writes=off");
  if (!runAsServerUser({serverBin + QStringLiteral("pg_ctl"), QStringLiteral("-D"), dir_ + QStringLiteral("/data"),
                        QStringLiteral("-o"), options, QStringLiteral("-l"), dir_ + QStringLiteral("/log"),
                        QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")})) {
    return false;
  }
  port_ = port;
  running_ = true;
  return true;
}

bool PostgresServer::start() {
  if (running_) return true;
  if (dir_.isEmpty() && !initCluster()) return false;
  // The same port again after a stop, so that clients find the server where it was.
  if (port_ != 0) return startOnPort(port_);
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int port = freePort();
    if (port != 0 && startOnPort(port)) return true;
  }
  error_ += QStringLiteral("\n") + log();
  return false;
}

bool PostgresServer::stop(StopMode mode) {
  if (!running_) return true;
  const QString how = mode == StopMode::Fast ? QStringLiteral("fast") : QStringLiteral("immediate");
  if (!runAsServerUser({serverBin + QStringLiteral("pg_ctl"), QStringLiteral("-D"), dir_ + QStringLiteral("/data"),
                        QStringLiteral("-m"), how, QStringLiteral("-w"), QStringLiteral("stop")})) {
    return false;
  }
  running_ = false;
  return true;
}

QString PostgresServer::psql(const QString& sql, bool* ok, const QString& database) {
  QProcess process;
  process.start(
      QStringLiteral("psql"),
      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-v"),
       QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), dir_, QStringLiteral("-p"), QString::number(port_),
       QStringLiteral("-U"), adminUser(), QStringLiteral("-d"), database, QStringLiteral("-f"), QStringLiteral("-")});
  process.write(sql.toUtf8());
  process.closeWriteChannel();
  const bool finished = process.waitForFinished(60000);
  const bool succeeded = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (!succeeded) error_ = QString::fromUtf8(process.readAllStandardError());
  if (ok) *ok = succeeded;
  QString rows = QString::fromUtf8(process.readAllStandardOutput());
  if (rows.endsWith(QLatin1Char('\n'))) rows.chop(1);
  return rows;
}

bool PostgresServer::psqlFile(const QString& path, const QString& database, const QStringList& variables) {
  QStringList arguments{QStringLiteral("-X"), QStringLiteral("-q"),
                        QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                        QStringLiteral("-h"), dir_,
                        QStringLiteral("-p"), QString::number(port_),
                        QStringLiteral("-U"), adminUser(),
                        QStringLiteral("-d"), database,
                        QStringLiteral("-f"), path};
  for (const QString& variable : variables) arguments << QStringLiteral("-v") << variable;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("psql"), arguments);
  const bool finished = process.waitForFinished(60000);
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    error_ = QString::fromUtf8(process.readAll());
    return false;
  }
  return true;
}

}  // namespace pgtest
