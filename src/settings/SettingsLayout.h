// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/Twips.h"

namespace zorbin {

// The places of the settings dialog's first three tabs and its buttons, in twips: the tab
// control and the buttons on the dialog, a frame on its tab's page, a control in its frame
// (or on the page where it stands on none). A column of check boxes or option buttons starts
// at its first place and goes down by rowPitch.
struct SettingsLayout {
  double clientWidth, clientHeight;
  Place tabs;
  double tabStrip;  // the height of the row of tabs
  double rowPitch;
  double pictureWidth;   // a picture button (choose a file, play a sound); its height is kRowHeight
  double displayHeight;  // a number display and its spinner
  double spinnerWidth;

  // 環境設定
  Spot showsLogo, remembersTab, showsAnswerList;  // on the page
  Place doubleClickFrame, centringFrame;
  Spot firstWindow;  // of the eight windows' switches, in either frame
  Place feedbackFrame;
  Spot firstFeedback;
  Place soundFrame;
  Spot firstSoundSwitch, firstSoundChooser, firstSoundPlayer;
  Place editorFrame;
  Spot standardEditor, otherEditor;
  double otherChooserTop, otherChooserGap;  // the chooser follows the option's caption

  // 初期設定
  Place learnerFrame, learnerName;
  Place commonFrame;
  Spot timed, emptyAllowed, fewerDigitsAllowed;  // in the common frame
  // The three counts, each a frame with a number display and its spinner centred in it: the
  // digits and the problems in the common frame, the terms on the page.
  Place digitsFrame, problemsFrame, termsFrame;
  double countDisplayWidth;
  double countDisplayDrop;  // below the centre of the frame, for its caption
  Place subtractionFrame;
  Spot negativeAllowed;
  Place tableFrame;
  Spot inOrder;
  Place transferFrame;
  Spot firstTransfer;

  // きょうの練習: its length, a frame with a number display and its spinner, and what it does.
  Place todaysProblemsFrame;
  Place todaysNote;

  // 採点設定: four rows of a grade (its caption, the sound's chooser and player) and, from the
  // second row on, its band (the lower bound, "～", the upper bound, each display with its
  // spinner), separated by rules.
  Place bandsFrame;
  double firstBandTop, bandPitch;
  double ruleInset;  // from either side of the frame
  double gradeCaptionLeft, gradeCaptionWidth;
  double gradeChooserLeft, gradePlayerLeft;
  double lowerLeft, lowerSpinnerLeft, toLeft, toWidth, upperLeft, upperSpinnerLeft;
  double boundWidth;

  // OK, キャンセル, 適用 and ヘルプ along the bottom.
  std::array<double, 4> buttonLefts;
  double buttonTop, buttonWidth, buttonHeight;
};

const SettingsLayout& settingsLayout();

}  // namespace zorbin
