// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "core/ResultsLog.h"
#include "core/SettingsStore.h"

namespace zorbin {

// The one owner of the results log: the 25 rows of this run and the store they live in.
// Every change is made to the log as the store holds it at that moment (what other copies of
// the program saved since included), under the store's hold against those copies, and
// written back as one durable change; changed() tells the windows afterwards.
class ResultsLogStore : public QObject {
  Q_OBJECT
 public:
  explicit ResultsLogStore(SettingsStore& store, QObject* parent = nullptr);

  // Start-up: LogData(1)..LogData(25); a missing key is a free row. Emits nothing.
  void load();

  const ResultsLog& rows() const { return log_; }

  // A saved result: the row goes into the first free row, or in place of the oldest when all
  // are filled. False when the store could not keep it: the log and the store stay exactly as
  // they were (a retry on a full log drops one row, not two).
  bool add(const LogRow& row);
  // Closes the gaps of the log, keeping the order.
  bool compact();
  // Empties one row that holds each record (a free row holds none), then closes the gaps.
  bool remove(const std::vector<LogRow>& records);
  // compact() and remove() return false when the store could not keep the change: the log
  // of this run takes it all the same, and the store keeps what it had.

 signals:
  void changed();

 private:
  bool changeAndCompact(const std::function<void(ResultsLog&)>& change);

  SettingsStore& store_;
  ResultsLog log_;
};

}  // namespace zorbin
