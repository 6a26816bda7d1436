// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassHistoryStore.h"

#include "ClassroomServer.h"

namespace zorbin {

ClassHistoryStore::ClassHistoryStore(ClassroomServer& server, ClassChoice theClass)
    : server_(server), records_(server, std::move(theClass)) {}

template <typename T>
T ClassHistoryStore::read(T value, bool succeeded) {
  status_ = succeeded ? StoreStatus{} : StoreStatus{StoreFault::CannotOpen, server_.error().toStdString()};
  return value;
}

bool ClassHistoryStore::readOnly() {
  status_ = {StoreFault::ReadOnly, "the class's history on the server is read here, not written"};
  return false;
}

std::optional<LearnerRecord> ClassHistoryStore::learner(std::string_view name) {
  const auto learners = records_.learners();
  if (!learners) return read(std::optional<LearnerRecord>(), false);
  for (const ClassLearner& learner : *learners) {
    if (learner.learner.name == name) return read(std::optional<LearnerRecord>(learner.learner), true);
  }
  // A learner is added by their machine only.
  readOnly();
  return std::nullopt;
}

std::vector<LearnerRecord> ClassHistoryStore::learners() {
  const auto learners = records_.learners();
  std::vector<LearnerRecord> result;
  if (learners) {
    for (const ClassLearner& learner : *learners) result.push_back(learner.learner);
  }
  return read(std::move(result), learners.has_value());
}

bool ClassHistoryStore::beginSheet(const SheetRecord&) { return readOnly(); }
bool ClassHistoryStore::addAnswer(std::string_view, const AnswerRecord&, const SheetProgress&) { return readOnly(); }
bool ClassHistoryStore::endSheet(std::string_view, SheetEnding, std::int64_t, bool, const SheetProgress&) {
  return readOnly();
}
bool ClassHistoryStore::addSheets(std::span<const SheetWithAnswers>) { return readOnly(); }
bool ClassHistoryStore::importLogOnce(std::span<const SheetRecord>) { return readOnly(); }
bool ClassHistoryStore::renameLearner(std::string_view, std::string_view) { return readOnly(); }
bool ClassHistoryStore::mergeLearner(std::string_view, std::string_view) { return readOnly(); }
bool ClassHistoryStore::deleteLearner(std::string_view) { return readOnly(); }
bool ClassHistoryStore::deleteAll() { return readOnly(); }

std::vector<SheetRecord> ClassHistoryStore::sheets(const SheetQuery& query) {
  auto sheets = records_.sheets(query);
  const bool succeeded = sheets.has_value();
  return read(sheets ? std::move(*sheets) : std::vector<SheetRecord>{}, succeeded);
}

std::optional<SheetRecord> ClassHistoryStore::sheet(std::string_view uuid) {
  auto sheet = records_.sheet(std::string(uuid));
  // No such sheet leaves the session open; a failed read gives it up.
  const bool succeeded = sheet.has_value() || server_.isOpen();
  return read(std::move(sheet), succeeded);
}

std::vector<AnswerRecord> ClassHistoryStore::answers(std::string_view sheetUuid) {
  auto answers = records_.answers(std::string(sheetUuid));
  const bool succeeded = answers.has_value();
  return read(answers ? std::move(*answers) : std::vector<AnswerRecord>{}, succeeded);
}

bool ClassHistoryStore::forEachAnswer(const SheetQuery& query,
                                      const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit) {
  const bool succeeded = records_.forEachAnswer(query, visit);
  return read(succeeded, succeeded);
}

}  // namespace zorbin
