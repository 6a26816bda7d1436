// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zorbin {

// Makes the drawn controls of the drill windows known to screen readers by what they are:
// operands and other plain labels as static text, marks as pictures named "正解" or "誤り",
// problem frames as groups named by their captions, the correct-answer list as a window.
// Installed once; later calls do nothing.
void installDrillAccessibility();

}  // namespace zorbin
