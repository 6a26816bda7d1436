// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/History.h"

namespace zorbin {

// What went wrong with a store, as the program tells the learner about it.
enum class StoreFault {
  None,
  CannotOpen,  // the folder or the file cannot be made or opened
  NotAFile,    // a folder, a named pipe, a device or a link to one stands under the file's name
  ReadOnly,    // the file or its folder cannot be written
  Corrupt,     // the file is not a history the program can read
  Full,        // the disk (or the file-size limit) is full, or reading or writing failed
  Busy,        // another copy of the program held the file longer than the wait allows
  TooNew,      // written by a newer version of the program
  Other,
};

struct StoreStatus {
  StoreFault fault = StoreFault::None;
  std::string detail;  // the database's own words, for the message and the terminal
  bool ok() const { return fault == StoreFault::None; }
};

// The running figures of a sheet, written with each answer, so a sheet cut short keeps them.
// They count every answer the drill took, also one the history could not keep: the store
// counts those it kept, and a sheet shows the difference as missing.
struct SheetProgress {
  int answered = 0;
  int correct = 0;
  std::int64_t correctSeconds = 0;
  std::int64_t correctMillis = 0;
  int averageSeconds = 0;
  int rate = 0;
  std::int64_t answerMillis = 0;
};

// Which sheets a reader wants: of one learner (empty: every learner), of these kinds (empty:
// every kind), started at or after `since`.
struct SheetQuery {
  std::string learnerUuid;
  std::vector<SheetKind> kinds;
  std::int64_t since = 0;
};

struct SheetWithAnswers {
  SheetRecord sheet;
  std::vector<AnswerRecord> answers;
};

// The learning history: learners, their sheets and every accepted answer. An instance is
// used from one thread only (each thread opens its own); several instances, in one program
// or in two copies of it, may use one history at once, and nothing committed is lost.
// Every record carries a UUID made where it was first written; the store fills in an empty
// one. Every call reports failure by its result and leaves the reason in status().
class HistoryStore {
 public:
  virtual ~HistoryStore() = default;

  virtual const StoreStatus& status() const = 0;

  // The learner of that name, added when new; nullopt on failure.
  virtual std::optional<LearnerRecord> learner(std::string_view name) = 0;
  virtual std::vector<LearnerRecord> learners() = 0;

  // A new sheet (its learnerUuid set), open until endSheet().
  virtual bool beginSheet(const SheetRecord& sheet) = 0;
  // One accepted answer of the sheet, with the sheet's figures after it, as one change.
  virtual bool addAnswer(std::string_view sheetUuid, const AnswerRecord& answer, const SheetProgress& progress) = 0;
  // The sheet's end, with its figures at the end (which count the answers whose writing
  // failed).
  virtual bool endSheet(std::string_view sheetUuid, SheetEnding ending, std::int64_t endedAt, bool saved,
                        const SheetProgress& progress) = 0;
  // Whole sheets with their answers, as one change.
  virtual bool addSheets(std::span<const SheetWithAnswers> sheets) = 0;
  // The rows of the 25-row results log, once for the whole history: the first call adds
  // them; every later call (also from another copy of the program) adds nothing. True
  // when the history holds them afterwards.
  virtual bool importLogOnce(std::span<const SheetRecord> rows) = 0;

  // The sheets, newest first.
  virtual std::vector<SheetRecord> sheets(const SheetQuery& query) = 0;
  virtual std::optional<SheetRecord> sheet(std::string_view uuid) = 0;
  // The answers of one sheet in problem order.
  virtual std::vector<AnswerRecord> answers(std::string_view sheetUuid) = 0;
  // Every answer of the sheets, sheet by sheet from the oldest, in problem order; the
  // visitor returns false to stop. False when reading failed.
  virtual bool forEachAnswer(const SheetQuery& query,
                             const std::function<bool(const SheetRecord&, const AnswerRecord&)>& visit) = 0;

  // A learner's new name; fails when another learner has that name (merge them instead).
  virtual bool renameLearner(std::string_view learnerUuid, std::string_view name) = 0;
  // Every sheet of one learner becomes another's, as one change; the first learner goes.
  virtual bool mergeLearner(std::string_view fromUuid, std::string_view intoUuid) = 0;
  // Removes a learner with all their sheets and answers; or the whole history.
  virtual bool deleteLearner(std::string_view learnerUuid) = 0;
  virtual bool deleteAll() = 0;
};

}  // namespace zorbin
