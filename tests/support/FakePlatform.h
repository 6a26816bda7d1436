// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "platform/Platform.h"

namespace zorbin {

// A recording stand-in for the system, for tests: every call is kept in order, message
// boxes answer from a script (OK when the script is empty), sounds take no time, the
// clock and the file dialog return what the test set.
class FakePlatform : public Platform {
 public:
  enum class Kind {
    Message,
    Sound,
    StartedSound,
    OpenFile,
    SaveFile,
    OpenUrl,
    KeepOnTop,
    EndProgram,
    PrintDialog,
    StartProgram,
    WaitForWindow,
    FocusCheck,
    TypeText,
    PressEnter,
    FinishTyping
  };
  struct Call {
    Kind kind;
    QString text;                      // message text, sound size, URL, dialog title, program, typed text
    QString title;                     // message title, dialog filter
    int number = 0;                    // message icon, process id, timeout
    quint32 data = 0;                  // window id
    const WaveBuffer* wave = nullptr;  // the buffer that was played (valid while it lives)
    MessageButtons buttons = MessageButtons::Ok;
  };

  MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                            MessageButtons buttons) override;
  void playWave(const WaveBuffer& wave) override;
  // Recorded as StartedSound; "started" in the trace.
  void startWave(const WaveBuffer& wave) override;
  void prepareSound() override { ++soundPrepared; }
  QString cacheFolder() override { return cache; }
  QString winVersion() override { return version; }
  CivilTime now() override { return clock; }
  quint64 randomSeed() override { return seed; }
  QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) override;
  // Answers from fileAnswers like the open dialog; recorded as SaveFile.
  QString chooseFileToSave(QWidget* parent, const FileOpenRequest& request) override;
  bool openUrl(const QUrl& url) override;
  void keepOnTop(QWidget* window) override;
  void keepOffTaskbar(QWidget* window) override;
  void endProgram() override;
  std::unique_ptr<QPagedPaintDevice> askPrinter(QWidget* parent, int& copies, const QString& jobName) override;
  QString standardEditor(const QString& fileName) override;
  bool fileExists(const QString& path) override { return existingFiles.contains(path); }
  qint64 startProgram(const QString& path) override;
  quint64 waitForWindowOf(qint64 process, int timeoutMs) override;
  bool isFocused(quint64 window) override;
  void typeText(quint64 window, const QString& text) override;
  void pressEnter(quint64 window) override;
  void finishTyping() override;

  // Calls of one kind, in order.
  QList<Call> callsOf(Kind kind) const;
  // A compact trace, e.g. {"message:正解確認", "sound", "end"}, to assert the order
  // of messages and sounds.
  QStringList trace() const;
  void clear() { calls.clear(); }

  QList<Call> calls;
  // The windows kept off the taskbar (not among the calls: it is no learner-visible event).
  QList<const QWidget*> offTaskbar;
  std::deque<MessageAnswer> messageAnswers;
  std::deque<QString> fileAnswers;
  // Runs while a message box is "open", to simulate what can happen meanwhile (a timer
  // tick, a second Enter). Called with the message index.
  std::function<void(int)> whileMessageOpen;
  QString version = QStringLiteral("Linux");
  QString cache;  // the cache folder; empty: nothing is kept
  CivilTime clock{2026, 12, 20, 9, 5};
  quint64 seed = 12345;
  bool urlHandlerPresent = true;

  // How often prepareSound() was called (it is not a call the learner would notice).
  int soundPrepared = 0;
  // The print dialog: returns the printer the learner "chose" and sets the copies, or
  // nullptr for Cancel. Without it the dialog is cancelled.
  std::function<std::unique_ptr<QPagedPaintDevice>(int& copies)> printDialog;
  // The editor side: what standardEditor() finds (one value for any file name), the files
  // that exist, the process id a start gives (0: the start fails), the window that appears
  // (0: none), and how many focus checks find the window focused before it loses the focus.
  QString standardEditorPath;
  QStringList existingFiles;
  qint64 startedProcess = 4242;
  quint64 editorWindow = 77;
  int focusChecksPassing = 1000;
};

}  // namespace zorbin
