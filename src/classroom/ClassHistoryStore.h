// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ClassRecords.h"
#include "history/HistoryStore.h"

namespace zorbin {

class ClassroomServer;

// The learning history of one class as the classroom server holds it, behind the same
// interface as this machine's own: a teacher's session reads every learner of the class, a
// learner's session only their own rows. It only reads; every change fails with ReadOnly
// (the learners' machines write, through the uploader). A server that cannot be read
// reports CannotOpen with the server's words.
class ClassHistoryStore : public HistoryStore {
 public:
  ClassHistoryStore(ClassroomServer& server, ClassChoice theClass);

  ClassRecords& records() { return records_; }

  const StoreStatus& status() const override { return status_; }
  std::optional<LearnerRecord> learner(std::string_view name) override;
  std::vector<LearnerRecord> learners() override;
  bool beginSheet(const SheetRecord& sheet) override;
  bool addAnswer(std::string_view sheetUuid, const AnswerRecord& answer, const SheetProgress& progress) override;
  bool endSheet(std::string_view sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved,
                const SheetProgress& progress) override;
  bool addSheets(std::span<const SheetWithAnswers> sheets) override;
  bool importLogOnce(std::span<const SheetRecord> rows) override;
  std::vector<SheetRecord> sheets(const SheetQuery& query) override;
  std::optional<SheetRecord> sheet(std::string_view uuid) override;
  std::vector<AnswerRecord> answers(std::string_view sheetUuid) override;
  bool forEachAnswer(const SheetQuery& query,
                     const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit) override;
  bool renameLearner(std::string_view learnerUuid, std::string_view name) override;
  bool mergeLearner(std::string_view fromUuid, std::string_view intoUuid) override;
  bool deleteLearner(std::string_view learnerUuid) override;
  bool deleteAll() override;

 private:
  bool readOnly();
  // Sets the status from the server's last read: fine, or what failed.
  template <typename T>
  T read(T value, bool succeeded);

  ClassroomServer& server_;
  ClassRecords records_;
  StoreStatus status_;
};

}  // namespace zorbin
