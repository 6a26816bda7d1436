// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "core/LocalCalendar.h"
#include "core/PeriodComparison.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QTableWidget;

namespace zorbin {

// The two periods compared: the later one ends with the day chosen, the earlier one, as
// long, ends where the later begins. Local midnights.
struct ComparedPeriods {
  std::int64_t earlierStart = 0;
  std::int64_t laterStart = 0;
  std::int64_t laterEnd = 0;
  QString earlierName;  // "11/23〜12/06"
  QString laterName;    // "12/07〜12/20"
};

// What got better, in words a parent reads first: "できるようになった九九：7×8、6×7".
struct ImprovementWords {
  QStringList better;    // the facts learnt or faster, the kinds that got better
  QStringList practise;  // the facts still weak, the kinds that got worse
};
ImprovementWords improvementWords(const PeriodComparison& comparison);
// A kind's figures before and after: "足し算：正解率 66％ → 85％、1問 4.5 → 2.2 秒".
QString kindChangeWords(const KindChange& change);

// できるようになったこと: two periods chosen (by default the last two weeks against the two
// before), what improved between them and what is still weak, in words, in the 9x9 table
// and kind by kind.
class ImprovementPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ImprovementPanel(QWidget* parent = nullptr);

  // The periods chosen, cut at the local midnights of the calendar.
  ComparedPeriods periods(const LocalCalendar& calendar) const;
  // Sets the last day of the later period (today when the window opens).
  void setLastDay(const CivilTime& day);
  void showComparison(const PeriodComparison& comparison, const ComparedPeriods& periods);

 signals:
  void periodsChanged();

 private:
  QComboBox* length_;
  QDateEdit* lastDay_;
  QLabel* compared_;
  QLabel* words_;
  QTableWidget* grid_;
  QTableWidget* kinds_;
};

}  // namespace zorbin
