// SPDX-License-Identifier: GPL-3.0-or-later
// zorbin-classroom: the administrator's command for the classroom's server. It makes the
// accounts of a class from its roster, rolls a class over to a new school year, and exports
// and removes a learner's rows, through the set-up script's functions, connected as psql is.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

#include "ClientCertificate.h"
#include "HandOut.h"
#include "Roster.h"
#include "RosterServer.h"
#include "files/BoundedFile.h"

namespace {

using namespace zorbin;

constexpr qint64 kLargestRoster = 1024 * 1024;

QTextStream& err() {
  static QTextStream stream(stderr);
  return stream;
}

int failed(const QString& why) {
  err() << "zorbin-classroom: " << why << Qt::endl;
  return 1;
}

// Written whole or not at all, readable by its owner only (it holds passwords).
bool writePrivate(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
         file.write(content) == content.size() && file.commit();
}

int enroll(const QCommandLineParser& options, RosterServer& server) {
  const QStringList arguments = options.positionalArguments();
  if (arguments.size() != 2) return failed(QStringLiteral("enroll には名簿の CSV ファイルを一つ指定します"));
  const std::optional<QByteArray> csv = readFileWithin(arguments[1], kLargestRoster);
  if (!csv)
    return failed(QStringLiteral("%1 を名簿として読めません（1 MiB までのふつうのファイル）").arg(arguments[1]));
  const Roster roster = readRoster(*csv);
  if (!roster.problem.isEmpty()) return failed(arguments[1] + QStringLiteral(": ") + roster.problem);
  bool isYear = false;
  const int year = options.value(QStringLiteral("year")).toInt(&isYear);
  if (!isYear) return failed(QStringLiteral("--year に年度を指定します（例 2026）"));
  const QString out = options.value(QStringLiteral("out"));
  if (out.isEmpty() || !QDir().mkpath(out)) return failed(QStringLiteral("--out に書き出すフォルダーを指定します"));
  const QStringList ca = options.values(QStringLiteral("ca"));
  const bool certificates = !ca.isEmpty();
  if (certificates && (ca.size() != 2)) return failed(QStringLiteral("--ca には CA の証明書と鍵を順に指定します"));
  const QString school = options.value(QStringLiteral("school"));

  std::vector<Account> accounts;
  for (const RosterEntry& entry : roster.entries) {
    qint64 classId = 0;
    std::optional<Account> account = server.enroll(entry, year, school, !certificates, &classId);
    if (!account) return failed(server.error());
    for (const QString& teacher : options.values(QStringLiteral("teacher"))) {
      if (!server.addTeacher(classId, teacher)) return failed(server.error());
    }
    if (certificates) {
      account->certificateFolder = QDir(out).filePath(account->login);
      const QString problem = makeClientCertificate(ca[0], ca[1], account->login, account->certificateFolder);
      if (!problem.isEmpty()) return failed(problem);
    }
    QTextStream(stdout) << account->login << '\t' << entry.className << '\t' << entry.number << Qt::endl;
    accounts.push_back(std::move(*account));
  }
  const QString host = options.value(QStringLiteral("pgpass-host"));
  const QString port = options.value(QStringLiteral("pgpass-port"));
  const QString database = options.isSet(QStringLiteral("pgpass-dbname"))
                               ? options.value(QStringLiteral("pgpass-dbname"))
                               : server.databaseName();
  QByteArray lines;
  for (const Account& account : accounts) {
    if (!account.password.isEmpty())
      lines += pgpassLine(host, port, database, account.login, account.password).toUtf8() + '\n';
  }
  if (!writePrivate(QDir(out).filePath(QStringLiteral("pgpass")), lines) ||
      !writePrivate(QDir(out).filePath(QStringLiteral("accounts.html")),
                    handOutSheet(accounts, host, port, database).toUtf8())) {
    return failed(QStringLiteral("%1 に書けません").arg(out));
  }
  return 0;
}

int rollOver(const QCommandLineParser& options, RosterServer& server) {
  bool fromYear = false, toYear = false;
  const int year = options.value(QStringLiteral("year")).toInt(&fromYear);
  const int newYear = options.value(QStringLiteral("to-year")).toInt(&toYear);
  const QString from = options.value(QStringLiteral("class"));
  const QString to = options.value(QStringLiteral("to"));
  if (!fromYear || !toYear || from.isEmpty() || to.isEmpty()) {
    return failed(QStringLiteral("roll-over には --class, --year, --to, --to-year を指定します"));
  }
  const std::optional<qint64> fromClass = server.classId(from, year, options.value(QStringLiteral("school")));
  if (!fromClass) return failed(server.error());
  const std::optional<qint64> newClass = server.rollOver(*fromClass, to, newYear);
  if (!newClass) return failed(server.error());
  for (const QString& teacher : options.values(QStringLiteral("teacher"))) {
    if (!server.addTeacher(*newClass, teacher)) return failed(server.error());
  }
  return 0;
}

// Export first: the rows are removed only once the file holding them was written.
int removeOrExport(const QCommandLineParser& options, RosterServer& server, bool remove) {
  const QStringList arguments = options.positionalArguments();
  const QString file = options.value(QStringLiteral("export"));
  if (arguments.size() != 2 || file.isEmpty()) {
    return failed(QStringLiteral("%1 にはログイン名と --export のファイルを指定します").arg(arguments[0]));
  }
  const std::optional<QByteArray> data = server.learnerData(arguments[1]);
  if (!data) return failed(server.error());
  if (!writePrivate(file, *data)) return failed(QStringLiteral("%1 に書けません").arg(file));
  if (!remove) return 0;
  const std::optional<qint64> removed = server.removeLearner(arguments[1]);
  if (!removed) return failed(server.error());
  QTextStream(stdout) << arguments[1] << '\t' << *removed << Qt::endl;
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zorbin-classroom"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORBIN_VERSION));
  QCommandLineParser options;
  options.setApplicationDescription(
      QStringLiteral("学級の記録のサーバーの管理: enroll 名簿.csv / roll-over / export ログイン名 / remove ログイン名\n"
                     "接続は psql と同じ（PGHOST, PGPORT, PGDATABASE, PGUSER, PGSERVICE, ~/.pgpass）。"));
  options.addHelpOption();
  options.addVersionOption();
  options.addPositionalArgument(QStringLiteral("command"), QStringLiteral("enroll, roll-over, export, remove"));
  options.addOptions({
      {QStringLiteral("year"), QStringLiteral("学級の年度（例 2026）"), QStringLiteral("year")},
      {QStringLiteral("school"), QStringLiteral("学校（地区で使うとき）"), QStringLiteral("school")},
      {QStringLiteral("teacher"), QStringLiteral("学級の先生のログイン名（何度でも）"), QStringLiteral("role")},
      {QStringLiteral("out"), QStringLiteral("配布用の紙と pgpass を書くフォルダー"), QStringLiteral("folder")},
      {QStringLiteral("ca"), QStringLiteral("クライアント証明書にするとき: 学校の CA の証明書、次に鍵"),
       QStringLiteral("file")},
      {QStringLiteral("pgpass-host"), QStringLiteral(".pgpass の行のホスト"), QStringLiteral("host"),
       QStringLiteral("*")},
      {QStringLiteral("pgpass-port"), QStringLiteral(".pgpass の行のポート"), QStringLiteral("port"),
       QStringLiteral("*")},
      {QStringLiteral("pgpass-dbname"), QStringLiteral(".pgpass の行のデータベース"), QStringLiteral("name")},
      {QStringLiteral("class"), QStringLiteral("roll-over: いまの学級"), QStringLiteral("name")},
      {QStringLiteral("to"), QStringLiteral("roll-over: 新しい学級"), QStringLiteral("name")},
      {QStringLiteral("to-year"), QStringLiteral("roll-over: 新しい年度"), QStringLiteral("year")},
      {QStringLiteral("export"), QStringLiteral("export, remove: 記録を書き出すファイル"), QStringLiteral("file")},
  });
  options.process(app);
  const QString command = options.positionalArguments().value(0);
  RosterServer server;
  if (command.isEmpty()) return failed(QStringLiteral("コマンドを指定します（--help）"));
  if (!server.open()) return failed(server.error());
  if (command == QStringLiteral("enroll")) return enroll(options, server);
  if (command == QStringLiteral("roll-over")) return rollOver(options, server);
  if (command == QStringLiteral("export")) return removeOrExport(options, server, false);
  if (command == QStringLiteral("remove")) return removeOrExport(options, server, true);
  return failed(QStringLiteral("知らないコマンドです: %1").arg(command));
}
