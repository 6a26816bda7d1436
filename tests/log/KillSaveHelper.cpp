// SPDX-License-Identifier: GPL-3.0-or-later
// Saves results into the results log of an INI store, one after another, until it is killed.
// Each new row carries the next number in its average column, so a reader can tell a whole
// log (25 consecutive numbers) from a torn one. "saving" is printed once the first save is
// kept, so the killer knows the loop is running. Usage: kill_save_helper <file.ini>
#include <QCoreApplication>
#include <cstdio>

#include "core/ResultsLog.h"
#include "platform/QSettingsStore.h"
#include "support/LogRows.h"

using namespace zorbin;

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kill_save_helper <file.ini>\n");
    return 2;
  }
  auto store = QSettingsStore::atFile(QString::fromLocal8Bit(argv[1]));
  ResultsLog log = readResultsLog(*store);
  const int filled = log.filledCount();
  int next = filled == 0 ? 1 : std::stoi(log.row(filled)[LogAve]) + 1;
  for (bool first = true;; first = false) {
    log.add(numberedLogRow(next++));
    if (!writeResultsLog(log, *store)) return 1;
    if (first) {
      std::puts("saving");
      std::fflush(stdout);
    }
  }
}
