// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FactModel.h"
#include "history/HistoryStore.h"

namespace zorbin {

// Every answer a learner gave to a basic fact, in any drill, in the order given; nullopt
// when the store could not be read (its status says why).
std::optional<std::vector<FactTrial>> factTrialsOf(HistoryStore& store, const std::string& learnerUuid);

// The learner's model of the basic facts from those answers, with the learner's days in
// this machine's local time as it is now; nullopt when the store could not be read.
std::optional<FactModel> factModelOf(HistoryStore& store, const std::string& learnerUuid);
FactModelSettings localFactModelSettings();

}  // namespace zorbin
