// SPDX-License-Identifier: GPL-3.0-or-later
// Which window the editor command types into, from what it sees of the desktop while it
// waits: only a window of the editor, never one of another program.

#include <gtest/gtest.h>

#include "platform/EditorWindow.h"

using namespace zorbin;

namespace {

const QStringList kMousepad{QStringLiteral("/usr/bin/mousepad")};

SeenWindow ofStarted(unsigned long id, bool active = false) {
  return {id, true, QStringLiteral("/usr/bin/mousepad"), true, false, active};
}
SeenWindow ofProgram(unsigned long id, const char* executable, bool isNew, bool changed = false, bool active = false) {
  return {id, false, QString::fromLatin1(executable), isNew, changed, active};
}

struct Case {
  const char* name;
  std::vector<SeenWindow> windows;
  unsigned long expected;
};

TEST(EditorWindow, OnlyAWindowOfTheEditorIsTaken) {
  const Case cases[] = {
      {"the started process's window", {ofProgram(1, "/usr/bin/xterm", false), ofStarted(2)}, 2},
      {"its active window of two", {ofStarted(2, true), ofStarted(3)}, 2},
      {"its newest window of two", {ofStarted(2), ofStarted(3)}, 3},
      {"its own window before a copy's", {ofProgram(4, "/usr/bin/mousepad", true), ofStarted(5)}, 5},
      {"a new window of the copy it handed over to", {ofProgram(6, "/usr/bin/mousepad", true)}, 6},
      {"the copy's window that took the document in a tab", {ofProgram(7, "/usr/bin/mousepad", false, true)}, 7},
      {"the copy's window that became active", {ofProgram(8, "/usr/bin/mousepad", false, true, true)}, 8},
      {"the copy's window as it was", {ofProgram(9, "/usr/bin/mousepad", false)}, 0},
      {"a terminal someone opened meanwhile", {ofProgram(10, "/usr/bin/xterm", true, false, true)}, 0},
      {"a new window whose program cannot be told", {ofProgram(11, "", true, false, true)}, 0},
      {"nothing at all", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(editorWindow(c.windows, kMousepad), c.expected) << c.name;
}

}  // namespace
