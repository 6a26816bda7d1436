// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FinishedSheet.h"
#include "core/ResultsLog.h"

class QWidget;

namespace zorbin {

struct AppState;
class Platform;

// The save command of the drill windows, for the finished sheet of a drill window (never the
// 9x9 table). The drill window has already stored its position; this appends the row of the
// sheet's kind, settings, average time and rate, dated by the platform's clock, to the log as
// the store holds it at that moment (under the store's hold, so that what another copy of the
// program saved stays), writes the whole log as one change and confirms with
// "成績を保存しました。". Returns true then: the caller leaves the sheet's rate for the exit
// sound and closes the drill window. When the store cannot keep the log, a stop message says
// the result was not saved, the table stays exactly as it was (a retry on a full log drops
// one row, not two), and false is returned: the drill window stays open with its sheet.
//
// Quiet leaves out the confirmation: the caller shows that the result was kept (the summary
// of やさしい表示 says so in its own words); a failure is told all the same.
enum class SaveConfirmation { Message, Quiet };
bool saveResult(AppState& state, Platform& platform, QWidget* window, const FinishedSheet& sheet,
                SaveConfirmation confirmation = SaveConfirmation::Message);

}  // namespace zorbin
