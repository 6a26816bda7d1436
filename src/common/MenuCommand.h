// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace zorbin {

// Adds a command to one of a window's menus: an action with the stable objectName the
// toolbar and the tests find it by, its caption and shortcut. The action belongs to the
// window too, so its shortcut works wherever the window's focus is.
QAction* addMenuCommand(QMenu* menu, QWidget* window, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {});

}  // namespace zorbin
