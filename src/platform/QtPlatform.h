#pragma once

#include <functional>

#include "Platform.h"

namespace zorbin {

// The real system: Qt message boxes and file dialogs, Qt Multimedia for sound, the desktop's
// URL handlers, the local clock.
class QtPlatform : public Platform {
 public:
  MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                            MessageButtons buttons) override;
  void playWave(const WaveBuffer& wave) override;
  void showHelp(QWidget* window, HelpCommand command, quint32 data) override;
  QString winVersion() override;
  CivilTime now() override;
  quint64 randomSeed() override;
  QString chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) override;
  bool openUrl(const QUrl& url) override;
  void keepOnTop(QWidget* window) override;
  void endProgram() override;

  // The help viewer that showHelp() opens; set by the program once its viewer exists.
  std::function<void(QWidget*, HelpCommand, quint32)> helpViewer;
};

}  // namespace zorbin
