// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnerWords.h"

#include <array>
#include <utility>

#include "KanjiGrades.h"
#include "Translatable.h"

namespace zorbin {

namespace {

using Entry = std::pair<Word, std::string_view>;

constexpr std::array<Entry, kWordCount> kWords{{
    {Word::FileMenu, translatable("core", "ファイル(&F)")},
    {Word::AdditionItem, translatable("core", "{足|た}し{算|ざん}(&A)")},
    {Word::SubtractionItem, translatable("core", "{引|ひ}き{算|ざん}(&S)")},
    {Word::DivisionItem, translatable("core", "{割|わ}り{算|ざん}(&D)")},
    {Word::MultTableItem, translatable("core", "{九九|くく}(&T)")},
    {Word::MultiplicationItem, translatable("core", "かけ{算|ざん}(&M)")},
    {Word::TaxItem, translatable("core", "{消費税|しょうひぜい}(&E)")},
    {Word::EndItem, translatable("core", "ぞるびんを {終|お}わる(&X)")},
    {Word::LogMenu, translatable("core", "きろく(&L)")},
    {Word::ResultsItem, translatable("core", "{成績|せいせき}{一覧|いちらん}(&R)")},
    {Word::HistoryItem, translatable("core", "{学習|がくしゅう}の {記録|きろく}(&H)...")},
    {Word::TodayItem, translatable("core", "きょうの{練習|れんしゅう}(&G)")},
    {Word::OptionMenu, translatable("core", "オプション(&O)")},
    {Word::SettingsItem, translatable("core", "{設定|せってい}(&K)")},
    {Word::HelpMenu, translatable("core", "ヘルプ(&H)")},
    {Word::HelpSearchItem, translatable("core", "ヘルプを さがす(&H)")},
    {Word::HelpContentsItem, translatable("core", "{目次|もくじ}(&C)")},
    {Word::HelpHereItem, translatable("core", "この {画面|がめん}の ヘルプ(&C)")},
    {Word::AboutItem, translatable("core", "バージョン(&A)...")},
    {Word::Addition, translatable("core", "{足|た}し{算|ざん}")},
    {Word::Subtraction, translatable("core", "{引|ひ}き{算|ざん}")},
    {Word::Division, translatable("core", "{割|わ}り{算|ざん}")},
    {Word::MultTable, translatable("core", "{九九|くく}")},
    {Word::Multiplication, translatable("core", "かけ{算|ざん}")},
    {Word::Tax, translatable("core", "{消費税|しょうひぜい}")},
    {Word::Results, translatable("core", "{成績|せいせき}")},
    {Word::Settings, translatable("core", "{設定|せってい}")},
    {Word::History, translatable("core", "{記録|きろく}")},
    {Word::Today, translatable("core", "{練習|れんしゅう}")},
    {Word::About, translatable("core", "バージョン")},
    {Word::Help, translatable("core", "ヘルプ")},
    {Word::Learner, translatable("core", "{名前|なまえ}：")},
    {Word::SaveItem, translatable("core", "きろくする(&S)")},
    {Word::BackItem, translatable("core", "{前|まえ}の ページ(&B)")},
    {Word::NextItem, translatable("core", "{次|つぎ}の ページ(&N)")},
    {Word::CloseItem, translatable("core", "{終|お}わる(&X)")},
    {Word::Save, translatable("core", "きろく")},
    {Word::Back, translatable("core", "{前|まえ}へ")},
    {Word::Next, translatable("core", "{次|つぎ}へ")},
    {Word::AnswerHint, translatable("core", "{答|こた}えを {入|い}れて Enter キーを おしてね")},
    {Word::TaxHint,
     translatable("core", "{税|ぜい}こみの ねだん（{税率|ぜいりつ} %1％）を {入|い}れて Enter キーを おしてね")},
    {Word::TaxAmountHint,
     translatable("core", "{税|ぜい}の {金額|きんがく}（{税率|ぜいりつ} %1％）を {入|い}れて Enter キーを おしてね")},
    {Word::RemainderHint, translatable("core", "{答|こた}えと あまりを {入|い}れて Enter キーを おしてね")},
    {Word::Kind, translatable("core", "しゅるい")},
    {Word::Elapsed, translatable("core", "{経過|けいか}{時間|じかん}")},
    {Word::Average, translatable("core", "{平均|へいきん}")},
    {Word::Rate, translatable("core", "{正解|せいかい}{率|りつ}")},
    {Word::Seconds, translatable("core", "{秒|びょう}")},
    {Word::Resting, translatable("core", "ひとやすみ{中|ちゅう}")},
    {Word::SummaryTitle, translatable("core", "できた！")},
    {Word::Score, translatable("core", "{正解|せいかい}　%1 / %2")},
    {Word::RateLine, translatable("core", "{正解|せいかい}{率|りつ}　%1％")},
    {Word::TimeLine, translatable("core", "かかった {時間|じかん}　%1")},
    {Word::MinutesAndSeconds, translatable("core", "%1{分|ふん} %2{秒|びょう}")},
    {Word::SecondsOnly, translatable("core", "%1 {秒|びょう}")},
    {Word::PerProblem, translatable("core", "1もん あたり　%1 {秒|びょう}")},
    {Word::RetryMissed, translatable("core", "まちがえた もんだいを もういちど")},
    {Word::NextSheet, translatable("core", "つぎのシート")},
    {Word::Keep, translatable("core", "きろくする")},
    {Word::Finish, translatable("core", "おわる")},
    {Word::SeeSheet, translatable("core", "シートを {見|み}る")},
    {Word::Kept, translatable("core", "{成績|せいせき}{一覧|いちらん}に きろくしました")},
    {Word::KeepAsk, translatable("core", "この シートを {成績|せいせき}{一覧|いちらん}に のこしますか？")},
    {Word::KeepTitle, translatable("core", "きろく")},
    {Word::FullMarks, translatable("core", "{満点|まんてん}！")},
    {Word::WellDone, translatable("core", "よく できました")},
    {Word::KeepItUp, translatable("core", "その ちょうし")},
    {Word::TryHarder, translatable("core", "もっと がんばろう")},
    {Word::TableRow, translatable("core", "%1の だん")},
    {Word::AnswerList, translatable("core", "【 {答|こた}え 】")},
}};

// The length of the UTF-8 character that starts with this byte.
std::size_t characterLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return 4;
}

bool reached(std::string_view kanji, int grade) {
  for (std::size_t i = 0; i < kanji.size();) {
    const std::size_t n = characterLength(static_cast<unsigned char>(kanji[i]));
    const int taught = kanjiGrade(kanji.substr(i, n));
    if (taught == 0 || taught > grade) return false;
    i += n;
  }
  return true;
}

}  // namespace

