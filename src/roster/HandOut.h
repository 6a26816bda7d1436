// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "Roster.h"

namespace zorbin {

// A pupil's account on the classroom server as the roster made it: their login role and
// either a password (made once, shown only on the hand-out sheet) or the folder of their
// client certificate.
struct Account {
  RosterEntry entry;
  QString login;
  QString password;           // empty for an account that existed before, or a certificate
  QString certificateFolder;  // empty for a password
};

// A line of libpq's password file: host:port:database:user:password, with ':' and '\' in a
// field written as "\:" and "\\"; "*" matches any host or port.
QString pgpassLine(const QString& host, const QString& port, const QString& database, const QString& login,
                   const QString& password);

// The sheet a teacher prints and hands out, one card a pupil: class, number, name, login,
// and the password with its ~/.pgpass line (or where the certificate is); every text from
// the roster as plain text. An HTML page for the browser's printing.
QString handOutSheet(const std::vector<Account>& accounts, const QString& host, const QString& port,
                     const QString& database);

}  // namespace zorbin
