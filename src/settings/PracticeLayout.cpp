// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeLayout.h"

namespace zorbin {
namespace {

constexpr PracticeLayout kPractice{
    .presets = {270, 420, 6200, 660},
    .presetBox = {240, 230, 2900, 345},
    .unique = {3250, 220},
    .screen = {6540, 420, 1590, 660},
    .screenBox = {75, 230, 1440, 345},
    .addition = {270, 1120, 2460, 1700},
    .subtraction = {2820, 1120, 2460, 1700},
    .tax = {5370, 1120, 2760, 1700},
    .optionLeft = 240,
    .firstRow = 260,
    .rowStep = 330,
    .range = {150, 1250, 2160, 330},
    .rateStep = 780,
    .sizes = {270, 2860, 7860, 960},
    .multiplication = {240, 260, 750, 0},
    .upperLabel = {990, 260, 680, 0},
    .upper = {1670, 260, 1550, 0},
    .lowerLabel = {3320, 260, 680, 0},
    .lower = {4000, 260, 1550, 0},
    .division = {240, 600, 750, 0},
    .divisorLabel = {990, 600, 680, 0},
    .divisor = {1670, 600, 1550, 0},
    .quotientLabel = {3320, 600, 300, 0},
    .quotient = {3620, 600, 1550, 0},
    .remainderLabel = {5270, 600, 680, 0},
    .remainder = {5950, 600, 1650, 0},
    .table = {270, 3860, 7860, 1060},
    .rowStepX = 1000,
    .orderX = 4500,
    .orderLabelWidth = 900,
    .orderWidth = 2300,
};

}  // namespace

const PracticeLayout& practiceLayout() { return kPractice; }

}  // namespace zorbin
