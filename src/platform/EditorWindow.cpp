// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWindow.h"

namespace zorbin {
namespace {

// The active one of the windows that pass, else the last (newest) of them.
unsigned long activeOrNewest(const std::vector<SeenWindow>& windows,
                             bool (*passes)(const SeenWindow&, const QStringList&), const QStringList& executables) {
  unsigned long newest = 0;
  for (const SeenWindow& window : windows) {
    if (!passes(window, executables)) continue;
    if (window.active) return window.id;
    newest = window.id;
  }
  return newest;
}

bool ofStartedProcess(const SeenWindow& window, const QStringList&) { return window.ofStartedProcess; }

bool ofTheSameProgram(const SeenWindow& window, const QStringList& executables) {
  return (window.isNew || window.changedSinceStart) && !window.executable.isEmpty() &&
         executables.contains(window.executable);
}

}  // namespace

unsigned long editorWindow(const std::vector<SeenWindow>& windows, const QStringList& editorExecutables) {
  if (const unsigned long own = activeOrNewest(windows, ofStartedProcess, editorExecutables)) return own;
  return activeOrNewest(windows, ofTheSameProgram, editorExecutables);
}

}  // namespace zorbin
