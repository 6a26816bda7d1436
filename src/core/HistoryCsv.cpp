// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryCsv.h"

#include <cstdio>

#include "Csv.h"

namespace zorbin {
namespace {

std::string yesNo(bool value) { return value ? "はい" : "いいえ"; }

std::string tenths(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

}  // namespace

std::string csvDate(const CivilTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.year, t.month, t.day);
  return text;
}

std::string csvTime(const CivilTime& t) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  return text;
}

std::vector<std::string> sheetCsvHeader() {
  return {"解答者",
          "日付",
          "開始時刻",
          "終了時刻",
          "種類",
          "問題数",
          "項数",
          "桁数",
          "解答数",
          "正解数",
          "正解率（％）",
          "平均解答時間（秒）",
          "終わり方",
          "成績一覧に保存",
          "もう一度の練習",
          "成績一覧から取り込み",
          "記録されていない答え"};
}

std::vector<std::string> sheetCsvFields(const SheetRecord& sheet, std::string_view learnerName,
                                        const CivilTime& started, const std::optional<CivilTime>& ended) {
  return {spreadsheetText(learnerDisplayName(learnerName)),
          csvDate(started),
          sheet.imported ? std::string() : csvTime(started),
          ended && !sheet.imported ? csvTime(*ended) : std::string(),
          std::string(kindName(sheet.kind)),
          std::to_string(sheet.settings.problems),
          std::to_string(sheet.settings.terms),
          std::to_string(sheet.settings.digits),
          std::to_string(sheet.answered),
          std::to_string(sheet.correct),
          std::to_string(sheet.rate),
          sheet.correct > 0 ? tenths(sheet.secondsPerProblem()) : std::string(),
          std::string(endingName(sheet.ending, sheet.kind)),
          yesNo(sheet.saved),
          yesNo(sheet.practice),
          yesNo(sheet.imported),
          std::to_string(sheet.missing)};
}

std::vector<std::string> answerCsvHeader() {
  return {"解答者",     "日付",         "開始時刻", "種類",           "問題番号",          "問題",
          "正しい答え", "入力した答え", "判定",     "経過時間（秒）", "解答時間（ミリ秒）"};
}

std::vector<std::string> answerCsvSheetFields(const SheetRecord& sheet, std::string_view learnerName,
                                              const CivilTime& started) {
  return {spreadsheetText(learnerDisplayName(learnerName)), csvDate(started), csvTime(started),
          std::string(kindName(sheet.kind))};
}

std::vector<std::string> answerCsvOwnFields(const SheetRecord& sheet, const AnswerRecord& answer) {
  return {std::to_string(answer.number),
          problemText(sheet.kind, answer.operands),
          rightAnswerText(sheet.kind, answer.operands, answer.answer).filled(),
          spreadsheetText(answer.typed),
          answer.correct ? "正解" : "誤り",
          tenths(answer.millis / 1000.0),
          std::to_string(answer.millis)};
}

}  // namespace zorbin
