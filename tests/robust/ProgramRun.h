// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace robust {

// A command of the main window that opens a window, and the title of the window it opens.
struct Command {
  const char* keys;       // the shortcut, in xdotool's names
  const char* title;      // the window it opens
  QStringList closeKeys;  // what closes that window again
  bool answers;           // a drill: one problem is answered before it closes
};

// The drills by their shortcuts, the 9x9 table, the settings dialog and the help viewer
// (functions, so that tables of test cases built before main() can use them).
const Command& subtractionDrill();
const QList<Command>& everyCommand();
// The results log window (成績一覧), from the main window's Ctrl+R.
const Command& logWindow();

// The title of the one message that tells the learner the learning history cannot be kept.
inline const QString kHistoryNotice = QStringLiteral("学習の記録確認");

// One run of the real program, started from a program folder (the executable with its
// sounds, pictures and help) on a configuration folder of its own, under the test's X
// session, and driven only through the X server.
class ProgramRun {
 public:
  // fileSizeLimit >= 0 limits the size of every file the program may write, as a full disk
  // would: no write larger than that gets through (root included).
  ProgramRun(const QString& programDir, const QString& configHome, qint64 fileSizeLimit = -1);
  ~ProgramRun();

  // A variable of the program's environment, set before start().
  void setEnvironment(const QString& name, const QString& value);
  bool start();
  // The most memory the program held at once (peak resident set), in kilobytes; 0 when it
  // cannot be read.
  qint64 peakResidentKb() const;
  // Ends the program at once should it ever hold more than that much memory, so that a
  // program reading a device without end cannot take the machine's memory. Set before
  // start(); true afterwards when it had to.
  void limitResidentMemory(qint64 kilobytes) { memoryLimitKb_ = kilobytes; }
  bool endedForMemory() const { return endedForMemory_; }
  // Changes the limit of the running program (-1: none), as a disk that fills up or is
  // cleared while the program runs.
  bool setFileSizeLimit(qint64 bytes);
  bool running() const { return process_.state() == QProcess::Running; }
  qint64 pid() const { return process_.processId(); }
  // Everything the program printed, for failure reports.
  QString output();

  // The main window once it is mapped (after the splash screen when that is on).
  QString mainWindow();
  QStringList windows(const QString& title) const;
  QString waitForWindow(const QString& title, int timeoutMs = 15000) const;
  bool waitUntilGone(const QString& title, int timeoutMs = 15000) const;
  // Opens the window of the command from the main window, answers one problem when it is a
  // drill, and closes it again. Empty text when all went well, otherwise what went wrong.
  QString openAndClose(const Command& command);
  // Waits for the message box with that title and closes it with Enter; false when none came.
  bool closeMessage(const QString& title);
  // Ends the program through the main window's menu and waits for it to end by itself.
  bool endFromMenu();

 private:
  void watchMemory();

  QTemporaryDir dataHome_;  // the run's own learning history and cache
  QProcess process_;
  QString output_;
  QString main_;
  qint64 memoryLimitKb_ = -1;
  std::atomic<bool> endedForMemory_{false};
  std::atomic<bool> stopWatching_{false};
  std::thread memoryWatch_;
};

}  // namespace robust
