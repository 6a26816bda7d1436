// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zorbin {

class Settings;

// How the learner's windows look and behave: クラシック as they always did, or やさしい表示,
// for young children: large, scaled boards, sounds that never hold the window, the right
// answer beside a wrong one, a summary at the end, and words of the learner's grade.
enum class ScreenStyle { Classic, Easy };

// OptStyle: "1" is やさしい表示, any other text クラシック.
ScreenStyle screenStyleOf(const Settings& settings);

}  // namespace zorbin
