// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

namespace pgtest {

// A PostgreSQL 15 server of the test's own: a fresh cluster in a temporary folder, listening
// on a free port of 127.0.0.1 only and on a socket in that folder. The cluster's superuser
// (adminUser()) connects through the socket without a password; every other role connects
// over TCP with a password (scram-sha-256), as a school's server would ask.
//
// When the test runs as root, the server runs as the unprivileged user "postgres" (the
// server refuses to run as root). The server is stopped and its folder removed when this
// object goes, and also when the test process dies without that: a watchdog process of its
// own session waits for the test process to end and then stops the server.
class PostgresServer {
 public:
  enum class StopMode { Fast, Immediate };

  // durable: the server flushes its writes to disk as a production server does; without it
  // (the tests' default) it leaves them to the operating system, which is as safe as long
  // as the machine itself does not crash, and much faster.
  explicit PostgresServer(bool durable = false);
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;
  ~PostgresServer();

  // Creates the cluster on the first call, then starts the server and waits until it takes
  // connections. False with a reason in error().
  bool start();
  // Stops the server: Fast ends every session and shuts down cleanly, Immediate ends the
  // server at once as a crash would (it recovers from its log on the next start).
  bool stop(StopMode mode = StopMode::Fast);
  bool running() const { return running_; }

  QString host() const { return QStringLiteral("127.0.0.1"); }
  int port() const { return port_; }
  QString socketDir() const { return dir_; }
  QString adminUser() const { return QStringLiteral("zorbin_admin"); }
  const QString& error() const { return error_; }
  // The server's own log, for failure reports.
  QString log() const;

  // Runs SQL through psql as the superuser on `database`, stopping at the first error, and
  // returns the rows it printed (unaligned, fields separated by '|', one row a line). On an
  // error *ok is set false and error() holds psql's message.
  QString psql(const QString& sql, bool* ok = nullptr, const QString& database = QStringLiteral("postgres"));
  // The same for a file of SQL (psql -f), with psql variables set as -v name=value.
  bool psqlFile(const QString& path, const QString& database, const QStringList& variables = {});

 private:
  bool initCluster();
  bool startOnPort(int port);
  bool runAsServerUser(const QStringList& command, QString* output = nullptr);
  void startWatchdog();

  bool durable_;
  QString dir_;
  int port_ = 0;
  bool running_ = false;
  QString error_;
  int watchdogPipe_ = -1;
  pid_t watchdog_ = -1;
};

}  // namespace pgtest
