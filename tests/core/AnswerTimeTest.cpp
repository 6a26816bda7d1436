// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/AnswerTime.h"
#include "core/SheetSummary.h"
#include "support/StartSettings.h"

using namespace zorbin;

namespace {

// What happened around one answer, in the order the window handles it, each at a time on
// the program's clock.
struct Step {
  enum What { Ready, Key, Pause, Resume, Enter } what;
  std::int64_t at;
};

struct TimingCase {
  const char* name;
  std::vector<Step> steps;  // ends with the Enter whose answer is measured
  std::int64_t millis;
};

void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class AnswerTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(AnswerTiming, CountsFromTheBoxOrTheFirstKeyToTheEnter) {
  AnswerClock clock;
  std::int64_t last = -1;
  for (const Step& step : GetParam().steps) {
    switch (step.what) {
      case Step::Ready:
        clock.boxReady(step.at);
        break;
      case Step::Key:
        clock.keyTyped(step.at);
        break;
      case Step::Pause:
        clock.pause(step.at);
        break;
      case Step::Resume:
        clock.resume(step.at);
        break;
      case Step::Enter:
        last = clock.answered(step.at);
        break;
    }
  }
  EXPECT_EQ(last, GetParam().millis);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTiming,
    testing::Values(
        TimingCase{"KeysAfterTheBox", {{Step::Ready, 1000}, {Step::Key, 1500}, {Step::Enter, 2000}}, 1000},
        // The previous answer's sound held the window from 0 to 400: its keys, typed at 100
        // and 150 and Enter at 300, reach the box only at 400 and still count as typed.
        TimingCase{"KeysTypedWhileASoundHeldTheWindow",
                   {{Step::Enter, 0}, {Step::Ready, 400}, {Step::Key, 100}, {Step::Key, 150}, {Step::Enter, 300}},
                   200},
        // The sound's 400 ms are not the next answer's.
        TimingCase{"KeysTypedAfterTheSound",
                   {{Step::Enter, 0}, {Step::Ready, 400}, {Step::Key, 600}, {Step::Enter, 900}},
                   500},
        // A message box open from 1000 to 2500: the time starts when it is closed.
        TimingCase{
            "AfterAMessage", {{Step::Enter, 1000}, {Step::Ready, 2500}, {Step::Key, 2600}, {Step::Enter, 3000}}, 500},
        // A minute without a key, then 30 s of rest, then the answer: the rest is left out.
        TimingCase{"ARestIsLeftOut",
                   {{Step::Ready, 0}, {Step::Pause, 60000}, {Step::Key, 90000}, {Step::Enter, 91000}},
                   61000},
        TimingCase{"ARestEndedByTheEnter", {{Step::Ready, 0}, {Step::Pause, 60000}, {Step::Enter, 70000}}, 60000},
        TimingCase{"AResumeWithoutAPause", {{Step::Ready, 0}, {Step::Resume, 500}, {Step::Enter, 800}}, 800},
        // No answer starts before the previous one's Enter, nor takes less than nothing.
        TimingCase{"AKeyStampedBeforeThePreviousEnter",
                   {{Step::Enter, 5000}, {Step::Key, 4900}, {Step::Ready, 5400}, {Step::Enter, 5600}},
                   600}),
    [](const auto& info) { return std::string(info.param.name); });

struct Stamped {
  std::uint32_t stamp;
  std::int64_t arrived;
  std::int64_t typed;
};

// The window system's stamps are read on the program's clock: the smallest arrival delay
// seen so far sets the offset, so a key that waited while the window was held keeps its own
// time, and the stamps wrap at 2^32 without a jump.
TEST(KeyClock, ReadsEachKeyAtTheTimeItWasTyped) {
  const std::vector<Stamped> events{
      {1000, 5000, 5000},   // the first key: its delay is not known, so it counts on arrival
      {1100, 5100, 5100},   //
      {6000, 6010, 6010},   // arrived 10 ms after its stamp: the offset is now 10 ms smaller
      {6100, 9000, 6110},   // waited while the window was held: typed at 6110
      {6300, 9000, 6310},   //
      {0, 9100, 9100},      // no stamp: its arrival
      {7000, 7005, 7005}};  // a smaller delay once more
  KeyClock clock;
  for (const Stamped& e : events) EXPECT_EQ(clock.typedAt(e.stamp, e.arrived), e.typed) << e.stamp;

  KeyClock wrapping;
  EXPECT_EQ(wrapping.typedAt(0xFFFFFF00u, 10000), 10000);
  EXPECT_EQ(wrapping.typedAt(0x00000100u, 10600), 10512);
}

AnsweredProblem answer(bool correct, int millis) {
  AnsweredProblem p;
  p.correct = correct;
  p.millis = millis;
  return p;
}

TEST(SheetSummary, AddsTheAnswerTimesAndFindsTheBandOfTheRate) {
  FinishedSheet sheet;
  sheet.problems = {answer(true, 1200), answer(false, 3000), answer(true, 1800), answer(true, 2000)};
  const Settings settings = defaultSettings();
  const SheetSummary summary = summaryOf(sheet, settings);
  EXPECT_EQ(summary.correct, 3);
  EXPECT_EQ(summary.answered, 4);
  EXPECT_EQ(summary.missed, 1);
  EXPECT_EQ(summary.rate, 75);
  EXPECT_EQ(summary.millis, 8000);
  EXPECT_DOUBLE_EQ(summary.secondsPerProblem, 2.0);
  EXPECT_EQ(summary.band, GradeBand::KeepItUp);

  sheet.problems = {answer(true, 500)};
  EXPECT_EQ(summaryOf(sheet, settings).band, GradeBand::FullMarks);
  sheet.problems = {answer(false, 500)};
  EXPECT_EQ(summaryOf(sheet, settings).band, GradeBand::TryHarder);
}

}  // namespace
