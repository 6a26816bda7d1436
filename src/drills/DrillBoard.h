// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/ScreenStyle.h"
#include "drills/DrillLayout.h"

class QLabel;
class QLineEdit;

namespace zorbin {

class CaptionFrame;
class Twips;
class NumberGlyphs;
class PlainLabel;
class ReplyLabel;
class ReplyMark;

// The controls of one problem's frame.
struct ProblemFrame {
  CaptionFrame* frame = nullptr;
  std::vector<PlainLabel*> operands;  // the problem's terms, in order
  PlainLabel* sign = nullptr;         // やさしい表示: the operator left of the lowest term
  QLineEdit* box = nullptr;           // where the answer is typed (a division's 商)
  ReplyLabel* reply = nullptr;        // the answer as typed, once entered
  // A division that may leave a remainder: its あまり box, between them the word, and the
  // remainder as typed.
  QLineEdit* remainderBox = nullptr;
  QLabel* remainderWord = nullptr;
  ReplyLabel* remainderReply = nullptr;
  ReplyMark* circle = nullptr;   // the 正解 mark
  ReplyMark* check = nullptr;    // the 誤り mark
  QLabel* correction = nullptr;  // やさしい表示: the right answer of a wrong reply
};

// The side panel's words: the captions of its frames with their tooltips, the second line of
// the average's caption (none when empty) and the units.
struct PanelWords {
  QString kind, kindTip;
  QString elapsed, elapsedTip;
  QString average, averageTip, averageLine;
  QString rate, rateTip;
  QString seconds, percent;
};

// The marks of やさしい表示, drawn at any size: a red ring (circle) or a red tick, side pixels
// square on a screen of the pixel ratio.
QPixmap drawnMark(bool circle, int side, double ratio);

// The colours of やさしい表示's boards: dark on light, the frame being answered filled.
namespace easy {
inline const QColor kBoard{0xFB, 0xF7, 0xEA};
inline const QColor kText{0x1B, 0x1B, 0x1B};
inline const QColor kFrame{Qt::white};
inline const QColor kBorder{0x8A, 0x8A, 0x8A};
inline const QColor kCurrentFill{0xFF, 0xF1, 0xA8};
inline const QColor kCurrentBorder{0xD9, 0x80, 0x00};
inline const QColor kRight{0x14, 0x56, 0xC8};
inline const QColor kRed{0xE0, 0x20, 0x1C};
}  // namespace easy

// Where やさしい表示 puts the frames of a page and the side panel on a board of a given size:
// the grid and the side of the panel that make the frames largest, centred on the board.
// The scales are pixels per twip of the layout's places.
struct EasyArrangement {
  double scale = 0;       // of the frames
  double panelScale = 0;  // of the side panel's frames
  int columns = 1;
  int rows = 1;
  bool panelBelow = false;  // the panel's frames side by side under the grid, else stacked at its right
  QPointF gridAt;           // the first frame's top-left corner, in board pixels
  QPointF panelAt;          // the first panel frame's
};
// frameHeight: of one frame, in twips, as the sheet's terms leave it.
EasyArrangement arrangeEasyBoard(const DrillLayout& layout, double frameHeight, QSizeF board);

// The board of a drill window, between its toolbar and its status bar: the frames of one page
// and the side panel with the kind's picture and the three figures, built from the window's
// layout tables. クラシック lays them at their places in twips, on grey. やさしい表示 scales the
// same places with the board, dark on light, with fewer and larger frames a page, the
// operator beside the lowest term, the frame being answered filled, and a wrong reply struck
// through beside its right answer.
class DrillBoard : public QWidget {
  Q_OBJECT
 public:
  // terms: how many terms the sheet's problems have (an addition's may be fewer than a frame
  // holds); sign: the operator やさしい表示 writes beside the lowest term (none when empty);
  // twoAnswers: every frame takes 商 and あまり (the layout's remainder row). Every control
  // is watched by `filter`, for the window's double-clicks and Enter.
  DrillBoard(const DrillLayout& layout, ScreenStyle style, int terms, const QString& sign, bool twoAnswers,
             const PanelWords& words, const QString& programDir, QObject* filter, QWidget* window);
  ~DrillBoard() override;

  ScreenStyle style() const { return style_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  int terms() const { return terms_; }
  bool twoAnswers() const { return twoAnswers_; }
  ProblemFrame& frame(int k) { return frames_[static_cast<size_t>(k)]; }
  QLabel* elapsed() const { return elapsed_; }
  QLabel* average() const { return average_; }
  QLabel* rate() const { return rate_; }
  QLabel* kindPicture() const { return kindPicture_; }

  // The frame being answered stands out: its caption and border yellow (クラシック), or
  // filled, with a thick border (やさしい表示). -1: none.
  void setCurrentFrame(int k);
  // Shows the mark of frame k's reply, the circle or the check mark. やさしい表示 places it
  // clear of the reply's digits, strikes a wrong reply through and shows its right answer.
  void showMark(int k, bool correct, const QString& rightAnswer);
  // Hides every mark of the page (and in やさしい表示 the right answers).
  void hideMarks();
  // やさしい表示: the scale of the frames, pixels per twip.
  double scale() const { return scale_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Mark { None, Circle, Check };

  void buildFrames(QObject* filter);
  void buildPanel(const PanelWords& words, QObject* filter);
  void placeClassic();
  void placeEasy();
  void placeFrameContents(ProblemFrame& c, int k, const Twips& t);
  void placeEasyMark(int k);
  void colourFrame(int k, bool current);
  double easyFrameHeight() const;

  const DrillLayout& layout_;
  const ScreenStyle style_;
  const int terms_;
  const QString sign_;
  const bool twoAnswers_;
  const QString programDir_;
  QWidget* window_;
  std::vector<ProblemFrame> frames_;
  std::vector<Mark> marks_;
  std::unique_ptr<NumberGlyphs> glyphs_;  // of the operands' font
  QPixmap circle_;
  QPixmap check_;
  QWidget* rule_ = nullptr;
  struct PanelFrame {
    CaptionFrame* frame = nullptr;
    const FigureLayout* places = nullptr;  // null: the kind picture's frame
    QLabel* value = nullptr;
    QLabel* unit = nullptr;
  };
  std::vector<PanelFrame> panel_;
  QLabel* averageLine_ = nullptr;
  QLabel* elapsed_ = nullptr;
  QLabel* average_ = nullptr;
  QLabel* rate_ = nullptr;
  QLabel* kindPicture_ = nullptr;
  int current_ = -1;
  double scale_ = 0;
  double cropTop_ = 0;  // twips left off the top of an addition frame whose upper terms stay empty
};

}  // namespace zorbin
