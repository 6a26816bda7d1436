#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/History.h"

namespace zorbin {

class ClassroomServer;

// A learner of a class as the server knows them: the record their machine made, and the
// server role their rows belong to.
struct ClassLearner {
  LearnerRecord learner;
  std::string account;
};

// The sheets wanted: of one learner (empty: all of the class), of these kinds (empty: all),
// started at or after `since` (milliseconds since 1970).
struct ClassSheetQuery {
  std::string learnerUuid;
  std::vector<SheetKind> kinds;
  std::int64_t since = 0;
};

// What a teacher's session reads of one class from the classroom database. Every read
// returns nullopt (or false) when the server cannot be read, with the reason in the
// server's error(); rows a learner's machine wrote in a form this program does not know
// (an unknown kind or ending) are skipped.
class ClassRecords {
 public:
  ClassRecords(ClassroomServer& server, QString className);

  const QString& className() const { return className_; }

  // Every class name the server holds sheets of, in order.
  std::optional<QStringList> classNames();
  // The learners with sheets in the class, by name.
  std::optional<std::vector<ClassLearner>> learners();
  // The class's sheets, newest first.
  std::optional<std::vector<SheetRecord>> sheets(const ClassSheetQuery& query);
  // The answers of one sheet, in problem order.
  std::optional<std::vector<AnswerRecord>> answers(const std::string& sheetUuid);
  // Every answer of the class's sheets, sheet by sheet from the oldest, in problem order;
  // the visitor returns false to stop.
  bool forEachAnswer(const ClassSheetQuery& query,
                     const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit);

 private:
  ClassroomServer& server_;
  QString className_;
};

}  // namespace zorbin
