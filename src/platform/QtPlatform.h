#pragma once

#include <functional>
#include <memory>

#include "Platform.h"

namespace zorbin {

// The real system: Qt message boxes and file dialogs, Qt Multimedia for sound, the desktop's
// URL handlers, the local clock, Qt's print dialog (every printer CUPS knows, and printing to
// a PDF file), and another program's window reached through the X server.
class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;
  MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                            MessageButtons buttons) override;
  void playWave(const WaveBuffer& wave) override;
  QString winVersion() override;
  CivilTime now() override;
  quint64 randomSeed() override;
  QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) override;
  bool openUrl(const QUrl& url) override;
  void keepOnTop(QWidget* window) override;
  void keepOffTaskbar(QWidget* window) override;
  void endProgram() override;
  std::unique_ptr<QPrinter> askPrinter(QWidget* parent, int& copies) override;
  QString standardEditor(const QString& fileName) override;
  bool fileExists(const QString& path) override;
  qint64 startProgram(const QString& path) override;
  quint64 waitForWindowOf(qint64 process, int timeoutMs) override;
  bool isFocused(quint64 window) override;
  void typeText(quint64 window, const QString& text) override;
  void pressEnter(quint64 window) override;
  void finishTyping() override;

 private:
  struct Desktop;  // the connection to the X server, where there is one
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace zorbin
