#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

#include "Platform.h"

namespace zorbin {

// A recording stand-in for the system, for tests: every call is kept in order, message
// boxes answer from a script (OK when the script is empty), sounds take no time, the
// clock and the file dialog return what the test set.
class FakePlatform : public Platform {
 public:
  enum class Kind { Message, Sound, Help, OpenFile, OpenUrl, KeepOnTop, EndProgram };
  struct Call {
    Kind kind;
    QString text;    // message text, sound size, URL, dialog title
    QString title;   // message title, dialog filter
    int number = 0;  // message icon, help command
    quint32 data = 0;  // help data
    const WaveBuffer* wave = nullptr;  // the buffer that was played (valid while it lives)
  };

  MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                            MessageButtons buttons) override;
  void playWave(const WaveBuffer& wave) override;
  void showHelp(QWidget* window, HelpCommand command, quint32 data) override;
  QString winVersion() override { return version; }
  CivilTime now() override { return clock; }
  quint64 randomSeed() override { return seed; }
  QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) override;
  bool openUrl(const QUrl& url) override;
  void keepOnTop(QWidget* window) override;
  void endProgram() override;

  // Calls of one kind, in order.
  QList<Call> callsOf(Kind kind) const;
  // A compact trace, e.g. {"message:正解確認", "sound", "help:1:36"}, to assert the order
  // of messages and sounds.
  QStringList trace() const;
  void clear() { calls.clear(); }

  QList<Call> calls;
  std::deque<MessageAnswer> messageAnswers;
  std::deque<QString> fileAnswers;
  // Runs while a message box is "open", to simulate what can happen meanwhile (a timer
  // tick, a second Enter). Called with the message index.
  std::function<void(int)> whileMessageOpen;
  QString version = QStringLiteral("Linux");
  CivilTime clock{2026, 12, 20, 9, 5};
  quint64 seed = 12345;
  bool urlHandlerPresent = true;
};

}  // namespace zorbin
