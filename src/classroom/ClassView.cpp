// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassView.h"

#include <algorithm>

#include "ClassRecords.h"
#include "history/FactHistory.h"

namespace zorbin {

ClassView readClassView(ClassRecords& records, std::int64_t since) {
  ClassView view;
  view.theClass = records.theClass();
  view.since = since;
  auto fail = [&view, &records] {
    view.learners.clear();
    view.mastery.clear();
    view.sheets.clear();
    view.assignments.clear();
    view.machines.clear();
    view.problem = records.error();
    return view;
  };
  const auto classes = records.classes();
  const auto learners = records.learners();
  auto sheets = records.sheets({{}, {}, since});
  auto assignments = records.assignments();
  auto machines = records.machines();
  if (!classes || !learners || !sheets || !assignments || !machines) return fail();
  view.classes = *classes;
  view.assignments = std::move(*assignments);
  view.machines = std::move(*machines);
  view.sheets = std::move(*sheets);

  std::map<std::string, std::size_t> learnerOf;
  std::map<std::string, std::vector<SheetRecord>> byLearner;
  for (const SheetRecord& sheet : view.sheets) byLearner[sheet.learnerUuid].push_back(sheet);
  for (const ClassLearner& learner : *learners) {
    std::vector<SheetRecord> theirs;
    for (const std::string& uuid : learner.uuids) {
      view.names[uuid] = learner.learner.name;
      learnerOf[uuid] = view.learners.size();
      const auto& sheets = byLearner[uuid];
      theirs.insert(theirs.end(), sheets.begin(), sheets.end());
    }
    view.learners.push_back(summarizeLearner(learner.learner, learner.account, theirs));
  }

  std::vector<FactAnswer> facts;
  const bool read = records.forEachAnswer({{}, {SheetKind::MultTable, SheetKind::Multiplication}, since},
                                          [&facts](const SheetRecord& sheet, const AnswerRecord& answer) {
                                            if (const auto fact = factOf(sheet.kind, answer)) facts.push_back(*fact);
                                            return true;
                                          });
  if (!read) return fail();
  view.facts = factGrid(facts);

  // Every answer each learner gave to a basic fact, in the order given.
  std::vector<std::vector<FactTrial>> trials(view.learners.size());
  const bool everything = records.forEachAnswer(
      {{}, {SheetKind::MultTable, SheetKind::Multiplication, SheetKind::Addition, SheetKind::Subtraction}, 0},
      [&](const SheetRecord& sheet, const AnswerRecord& answer) {
        const auto learner = learnerOf.find(sheet.learnerUuid);
        const auto trial = factTrialOf(sheet.kind, answer);
        if (learner != learnerOf.end() && trial) trials[learner->second].push_back(*trial);
        return true;
      });
  if (!everything) return fail();
  for (std::vector<FactTrial>& theirs : trials) {
    std::stable_sort(theirs.begin(), theirs.end(), [](const FactTrial& a, const FactTrial& b) { return a.at < b.at; });
    FactModel model(localFactModelSettings());
    for (const FactTrial& t : theirs) model.record(t);
    const auto statuses = model.statuses();
    view.mastery.push_back({masteryOf(statuses, FactOperation::Addition),
                            masteryOf(statuses, FactOperation::Subtraction),
                            masteryOf(statuses, FactOperation::Multiplication)});
  }
  return view;
}

}  // namespace zorbin
