// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a learning history for trying the 学習の記録 window on many sheets:
//   history_generate <file> [sheets=10000] [answers per sheet=50]
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "HistoryGenerator.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fputs("usage: history_generate <file> [sheets] [answers per sheet]\n", stderr);
    return 2;
  }
  const int sheets = args.size() > 2 ? args[2].toInt() : 10000;
  const int answers = args.size() > 3 ? args[3].toInt() : 50;
  return zorbin::generateHistory(args[1], sheets, answers, QDateTime::currentMSecsSinceEpoch()) ? 0 : 1;
}