int kanjiGrade(std::string_view character) {
  if (character.size() < 3) return 0;
  const auto grades = kanjiOfEachGrade();
  for (std::size_t g = 0; g < grades.size(); ++g) {
    const std::string_view kanji = grades[g];
    for (std::size_t i = 0; i + character.size() <= kanji.size(); i += 3) {
      if (kanji.substr(i, character.size()) == character) return static_cast<int>(g) + 1;
    }
  }
  return 0;
}

std::string forGrade(std::string_view marked, int grade) {
  std::string text;
  text.reserve(marked.size());
  for (std::size_t i = 0; i < marked.size();) {
    const std::size_t bar = marked[i] == '{' ? marked.find('|', i) : std::string_view::npos;
    const std::size_t close = bar == std::string_view::npos ? bar : marked.find('}', bar);
    if (close == std::string_view::npos) {
      text += marked[i++];
      continue;
    }
    const std::string_view kanji = marked.substr(i + 1, bar - i - 1);
    const std::string_view reading = marked.substr(bar + 1, close - bar - 1);
    text += reached(kanji, grade) ? kanji : reading;
    i = close + 1;
  }
  return text;
}

std::string_view markedWord(Word word) {
  for (const auto& [w, text] : kWords) {
    if (w == word) return text;
  }
  return {};
}

std::string wordFor(Word word, int grade) { return forGrade(markedWord(word), grade); }

}  // namespace zorbin
