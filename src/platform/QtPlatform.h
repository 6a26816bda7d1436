// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "LoadedModule.h"
#include "Platform.h"
#include "PrintDialog.h"
#include "SoundOutput.h"

namespace zorbin {

// The real system: Qt message boxes and file dialogs, the desktop's URL handlers, the local
// clock, and another program's window reached through the X server. Sound (the sound
// server's client library) and the print dialog (Qt Print Support) live in modules in the program's folder, loaded
// when first needed; without a module there is no sound, or no printing.
class QtPlatform : public Platform {
 public:
  // The modules are looked for in moduleFolder, by default the program's folder.
  explicit QtPlatform(const QString& moduleFolder = QCoreApplication::applicationDirPath());
  ~QtPlatform() override;
  MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                            MessageButtons buttons) override;
  void playWave(const WaveBuffer& wave) override;
  void startWave(const WaveBuffer& wave) override;
  void prepareSound() override;
  QString cacheFolder() override;
  QString winVersion() override;
  CivilTime now() override;
  quint64 randomSeed() override;
  QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) override;
  QString chooseFileToSave(QWidget* parent, const FileOpenRequest& request) override;
  bool openUrl(const QUrl& url) override;
  void keepOnTop(QWidget* window) override;
  void keepOffTaskbar(QWidget* window) override;
  void endProgram() override;
  std::unique_ptr<QPagedPaintDevice> askPrinter(QWidget* parent, int& copies, const QString& jobName) override;
  QString standardEditor(const QString& fileName) override;
  bool fileExists(const QString& path) override;
  qint64 startProgram(const QString& path) override;
  quint64 waitForWindowOf(qint64 process, int timeoutMs) override;
  bool isFocused(quint64 window) override;
  void typeText(quint64 window, const QString& text) override;
  void pressEnter(quint64 window) override;
  void finishTyping() override;

  // Run by endProgram() before the process ends, for what must reach the disk first.
  std::function<void()> beforeEnd;

 private:
  struct Desktop;  // the connection to the X server, where there is one
  std::unique_ptr<Desktop> desktop_;
  Module<SoundOutput> sound_;
  Module<PrintDialog> printing_;
};

}  // namespace zorbin
