// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillBoard.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/Fonts.h"
#include "common/Pictures.h"
#include "drills/CaptionFrame.h"
#include "drills/PlainLabel.h"
#include "drills/Reply.h"
#include "platform/Twips.h"

namespace zorbin {

namespace {

const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kYellow(0xFF, 0xFF, 0x00);

// A font whose pixel size is its point size at the scale (1 point = 20 twips).
QFont scaledFont(Face face, double points, double scale, bool bold = false) {
  QFont f = zorbin::font(face, points, bold);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20 * scale))));
  return f;
}

}  // namespace

QPixmap drawnMark(bool circle, int side, double ratio) {
  QPixmap pixmap(QSize(side, side) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double pen = std::max(2.0, side / 9.0);
  painter.setPen(QPen(easy::kRed, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (circle) {
    painter.drawEllipse(QRectF(pen / 2, pen / 2, side - pen, side - pen));
  } else {
    QPainterPath tick;
    tick.moveTo(side * 0.12, side * 0.52);
    tick.lineTo(side * 0.40, side * 0.84);
    tick.lineTo(side * 0.90, side * 0.14);
    painter.drawPath(tick);
  }
  return pixmap;
}

EasyArrangement arrangeEasyBoard(const DrillLayout& layout, double frameHeight, QSizeF board) {
  const DrillSidePanel& panel = drillSidePanel();
  const double pw = panel.kindFrame.w;
  const double ph = panel.kindFrame.h;
  const double k = kEasyBoard.panelRatio;
  const double gap = kEasyBoard.gap;
  const double margin = kEasyBoard.margin;
  const double panelGap = kEasyBoard.panelGap;
  const int frames = layout.easy.pageSize;
  EasyArrangement best;
  for (int columns = 1; columns <= frames; ++columns) {
    const int rows = (frames + columns - 1) / columns;
    const double gridW = columns * layout.frame.w + (columns - 1) * gap;
    const double gridH = rows * frameHeight + (rows - 1) * gap;
    for (bool below : {false, true}) {
      // The board's width and height in twips at one pixel per twip: the scale is what fits.
      const double width =
          below ? 2 * margin + std::max(gridW, k * (4 * pw + 3 * panelGap)) : 3 * margin + gridW + k * pw;
      const double height =
          below ? 2 * margin + gridH + panelGap + k * ph : 2 * margin + std::max(gridH, k * (4 * ph + 3 * panelGap));
      const double scale = std::min(board.width() / width, board.height() / height);
      if (scale <= best.scale) continue;
      best.scale = scale;
      best.panelScale = k * scale;
      best.columns = columns;
      best.rows = rows;
      best.panelBelow = below;
      const QPointF origin((board.width() - width * scale) / 2, (board.height() - height * scale) / 2);
      const double contentW = below ? std::max(gridW, k * (4 * pw + 3 * panelGap)) : gridW;
      best.gridAt = origin + QPointF((margin + (contentW - gridW) / 2) * scale, margin * scale);
      best.panelAt = below ? origin + QPointF((margin + (contentW - k * (4 * pw + 3 * panelGap)) / 2) * scale,
                                              (margin + gridH + panelGap) * scale)
                           : origin + QPointF((2 * margin + gridW) * scale, margin * scale);
    }
  }
  return best;
}

DrillBoard::DrillBoard(const DrillLayout& layout, ScreenStyle style, int terms, const QString& sign, bool twoAnswers,
                       const PanelWords& words, const QString& programDir, QObject* filter, QWidget* window)
    : QWidget(window),
      layout_(layout),
      style_(style),
      terms_(terms),
      sign_(sign),
      twoAnswers_(twoAnswers),
      programDir_(programDir),
      window_(window) {
  setObjectName(QStringLiteral("board"));
  QPalette p = palette();
  const bool easy = style_ == ScreenStyle::Easy;
  p.setColor(QPalette::Window, easy ? easy::kBoard : kBoardGrey);
  p.setColor(QPalette::WindowText, easy ? easy::kText : QColor(Qt::white));
  p.setColor(QPalette::Base, easy ? QColor(Qt::white) : kDarkGrey);
  p.setColor(QPalette::Text, easy ? easy::kText : QColor(Qt::white));
  setPalette(p);
  // The operands, answers and replies take the font and colours of the board.
  setFont(zorbin::font(Face::Gothic, 11.25, true));
  setAutoFillBackground(true);
  // An addition of fewer terms than a frame holds leaves the frame's upper lines empty:
  // やさしい表示 leaves them off.
  if (easy) cropTop_ = layout_.operands[terms_ - 1].y - layout_.operands[layout_.operandCount - 1].y;
  buildFrames(filter);
  buildPanel(words, filter);
  installEventFilter(filter);
  if (easy) {
    setMinimumSize(kEasyWindow.smallestBoard);
  } else {
    // The board reaches from the toolbar down to the status bar: the window keeps room for it.
    setMinimumHeight(Twips::forWidget(window_).px(kDrillStatusBarTop - kDrillToolbarHeight));
    placeClassic();
  }
}

DrillBoard::~DrillBoard() = default;

void DrillBoard::buildFrames(QObject* filter) {
  const bool easy = style_ == ScreenStyle::Easy;
  const int count = easy ? layout_.easy.pageSize : layout_.columns * layout_.rows;
  glyphs_ = std::make_unique<NumberGlyphs>(font());
  QPalette replyPalette = palette();
  replyPalette.setColor(QPalette::Window, easy ? QColor(Qt::white) : kDarkGrey);
  replyPalette.setColor(QPalette::WindowText, easy ? easy::kText : kLightGrey);
  QPalette rightPalette = palette();
  rightPalette.setColor(QPalette::WindowText, easy::kRight);

  frames_.resize(static_cast<size_t>(count));
  marks_.assign(static_cast<size_t>(count), Mark::None);
  QWidget* previousBox = nullptr;
  for (int k = 0; k < count; ++k) {
    ProblemFrame& c = frames_[static_cast<size_t>(k)];
    c.frame = new CaptionFrame(this);
    c.frame->setObjectName(QStringLiteral("Frame1(%1)").arg(k));
    for (int term = 0; term < terms_; ++term) {
      auto* label = new PlainLabel(c.frame);
      label->setObjectName(QStringLiteral("Label1(%1)").arg(10 * k + term));
      label->setNumberGlyphs(glyphs_.get());
      label->setAlignment(layout_.operandAlignment[term == 0 ? 0 : 1]);
      c.operands.push_back(label);
    }
    if (easy && layout_.easy.sign.w > 0 && !sign_.isEmpty()) {
      c.sign = new PlainLabel(c.frame);
      c.sign->setObjectName(QStringLiteral("Sign(%1)").arg(k));
      c.sign->setAlignment(Qt::AlignCenter);
      c.sign->setText(sign_);
    }

    c.reply = new ReplyLabel(QRect(), layout_.answerAlignment, c.frame);
    c.reply->setObjectName(QStringLiteral("Label2(%1)").arg(k));
    c.reply->setPalette(replyPalette);
    c.reply->setAutoFillBackground(true);
    c.reply->setFrameShape(QFrame::Box);
    c.reply->setLineWidth(1);
    c.reply->setMargin(0);
    c.reply->setIndent(2);

    const auto answerBox = [&](const QString& name, const QString& what) {
      auto* box = new QLineEdit(c.frame);
      box->setObjectName(name);
      box->setAlignment(layout_.answerAlignment);
      box->setTextMargins(0, 0, 0, 0);
      box->setMaxLength(k == 0 ? layout_.firstBoxLength : layout_.otherBoxLength);
      box->setAttribute(Qt::WA_InputMethodEnabled, false);
      box->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
      box->setContextMenuPolicy(Qt::NoContextMenu);
      box->setEnabled(false);
      box->setProperty("box", k);
      box->setAccessibleName(what);
      if (previousBox) QWidget::setTabOrder(previousBox, box);
      previousBox = box;
      return box;
    };
    c.box = answerBox(QStringLiteral("Text1(%1)").arg(k), twoAnswers_ ? tr("商") : tr("解答"));
    if (twoAnswers_) {
      c.remainderReply = new ReplyLabel(QRect(), layout_.answerAlignment, c.frame);
      c.remainderReply->setObjectName(QStringLiteral("Label4(%1)").arg(k));
      c.remainderReply->setPalette(replyPalette);
      c.remainderReply->setAutoFillBackground(true);
      c.remainderReply->setFrameShape(QFrame::Box);
      c.remainderReply->setLineWidth(1);
      c.remainderReply->setMargin(0);
      c.remainderReply->setIndent(2);
      c.remainderWord = new QLabel(tr("あまり"), c.frame);
      c.remainderWord->setObjectName(QStringLiteral("Label3(%1)").arg(k));
      c.remainderWord->setFont(zorbin::font(Face::GothicP, 7.5));
      c.remainderWord->setAlignment(Qt::AlignCenter);
      c.remainderBox = answerBox(QStringLiteral("Text2(%1)").arg(k), tr("あまり"));
      c.remainderBox->setProperty("remainder", true);
    }

    c.circle = new ReplyMark(c.reply, c.frame);
    c.circle->setObjectName(QStringLiteral("Image1(%1)").arg(k));
    c.circle->setAccessibleName(tr("正解"));
    c.circle->hide();
    c.check = new ReplyMark(c.reply, c.frame);
    c.check->setObjectName(QStringLiteral("Image2(%1)").arg(k));
    c.check->setAccessibleName(tr("誤り"));
    c.check->hide();

    if (easy) {
      c.correction = new QLabel(c.frame);
      c.correction->setObjectName(QStringLiteral("Correction(%1)").arg(k));
      c.correction->setTextFormat(Qt::PlainText);
      c.correction->setAlignment(layout_.answerAlignment);
      c.correction->setPalette(rightPalette);
      c.correction->hide();
      c.frame->setLineColor(easy::kText);
      c.frame->setBorderWidth(2);
    }
    colourFrame(k, false);

    c.frame->hide();
    for (QObject* child : c.frame->children()) child->installEventFilter(filter);
    c.frame->installEventFilter(filter);
  }
}

void DrillBoard::buildPanel(const PanelWords& words, QObject* filter) {
  const bool easy = style_ == ScreenStyle::Easy;
  const DrillSidePanel& panel = drillSidePanel();
  if (!easy) {
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line2"));
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Plain);
    rule_ = rule;
  }
  auto frame = [&](int index, const QString& caption, const QString& tip, const FigureLayout* places) {
    auto* f = new CaptionFrame(this);
    f->setObjectName(QStringLiteral("Frame2(%1)").arg(index));
    f->setCaption(caption);
    f->setToolTip(tip);
    if (easy) {
      f->setFill(easy::kFrame);
      f->setForeColor(easy::kBorder);
      f->setBorderWidth(2);
    }
    f->installEventFilter(filter);
    panel_.push_back({f, places, nullptr, nullptr});
    return f;
  };
  auto label = [&](QWidget* parent, const QString& name, const QString& text, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setFont(zorbin::font(Face::Gothic, 11.25));
    l->setAlignment(align);
    l->installEventFilter(filter);
    return l;
  };

  CaptionFrame* kind = frame(3, words.kind, words.kindTip, nullptr);
  kindPicture_ = new QLabel(kind);
  kindPicture_->setObjectName(QStringLiteral("Image3"));
  kindPicture_->setAlignment(Qt::AlignCenter);
  kindPicture_->installEventFilter(filter);

  CaptionFrame* elapsed = frame(0, words.elapsed, words.elapsedTip, &panel.elapsed);
  elapsed_ = label(elapsed, QStringLiteral("Label1(79)"), QStringLiteral("0"), kRight);
  panel_.back().value = elapsed_;
  panel_.back().unit = label(elapsed, {}, words.seconds, kLeft);

  CaptionFrame* average = frame(1, words.average, words.averageTip, &panel.average);
  if (!words.averageLine.isEmpty()) averageLine_ = label(average, {}, words.averageLine, Qt::AlignCenter);
  average_ = label(average, QStringLiteral("Label1(59)"), QStringLiteral("0"), kRight);
  panel_.back().value = average_;
  panel_.back().unit = label(average, {}, words.seconds, kLeft);

  CaptionFrame* rate = frame(2, words.rate, words.rateTip, &panel.rate);
  rate_ = label(rate, QStringLiteral("Label1(39)"), QStringLiteral("0"), kRight);
  panel_.back().value = rate_;
  panel_.back().unit = label(rate, {}, words.percent, kLeft);
}

// The frame's contents at their places in twips.
void DrillBoard::placeFrameContents(ProblemFrame& c, int k, const Twips& t) {
  const double top = cropTop_;
  const auto at = [&t, top](QWidget* widget, const Place& p, double dy = 0) {
    widget->setGeometry(t.rect(p.x, p.y + dy - top, p.w, p.h));
  };
  c.frame->clearLines();
  for (const QLineF& line : layout_.lines) {
    if (line.isNull()) continue;
    c.frame->addLine(QLineF(t.px(line.x1()), t.px(line.y1() - top), t.px(line.x2()), t.px(line.y2() - top)));
  }
  const double shift = style_ == ScreenStyle::Classic && k >= 5 ? layout_.laterRowsShift : 0;
  for (int term = 0; term < terms_; ++term) at(c.operands[static_cast<size_t>(term)], layout_.operands[term], shift);
  const RemainderRow& row = layout_.remainder;
  const Place& answer = twoAnswers_ ? row.quotient : layout_.answer;
  c.reply->setPlace(t.rect(answer.x, answer.y - top, answer.w, answer.h));
  at(c.box, answer);
  if (twoAnswers_) {
    at(c.remainderWord, row.word);
    c.remainderReply->setPlace(t.rect(row.remainder.x, row.remainder.y - top, row.remainder.w, row.remainder.h));
    at(c.remainderBox, row.remainder);
  }
  if (style_ == ScreenStyle::Classic) {
    at(c.circle, twoAnswers_ ? row.circle : layout_.circle);
    at(c.check, twoAnswers_ ? row.check : layout_.check);
    return;
  }
  if (c.sign) at(c.sign, layout_.easy.sign);
  at(c.correction, twoAnswers_ ? row.easyCorrection : layout_.easy.correction);
}

double DrillBoard::easyFrameHeight() const {
  return (twoAnswers_ ? layout_.remainder.easyHeight : layout_.easy.height) - cropTop_;
}

void DrillBoard::placeClassic() {
  const Twips t = Twips::forWidget(window_);
  const double top = kDrillToolbarHeight;
  const CaptionFrame::Style captionStyle = CaptionFrame::styleOf(zorbin::font(Face::GothicP, 12));
  const double ratio = window_->devicePixelRatioF();
  const QSize markSize = t.size(layout_.circle.w, layout_.circle.h);
  circle_ = renderedPicture(programDir_, QStringLiteral("mark_circle"), false, markSize, ratio);
  check_ = renderedPicture(programDir_, QStringLiteral("mark_check"), false, markSize, ratio);
  for (int k = 0; k < frameCount(); ++k) {
    ProblemFrame& c = frame(k);
    const int row = k / layout_.columns;
    const int column = k % layout_.columns;
    c.frame->setCaptionStyle(captionStyle);
    c.frame->setGeometry(t.rect(layout_.frame.x + layout_.columnStep * column, layout_.rowTops[row] - top,
                                layout_.frame.w, layout_.frame.h));
    placeFrameContents(c, k, t);
    c.circle->setPixmap(circle_);
    c.check->setPixmap(check_);
  }

  const DrillSidePanel& panel = drillSidePanel();
  rule_->setGeometry(t.px(panel.ruleX), 0, 1, t.px(kDrillStatusBarTop - kDrillToolbarHeight));
  const CaptionFrame::Style panelCaption = CaptionFrame::styleOf(zorbin::font(Face::GothicP, 11.25));
  const auto at = [&t](QWidget* widget, const Place& p, double dy = 0) {
    widget->setGeometry(t.rect(p.x, p.y + dy, p.w, p.h));
  };
  for (const PanelFrame& f : panel_) {
    f.frame->setCaptionStyle(panelCaption);
    at(f.frame, f.places ? f.places->frame : panel.kindFrame, -top);
    if (!f.places) continue;
    at(f.value, f.places->value);
    at(f.unit, f.places->unit);
  }
  at(kindPicture_, panel.kindPicture);
  if (averageLine_) at(averageLine_, panel.averageCaption);
}

void DrillBoard::placeEasy() {
  const double frameHeight = easyFrameHeight();
  const EasyArrangement a = arrangeEasyBoard(layout_, frameHeight, size());
  if (a.scale <= 0) return;
  scale_ = a.scale;
  const double s = a.scale;

  setFont(scaledFont(Face::Gothic, 11.25, s, true));
  auto glyphs = std::make_unique<NumberGlyphs>(font());
  const CaptionFrame::Style captionStyle = CaptionFrame::styleOf(scaledFont(Face::GothicP, 9, s));
  const QFont signFont = scaledFont(Face::Gothic, 12, s, true);
  // "18 あまり 16" in the width of a division's frame.
  const QFont rightFont = scaledFont(Face::Gothic, twoAnswers_ ? 9 : 11.25, s, true);
  const int markSide = std::max(8, static_cast<int>(std::lround(layout_.easy.mark.w * s)));
  const double ratio = window_->devicePixelRatioF();
  circle_ = drawnMark(true, markSide, ratio);
  check_ = drawnMark(false, markSide, ratio);
  for (int k = 0; k < frameCount(); ++k) {
    ProblemFrame& c = frame(k);
    const int row = k / a.columns;
    const int column = k % a.columns;
    const QPointF at =
        a.gridAt + QPointF(column * (layout_.frame.w + kEasyBoard.gap) * s, row * (frameHeight + kEasyBoard.gap) * s);
    c.frame->setCaptionStyle(captionStyle);
    c.frame->setGeometry(QRect(at.toPoint(), QSize(static_cast<int>(std::lround(layout_.frame.w * s)),
                                                   static_cast<int>(std::lround(frameHeight * s)))));
    for (PlainLabel* operand : c.operands) operand->setNumberGlyphs(glyphs.get());
    if (c.sign) c.sign->setFont(signFont);
    if (c.remainderWord) c.remainderWord->setFont(scaledFont(Face::GothicP, 7.5, s));
    c.correction->setFont(rightFont);
    placeFrameContents(c, k, Twips(s * 1440));
    c.circle->setPixmap(circle_);
    c.check->setPixmap(check_);
    placeEasyMark(k);
  }
  glyphs_ = std::move(glyphs);

  const double p = a.panelScale;
  const Twips t(p * 1440);
  const DrillSidePanel& panel = drillSidePanel();
  const CaptionFrame::Style panelCaption = CaptionFrame::styleOf(scaledFont(Face::GothicP, 9, p));
  const QFont number = scaledFont(Face::Gothic, 18, p, true);
  const QFont unit = scaledFont(Face::GothicP, 9, p);
  for (size_t i = 0; i < panel_.size(); ++i) {
    const PanelFrame& f = panel_[i];
    const double step = (a.panelBelow ? panel.kindFrame.w : panel.kindFrame.h) + kEasyBoard.panelGap;
    const QPointF at = a.panelAt + (a.panelBelow ? QPointF(i * step * p, 0) : QPointF(0, i * step * p));
    f.frame->setCaptionStyle(panelCaption);
    f.frame->setGeometry(QRect(at.toPoint(), t.size(panel.kindFrame.w, panel.kindFrame.h)));
    if (!f.places) continue;
    f.value->setFont(number);
    f.unit->setFont(unit);
    const Place& value = panel.easyValue;
    const Place& unitPlace = panel.easyUnit;
    f.value->setGeometry(t.rect(value.x, value.y, value.w, value.h));
    f.unit->setGeometry(t.rect(unitPlace.x, unitPlace.y, unitPlace.w, unitPlace.h));
  }
  const Place& picture = panel.kindPicture;
  kindPicture_->setGeometry(t.rect(picture.x, picture.y, picture.w, picture.h));
  if (averageLine_) averageLine_->hide();
}

void DrillBoard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (style_ == ScreenStyle::Easy) placeEasy();
}

void DrillBoard::colourFrame(int k, bool current) {
  CaptionFrame* f = frame(k).frame;
  if (style_ == ScreenStyle::Classic) {
    f->setForeColor(current ? kYellow : QColor(Qt::white));
    return;
  }
  f->setFill(current ? easy::kCurrentFill : easy::kFrame);
  f->setForeColor(current ? easy::kCurrentBorder : easy::kBorder);
  f->setBorderWidth(current ? std::max(3, static_cast<int>(std::lround(scale_ * 25))) : 2);
}

void DrillBoard::setCurrentFrame(int k) {
  if (k == current_) return;
  if (current_ >= 0) colourFrame(current_, false);
  if (k >= 0) colourFrame(k, true);
  current_ = k;
}

void DrillBoard::showMark(int k, bool correct, const QString& rightAnswer) {
  ProblemFrame& c = frame(k);
  marks_[static_cast<size_t>(k)] = correct ? Mark::Circle : Mark::Check;
  ReplyMark* mark = correct ? c.circle : c.check;
  if (style_ == ScreenStyle::Easy) {
    c.reply->setCrossedOut(correct ? QColor() : easy::kRed);
    if (c.remainderReply) c.remainderReply->setCrossedOut(correct ? QColor() : easy::kRed);
    c.correction->setText(rightAnswer);
    c.correction->setAccessibleName(tr("正しい答え %1").arg(rightAnswer));
    c.correction->setVisible(!correct);
    placeEasyMark(k);
  }
  mark->raise();
  mark->show();
}

void DrillBoard::hideMarks() {
  for (size_t k = 0; k < frames_.size(); ++k) {
    ProblemFrame& c = frames_[k];
    marks_[k] = Mark::None;
    c.circle->hide();
    c.check->hide();
    if (style_ != ScreenStyle::Easy) continue;
    c.reply->setCrossedOut(QColor());
    if (c.remainderReply) c.remainderReply->setCrossedOut(QColor());
    c.correction->hide();
  }
}

// The mark at its place left of the reply; a reply long enough to reach it pushes it left,
// down to the frame's edge, and then makes it smaller, so that it never covers a digit.
void DrillBoard::placeEasyMark(int k) {
  ProblemFrame& c = frame(k);
  const Mark mark = marks_[static_cast<size_t>(k)];
  if (mark == Mark::None) return;
  ReplyMark* shown = mark == Mark::Circle ? c.circle : c.check;
  const Twips t(scale_ * 1440);
  const Place& p = twoAnswers_ ? layout_.remainder.easyMark : layout_.easy.mark;
  QRect place = t.rect(p.x, p.y - cropTop_, p.w, p.h);
  const QRect characters = c.reply->charactersInFrame();
  const int gap = std::max(2, t.px(30));
  const bool besideOnLeft = layout_.answerAlignment & Qt::AlignRight;
  if (besideOnLeft && place.right() + gap > characters.left()) {
    const int room = std::max(characters.left() - gap - 2, 0);
    const int side = std::min(place.width(), room);
    place = QRect(std::max(2, characters.left() - gap - side), place.center().y() - side / 2, side, side);
  }
  shown->setGeometry(place);
  shown->setPixmap(drawnMark(mark == Mark::Circle, std::max(1, place.width()), window_->devicePixelRatioF()));
  shown->setVisible(place.width() > 0);
}

}  // namespace zorbin
