// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillLayout.h"

#include <QScreen>
#include <algorithm>

namespace zorbin {
namespace {

constexpr int kUnlimited = 32767;

// Up to eight terms, the lowest line first.
const DrillLayout kAdd{
    .type = DrillWindowType::Add,
    .columns = 10,
    .rows = 3,
    .frame = {210, 360, 1005, 2505},
    .columnStep = 960,
    .rowTops = {360, 2895, 5430, 0, 0},
    .operands = {Place{300, 1740, 525, 225},
                 {300, 1530, 525, 225},
                 {300, 1320, 525, 225},
                 {300, 1110, 525, 225},
                 {300, 900, 525, 225},
                 {300, 690, 525, 225},
                 {300, 480, 525, 225},
                 {300, 270, 525, 225}},
    .operandCount = 8,
    .operandAlignment = {kRight, kRight},
    .lines = {QLineF(30, 2010, 1050, 2010), QLineF()},
    .answer = {120, 2100, 765, 300},
    .answerAlignment = kRight,
    .firstBoxLength = 5,
    .otherBoxLength = kUnlimited,
    .circle = {330, 2010, 480, 480},
    .check = {330, 1980, 480, 480},
    .laterRowsShift = 0,
    .easy = {.pageSize = 5,
             .sign = {60, 1740, 240, 225},
             .correction = {120, 2430, 765, 255},
             .mark = {45, 2055, 390, 390},
             .height = 2790},
};

// The lower term under the upper one.
const DrillLayout kSubtract{
    .type = DrillWindowType::Subtract,
    .columns = 10,
    .rows = 5,
    .frame = {240, 570, 1005, 1245},
    .columnStep = 960,
    .rowTops = {570, 2040, 3510, 4980, 6450},
    .operands = {Place{360, 480, 525, 225}, {360, 270, 525, 225}},
    .operandCount = 2,
    .operandAlignment = {kRight, kRight},
    .lines = {QLineF(30, 750, 1050, 750), QLineF()},
    .answer = {60, 840, 885, 300},
    .answerAlignment = kRight,
    .firstBoxLength = 6,
    .otherBoxLength = 6,
    .circle = {330, 750, 480, 480},
    .check = {330, 720, 480, 480},
    .laterRowsShift = 0,
    .easy = {.pageSize = 5,
             .sign = {60, 480, 285, 225},
             .correction = {60, 1170, 885, 255},
             .mark = {45, 795, 390, 390},
             .height = 1530},
};

// The dividend under the bracket, the divisor left of it, the quotient above.
const DrillLayout kDivision{
    .type = DrillWindowType::Division,
    .columns = 6,
    .rows = 5,
    .frame = {480, 570, 1540, 1245},
    .columnStep = 1515,
    .rowTops = {570, 2040, 3510, 4980, 6450},
    .operands = {Place{660, 825, 825, 225}, {120, 825, 405, 225}},
    .operandCount = 2,
    .operandAlignment = {kLeft, kRight},
    .lines = {QLineF(600, 750, 1450, 750), QLineF(600, 750, 570, 1080)},
    .answer = {630, 360, 510, 300},
    .answerAlignment = kLeft,
    .firstBoxLength = 6,
    .otherBoxLength = 6,
    .circle = {660, 270, 480, 480},
    .check = {660, 240, 480, 480},
    .laterRowsShift = 5,
    .easy = {.pageSize = 4,
             .sign = {0, 0, 0, 0},
             .correction = {1170, 360, 345, 300},
             .mark = {120, 315, 390, 390},
             .height = 1245},
    .remainder = {.quotient = {120, 360, 390, 300},
                  .word = {525, 375, 465, 270},
                  .remainder = {990, 360, 450, 300},
                  .circle = {75, 270, 480, 480},
                  .check = {75, 240, 480, 480},
                  .easyMark = {90, 1125, 360, 360},
                  .easyCorrection = {480, 1170, 1020, 300},
                  .easyHeight = 1560},
};

const DrillSidePanel kSidePanel{
    .ruleX = 10140,
    .kindFrame = {10410, 825, 1275, 1200},
    .kindPicture = {420, 420, 480, 480},
    .elapsed = {{10410, 2610, 1275, 1200}, {360, 540, 405, 255}, {780, 540, 300, 255}},
    .average = {{10410, 4410, 1275, 1200}, {360, 660, 405, 255}, {780, 660, 300, 255}},
    .averageCaption = {100, 240, 1075, 255},
    .rate = {{10410, 6195, 1275, 1200}, {360, 540, 405, 255}, {780, 540, 300, 255}},
    .easyValue = {60, 360, 600, 540},
    .easyUnit = {690, 420, 560, 480},
};

}  // namespace

const DrillSidePanel& drillSidePanel() { return kSidePanel; }

QSize EasyWindowSize::firstSize(const QScreen* screen) const {
  const QSize free = screen ? screen->availableGeometry().size() : freeScreenUnknown;
  return {std::min(free.width() * screenPercent / 100, largestFirst.width()),
          std::min(free.height() * screenPercent / 100, largestFirst.height())};
}

const DrillLayout& layoutFor(DrillWindowType type) {
  switch (type) {
    case DrillWindowType::Add:
      return kAdd;
    case DrillWindowType::Subtract:
      return kSubtract;
    case DrillWindowType::Division:
      break;
  }
  return kDivision;
}

}  // namespace zorbin
