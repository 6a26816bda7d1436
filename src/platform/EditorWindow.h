// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zorbin {

// A top-level window of the desktop as the program sees it while it waits for the editor it
// started.
struct SeenWindow {
  unsigned long id = 0;
  // Its process is the started one or was started by it (directly or further down).
  bool ofStartedProcess = false;
  QString executable;  // of its process; empty when it cannot be told
  bool isNew = false;  // it appeared after the editor was started
  // It was there before, and its title changed since the start: an editor running already
  // that took the new document shows it in a tab of its window, named in the title.
  bool changedSinceStart = false;
  bool active = false;
};

// The editor's window among those seen, or 0 when none belongs to the editor. Only a window
// of the editor is ever taken: one of the started process or of a process it started (the
// active one, else the newest), or, when the start handed the document to a copy of the same
// program that was running already (single-instance editors: mousepad, gedit, kate), a window
// of that program that is new or that changed since the start. A window of any other program
// (a terminal someone opened meanwhile) never is.
unsigned long editorWindow(const std::vector<SeenWindow>& windows, const QStringList& editorExecutables);

}  // namespace zorbin
