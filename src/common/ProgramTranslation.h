// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

namespace zorbin {

// Installs the program's translation into the learner's language when one lies in
// translations/ of the program's folder (zorbin_<language>.qm); without one the program
// shows its own texts, in Japanese. The translator installed belongs to the application
// (deleting it uninstalls it); null when none was.
QTranslator* installProgramTranslation(const QString& programFolder, const QLocale& locale);

}  // namespace zorbin
