// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// The text a tooltip shows: markup read as markup, plain text as it is.
QString toolTipAsShown(const QString& toolTip);

// Where the window (itself or a widget inside it) shows the stored text, which holds markup,
// as markup: a label showing it that may take it for markup (auto or rich text format), or a
// tooltip holding it as markup. One line each, naming the widget; empty when the text is
// shown only as plain text.
QStringList markupShowing(const QWidget& window, const QString& storedText);

// How many labels inside the window show the text.
int labelsShowing(const QWidget& window, const QString& text);

}  // namespace testsupport
