// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsLayout.h"

namespace zorbin {
namespace {

constexpr SettingsLayout kSettings{
    .clientWidth = 8640,
    .clientHeight = 5625,
    .tabs = {120, 120, 8400, 4965},
    .tabStrip = 375,
    .rowPitch = 360,
    .pictureWidth = 420,
    .displayHeight = 375,
    .spinnerWidth = 255,

    .showsLogo = {540, 480},
    .remembersTab = {540, 840},
    .showsAnswerList = {3330, 480},
    .doubleClickFrame = {270, 1290, 1830, 3405},
    .centringFrame = {2070, 1290, 1830, 3405},
    .firstWindow = {240, 330},
    .feedbackFrame = {4110, 1290, 2070, 1545},
    .firstFeedback = {240, 330},
    .soundFrame = {6150, 1290, 1965, 1545},
    .firstSoundSwitch = {240, 330},
    .firstSoundChooser = {850, 320},
    .firstSoundPlayer = {1330, 320},
    .editorFrame = {4110, 3000, 2070, 1185},
    .standardEditor = {150, 330},
    .otherEditor = {150, 690},
    .otherChooserTop = 680,
    .otherChooserGap = 120,

    .learnerFrame = {270, 600, 3355, 1030},
    .learnerName = {285, 420, 2785, 330},
    .commonFrame = {270, 1785, 3355, 2795},
    .timed = {240, 330},
    .emptyAllowed = {240, 690},
    .fewerDigitsAllowed = {240, 2250},
    .digitsFrame = {240, 1050, 1380, 1080},
    .problemsFrame = {1740, 1050, 1380, 1080},
    .termsFrame = {3840, 600, 2040, 1030},
    .countDisplayWidth = 660,
    .countDisplayDrop = 90,
    .subtractionFrame = {3840, 1785, 2805, 1030},
    .negativeAllowed = {150, 420},
    .tableFrame = {6095, 600, 2040, 1030},
    .inOrder = {240, 420},
    .transferFrame = {3840, 3000, 2040, 1555},
    .firstTransfer = {210, 330},

    .todaysProblemsFrame = {270, 600, 2040, 1030},
    .todaysNote = {2550, 660, 5580, 2400},

    .bandsFrame = {1750, 1320, 4890, 2460},
    .firstBandTop = 360,
    .bandPitch = 510,
    .ruleInset = 120,
    .gradeCaptionLeft = 180,
    .gradeCaptionWidth = 1650,
    .gradeChooserLeft = 1860,
    .gradePlayerLeft = 2310,
    .lowerLeft = 2850,
    .lowerSpinnerLeft = 3390,
    .toLeft = 3660,
    .toWidth = 300,
    .upperLeft = 3960,
    .upperSpinnerLeft = 4500,
    .boundWidth = 540,

    .buttonLefts = {1575, 2970, 4365, 5765},
    .buttonTop = 5205,
    .buttonWidth = 1300,
    .buttonHeight = 300,
};

}  // namespace

const SettingsLayout& settingsLayout() { return kSettings; }

}  // namespace zorbin
