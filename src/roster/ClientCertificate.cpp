// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientCertificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include "files/BoundedFile.h"

namespace zorbin {
namespace {

constexpr qint64 kLargestCaFile = 64 * 1024;

QString run(const QStringList& arguments) {
  QProcess openssl;
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start(QStringLiteral("openssl"), arguments);
  if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
    return QStringLiteral("openssl %1: %2")
        .arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAll()).trimmed());
  }
  return {};
}

// A random serial number, so that nothing is written beside the CA's files.
QString serial() { return QStringLiteral("0x") + QString::number(QRandomGenerator::system()->generate64() >> 1, 16); }

}  // namespace

QString makeClientCertificate(const QString& caCertificate, const QString& caKey, const QString& login,
                              const QString& folder, int days) {
  for (const QString& file : {caCertificate, caKey}) {
    if (!isFileWithin(file, kLargestCaFile)) return QStringLiteral("%1 は学校の CA のファイルではありません").arg(file);
  }
  if (!QDir().mkpath(folder)) return QStringLiteral("フォルダー %1 を作れません").arg(folder);
  const QDir dir(folder);
  const QString key = dir.filePath(QStringLiteral("postgresql.key"));
  const QString request = dir.filePath(QStringLiteral("postgresql.csr"));
  const QString certificate = dir.filePath(QStringLiteral("postgresql.crt"));
  // The key is made readable by its owner only, before anything is written to it.
  QFile made(key);
  if (!made.open(QIODevice::WriteOnly) || !made.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    return QStringLiteral("%1 に書けません").arg(key);
  }
  made.close();
  QString problem = run({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-subj"),
                         QStringLiteral("/CN=") + login, QStringLiteral("-out"), request});
  if (problem.isEmpty()) {
    problem = run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                   QStringLiteral("-CA"), caCertificate, QStringLiteral("-CAkey"), caKey, QStringLiteral("-set_serial"),
                   serial(), QStringLiteral("-days"), QString::number(days), QStringLiteral("-out"), certificate});
  }
  QFile::remove(request);
  QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
  return problem;
}

}  // namespace zorbin
