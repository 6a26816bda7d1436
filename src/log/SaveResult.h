#pragma once

#include <QString>

#include "core/ResultsLog.h"
#include "core/Sheet.h"

class QWidget;

namespace zorbin {

struct AppState;
class Platform;

// What a drill window hands over when its finished sheet is saved: the kind, the settings
// the sheet was started with, its correct answers and the texts of its average-time and
// rate displays.
struct FinishedSheet {
  DrillKind kind = DrillKind::Subtraction;
  SheetSettings settings;
  int correct = 0;
  QString averageText;
  QString rateText;
};

// The save command of the drill windows. The caller has already stored the drill window's
// position (DrillWindow::storePosition()); this appends the row dated by the platform's
// clock, leaves the rate for the exit sound, writes the whole log as one change and
// confirms with "成績を保存しました。". Returns true then, and the caller closes the drill
// window.
// When the store cannot keep the log, a stop message says the result was not saved, the
// table and the rate stay exactly as they were (a retry on a full log drops one row, not
// two), and false is returned: the drill window stays open with its sheet.
bool SaveResult(AppState& state, Platform& platform, QWidget* window, const FinishedSheet& sheet);

// The start-up step: the table from the store.
void loadResultsLog(AppState& state, const SettingsBackend& store);

}  // namespace zorbin
