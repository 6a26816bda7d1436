// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Sheet.h"

namespace zorbin {

using Operands = std::array<std::int32_t, kMaxTerms>;

// The problems a sheet of one kind can ask under its settings: how one of them is drawn, and
// all of them one by one, so that a sheet can ask each once before any comes again. A problem
// is its operands, in the order the sheet holds them; 3 + 4 and 4 + 3 are two problems.
class ProblemPool {
 public:
  using Visit = std::function<bool(const Operands&)>;

  explicit ProblemPool(int terms) : terms_(terms) {}
  virtual ~ProblemPool() = default;

  // The operands that make a problem: the addition's terms, two for the other kinds.
  int terms() const { return terms_; }
  // One problem. Every choice of this program's own draws it evenly among the pool; under
  // the choices a sheet has always had it takes the draws the generator always took.
  virtual void draw(RandomSource& random, Operands& op) const = 0;
  // Calls visit for each problem of the pool once, in a fixed order, until visit returns
  // false.
  virtual void forEach(const Visit& visit) const = 0;

 private:
  int terms_;
};

// floor(count * r + low): uniform over low..low+count-1 for 0 <= r < 1, kept inside it even
// for a source that misbehaves at the edges.
std::int32_t uniformDraw(int low, int count, RandomSource& random);

std::unique_ptr<ProblemPool> problemPool(DrillKind kind, const SheetSettings& settings);

}  // namespace zorbin
