// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/LearnerWords.h"
#include "core/ScreenStyle.h"

namespace zorbin {

class SettingsModel;

// What a learner's window calls things: its own texts in クラシック, in やさしい表示 the words
// of the learner's school year (OptGrade, hiragana when none is chosen).
class Wording {
 public:
  Wording(ScreenStyle style, int grade) : style_(style), grade_(grade) {}
  // The style and the grade the settings hold now.
  static Wording of(const SettingsModel& settings);

  ScreenStyle style() const { return style_; }
  bool easy() const { return style_ == ScreenStyle::Easy; }
  int grade() const { return grade_; }
  // In やさしい表示 the word, in クラシック the window's own text.
  QString text(Word word, const QString& classic) const { return easy() ? this->word(word) : classic; }
  // The word as the learner's grade writes it.
  QString word(Word word) const;

 private:
  ScreenStyle style_;
  int grade_;
};

}  // namespace zorbin
