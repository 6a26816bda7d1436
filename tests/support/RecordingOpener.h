// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

#include "common/WindowOpener.h"

namespace zorbin {

// A window opener for tests that records what it was asked to open, in order: "drill:3"
// (the DrillKind), "today", "multtable", "log", "history", "settings:modal" or "settings:modeless", "about", and
// "help:1:36" (the HelpCommand and topic numbers). When expectedParent is set, a window
// opened over another parent is recorded with " (wrong parent)".
class RecordingOpener : public WindowOpener {
 public:
  void openDrill(DrillKind kind) override;
  void openTodaysPractice() override;
  void openMultTable(QWidget* parent) override;
  void openLog(QWidget* parent) override;
  void openHistory(QWidget* parent) override;
  void openSettings(QWidget* parent, bool modal) override;
  void openAbout(QWidget* parent) override;
  void openHelp(HelpCommand command, quint32 topic) override;

  QStringList calls;
  const QWidget* expectedParent = nullptr;
  // Runs inside openAbout(), as while the modal box would be open.
  std::function<void()> whileAboutOpen;

 private:
  void record(const QString& what, const QWidget* parent);
};

}  // namespace zorbin
