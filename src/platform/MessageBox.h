// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "Platform.h"

class QMessageBox;
class QWidget;

namespace zorbin {

// The program's message box: its text, title, icon and buttons ("OK", or "OK" and
// "キャンセル"), made wide enough that a window manager can show its whole title beside the
// title bar's buttons.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, const QString& title,
                                            MessageIcon icon, MessageButtons buttons);

// The least width of a box whose title is `title`: the title in a bold face of the box's
// font, and room for a window menu and three buttons.
int titleFittingWidth(const QMessageBox& box, const QString& title);

}  // namespace zorbin
