// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace zorbin {

// The check boxes, option buttons and frames of the settings dialog's tabs, each with the
// dialog's font, its caption as tooltip and its place in twips within its parent.

// The height of a row of check boxes, option buttons and picture buttons, in twips.
inline constexpr double kRowHeight = 330;

// A caption as its tooltip: without the access key, between single blanks.
QString tipFor(QString caption);

QCheckBox* dialogCheckBox(const QString& name, const QString& caption, QWidget* parent, double x, double y);
QRadioButton* dialogOption(const QString& name, const QString& caption, QWidget* parent, double x, double y);
// A frame with its caption as title (and tooltip, when there is one).
QGroupBox* dialogFrame(const QString& name, const QString& caption, QWidget* parent, double x, double y, double w,
                       double h);

}  // namespace zorbin
