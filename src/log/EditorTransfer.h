// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

#include "core/EditorLines.h"
#include "platform/Platform.h"

class QWidget;

namespace zorbin {

struct AppState;

// The editor command of the log window: starts the editor the settings name (OptEdit,
// OptEdit2) as a program of its own, and types the rows OptSend chooses into it, one line
// each. Typing waits for the editor's window and stops as soon as it loses the focus, so
// the keys never land in another window.
class EditorTransfer {
 public:
  // How long the editor's window may take to appear and take the focus.
  static constexpr int kWindowTimeoutMs = 10000;

  EditorTransfer(Platform& platform, const AppState& state) : platform_(platform), state_(state) {}

  // rows: the 25 display rows of the log window, row 1 first.
  void run(QWidget* parent, const std::vector<DisplayRow>& rows);

 private:
  // Types one row into the window: its calls in order, each waiting until the editor has
  // taken it. False when the editor lost the focus before the row was wholly typed.
  bool sendRow(quint64 window, const DisplayRow& row);

  Platform& platform_;
  const AppState& state_;
};

}  // namespace zorbin
