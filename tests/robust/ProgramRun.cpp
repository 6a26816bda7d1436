// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRun.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <cstring>

#include "support/XSession.h"

namespace robust {
namespace {

const QString kMainTitle = QStringLiteral("ぞるびん for Windows");
// ﾌｧｲﾙ(&F) and its last item, 終了(&X) or ぞるびんの終了(&X).
QStringList menuEnd() { return {QStringLiteral("alt+f"), QStringLiteral("x")}; }

// A value of /proc/<pid>/status in kilobytes ("VmHWM:  61234 kB"), 0 when there is none.
qint64 statusKb(qint64 pid, const char* field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (pid <= 0 || !status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').front().toLongLong();
  }
  return 0;
}

}  // namespace

const Command& subtractionDrill() { return everyCommand()[1]; }

const Command& logWindow() {
  static const Command log{"ctrl+r", "成績一覧", menuEnd(), false};
  return log;
}

const QList<Command>& everyCommand() {
  static const QList<Command> commands{
      {"ctrl+a", "足し算", menuEnd(), true},
      {"ctrl+s", "引き算", menuEnd(), true},
      {"ctrl+d", "割り算", menuEnd(), true},
      {"ctrl+m", "掛け算", menuEnd(), true},
      {"ctrl+e", "消費税", menuEnd(), true},
      {"ctrl+t", "九九", menuEnd(), true},
      {"ctrl+k", "各種設定", {QStringLiteral("Escape")}, false},
      {"F1", "ぞるびん ヘルプ", {QStringLiteral("alt+F4")}, false},
  };
  return commands;
}

ProgramRun::ProgramRun(const QString& programDir, const QString& configHome, qint64 fileSizeLimit) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  // The learning history and the cache of this run alone, never in the home folder of whoever
  // runs the tests.
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_.path());
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome_.filePath(QStringLiteral("cache")));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // No sound server either: the program must stay silent, not wait for one.
  environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
  process_.setProcessEnvironment(environment);
  process_.setProgram(QDir(programDir).filePath(QStringLiteral("zorbin")));
  process_.setWorkingDirectory(QDir::tempPath());
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setChildProcessModifier([fileSizeLimit] {
    // A write past a limit fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (fileSizeLimit < 0) return;
    const rlimit limit{static_cast<rlim_t>(fileSizeLimit), RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
}

void ProgramRun::setEnvironment(const QString& name, const QString& value) {
  QProcessEnvironment environment = process_.processEnvironment();
  environment.insert(name, value);
  process_.setProcessEnvironment(environment);
}

bool ProgramRun::setFileSizeLimit(qint64 bytes) {
  const rlimit limit{bytes < 0 ? RLIM_INFINITY : static_cast<rlim_t>(bytes), RLIM_INFINITY};
  return prlimit(static_cast<pid_t>(pid()), RLIMIT_FSIZE, &limit, nullptr) == 0;
}

ProgramRun::~ProgramRun() {
  if (running()) {
    process_.kill();
    process_.waitForFinished(5000);
  }
  stopWatching_ = true;
  if (memoryWatch_.joinable()) memoryWatch_.join();
}

bool ProgramRun::start() {
  process_.start();
  if (!process_.waitForStarted(10000)) return false;
  if (memoryLimitKb_ > 0) memoryWatch_ = std::thread([this] { watchMemory(); });
  return true;
}

void ProgramRun::watchMemory() {
  const qint64 process = pid();
  while (!stopWatching_ && ::kill(static_cast<pid_t>(process), 0) == 0) {
    if (statusKb(process, "VmRSS:") > memoryLimitKb_) {
      endedForMemory_ = true;
      ::kill(static_cast<pid_t>(process), SIGKILL);
      return;
    }
    QThread::msleep(20);
  }
}

qint64 ProgramRun::peakResidentKb() const { return statusKb(pid(), "VmHWM:"); }

QString ProgramRun::output() {
  output_ += QString::fromUtf8(process_.readAll());
  return output_;
}

QStringList ProgramRun::windows(const QString& title) const { return x11test::x11::windows(pid(), title); }

QString ProgramRun::waitForWindow(const QString& title, int timeoutMs) const {
  const QString window = x11test::x11::waitForWindow(pid(), title, timeoutMs);
  // A window just mapped may not have taken the focus into its first control yet.
  if (!window.isEmpty()) QThread::msleep(700);
  return window;
}

bool ProgramRun::waitUntilGone(const QString& title, int timeoutMs) const {
  return x11test::x11::waitUntilGone(pid(), title, timeoutMs);
}

QString ProgramRun::mainWindow() {
  // The splash screen, when it is on, stays five seconds before the main window opens.
  if (main_.isEmpty()) main_ = waitForWindow(kMainTitle, 30000);
  return main_;
}

QString ProgramRun::openAndClose(const Command& command) {
  const QString title = QString::fromUtf8(command.title);
  if (mainWindow().isEmpty()) return QStringLiteral("no main window");
  if (!x11test::x11::pressKeys(main_, {QString::fromUtf8(command.keys)}))
    return QStringLiteral("could not press ") + command.keys;
  const QString window = waitForWindow(title);
  if (window.isEmpty()) return title + QStringLiteral(" did not open");
  if (command.answers) {
    if (!x11test::x11::typeText(window, QStringLiteral("1")) ||
        !x11test::x11::pressKeys(window, {QStringLiteral("Return")}))
      return QStringLiteral("could not answer in ") + title;
  }
  if (!running()) return QStringLiteral("the program ended in ") + title;
  // A window that is still building itself may miss the first keys: try again once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt > 0) x11test::x11::pressKeys(window, {QStringLiteral("Escape")});
    x11test::x11::pressKeys(window, command.closeKeys);
    if (waitUntilGone(title, 5000)) return running() ? QString() : QStringLiteral("the program ended closing ") + title;
  }
  return title + QStringLiteral(" did not close");
}

bool ProgramRun::closeMessage(const QString& title) {
  const QString box = waitForWindow(title);
  if (box.isEmpty()) return false;
  x11test::x11::pressKeys(box, {QStringLiteral("Return")});
  return waitUntilGone(title, 5000);
}

bool ProgramRun::endFromMenu() {
  if (mainWindow().isEmpty() || !running()) return false;
  x11test::x11::pressKeys(main_, menuEnd());
  // The farewell sound plays before the program ends.
  if (!process_.waitForFinished(20000)) return false;
  output();
  return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

}  // namespace robust
