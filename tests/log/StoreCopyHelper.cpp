// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the program's store use, as a second copy of the program beside another does
// it: saves results into the log of an INI store, one after another, each row carrying the
// copy's name and its number in the average column, and writes a setting of its own after
// each save. Usage: store_copy_helper <file.ini> <name> <saves>
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "core/ResultsLog.h"
#include "platform/QSettingsStore.h"

using namespace zorbin;

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: store_copy_helper <file.ini> <name> <saves>\n");
    return 2;
  }
  auto store = QSettingsStore::atFile(QString::fromLocal8Bit(argv[1]));
  const std::string name = argv[2];
  const int saves = std::stoi(argv[3]);
  // The log as this copy read it at its start; every save brings it up to date.
  ResultsLog log = readResultsLog(*store);
  for (int n = 1; n <= saves; ++n) {
    LogRow row;
    row.columns = {"2026/12/20", name, "10", "2", "2", std::to_string(n), "80", "－"};
    if (!changeResultsLog(*store, log, [&row](ResultsLog& current) { current.add(row); })) return 1;
    if (!store->write(Section::Config, "Copy" + name, std::to_string(n))) return 1;
  }
  return 0;
}
