// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillSession.h"

#include <algorithm>
#include <utility>

#include "NumericText.h"
#include "Settings.h"

namespace zorbin {

int windowSlotOf(DrillKind kind) {
  switch (kind) {
    case DrillKind::Subtraction:
      return windowIndex::Subtract;
    case DrillKind::Multiplication:
      return windowIndex::Mult;
    case DrillKind::Tax:
      return windowIndex::Tax;
    case DrillKind::Addition:
      return windowIndex::Add;
    case DrillKind::Division:
      break;
  }
  return windowIndex::Division;
}

AnswerSwitches AnswerSwitches::fromSettings(const Settings& settings) {
  AnswerSwitches s;
  s.emptyAccepted = !settings.isOff(keys::OptPer);
  const std::string& feedback = settings.value(keys::OptMsg0);
  s.feedback = feedback == "0" ? FeedbackKind::Message : feedback == "1" ? FeedbackKind::Sound : FeedbackKind::None;
  s.markCorrect = settings.isOn(keys::OptMsg1);
  s.markWrong = settings.isOn(keys::OptMsg2);
  return s;
}

DrillSession::DrillSession(Sheet sheet, const SessionRules& rules)
    : sheet_(std::move(sheet)),
      timed_(rules.timed),
      timeLimit_(rules.timeLimit),
      pageSize_(rules.boardPageSize > 0 ? rules.boardPageSize : zorbin::pageSize(windowFor(sheet_.kind))) {
  if (rules.boardPageSize > 0) sheet_.pages = cutPagesOfSize(rules.boardPageSize, sheet_.settings.problems);
}

DrillSession DrillSession::start(DrillKind kind, const Settings& settings, RandomSource& random, SessionRules rules) {
  rules.timed = settings.isOn(keys::OptLim);
  return DrillSession(startSheet(kind, SheetSettings::fromSettings(settings), random), rules);
}

int DrillSession::activeBox() const {
  if (!open()) return -1;
  return sheet_.answeredCount - pageTop(page());
}

Outcome DrillSession::accept(std::string_view text, const AnswerSwitches& switches) {
  return accept(text, {}, switches);
}

namespace {

// Not a number at all ("abc", "-") is wrong even where the answer is 0. Full-width digits and
// signs, which an input method may still send, read as their ASCII forms.
bool reads(std::string_view typed, std::int32_t answer) {
  const std::string text = asciiForm(typed);
  return !text.empty() && hasLeadingNumber(text) && numericValue(text) == answer;
}

// What a wrong answer is told: the right answer, with its remainder when the division leaves
// one.
ShownText wrongAnswerText(std::int32_t answer, std::int32_t remainder) {
  if (remainder == 0) return {translatable("core", "誤りです。正解は %1 です。"), {std::to_string(answer)}};
  return {translatable("core", "誤りです。正解は %1 あまり %2 です。"),
          {std::to_string(answer), std::to_string(remainder)}};
}

}  // namespace

Outcome DrillSession::accept(std::string_view text, std::string_view remainder, const AnswerSwitches& switches) {
  Outcome outcome;
  if (!open()) return outcome;
  outcome.box = activeBox();
  if (text.empty() && !switches.emptyAccepted) {
    outcome.verdict = Verdict::RefusedEmpty;
    outcome.message = {{translatable("core", "答えを入力して Enter ｷｰ を押して下さい。")},
                       translatable("core", "入力確認"),
                       NoticeIcon::Stop};
    return outcome;
  }

  const int p = sheet_.answeredCount;
  const int seconds = sheet_.problemSeconds;
  sheet_.problemSeconds = 0;
  sheet_.answeredCount += 1;
  outcome.problem = p;

  const bool remainderRight = remainder.empty() ? sheet_.remainder[p] == 0 : reads(remainder, sheet_.remainder[p]);
  const bool correct = reads(text, sheet_.answer[p]) && (!sheet_.asksRemainder() || remainderRight);
  if (correct) {
    outcome.verdict = Verdict::Correct;
    outcome.showMark = switches.markCorrect;
    if (switches.markCorrect) {
      outcome.feedback = switches.feedback;
      outcome.message = {
          {translatable("core", "正解です。")}, translatable("core", "正解確認"), NoticeIcon::Information};
    }
    sheet_.correctSeconds += seconds;
    sheet_.correct += 1;
  } else {
    outcome.verdict = Verdict::Wrong;
    outcome.showMark = switches.markWrong;
    if (switches.markWrong) {
      outcome.feedback = switches.feedback;
      outcome.message = {wrongAnswerText(sheet_.answer[p], sheet_.remainder[p]), translatable("core", "誤り確認"),
                         NoticeIcon::Stop};
    }
    sheet_.missCount += 1;
  }
  if (outcome.feedback != FeedbackKind::Message) outcome.message = {};
  sheet_.judge[p] = correct;
  sheet_.reply[p] = std::string(text);
  sheet_.remainderReply[p] = sheet_.asksRemainder() ? std::string(remainder) : std::string();
  sheet_.seconds[p] = seconds;

  if (sheet_.finished()) {
    outcome.sheetEnded = true;
  } else if (outcome.box == pageSize() - 1) {
    outcome.pageTurned = true;
    sheet_.pages.current += 1;
    outcome.nextBox = 0;
  } else {
    outcome.nextBox = outcome.box + 1;
  }
  return outcome;
}

Notice DrillSession::timeLimitNotice() {
  return {{translatable("core", "経過時間が 999秒 に達しました。ぞるびんを強制終了します。")},
          translatable("core", "強制終了確認"),
          NoticeIcon::Information};
}

TickResult DrillSession::tick() {
  if (!timed_ || !open()) return TickResult::Ignored;
  sheet_.problemSeconds += 1;
  if (!timeLimit_ || sheet_.problemSeconds < kTimeLimit) return TickResult::Counted;
  timedOut_ = true;
  return TickResult::LimitReached;
}

std::string DrillSession::elapsedText() const { return std::to_string(sheet_.problemSeconds); }

std::string DrillSession::averageText() const {
  return std::to_string(averageSeconds(sheet_.correctSeconds, sheet_.correct));
}

std::string DrillSession::rateText() const { return std::to_string(rate()); }

bool DrillSession::goBack() {
  if (!canGoBack()) return false;
  sheet_.pages.current -= 1;
  return true;
}

bool DrillSession::goNext() {
  if (!canGoNext()) return false;
  sheet_.pages.current += 1;
  return true;
}

bool DrillSession::askFrom(int first, std::span<const ChosenProblem> problems) {
  if (first < sheet_.answeredCount || first + static_cast<int>(problems.size()) > sheet_.settings.problems)
    return false;
  const auto terms = static_cast<std::size_t>(sheet_.termCount());
  for (std::size_t k = 0; k < problems.size(); ++k) {
    const auto i = static_cast<std::size_t>(first) + k;
    sheet_.operand[i] = {};
    std::copy_n(problems[k].operands.begin(), std::min(terms, problems[k].operands.size()), sheet_.operand[i].begin());
    sheet_.answer[i] = problems[k].answer;
  }
  return true;
}

ShownText DrillSession::answerText(int problem) const {
  const auto i = static_cast<size_t>(problem);
  return zorbin::answerText(sheet_.answer[i], sheet_.remainder[i]);
}

AnsweredProblem DrillSession::answeredProblem(int problem) const {
  const auto i = static_cast<size_t>(problem);
  const auto& operands = sheet_.operand[i];
  const std::string typed =
      sheet_.asksRemainder() ? joinedReply(sheet_.reply[i], sheet_.remainderReply[i]) : sheet_.reply[i];
  return {problem + 1,      {operands.begin(), operands.begin() + sheet_.termCount()},
          sheet_.answer[i], typed,
          sheet_.judge[i],  sheet_.seconds[i],
          sheet_.millis[i]};
}

FinishedSheet DrillSession::finishedSheet(const CivilTime& started, const CivilTime& ended) const {
  FinishedSheet left;
  left.kind = sheetKindOf(sheet_.kind);
  left.settings = sheet_.settings;
  left.started = started;
  left.ended = ended;
  left.ending = finished() ? SheetEnding::Finished : SheetEnding::ClosedPartWay;
  for (int i = 0; i < sheet_.answeredCount; ++i) left.problems.push_back(answeredProblem(i));
  return left;
}

ShownText DrillSession::problemReading(int problem) const {
  const auto& op = sheet_.operand[static_cast<size_t>(problem)];
  const auto number = [&](int term) { return std::to_string(op[static_cast<size_t>(term)]); };
  std::string text = frameCaption(problem) + " ";
  switch (sheet_.kind) {
    case DrillKind::Addition:
      for (int t = sheet_.settings.terms - 1; t >= 0; --t) text += number(t) + (t > 0 ? " + " : "");
      break;
    case DrillKind::Subtraction:
      text += number(1) + " − " + number(0);
      break;
    case DrillKind::Multiplication:
      text += number(1) + " × " + number(0);
      break;
    case DrillKind::Tax:
      if (sheet_.settings.practice.taxMode == TaxMode::PriceWithTax) {
        return {translatable("core", "%1 %2 の税込価格（税率 %3％）"), {frameCaption(problem), number(1), number(0)}};
      }
      if (sheet_.settings.practice.taxMode == TaxMode::AmountInYen) {
        return {translatable("core", "%1 %2 の税額（税率 %3％、円）"), {frameCaption(problem), number(1), number(0)}};
      }
      text += number(1) + " × " + number(0);
      break;
    case DrillKind::Division:
      text += number(0) + " ÷ " + number(1);
      break;
  }
  return {"%1", {text}};
}

std::string DrillSession::operatorSign() const {
  switch (sheet_.kind) {
    case DrillKind::Addition:
      return "＋";
    case DrillKind::Subtraction:
      return "−";
    case DrillKind::Multiplication:
      return "×";
    case DrillKind::Tax:
      // Only price x rate is a product; the price with tax and the tax in yen are not.
      return sheet_.settings.practice.taxMode == TaxMode::Amount ? "×" : "";
    case DrillKind::Division:
      break;
  }
  return "";
}

std::string DrillSession::frameCaption(int problem) const {
  return std::to_string(problem + 1) + "/" + sheet_.settings.problemsText();
}

}  // namespace zorbin
