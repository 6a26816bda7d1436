// SPDX-License-Identifier: GPL-3.0-or-later
#include "SummaryPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/Fonts.h"

namespace zorbin {

namespace {

const QColor kStampRed(0xD8, 0x20, 0x20);
const QColor kStar(0xF2, 0xB0, 0x00);
const QColor kPanel(0xFF, 0xFF, 0xFF);
const QColor kPanelBorder(0xD9, 0x80, 0x00);
const QColor kText(0x1B, 0x1B, 0x1B);

QLabel* line(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPainterPath star(QPointF centre, double radius) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? radius : radius * 0.45;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    if (i == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  path.closeSubpath();
  return path;
}

}  // namespace

StampPicture::StampPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Summary.Stamp"));
  setMinimumSize(80, 80);
}

void StampPicture::setStamp(std::optional<GradeBand> band, const QString& words) {
  band_ = band;
  words_ = words;
  setAccessibleName(words);
  setAccessibleDescription(QStringLiteral("★%1").arg(stars()));
  update();
}

int StampPicture::stars() const {
  if (!band_) return 0;
  switch (*band_) {
    case GradeBand::FullMarks:
      return 3;
    case GradeBand::WellDone:
      return 2;
    case GradeBand::KeepItUp:
      return 1;
    case GradeBand::TryHarder:
      break;
  }
  return 0;
}

void StampPicture::paintEvent(QPaintEvent*) {
  if (!band_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double starBand = height() * 0.24;
  const double side = std::min<double>(width(), height() - starBand);
  const double pen = std::max(2.0, side / 28);
  const QRectF seal((width() - side) / 2 + pen, starBand + pen, side - 2 * pen, side - 2 * pen);
  painter.setPen(QPen(kStampRed, pen));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(seal);
  painter.drawEllipse(seal.adjusted(side / 14, side / 14, -side / 14, -side / 14));
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(std::max(8, static_cast<int>(side / 7)));
  painter.setFont(f);
  painter.drawText(seal.adjusted(side / 8, side / 8, -side / 8, -side / 8), Qt::AlignCenter | Qt::TextWordWrap, words_);
  const int count = stars();
  const double radius = starBand * 0.45;
  painter.setPen(QPen(kStar.darker(130), 1));
  painter.setBrush(kStar);
  for (int i = 0; i < count; ++i) {
    const double x = width() / 2.0 + (i - (count - 1) / 2.0) * radius * 2.4;
    painter.drawPath(star(QPointF(x, starBand / 2), radius));
  }
}

SummaryPanel::SummaryPanel(const Wording& wording, QWidget* board) : QFrame(board), wording_(wording) {
  setObjectName(QStringLiteral("Summary"));
  setAccessibleName(wording_.word(Word::SummaryTitle));
  setFrameShape(QFrame::Box);
  setLineWidth(3);
  QPalette p = palette();
  p.setColor(QPalette::Window, kPanel);
  p.setColor(QPalette::WindowText, kPanelBorder);
  setPalette(p);
  setAutoFillBackground(true);

  title_ = line(this, "Summary.Title");
  title_->setText(wording_.word(Word::SummaryTitle));
  stamp_ = new StampPicture(this);
  score_ = line(this, "Summary.Score");
  rate_ = line(this, "Summary.Rate");
  time_ = line(this, "Summary.Time");
  perProblem_ = line(this, "Summary.PerProblem");
  extra_ = line(this, "Summary.Extra");
  extra_->setWordWrap(true);
  extra_->hide();
  kept_ = line(this, "Summary.Kept");
  kept_->setText(wording_.word(Word::Kept));
  kept_->hide();
  QPalette text = palette();
  text.setColor(QPalette::WindowText, kText);
  for (QLabel* label : {title_, score_, rate_, time_, perProblem_, extra_, kept_}) label->setPalette(text);

  auto button = [this](const char* name, Word word) {
    auto* b = new QPushButton(wording_.word(word), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  retry_ = button("Summary.RetryMissed", Word::RetryMissed);
  next_ = button("Summary.NextSheet", Word::NextSheet);
  keep_ = button("Summary.Keep", Word::Keep);
  finish_ = button("Summary.Finish", Word::Finish);
  see_ = button("Summary.SeeSheet", Word::SeeSheet);
  connect(retry_, &QPushButton::clicked, this, &SummaryPanel::retryMissedChosen);
  connect(next_, &QPushButton::clicked, this, &SummaryPanel::nextSheetChosen);
  connect(keep_, &QPushButton::clicked, this, &SummaryPanel::keepChosen);
  connect(finish_, &QPushButton::clicked, this, &SummaryPanel::finishChosen);
  connect(see_, &QPushButton::clicked, this, &SummaryPanel::seeSheetChosen);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* figures = new QVBoxLayout;
  for (QLabel* label : {score_, rate_, time_, perProblem_}) figures->addWidget(label);
  top->addWidget(stamp_, 2);
  top->addLayout(figures, 3);
  layout->addWidget(title_);
  layout->addLayout(top, 1);
  layout->addWidget(extra_);
  layout->addWidget(kept_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {retry_, next_, keep_, finish_}) buttons->addWidget(b);
  layout->addLayout(buttons);
  auto* last = new QHBoxLayout;
  last->addStretch(1);
  last->addWidget(see_);
  layout->addLayout(last);

  board->installEventFilter(this);
  hide();
}

QString SummaryPanel::durationText(std::int64_t millis) const {
  const std::int64_t seconds = (millis + 500) / 1000;
  if (seconds < 60) return wording_.word(Word::SecondsOnly).arg(seconds);
  return wording_.word(Word::MinutesAndSeconds).arg(seconds / 60).arg(seconds % 60);
}

void SummaryPanel::showSummary(const SheetSummary& summary) {
  score_->setText(wording_.word(Word::Score).arg(summary.correct).arg(summary.answered));
  rate_->setText(wording_.word(Word::RateLine).arg(summary.rate));
  time_->setText(wording_.word(Word::TimeLine).arg(durationText(summary.millis)));
  perProblem_->setText(wording_.word(Word::PerProblem).arg(QString::number(summary.secondsPerProblem, 'f', 1)));
  Word words = Word::TryHarder;
  if (summary.band == GradeBand::FullMarks) words = Word::FullMarks;
  if (summary.band == GradeBand::WellDone) words = Word::WellDone;
  if (summary.band == GradeBand::KeepItUp) words = Word::KeepItUp;
  stamp_->setStamp(summary.band, wording_.word(words));
  retry_->setEnabled(summary.missed > 0);
  place();
  show();
  raise();
  (summary.missed > 0 ? retry_ : next_)->setFocus();
}

void SummaryPanel::setExtraLine(const QString& text) {
  extra_->setText(text);
  extra_->setVisible(!text.isEmpty());
}

void SummaryPanel::showKept() {
  kept_->show();
  keep_->setEnabled(false);
}

void SummaryPanel::offerKeeping(bool offered) { keep_->setVisible(offered); }

QString SummaryPanel::scoreText() const { return score_->text(); }

QPushButton* SummaryPanel::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

// Over the middle of the board, most of it, in type the board's size makes readable.
void SummaryPanel::place() {
  const QWidget* board = parentWidget();
  const QSize room = board->size();
  QFont f = zorbin::font(Face::GothicP, 12);
  f.setPixelSize(std::clamp(room.height() / 22, 13, 34));
  setFont(f);
  QFont big = f;
  big.setPixelSize(f.pixelSize() * 3 / 2);
  big.setBold(true);
  title_->setFont(big);
  score_->setFont(big);
  const QSize size(std::min(room.width() - 20, std::max(room.width() * 4 / 5, sizeHint().width())),
                   std::min(room.height() - 20, std::max(room.height() * 4 / 5, sizeHint().height())));
  setGeometry(QRect(QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size));
}

bool SummaryPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
  return QFrame::eventFilter(watched, event);
}

}  // namespace zorbin
