// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerListWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "common/AppState.h"
#include "common/CoreText.h"
#include "common/Fonts.h"
#include "common/WindowPlacement.h"
#include "common/Wording.h"
#include "drills/AnswerListLayout.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {
namespace {

constexpr std::string_view kLeftKey = "SE_Left";
constexpr std::string_view kTopKey = "SE_Top";
constexpr int kColumnRows = 30;

QLabel* listLabel(QWidget* parent, const QString& name, QColor textColour) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setFont(font(Face::Gothic, 11.25));
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::WindowText, textColour);
  label->setPalette(palette);
  return label;
}

}  // namespace

AnswerListWindow::AnswerListWindow(AppState& state, Platform& platform, const Sheet& sheet, DrillWindowType window,
                                   QWidget* parent)
    : QWidget(parent), state_(state), sheet_(sheet), lastRow_(window == DrillWindowType::Subtract ? 49 : 59) {
  setObjectName(QStringLiteral("SEITOU"));
  setWindowTitle(Wording::of(state.settings).text(Word::AnswerList, tr("           【 正 答 一 覧 】")));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(palette);

  const AnswerListLayout& places = answerListLayout();
  const Twips t = Twips::forWidget(this);
  const QColor white(0xFF, 0xFF, 0xFF);
  const QColor lightYellow(0xFF, 0xFF, 0x80);
  for (int i = 0; i < kRows; ++i) {
    const int column = i / kColumnRows;
    const int row = i % kColumnRows;
    numbers_[static_cast<size_t>(i)] = listLabel(this, QStringLiteral("Label1(%1)").arg(i), white);
    numbers_[static_cast<size_t>(i)]->setGeometry(t.rect(places.number(column, row)));
    answers_[static_cast<size_t>(i)] = listLabel(this, QStringLiteral("Label2(%1)").arg(i), lightYellow);
    answers_[static_cast<size_t>(i)]->setGeometry(t.rect(places.answer(column, row)));
  }

  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName(QStringLiteral("HScroll1"));
  scroll_->setAccessibleName(tr("正答一覧のページ"));
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setGeometry(t.rect(places.pageBar));
  scroll_->setRange(0, hasSecondPage() ? 1 : 0);
  scroll_->setPageStep(1);
  scroll_->setEnabled(false);
  connect(scroll_, &QScrollBar::valueChanged, this, &AnswerListWindow::showPage);

  showNumbers(1, std::min(problems(), lastRow_ + 1));

  setFixedOuterSize(this, places.outerWidth, places.outerHeight);
  placeWindow(this, state_, kLeftKey, kTopKey, false);
  platform.keepOnTop(this);
}

void AnswerListWindow::reveal(int problemNumber) {
  if (problemNumber < 1 || problemNumber > problems()) return;
  if (problemNumber <= lastRow_ + 1) {
    // Once the second page shows, the first page's answers are read from the sheet when
    // the learner turns back.
    if (!secondPageShown_) showAnswer(problemNumber - 1, problemNumber - 1);
    return;
  }
  if (!secondPageShown_) {
    clearRows();
    showNumbers(lastRow_ + 2, problems());
    secondPageShown_ = true;
  }
  // K_Dummy is n - (Scl + 2) before the write for problem n; the row is derived from n so
  // that no sequence of calls can write outside the page.
  const int row = problemNumber - (lastRow_ + 2);
  showAnswer(row, problemNumber - 1);
  nextLine_ = row + 1;
}

void AnswerListWindow::sheetFinished() {
  if (!hasSecondPage()) return;
  scroll_->setEnabled(true);
  scroll_->setValue(1);
}

void AnswerListWindow::showPage(int value) {
  secondPageShown_ = value != 0;
  for (int i = 0; i <= lastRow_; ++i) numberRow(i, 0);
  if (value != 0) {
    showNumbers(lastRow_ + 2, problems());
    showAnswers(lastRow_ + 1, problems() - 1);
  } else {
    showNumbers(1, lastRow_ + 1);
    showAnswers(0, lastRow_);
  }
}

void AnswerListWindow::showAnswers(int first, int last) {
  for (int i = 0; i <= lastRow_; ++i) clearAnswer(i);
  last = std::min({last, problems() - 1, first + lastRow_});
  for (int i = std::max(first, 0); i <= last; ++i) {
    showAnswer(i - first, i);
  }
}

void AnswerListWindow::clearAnswer(int row) {
  answers_[static_cast<size_t>(row)]->clear();
  answers_[static_cast<size_t>(row)]->setAccessibleName(QString());
}

void AnswerListWindow::showAnswer(int row, int problem) {
  const auto i = static_cast<size_t>(problem);
  QLabel* label = answers_[static_cast<size_t>(row)];
  const std::int32_t remainder = sheet_.remainder[i];
  // A remainder is written after the quotient as in the textbooks, 5…3, so that it fits
  // the narrow list; a screen reader hears it in words.
  label->setText(remainder != 0 ? QStringLiteral("%1…%2").arg(sheet_.answer[i]).arg(remainder)
                                : QString::number(sheet_.answer[i]));
  label->setAccessibleName(remainder != 0 ? coreText(answerText(sheet_.answer[i], remainder)) : QString());
}

void AnswerListWindow::showNumbers(int firstProblem, int lastProblem) {
  for (int n = firstProblem; n <= lastProblem && n - firstProblem <= lastRow_; ++n) {
    numberRow(n - firstProblem, n);
  }
}

void AnswerListWindow::numberRow(int row, int problemNumber) {
  QLabel* number = numbers_[static_cast<size_t>(row)];
  QLabel* answer = answers_[static_cast<size_t>(row)];
  if (problemNumber <= 0) {
    number->clear();
    answer->setAccessibleDescription(QString());
    return;
  }
  number->setText(QString::number(problemNumber));
  // A screen reader reads the answer with the problem it belongs to.
  answer->setAccessibleDescription(tr("%1 番の正答").arg(problemNumber));
}

void AnswerListWindow::clearRows() {
  for (int i = 0; i <= lastRow_; ++i) {
    numberRow(i, 0);
    clearAnswer(i);
  }
}

void AnswerListWindow::storePositionAndClose() {
  storeWindowPosition(this, state_, kLeftKey, kTopKey);
  closeAllowed_ = true;
  close();
}

void AnswerListWindow::keepStoredPosition(AppState& state) {
  state.settings.changeAll(
      {{std::string(kTopKey), state.settings.text(kTopKey)}, {std::string(kLeftKey), state.settings.text(kLeftKey)}});
}

void AnswerListWindow::closeEvent(QCloseEvent* event) {
  // The list closes with its drill; a close from the window manager would only lose it.
  if (closeAllowed_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zorbin
