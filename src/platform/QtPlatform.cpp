// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "DisplaySession.h"
#include "EditorWindow.h"
#include "MessageBox.h"
#include "TextEditorLookup.h"
#include "core/EditorLines.h"
#include "core/WinVersion.h"
#ifdef ZORBIN_HAVE_X11
#include <signal.h>

#include <map>
#include <vector>

#include "KeyboardTyping.h"
#include "X11Display.h"
#include "X11FramePlaces.h"
#include "X11WindowState.h"
#endif

namespace zorbin {
namespace {

#ifdef ZORBIN_HAVE_X11
// The program file a process runs; empty when it cannot be told (it ended, or is another
// user's).
QString executableOf(qint64 process) {
  if (process <= 0) return {};
  return QFileInfo(QStringLiteral("/proc/%1/exe").arg(process)).symLinkTarget();
}

// The process that started this one; 0 when it cannot be told.
qint64 parentOf(qint64 process) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const qsizetype close = text.lastIndexOf(')');
  // "pid (name) state ppid ...": the name may hold blanks and parentheses.
  const QList<QByteArray> fields = text.mid(close + 2).split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

// Whether the process is the ancestor or was started by it, directly or further down.
bool descendsFrom(qint64 process, qint64 ancestor) {
  for (int depth = 0; process > 1 && depth < 64; ++depth) {
    if (process == ancestor) return true;
    process = parentOf(process);
  }
  return false;
}

// Lets the window repaint while the program waits for another one; what the learner does
// meanwhile waits until then.
void keepResponding() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QThread::msleep(20);
}

// The busy cursor over the program's windows for the time of a wait.
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

constexpr int kProcessedTimeoutMs = 3000;
#endif

}  // namespace

#define ZORBIN_TEXT(name) #name
#define ZORBIN_NAME(name) ZORBIN_TEXT(name)

#ifdef ZORBIN_HAVE_X11
// The connection to the X server is opened when another program's window is first looked
// for, and the keyboard module loaded when the first key is typed: start-up needs neither.
struct QtPlatform::Desktop {
  explicit Desktop(const QString& moduleFolder)
      : keyboards(moduleFolder, QStringLiteral("zorbin-keyboard"), ZORBIN_NAME(ZORBIN_KEYBOARD_MODULE_ENTRY)) {}

  X11Display* display() {
    if (!displayOpened) {
      connection = X11Display::open();
      displayOpened = true;
    }
    return connection.get();
  }
  // nullptr without an X server or without the keyboard module: nothing is typed.
  TypingKeyboard* typingKeyboard() {
    if (!keyboard && display()) {
      if (KeyboardModule* module = keyboards.get()) keyboard = module->keyboard(connection->display());
    }
    return keyboard.get();
  }

  bool displayOpened = false;
  std::unique_ptr<X11Display> connection;
  Module<KeyboardModule> keyboards;
  std::unique_ptr<TypingKeyboard> keyboard;  // while typing
  // What the desktop showed when an editor was started, by the started process.
  struct Start {
    std::map<unsigned long, QByteArray> titles;  // every window there was, with its title
    QStringList executables;                     // the editor's program file, as named and as run
  };
  std::map<qint64, Start> starts;
};
#else
struct QtPlatform::Desktop {
  explicit Desktop(const QString&) {}
};
#endif

QtPlatform::QtPlatform(const QString& moduleFolder)
    : desktop_(std::make_unique<Desktop>(moduleFolder)),
      sound_(moduleFolder, QStringLiteral("zorbin-sound"), ZORBIN_NAME(ZORBIN_SOUND_MODULE_ENTRY)),
      printing_(moduleFolder, QStringLiteral("zorbin-print"), ZORBIN_NAME(ZORBIN_PRINT_MODULE_ENTRY)) {
#ifdef ZORBIN_HAVE_X11
  followWindowFramesOnXwayland();
#endif
}
QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons) {
  const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, title, icon, buttons);
  switch (box->exec()) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return MessageAnswer::Cancel;
  }
}

void QtPlatform::playWave(const WaveBuffer& wave) {
  const std::optional<WaveData> sound = parseWave(wave);
  if (!sound) return;
  if (SoundOutput* output = sound_.get()) output->play(*sound);
}

void QtPlatform::startWave(const WaveBuffer& wave) {
  const std::optional<WaveData> sound = parseWave(wave);
  if (!sound) return;
  if (SoundOutput* output = sound_.get()) output->start(*sound);
}

void QtPlatform::prepareSound() { sound_.loadInBackground(); }

QString QtPlatform::cacheFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath(QStringLiteral("ZORBIN"));
}

QString QtPlatform::winVersion() {
#ifdef Q_OS_WIN
  const QOperatingSystemVersion v = QOperatingSystemVersion::current();
  return QString::fromStdString(
      windowsVersionText(2, static_cast<unsigned>(v.majorVersion()), static_cast<unsigned>(v.minorVersion())));
#else
  return QSysInfo::prettyProductName();
#endif
}

CivilTime QtPlatform::now() {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

quint64 QtPlatform::randomSeed() { return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()); }

