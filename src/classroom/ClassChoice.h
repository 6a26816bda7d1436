// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace zorbin {

// A class as the teacher chooses it: one of the server's classes (a name in a school year, of
// a school in a district), or, with id 0, a class name that machines gave for learners the
// server has in no class.
struct ClassChoice {
  std::int64_t id = 0;
  QString name;
  int schoolYear = 0;
  QString school;

  // "3年2組（2026年度）", the school before it in a district; a name the machines gave is
  // "3年2組（端末の設定）"; no name at all "（学級名なし）".
  QString caption() const;
  bool operator==(const ClassChoice&) const = default;
};

// The class to read when `wanted` is asked for, of the classes the session may read (newest
// school year first): a server's class as it is; for a name a machine gave, the newest
// server's class of that name, or the first class when the machine gave none; else the name
// as it is.
ClassChoice chosenClass(const std::vector<ClassChoice>& classes, const ClassChoice& wanted);

}  // namespace zorbin
