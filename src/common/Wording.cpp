// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wording.h"

#include "common/CoreText.h"
#include "common/SettingsModel.h"

namespace zorbin {

Wording Wording::of(const SettingsModel& settings) { return Wording(settings.screenStyle(), settings.learnersGrade()); }

// The word is translated with its readings, then written for the grade: a translation
// without readings is shown as it is.
QString Wording::word(Word word) const {
  return QString::fromStdString(forGrade(coreText(markedWord(word)).toStdString(), grade_));
}

}  // namespace zorbin
