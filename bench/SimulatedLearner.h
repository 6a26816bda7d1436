// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace zorbin::simulation {

// A simulated child learning the 81 facts of the 9x9 table, for comparing ways of practising.
// It is not the program's model of a learner: its memory is an activation model of another
// family, the one of Pavlik and Anderson ("Practice and forgetting effects on vocabulary
// memory: an activation-based model of the spacing effect", Cognitive Science 29, 2005):
// every practice leaves a trace that decays as a power of its age, with a rate of decay
// that is higher the stronger the memory was when the trace was laid (so massed practice is
// worth less than spaced practice), and time between sessions passes more slowly for memory
// than time within one. Recall is a logistic function of activation; a right answer comes
// the faster the stronger the memory, a failed recall slowly. Each child draws their own
// parameters and their own difficulty for every fact, which the program never sees.
struct LearnerTraits {
  double decayScale = 0.217;      // c: how much a trace's decay grows with the activation it meets
  double decayFloor = 0.177;      // a: the decay of a trace laid on a fact not yet known
  double threshold = -0.7;        // tau: the activation recalled half the time
  double noise = 0.25;            // s: the spread of recall around the threshold
  double betweenDays = 0.025;     // h: how fast memory's clock runs between sessions
  double latency = 1.4;           // F: seconds of recall at activation zero
  double typing = 1.1;            // seconds to read the problem and type the answer
  double missWeight = 0.6;        // the strength of seeing the answer after a miss, against a recall
  std::array<double, 81> ease{};  // per fact (row-major, 1x1 first): added to activation
};

// Draws a child: traits around the values above, and per fact an ease that is lower for the
// facts most children find hard (7×8, 8×7, 6×8, 9×7 and their neighbours), higher for the
// rows of 1, 2 and 5, with a spread of the child's own.
LearnerTraits drawLearner(std::mt19937_64& random);

class SimulatedLearner {
 public:
  SimulatedLearner(LearnerTraits traits, std::uint64_t seed);

  // Before the first practice: the facts heard in class over the four weeks before.
  void learnAtSchool();
  // A session begins `gapSeconds` of real time after the last one ended.
  void beginSession(double gapSeconds);

  struct Reply {
    bool correct = false;
    double seconds = 0;
  };
  // Answers fact `index` (row-major, 0 for 1x1) and learns from it: a right answer leaves a
  // recall trace, a wrong one the weaker trace of seeing the answer. Time moves on by the answer.
  Reply answer(int index);

  // The chance of recalling the fact after `days` more days without practice.
  double recallAfter(int index, double days) const;

 private:
  struct Trace {
    double at;  // on memory's clock, seconds
    double decay;
    double weight;
  };
  double activation(int index, double at) const;
  void lay(int index, double weight);

  LearnerTraits traits_;
  std::mt19937_64 random_;
  std::array<std::vector<Trace>, 81> traces_;
  double clock_ = 0;  // memory's clock, seconds
};

}  // namespace zorbin::simulation
