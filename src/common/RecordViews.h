// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QTabWidget;
class QTableView;
class QWidget;

namespace zorbin {

// What the windows that show kept records (学習の記録, 学級の記録) are made of: grey pages
// with white words, a row of choices above tabs, and tables of rows to choose from.

// The grey of the window and its pages, filling their background.
void paintGrey(QWidget* widget);
// White words on the grey, as plain text.
void paintWordsWhite(QWidget* widget);
QLabel* whiteLabel(const QString& words, QWidget* parent);

// The row of choices along the top of `bar`.
QHBoxLayout* choiceRow(QWidget* bar);
// A choice of the row of choices: its white caption (whose mnemonic moves to it), the box
// named `name`, and room before the next choice.
QComboBox* addChoice(QHBoxLayout* row, const QString& caption, const char* name, const QString& accessibleName);
// A choice of names (learners, classes) is wide enough for ten characters at least.
void widenForNames(QComboBox* box);
// The periods a reader may choose: 1 週間, 1 か月, 3 か月, すべて, each with its Period as data.
void addPeriodChoices(QComboBox* box);

// A table whose rows are chosen one at a time, read only, in alternating colours, on one
// line each, without row numbers.
void setUpRecordTable(QTableView* view);

// No column of the table narrower than its widest heading needs at the table's font (a large
// desktop font would cut "正解率（%）" to "E解率（%）"): where the columns need more room than
// the table has, it scrolls sideways. Call once the model is set.
void keepHeadingsWhole(QTableView* view);

// The tabs with grey pages, in a margin of their own below the row of choices.
QWidget* framedTabs(QTabWidget* tabs, QWidget* parent);

}  // namespace zorbin
