// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultTableLayout.h"

namespace zorbin {

namespace {

// The figures of a line share the box's height, so that they sit on the box's middle; the
// "×" is set 30 twips lower.
const MultTableLayout kLayout{
    .toolbar = {0, 0, 11910, 360},
    .rowLefts = {270, 2535, 4800, 7065, 9330},
    .bandTops = {450, 4215},
    .rowWidth = 2295,
    .rowHeight = 3660,
    .lineTop = 300,
    .lineStep = 360,
    .multiplicand = {180, 0, 300, 330},
    .times = {510, 30, 300, 300},
    .multiplier = {870, 0, 300, 330},
    .equals = {1200, 0, 300, 330},
    .product = {1590, 0, 435, 330},
    .kindFrame = {10020, 4545, 1275, 1200},
    .kindPicture = {420, 420, 480, 480},
    .rate = {{10020, 6270, 1275, 1200}, {360, 510, 405, 315}, {780, 510, 300, 315}},
    .statusBarTop = 8040,
};

}  // namespace

const MultTableLayout& multTableLayout() { return kLayout; }

}  // namespace zorbin
