// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zorbin {

// Which way a learner's figures went between an earlier and a later stretch of practice;
// Unknown where there is too little to compare.
enum class Trend { Unknown, Better, Same, Worse };

}  // namespace zorbin
