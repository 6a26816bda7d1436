// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace zorbin {

struct AppState;
class Platform;
class PrintableLog;

// The print command of the log window: refuses while a row is designated; otherwise asks
// for the printer and the number of copies (the job named "ぞるびん 成績一覧"), dresses the
// window for paper (OptCol, OptStat), prints one page per copy, each the grid (with the
// status bar below it at the grid's width) drawn as text and lines, scaled to fit inside the
// printer's margins, and gives the window back its screen appearance, also when printing
// fails. A cancelled dialog changes nothing and says nothing.
void printLog(Platform& platform, QWidget* parent, PrintableLog& log, const AppState& state, bool anyRowDesignated);

}  // namespace zorbin
