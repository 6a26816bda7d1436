// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuCommand.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace zorbin {

QAction* addMenuCommand(QMenu* menu, QWidget* window, const char* name, const QString& caption,
                        const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  window->addAction(action);
  return action;
}

}  // namespace zorbin
