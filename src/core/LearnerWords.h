// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zorbin {

// The words やさしい表示 shows a child: in the learner's windows (the main window, the drills,
// 九九, the answer list, the summary) every text is written in hiragana, full-width katakana
// and the kanji the learner's school year has reached (the 学年別漢字配当表), hiragana only when
// no year is chosen.
//
// Each word is kept once, with the reading of each kanji beside it: "{時|じ}{間|かん}" shows
// 時間 from 2年 on and じかん before. A group names one kanji or a word read as one
// ("{今日|きょう}"), shown only when the year has reached every kanji in it. "%1" and "%2" are
// filled in by the window.
enum class Word {
  // The main window.
  FileMenu,
  AdditionItem,
  SubtractionItem,
  DivisionItem,
  MultTableItem,
  MultiplicationItem,
  TaxItem,
  EndItem,
  LogMenu,
  ResultsItem,
  HistoryItem,
  TodayItem,
  OptionMenu,
  SettingsItem,
  HelpMenu,
  HelpSearchItem,
  HelpContentsItem,
  HelpHereItem,
  AboutItem,
  // The drills and the toolbars' labels.
  Addition,
  Subtraction,
  Division,
  MultTable,
  Multiplication,
  Tax,
  Results,
  Settings,
  History,
  Today,
  About,
  Help,
  Learner,
  SaveItem,
  BackItem,
  NextItem,
  CloseItem,
  Save,
  Back,
  Next,
  AnswerHint,
  TaxHint,
  TaxAmountHint,
  RemainderHint,
  Kind,
  Elapsed,
  Average,
  Rate,
  Seconds,
  Resting,
  // The summary at the end of a sheet.
  SummaryTitle,
  Score,
  RateLine,
  TimeLine,
  MinutesAndSeconds,
  SecondsOnly,
  PerProblem,
  RetryMissed,
  NextSheet,
  Keep,
  Finish,
  SeeSheet,
  Kept,
  KeepAsk,
  KeepTitle,
  FullMarks,
  WellDone,
  KeepItUp,
  TryHarder,
  // 九九 and the answer list.
  TableRow,
  AnswerList,
};

inline constexpr int kWordCount = static_cast<int>(Word::AnswerList) + 1;

// The word as written for a learner of the school year (1..6; 0 for none chosen).
std::string wordFor(Word word, int grade);
// The word as kept, with its readings; empty for a word the table lacks.
std::string_view markedWord(Word word);
// A text with readings, as written for the school year.
std::string forGrade(std::string_view marked, int grade);
// The school year that teaches the kanji (a UTF-8 character), 1..6; 0 for any other
// character, kanji taught later included.
int kanjiGrade(std::string_view character);

}  // namespace zorbin