QString QtPlatform::chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) {
  QFileDialog dialog(parent, request.title, request.initialDir, request.filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtPlatform::chooseFileToSave(QWidget* parent, const FileOpenRequest& request) {
  QFileDialog dialog(parent, request.title, request.initialDir, request.filter);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool QtPlatform::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtPlatform::keepOnTop(QWidget* window) { window->setWindowFlag(Qt::WindowStaysOnTopHint, true); }

void QtPlatform::keepOffTaskbar(QWidget* window) {
#ifdef ZORBIN_HAVE_X11
  keepOffTaskbarOnX11(window);
#else
  Q_UNUSED(window);
#endif
}

void QtPlatform::endProgram() {
  if (beforeEnd) beforeEnd();
  std::fflush(nullptr);
  std::_Exit(0);
}

std::unique_ptr<QPagedPaintDevice> QtPlatform::askPrinter(QWidget* parent, int& copies, const QString& jobName) {
  PrintDialog* dialog = printing_.get();
  return dialog ? dialog->askPrinter(parent, copies, jobName) : nullptr;
}

QString QtPlatform::standardEditor(const QString& fileName) {
#ifdef Q_OS_WIN
  return QString::fromStdString(editorFolder(QDir(QStringLiteral("C:/WINDOWS")).exists(), 0)) + fileName;
#else
  Q_UNUSED(fileName);
  return TextEditorLookup::find();
#endif
}

bool QtPlatform::fileExists(const QString& path) { return QFileInfo(path).isFile(); }

qint64 QtPlatform::startProgram(const QString& path) {
  QProcess process;
  process.setProgram(QFileInfo(path).absoluteFilePath());
  // The editor lives on its own: it does not write into this program's output.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.setProcessEnvironment(display_session::editorEnvironment(QProcessEnvironment::systemEnvironment()));
#ifdef ZORBIN_HAVE_X11
  Desktop::Start start;
  if (X11Display* display = desktop_->display()) {
    for (const unsigned long window : display->clientWindows()) start.titles[window] = display->titleOf(window);
  }
  start.executables << QFileInfo(path).canonicalFilePath();
#endif
  qint64 pid = 0;
  if (!process.startDetached(&pid) || pid <= 0) return 0;
#ifdef ZORBIN_HAVE_X11
  // A launcher may be a link or run the program it names: the file the process runs counts too.
  const QString running = executableOf(pid);
  if (!running.isEmpty() && !start.executables.contains(running)) start.executables << running;
  desktop_->starts[pid] = std::move(start);
#endif
  return pid;
}

#ifdef ZORBIN_HAVE_X11
quint64 QtPlatform::waitForWindowOf(qint64 process, int timeoutMs) {
  X11Display* display = desktop_->display();
  if (!display) return 0;
  const Desktop::Start start = desktop_->starts[process];
  desktop_->starts.erase(process);
  const BusyCursor busy;
  QElapsedTimer clock;
  clock.start();
  unsigned long window = 0;
  while (window == 0 && clock.elapsed() < timeoutMs) {
    const unsigned long active = display->activeWindow();
    std::vector<SeenWindow> seen;
    for (const unsigned long client : display->clientWindows()) {
      const qint64 owner = display->processOf(client);
      if (owner == QCoreApplication::applicationPid() || !display->isShown(client)) continue;
      const auto before = start.titles.find(client);
      const bool isNew = before == start.titles.end();
      seen.push_back({client, owner != 0 && descendsFrom(owner, process), executableOf(owner), isNew,
                      !isNew && display->titleOf(client) != before->second, client == active});
    }
    window = editorWindow(seen, start.executables);
    if (window == 0) keepResponding();
  }
  if (window == 0) return 0;
  display->activate(window);
  while (!display->hasFocus(window)) {
    if (clock.elapsed() >= timeoutMs) return 0;
    keepResponding();
  }
  return window;
}

bool QtPlatform::isFocused(quint64 window) {
  X11Display* display = desktop_->display();
  return display && display->hasFocus(window);
}

void QtPlatform::typeText(quint64 window, const QString& text) {
  TypingKeyboard* keyboard = desktop_->typingKeyboard();
  if (!keyboard) return;
  X11Display* display = desktop_->display();
  keyboard->waitForModifiersReleased(kProcessedTimeoutMs);
  keyboard->type(text, [display, window] { display->waitUntilProcessed(window, kProcessedTimeoutMs); });
  display->waitUntilProcessed(window, kProcessedTimeoutMs);
}

void QtPlatform::pressEnter(quint64 window) {
  TypingKeyboard* keyboard = desktop_->typingKeyboard();
  if (!keyboard) return;
  X11Display* display = desktop_->display();
  keyboard->waitForModifiersReleased(kProcessedTimeoutMs);
  keyboard->pressEnter();
  display->waitUntilProcessed(window, kProcessedTimeoutMs);
}

void QtPlatform::finishTyping() { desktop_->keyboard.reset(); }
#else
// Without an X server there is no other program's window to type into.
quint64 QtPlatform::waitForWindowOf(qint64, int) { return 0; }
bool QtPlatform::isFocused(quint64) { return false; }
void QtPlatform::typeText(quint64, const QString&) {}
void QtPlatform::pressEnter(quint64) {}
void QtPlatform::finishTyping() {}
#endif

}  // namespace zorbin
