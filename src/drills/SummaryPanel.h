// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>
#include <optional>

#include "common/Wording.h"
#include "core/SheetSummary.h"

class QLabel;
class QPushButton;

namespace zorbin {

// The stamp a teacher presses on a finished sheet: a red seal with the band's words, and
// three, two or one stars above it for the upper bands.
class StampPicture : public QWidget {
  Q_OBJECT
 public:
  explicit StampPicture(QWidget* parent = nullptr);
  void setStamp(std::optional<GradeBand> band, const QString& words);
  int stars() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<GradeBand> band_;
  QString words_;
};

// What やさしい表示 shows at the end of a sheet, over the board: the score and the rate, the
// whole sheet's time and the seconds per problem, the stamp of the rate's band, an optional
// line of the caller's, and what to do next. Its buttons only say what the learner chose.
class SummaryPanel : public QFrame {
  Q_OBJECT
 public:
  SummaryPanel(const Wording& wording, QWidget* board);

  void showSummary(const SheetSummary& summary);
  // A line under the figures (none when empty).
  void setExtraLine(const QString& text);
  // The sheet was kept in 成績一覧: the panel says so, and きろくする is done.
  void showKept();
  // Whether the sheet can be kept in 成績一覧 (九九 cannot): else きろくする is not shown.
  void offerKeeping(bool offered);

  QString scoreText() const;
  QPushButton* button(const char* name) const;

 signals:
  void retryMissedChosen();
  void nextSheetChosen();
  void keepChosen();
  void finishChosen();
  void seeSheetChosen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  QString durationText(std::int64_t millis) const;

  Wording wording_;
  QLabel* title_;
  StampPicture* stamp_;
  QLabel* score_;
  QLabel* rate_;
  QLabel* time_;
  QLabel* perProblem_;
  QLabel* extra_;
  QLabel* kept_;
  QPushButton* retry_;
  QPushButton* next_;
  QPushButton* keep_;
  QPushButton* finish_;
  QPushButton* see_;
};

}  // namespace zorbin
