// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QSize>
#include <array>

#include "core/Sheet.h"
#include "platform/Twips.h"

class QScreen;

namespace zorbin {

// What the drill and 九九 windows share: the board's colour, and how numbers are aligned in
// their labels.
inline const QColor kBoardGrey{0x80, 0x80, 0x80};
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// How やさしい表示 shows a frame, on top of its places in the window's table: fewer frames a
// page, the operator left of the lowest term, the right answer beside a wrong reply and a
// mark clear of the digits of a short reply.
struct EasyFrame {
  int pageSize;
  Place sign;        // w 0: no operator (division keeps its bracket)
  Place correction;  // the right answer of a wrong reply
  Place mark;        // the circle or check mark
  double height;     // the frame, with room for the right answer
};

// A division that may leave a remainder takes two answers: the 商 box, the word あまり and the
// あまり box across the top of the frame, the marks over the 商. やさしい表示 makes the frame
// taller and shows the mark and the right answer below the dividend.
struct RemainderRow {
  Place quotient;
  Place word;
  Place remainder;
  Place circle;
  Place check;
  Place easyMark;
  Place easyCorrection;
  double easyHeight;
};

// Everything in which ADD, SUBTRACT and DIVISION differ, apart from the kind's own names.
// Frame k of a page sits in row k / columns and column k % columns.
struct DrillLayout {
  DrillWindowType type;
  int columns;
  int rows;
  Place frame;  // the top-left frame; the others follow by the steps below
  double columnStep;
  std::array<double, 5> rowTops;  // of the rows in use
  // Where a frame shows the terms of its problem: term t at operands[t].
  std::array<Place, 8> operands;
  int operandCount;                               // the most terms a frame shows
  std::array<Qt::Alignment, 2> operandAlignment;  // term 0 and the other terms
  std::array<QLineF, 2> lines;                    // twips; a null line is not drawn
  Place answer;
  Qt::Alignment answerAlignment;
  int firstBoxLength;  // the longest answer in the first frame's box
  int otherBoxLength;  // the longest answer in the other boxes
  Place circle;
  Place check;
  double laterRowsShift;  // DIVISION's operands sit 5 twips lower from frame 5 on
  EasyFrame easy;
  RemainderRow remainder{};  // DIVISION only
};

const DrillLayout& layoutFor(DrillWindowType type);

// The outer width of the drill and 九九 windows in クラシック; their height is the program's
// window height.
inline constexpr double kDrillWindowWidth = 12000;

// The bars around the board of the drill windows: the toolbar along the top, the status bar
// from kDrillStatusBarTop down; places on the board are given from the window's top.
inline constexpr double kDrillToolbarHeight = 360;
inline constexpr double kDrillStatusBarTop = 8040;

// やさしい表示's board, in twips at the frames' scale: the gap between the frames and the margin
// around the board's contents. The side panel's frames are drawn at panelRatio of that scale
// and lie panelGap apart at theirs.
struct EasyBoardSpacing {
  double gap;
  double margin;
  double panelGap;
  double panelRatio;
};
inline constexpr EasyBoardSpacing kEasyBoard{.gap = 120, .margin = 150, .panelGap = 150, .panelRatio = 0.55};

// The windows of やさしい表示, in pixels: the smallest the learner may make a window (small
// enough for a netbook's screen) and its board, and the first size: most of the screen's free
// area, up to largestFirst.
struct EasyWindowSize {
  QSize smallest;
  QSize smallestBoard;
  QSize freeScreenUnknown;  // taken for the free area while the window is on no screen
  int screenPercent;        // of the free area's width and height
  QSize largestFirst;

  QSize firstSize(const QScreen* screen) const;
};
inline constexpr EasyWindowSize kEasyWindow{.smallest = {480, 360},
                                            .smallestBoard = {320, 200},
                                            .freeScreenUnknown = {1024, 768},
                                            .screenPercent = 96,
                                            .largestFirst = {1600, 1000}};

// One figure of the side panel: its captioned frame (on the board), the number and the unit
// after it (in the frame).
struct FigureLayout {
  Place frame;
  Place value;
  Place unit;
};

// The side panel of the three drill windows, right of a white rule: the kind picture and the
// three figures, the seconds on the current problem, the average seconds (with its second
// caption line) and the correct rate.
struct DrillSidePanel {
  double ruleX;
  Place kindFrame;
  Place kindPicture;  // in its frame
  FigureLayout elapsed;
  FigureLayout average;
  Place averageCaption;  // in the average's frame
  FigureLayout rate;
  // やさしい表示: each figure's number and unit in its frame, larger.
  Place easyValue;
  Place easyUnit;
};

const DrillSidePanel& drillSidePanel();

}  // namespace zorbin
