// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorbin {

// Finds the desktop's own plain-text editor: the handler the desktop has registered for
// text/plain (mimeapps.list and defaults.list in the XDG folders), or else the first of
// the common desktop text editors on the PATH. Only a handler started as a bare program
// (its Exec line holding nothing but field codes after the program) and not run in a
// terminal is taken, since the editor is started without arguments.
class TextEditorLookup {
 public:
  // The full path of the editor; empty when none is found.
  static QString find();

  // The desktop file names listed for the type under [Default Applications].
  static QStringList defaultHandlers(const QString& mimeappsText, const QString& mimeType);
  // The program of a desktop entry, when it is started without arguments and not in a
  // terminal; empty otherwise.
  static QString bareProgram(const QString& desktopEntryText);
  // The common editors, lightest first.
  static const QStringList& commonEditors();
};

}  // namespace zorbin
