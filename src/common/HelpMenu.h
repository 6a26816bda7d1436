// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include "common/WindowOpener.h"
#include "common/Wording.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace zorbin {

// Adds the ﾍﾙﾌﾟ(&H) menu every window has to its menu bar: "ﾄﾋﾟｯｸの検索(&H)" (F1) opens
// the keyword search; the second command opens the window's own topic ("当該ﾍﾙﾌﾟ(&C)"), or
// the contents ("目次(&C)") when the command is Contents; after a separator,
// "ﾊﾞｰｼﾞｮﾝ情報(&A)..." opens the About box over the window. The actions are named
// mnuHelpContext_KeyWord(0), mnuHelpContext_KeyWord(1) and mnuHelpAbout; they belong to the
// window too, so their shortcuts work wherever its focus is.
// In やさしい表示 the menu is called in the learner's words.
QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, WindowOpener& opener, HelpCommand command, quint32 topic,
                   const Wording& wording = Wording(ScreenStyle::Classic, 0));

}  // namespace zorbin
