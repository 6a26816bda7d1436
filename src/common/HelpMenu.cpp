// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "common/MenuCommand.h"

namespace zorbin {

QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, WindowOpener& opener, HelpCommand command, quint32 topic,
                   const Wording& wording) {
  QMenu* help = bar->addMenu(wording.text(Word::HelpMenu, QCoreApplication::translate("HelpMenu", "ﾍﾙﾌﾟ(&H)")));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* search =
      addMenuCommand(help, window, "mnuHelpContext_KeyWord(0)",
                     wording.text(Word::HelpSearchItem, QCoreApplication::translate("HelpMenu", "ﾄﾋﾟｯｸの検索(&H)")),
                     QKeySequence(Qt::Key_F1));
  QObject::connect(search, &QAction::triggered, window, [&opener] { opener.openHelp(HelpCommand::PartialKey, 0); });
  QAction* own =
      addMenuCommand(help, window, "mnuHelpContext_KeyWord(1)",
                     command == HelpCommand::Contents
                         ? wording.text(Word::HelpContentsItem, QCoreApplication::translate("HelpMenu", "目次(&C)"))
                         : wording.text(Word::HelpHereItem, QCoreApplication::translate("HelpMenu", "当該ﾍﾙﾌﾟ(&C)")));
  QObject::connect(own, &QAction::triggered, window, [&opener, command, topic] { opener.openHelp(command, topic); });
  help->addSeparator();
  QAction* about =
      addMenuCommand(help, window, "mnuHelpAbout",
                     wording.text(Word::AboutItem, QCoreApplication::translate("HelpMenu", "ﾊﾞｰｼﾞｮﾝ情報(&A)...")));
  QObject::connect(about, &QAction::triggered, window, [&opener, window] { opener.openAbout(window); });
  return help;
}

}  // namespace zorbin
