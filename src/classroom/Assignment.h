// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/History.h"
#include "core/Sheet.h"

namespace zorbin {

// Work a teacher set for a class (宿題): a sheet of one of the five drills under the given
// settings, to be done by a day.
struct Assignment {
  QString id;  // the server's UUID
  SheetKind kind = SheetKind::Addition;
  SheetSettings settings;
  QDate dueOn;
  QString className;
  bool done = false;  // a sheet of it was finished on this machine

  bool operator==(const Assignment&) const = default;
};

// "足し算 10 問（1月20日まで）".
QString assignmentCaption(const Assignment& assignment);

// What a machine keeps of the work set for it between its connections (the history file's
// classroom state): JSON, read back leniently (a row that does not read is passed over).
QByteArray assignmentsJson(const std::vector<Assignment>& assignments);
std::vector<Assignment> assignmentsFromJson(const QByteArray& json);

// How a learner did the work: their finished or unfinished sheet of it.
struct AssignmentWork {
  std::string learnerName;
  std::string account;
  bool finished = false;
  int rate = 0;
  double secondsPerProblem = 0;
  std::int64_t endedAt = 0;  // milliseconds since 1970; 0 while open
};

// An assignment of a class with every sheet done for it, as the teacher sees it.
struct ClassAssignment {
  Assignment assignment;
  std::vector<AssignmentWork> work;
};

}  // namespace zorbin

Q_DECLARE_METATYPE(zorbin::Assignment)
