// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include "core/Sheet.h"

class QWidget;

namespace zorbin {

// Help commands with the numbers the help menus pass.
enum class HelpCommand { Context = 1, Contents = 3, PartialKey = 0x105 };

// Opens the program's windows. One implementation serves the whole program, so every window
// opens the others the same way; tests pass a recording fake.
class WindowOpener {
 public:
  virtual ~WindowOpener() = default;
  // The drill of the kind, with the correct-answer list when OptSeiDisp is "1". While a
  // drill window is open only that window is brought to the front (one sheet at a time).
  virtual void openDrill(DrillKind kind) = 0;
  // きょうの練習: a drill of the basic facts the learner needs today, planned from the learning
  // history, in a drill window like openDrill's.
  virtual void openTodaysPractice() = 0;
  // The multiplication-table drill, modal over parent.
  virtual void openMultTable(QWidget* parent) = 0;
  // The results log, modal over parent.
  virtual void openLog(QWidget* parent) = 0;
  // The learning history (学習の記録), modal over parent.
  virtual void openHistory(QWidget* parent) = 0;
  // The settings dialog: beside the other windows, or modal over parent.
  virtual void openSettings(QWidget* parent, bool modal) = 0;
  // The About box, modal over parent.
  virtual void openAbout(QWidget* parent) = 0;
  // The help viewer, beside the other windows: the contents, the keyword search, or the
  // topic with the number.
  virtual void openHelp(HelpCommand command, quint32 topic) = 0;
};

// Opens nothing: for tools, benchmarks and tests that show one window on its own.
class NoWindowOpener : public WindowOpener {
 public:
  void openDrill(DrillKind) override {}
  void openTodaysPractice() override {}
  void openMultTable(QWidget*) override {}
  void openLog(QWidget*) override {}
  void openHistory(QWidget*) override {}
  void openSettings(QWidget*, bool) override {}
  void openAbout(QWidget*) override {}
  void openHelp(HelpCommand, quint32) override {}
};

}  // namespace zorbin
