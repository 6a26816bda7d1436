// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FinishedSheet.h"
#include "core/History.h"
#include "core/ResultsLog.h"
#include "history/HistoryStore.h"

namespace zorbin {

class HistoryWriter;

// Where a sheet of chosen problems came from.
struct PracticeOrigin {
  bool practice = false;  // the missed problems of a sheet, or weak facts, asked again
  std::string sheetUuid;  // the sheet whose missed problems it asks; empty for weak facts
  bool today = false;     // きょうの練習 (kept as a line of the sheet's options)
  // The id of the work a teacher set that this sheet does (宿題), kept as a line
  // "assignment=<id>" of the sheet's options; empty when none.
  std::string assignment = {};
};

// Writes the learning history as the learner works, without ever making the learner wait:
// every call returns at once and the writing happens on a thread of its own, with its own
// connection to the file. The file is opened on the first call (never at start-up), and the
// results log is taken into it then, once. A fault never reaches the caller: it is told by
// faulted(), once per run; later ones are silent.
class HistoryRecorder : public QObject {
  Q_OBJECT
 public:
  // resultsLog gives the 25-row log as it is when the history is first used (called on the
  // calling thread); clock the time in milliseconds since 1970.
  HistoryRecorder(QString path, std::function<ResultsLog()> resultsLog, std::function<std::int64_t()> clock = {},
                  QObject* parent = nullptr);
  // Writes what was handed over (waiting a few seconds at most), then stops.
  ~HistoryRecorder() override;

  const QString& path() const { return path_; }

  // A sheet starts now for the learner of that name; returns its UUID for the calls below.
  std::string beginSheet(SheetKind kind, const SheetSettings& settings, const std::string& learnerName,
                         const PracticeOrigin& origin = {});
  void recordAnswer(const std::string& sheetUuid, const AnsweredProblem& problem);
  // The sheet ended; nothing is recorded for it afterwards. A sheet never ended stays open
  // in the history and shows as cut short (中断).
  void endSheet(const std::string& sheetUuid, SheetEnding ending, bool saved);
  // The sheets begun and not yet ended.
  std::vector<std::string> openSheets() const;

  // Opens the history now, taking the results log in on its first use, so that a reader
  // finds it ready.
  void prepare(const std::string& learnerName);
  // Waits until everything handed over is written, for at most timeoutMs. False when the
  // time ran out.
  bool flush(int timeoutMs);
  // Writes what was handed over, then copies the file's journal into it (so that
  // history.sqlite alone holds everything), waiting for at most timeoutMs. The recorder does
  // this on its own every few minutes after a write, and when it goes.
  bool checkpoint(int timeoutMs);

  static constexpr int kCheckpointEveryMs = 3 * 60 * 1000;

 signals:
  // The first fault of this run, in words for the learner.
  void faulted(const QString& reason);
  // The file was damaged: it now lies at `path`, and a fresh history was started.
  void damagedFileSetAside(const QString& path);

 private:
  struct OpenSheet {
    std::int64_t startedAt = 0;
    SheetProgress progress;
  };
  // Now by the clock, but never before the sheet began: a clock set back while a sheet is
  // worked (by hand, or by the network's time) dates its answers at its start.
  std::int64_t timeIn(const OpenSheet& sheet) const;
  void post(std::function<void(HistoryWriter&)> job);
  void ensureStarted(const std::string& learnerName);
  void writerFaulted(const QString& reason);
  void checkpointIfDue();

  QString path_;
  std::function<ResultsLog()> resultsLog_;
  std::function<std::int64_t()> clock_;
  QThread thread_;
  HistoryWriter* writer_ = nullptr;  // lives on thread_
  QHash<QString, OpenSheet> open_;
  bool told_ = false;
  QTimer checkpoints_;
  bool checkpointDue_ = false;  // written since the last checkpoint
};

// Words for the learner about a fault of the history, met while writing it or reading it.
enum class StoreUse { Writing, Reading };
QString faultReason(const StoreStatus& status, StoreUse use = StoreUse::Writing);

}  // namespace zorbin
