// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingOpener.h"

namespace zorbin {

void RecordingOpener::openDrill(DrillKind kind) { calls << QStringLiteral("drill:%1").arg(static_cast<int>(kind)); }

void RecordingOpener::openTodaysPractice() { calls << QStringLiteral("today"); }

void RecordingOpener::openMultTable(QWidget* parent) { record(QStringLiteral("multtable"), parent); }

void RecordingOpener::openLog(QWidget* parent) { record(QStringLiteral("log"), parent); }

void RecordingOpener::openHistory(QWidget* parent) { record(QStringLiteral("history"), parent); }

void RecordingOpener::openSettings(QWidget* parent, bool modal) {
  record(modal ? QStringLiteral("settings:modal") : QStringLiteral("settings:modeless"), parent);
}

void RecordingOpener::openAbout(QWidget* parent) {
  record(QStringLiteral("about"), parent);
  if (whileAboutOpen) whileAboutOpen();
}

void RecordingOpener::openHelp(HelpCommand command, quint32 topic) {
  calls << QStringLiteral("help:%1:%2").arg(static_cast<int>(command)).arg(topic);
}

void RecordingOpener::record(const QString& what, const QWidget* parent) {
  calls << (expectedParent && parent != expectedParent ? what + QStringLiteral(" (wrong parent)") : what);
}

}  // namespace zorbin
