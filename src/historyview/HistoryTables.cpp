// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryTables.h"

#include <QBrush>
#include <QDateTime>
#include <algorithm>
#include <tuple>

#include "common/CoreText.h"
#include "core/TodaysPractice.h"
#include "history/QtText.h"

namespace zorbin {
namespace {

QString seconds(double value) { return QString::number(value, 'f', 1); }

const QColor kRed(0xE5, 0x39, 0x35);

}  // namespace

CivilTime localTime(std::int64_t epochMs) {
  const QDateTime t = QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

std::int64_t SystemCalendar::moment(const CivilTime& t) const {
  const QDate date(t.year, t.month, t.day);
  const QTime time(t.hour, t.minute);
  QDateTime local(date, time, Qt::LocalTime);
  // A time the clock skips (it jumps forward over it): the moment it jumps, found by
  // walking on minute by minute through the skipped hours.
  for (int minutes = 1; !local.isValid() && minutes <= 3 * 60; ++minutes) {
    local = QDateTime(date, time.addSecs(60 * minutes), Qt::LocalTime);
  }
  return local.toMSecsSinceEpoch();
}

QString dateOf(std::int64_t epochMs) {
  return QDateTime::fromMSecsSinceEpoch(epochMs).toString(QStringLiteral("yyyy/MM/dd"));
}

QString timeOf(std::int64_t epochMs) {
  return QDateTime::fromMSecsSinceEpoch(epochMs).toString(QStringLiteral("HH:mm"));
}

QString plainTip(const QString& tip) {
  if (tip.isEmpty()) return tip;
  return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(tip.toHtmlEscaped());
}

void SheetTableModel::setSheets(std::vector<SheetRecord> sheets) {
  beginResetModel();
  sheets_ = std::move(sheets);
  endResetModel();
}

const SheetRecord* SheetTableModel::sheetAt(int row) const {
  if (row < 0 || row >= static_cast<int>(sheets_.size())) return nullptr;
  return &sheets_[static_cast<std::size_t>(row)];
}

int SheetTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(sheets_.size());
}

int SheetTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
  const SheetRecord* s = sheetAt(index.row());
  if (!s) return {};
  if (role == Qt::TextAlignmentRole) {
    const bool number = index.column() >= Problems && index.column() <= Average;
    return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter));
  }
  if (role == Qt::AccessibleTextRole) {
    // A screen reader says something for an empty cell too.
    const QString shown = data(index, Qt::DisplayRole).toString();
    if (!shown.isEmpty()) return shown;
    static const char* const kNothing[ColumnCount] = {
        "", QT_TR_NOOP("時刻なし"), "", QT_TR_NOOP("問題数なし"), "",
        "", QT_TR_NOOP("秒数なし"), "", QT_TR_NOOP("保存なし"),   QT_TR_NOOP("ふつうの練習")};
    return tr(kNothing[index.column()]);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Date:
      return dateOf(s->startedAt);
    case Time:
      return s->imported ? QString() : timeOf(s->startedAt);
    case Kind:
      return coreText(kindName(s->kind));
    case Problems:
      return s->kind == SheetKind::MultTable ? QString() : QString::number(s->settings.problems);
    case Correct:
      return QStringLiteral("%1/%2").arg(s->correct).arg(s->answered);
    case Rate:
      return QString::number(s->rate);
    case Average:
      return s->correct > 0 ? seconds(s->secondsPerProblem()) : QString();
    case Ending:
      // A sheet whose answers the history could not all keep says so where it says how it
      // ended.
      if (s->missing > 0) {
        return tr("%1（記録されていない答え %2 問）").arg(coreText(endingName(s->ending, s->kind))).arg(s->missing);
      }
      return coreText(endingName(s->ending, s->kind));
    case Saved:
      return s->saved ? tr("保存") : QString();
    case Practice:
      if (isTodaysPractice(*s)) return tr("きょうの練習");
      return s->practice ? tr("もう一度") : s->imported ? tr("取り込み") : QString();
    default:
      return {};
  }
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::ToolTipRole && section == Average) {
    return tr("正解した問題 1 問にかかった秒数の平均");
  }
  if (role != Qt::DisplayRole) return {};
  static const char* const kHeaders[ColumnCount] = {
      QT_TR_NOOP("日付"),      QT_TR_NOOP("時刻"),         QT_TR_NOOP("種類"),      QT_TR_NOOP("問題数"),
      QT_TR_NOOP("正解/解答"), QT_TR_NOOP("正解率（％）"), QT_TR_NOOP("1問の秒数"), QT_TR_NOOP("終わり方"),
      QT_TR_NOOP("成績一覧"),  QT_TR_NOOP("練習")};
  return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

void SheetTableModel::sort(int column, Qt::SortOrder order) {
  const auto key = [column](const SheetRecord& s) -> std::tuple<double, std::int64_t> {
    switch (column) {
      case Kind:
        return {static_cast<double>(s.kind), s.startedAt};
      case Problems:
        return {s.settings.problems, s.startedAt};
      case Correct:
        return {s.correct, s.startedAt};
      case Rate:
        return {s.rate, s.startedAt};
      case Average:
        return {s.secondsPerProblem(), s.startedAt};
      case Ending:
        return {static_cast<double>(s.ending), s.startedAt};
      case Saved:
        return {s.saved ? 1 : 0, s.startedAt};
      case Practice:
        return {isTodaysPractice(s) ? 3 : s.practice ? 2 : s.imported ? 1 : 0, s.startedAt};
      default:
        return {0, s.startedAt};
    }
  };
  emit layoutAboutToBeChanged();
  std::stable_sort(sheets_.begin(), sheets_.end(), [&](const SheetRecord& a, const SheetRecord& b) {
    return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
  });
  emit layoutChanged();
}

void AnswerTableModel::setAnswers(SheetKind kind, std::vector<AnswerRecord> answers) {
  beginResetModel();
  kind_ = kind;
  answers_ = std::move(answers);
  endResetModel();
}

int AnswerTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(answers_.size());
}

int AnswerTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant AnswerTableModel::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.row() >= static_cast<int>(answers_.size())) return {};
  const AnswerRecord& a = answers_[static_cast<std::size_t>(index.row())];
  if (role == Qt::ForegroundRole && index.column() == Mark) return QBrush(kRed);
  if (role == Qt::TextAlignmentRole) {
    const bool number = index.column() != Problem && index.column() != Mark;
    return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter));
  }
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  switch (index.column()) {
    case Number:
      return a.number;
    case Problem:
      return toQString(problemText(kind_, a.operands));
    case Right:
      return coreText(rightAnswerText(kind_, a.operands, a.answer));
    case Typed:
      return toQString(a.typed);
    case Mark:
      if (role == Qt::AccessibleTextRole) return a.correct ? tr("正解") : tr("誤り");
      return a.correct ? QStringLiteral("○") : QStringLiteral("✓");
    case Seconds:
      return seconds(a.millis / 1000.0);
    default:
      return {};
  }
}

QVariant AnswerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kHeaders[ColumnCount] = {QT_TR_NOOP("番号"),       QT_TR_NOOP("問題"),
                                                    QT_TR_NOOP("正しい答え"), QT_TR_NOOP("入力した答え"),
                                                    QT_TR_NOOP("採点"),       QT_TR_NOOP("秒数")};
  return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

}  // namespace zorbin
