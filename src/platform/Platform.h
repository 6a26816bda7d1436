// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "core/DateTime.h"
#include "core/Wave.h"

class QPagedPaintDevice;
class QWidget;

namespace zorbin {

enum class MessageIcon { Stop = 16, Question = 32, Exclamation = 48, Information = 64 };
// OkCancel has OK as its default button; CancelFirst has the same two with キャンセル as the
// default, for a question whose OK cannot be undone. YesNoCancel: はい (the default, Alt+Y),
// いいえ (Alt+N) and キャンセル, for a question with two answers that may also be put off.
enum class MessageButtons { Ok, OkCancel, CancelFirst, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A file-open dialog: title, filter ("説明 (*.wav)" entries separated by ";;"), the folder
// it opens in and the name it proposes.
struct FileOpenRequest {
  QString title;
  QString filter;
  QString initialDir;
  QString initialName;
};

// Everything that touches the system goes through this interface, so windows never call
// the system directly and tests can run them against a recording fake.
class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; returns when it is dismissed.
  virtual MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                                    MessageButtons buttons = MessageButtons::Ok) = 0;
  // Plays a WAV image and returns when it has ended (the window does not respond
  // meanwhile). Plays nothing, quietly, when the data is not a playable WAV or there is
  // no audio device.
  virtual void playWave(const WaveBuffer& wave) = 0;
  // Starts a WAV image and returns at once, the window staying live while it plays. A sound
  // an earlier startWave began and that still plays is cut off. Plays nothing, quietly,
  // where playWave would play nothing.
  virtual void startWave(const WaveBuffer& wave) = 0;
  // Starts getting the sound output ready on a thread of its own and returns at once, so
  // that the first sound starts as soon as later ones do. Sounds play without it too.
  virtual void prepareSound() = 0;
  // The user's cache folder for this program, for what can be made anew (the drawn logo).
  // Empty: nothing is kept.
  virtual QString cacheFolder() = 0;
  // The running system's version text; only "Windows XP" changes window sizes.
  virtual QString winVersion() = 0;
  // The local time now.
  virtual CivilTime now() = 0;
  // Seeds for the sheet generator, from the clock.
  virtual quint64 randomSeed() = 0;
  // A file-open dialog; empty text when the learner cancels.
  virtual QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) = 0;
  // A file-save dialog (asking before an existing file is replaced); empty text when the
  // learner cancels.
  virtual QString chooseFileToSave(QWidget* parent, const FileOpenRequest& request) = 0;
  // Opens a URL (mailto:, http:) with the user's registered handler. False when none is
  // registered or it could not be started.
  virtual bool openUrl(const QUrl& url) = 0;
  // Keeps a top-level window above the program's other windows.
  virtual void keepOnTop(QWidget* window) = 0;
  // Keeps a top-level window out of the taskbar, without changing its stacking or focus.
  // Called before the window is first shown.
  virtual void keepOffTaskbar(QWidget* window) = 0;
  // Ends the process at once, after making the settings store durable. Windows do not run
  // their closing steps. The fake records the call and returns.
  virtual void endProgram() = 0;

  // The print dialog: the printer chosen, set up as the learner left it but printing each
  // page once, its job named jobName, and in copies the number of copies asked for. nullptr
  // when the learner cancels or there is no printing.
  virtual std::unique_ptr<QPagedPaintDevice> askPrinter(QWidget* parent, int& copies, const QString& jobName) = 0;

  // The standard text editor, given the file name the settings hold for it (on Windows
  // looked up in the Windows folder; elsewhere the desktop's handler for plain text or a
  // common editor on the PATH). Empty when there is none.
  virtual QString standardEditor(const QString& fileName) = 0;
  virtual bool fileExists(const QString& path) = 0;
  // Starts the program file as a process of its own, without arguments and without a
  // shell; in a Wayland session as an X11 client, so typing reaches it. Its process id, or
  // 0 when it could not be started.
  virtual qint64 startProgram(const QString& path) = 0;
  // Waits (at most timeoutMs) for the main window of the started process to appear, and
  // gives it the focus. Its window id, or 0 when none appeared or it did not take the focus.
  virtual quint64 waitForWindowOf(qint64 process, int timeoutMs) = 0;
  // Whether the window (or one inside it) has the keyboard focus.
  virtual bool isFocused(quint64 window) = 0;
  // Types the text as the characters it holds, through the keyboard, into the focused
  // window, and returns when the window has processed them.
  virtual void typeText(quint64 window, const QString& text) = 0;
  // Presses and releases the Enter key, and returns when the window has processed it.
  virtual void pressEnter(quint64 window) = 0;
  // Gives the keyboard back its own layout after typing.
  virtual void finishTyping() = 0;
};

}  // namespace zorbin
