// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zorbin {

// One pupil of a class's roster: 出席番号, 氏名, the class, and the login name of their
// account on the school's machines where the roster gives one (else the server makes one).
struct RosterEntry {
  int number = 0;
  QString fullName;
  QString className;
  QString login;
};

struct Roster {
  std::vector<RosterEntry> entries;
  QString problem;  // what is wrong with the file (line and reason); empty when it reads
};

// A roster as a spreadsheet program saves it as CSV (UTF-8, with or without a byte-order
// mark): a header of 出席番号, 氏名 and 学級 (also 組 or クラス) and, optionally, ログイン名,
// in any order, then one pupil a line. A number that is not 1–999, an empty name or class,
// a name beyond 64 characters or a number given twice in one class is refused with its line.
Roster readRoster(const QByteArray& csv);

}  // namespace zorbin
