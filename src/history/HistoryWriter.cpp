// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryWriter.h"

#include "history/HistoryRecorder.h"
#include "history/SqliteHistoryStore.h"

namespace zorbin {

HistoryWriter::HistoryWriter(QString path) : path_(std::move(path)) {}

HistoryWriter::~HistoryWriter() = default;

bool HistoryWriter::ready() {
  if (!store_) store_ = std::make_unique<SqliteHistoryStore>(path_);
  if (store_->isOpen()) return true;
  if (!store_->open()) {
    emit faulted(faultReason(store_->status()));
    return false;
  }
  if (!store_->setAsidePath().isEmpty()) emit damagedFileSetAside(store_->setAsidePath());
  if (pendingLog_) {
    std::vector<SheetRecord> rows = std::move(pendingLog_->rows);
    const std::string name = pendingLog_->learnerName;
    pendingLog_.reset();
    if (const auto learner = learnerUuid(name)) {
      for (SheetRecord& row : rows) row.learnerUuid = *learner;
      check(store_->importLogOnce(rows));
    }
  }
  return store_->isOpen();
}

std::optional<std::string> HistoryWriter::learnerUuid(const std::string& name) {
  const auto learner = store_->learner(name);
  if (!learner) {
    check(false);
    return std::nullopt;
  }
  return learner->uuid;
}

void HistoryWriter::check(bool ok) {
  if (ok) return;
  if (store_->status().fault == StoreFault::Corrupt && store_->startAfresh()) {
    emit damagedFileSetAside(store_->setAsidePath());
    // The sheets being worked go on in the fresh history, from their next answer.
    for (auto& [uuid, open] : openSheets_) {
      if (const auto learner = learnerUuid(open.learnerName)) {
        open.sheet.learnerUuid = *learner;
        store_->beginSheet(open.sheet);
      }
    }
    return;
  }
  emit faulted(faultReason(store_->status()));
}

void HistoryWriter::importLog(std::vector<SheetRecord> rows, const std::string& learnerName) {
  pendingLog_ = PendingLog{std::move(rows), learnerName};
  ready();
}

void HistoryWriter::beginSheet(SheetRecord sheet, const std::string& learnerName) {
  OpenSheet& open = openSheets_[sheet.uuid];
  open = {sheet, learnerName};
  if (!ready()) return;
  const auto learner = learnerUuid(learnerName);
  if (!learner) return;
  open.sheet.learnerUuid = *learner;
  check(store_->beginSheet(open.sheet));
}

void HistoryWriter::addAnswer(const std::string& sheetUuid, const AnswerRecord& answer, const SheetProgress& progress) {
  if (!ready()) return;
  check(store_->addAnswer(sheetUuid, answer, progress));
}

void HistoryWriter::endSheet(const std::string& sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved,
                             const SheetProgress& progress) {
  openSheets_.erase(sheetUuid);
  if (!ready()) return;
  check(store_->endSheet(sheetUuid, ending, endedAt, saved, progress));
}

void HistoryWriter::checkpoint() {
  if (store_ && store_->isOpen()) store_->checkpoint();
}

}  // namespace zorbin
