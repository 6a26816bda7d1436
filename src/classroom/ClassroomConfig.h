// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace zorbin {

// Where the classroom's PostgreSQL database is, as the school's administrator wrote it in
// ZORBIN/classroom.ini of a system configuration folder (/etc/xdg/ZORBIN/classroom.ini):
//
//   [Classroom]
//   service=zorbin          ; a libpq service of pg_service.conf, or the keywords below
//   host=db.school.example
//   port=5432
//   dbname=zorbin
//   sslmode=verify-full
//   sslrootcert=/etc/ssl/certs/school-ca.pem
//   class=3年2組
//
// Everything but "class" is a libpq connection keyword; whatever is left out libpq takes
// from its own places (PGSERVICE and the other PG* variables, the service files), and the
// role is the login name of the user unless the file or the service names one. Credentials
// never come from here: a password is refused, libpq finds it in ~/.pgpass, or the server
// takes a client certificate from ~/.postgresql/.
struct ClassroomConfig {
  QString path;                               // the file it was read from
  QList<QPair<QString, QString>> connection;  // libpq keywords and values, in file order
  QString className;                          // the class this machine's learners are in
  QString problem;                            // why the file cannot be used; empty when it can

  // The connection keywords as QSqlDatabase::setConnectOptions takes them (libpq's form,
  // values quoted where needed, ';' between them), with the program's own time limits and
  // keep-alives before them so that the file may set others.
  QString connectOptions() const;
};

// The system configuration folders, most important first: XDG_CONFIG_DIRS, or /etc/xdg.
QStringList systemConfigFolders();

// The first ZORBIN/classroom.ini found in the folders. nullopt when there is none: the
// classroom is off and no server is contacted. A file that cannot be used comes back with
// its problem set (and no connection).
std::optional<ClassroomConfig> findClassroomConfig(const QStringList& folders = systemConfigFolders());

// Reads one file: a regular file of at most 64 KiB, looked at before it is opened, so a FIFO
// or a device in its place is refused without waiting.
ClassroomConfig readClassroomConfig(const QString& path);

}  // namespace zorbin
