// SPDX-License-Identifier: GPL-3.0-or-later
#include "FactHistory.h"

#include <QDateTime>
#include <algorithm>

namespace zorbin {

std::optional<std::vector<FactTrial>> factTrialsOf(HistoryStore& store, const std::string& learnerUuid) {
  SheetQuery query;
  query.learnerUuid = learnerUuid;
  query.kinds = {SheetKind::Addition, SheetKind::Subtraction, SheetKind::Multiplication, SheetKind::MultTable};
  std::vector<FactTrial> trials;
  const bool read = store.forEachAnswer(query, [&trials](const SheetRecord& sheet, const AnswerRecord& answer) {
    if (auto trial = factTrialOf(sheet.kind, answer)) trials.push_back(*trial);
    return true;
  });
  if (!read) return std::nullopt;
  // Sheets are read in the order they were begun; two copies of the program may have
  // interleaved their answers.
  std::stable_sort(trials.begin(), trials.end(), [](const FactTrial& a, const FactTrial& b) { return a.at < b.at; });
  return trials;
}

FactModelSettings localFactModelSettings() {
  FactModelSettings settings;
  settings.utcOffsetMillis = static_cast<std::int64_t>(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
  return settings;
}

std::optional<FactModel> factModelOf(HistoryStore& store, const std::string& learnerUuid) {
  const auto trials = factTrialsOf(store, learnerUuid);
  if (!trials) return std::nullopt;
  FactModel model(localFactModelSettings());
  for (const FactTrial& trial : *trials) model.record(trial);
  return model;
}

}  // namespace zorbin
