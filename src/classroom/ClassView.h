// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ClassChoice.h"
#include "ClassRecords.h"
#include "core/ClassStatistics.h"
#include "core/FactModel.h"
#include "core/HistoryStatistics.h"

namespace zorbin {

class ClassRecords;

// What the teacher's 学級の記録 shows of one class over a period.
struct ClassView {
  ClassChoice theClass;
  std::vector<ClassChoice> classes;  // every class the teacher may read, for the chooser
  std::int64_t since = 0;
  std::vector<ClassLearnerSummary> learners;  // by name
  // For each learner, the basic facts できた and still to learn, by FactOperation, from every
  // answer they ever gave (not only those of the period).
  std::vector<std::array<Mastery, 3>> mastery;
  FactGrid facts;                            // the 9x9 table over the whole class
  std::vector<SheetRecord> sheets;           // of the period, newest first
  std::map<std::string, std::string> names;  // every learner UUID of the class to its name
  std::vector<ClassAssignment> assignments;  // the work set for the class (宿題)
  std::vector<MachineState> machines;        // the machines the teacher may see
  QString problem;                           // why it could not be read; empty when it could
};

// Reads the view of the class from the server: every learner of the class (also those
// without sheets in the period), their figures of the period and their mastery of the basic
// facts, and the class's weak facts from its 九九 and one-digit 掛け算 answers of the period.
ClassView readClassView(ClassRecords& records, std::int64_t since);

}  // namespace zorbin

Q_DECLARE_METATYPE(zorbin::ClassView)
