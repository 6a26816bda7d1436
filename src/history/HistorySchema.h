// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorbin {

// The layout of the history file, by version. Version 1 is the first the program wrote;
// each later version is reached from the one before by its own step, so a file of any older
// version is brought forward step by step. A step only adds (tables, columns, indexes):
// rows once written stay as they are.
namespace historySchema {

// The version this program writes.
int currentVersion();
// The statements that bring a file of version - 1 to version (1: an empty file to version 1).
QStringList stepTo(int version);

}  // namespace historySchema
}  // namespace zorbin
