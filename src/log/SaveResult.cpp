#include "SaveResult.h"

#include <QString>
#include <string>

#include "core/AppState.h"
#include "platform/Platform.h"

namespace zorbin {

bool saveResult(AppState& state, Platform& platform, QWidget* window, const FinishedSheet& sheet) {
  const ResultsLog before = state.resultsLog;
  state.resultsLog.add(resultRow(*drillKindOf(sheet.kind), sheet.settings, platform.now(),
                                 std::to_string(sheet.averageSeconds()), std::to_string(sheet.rate())));
  if (!writeResultsLog(state.resultsLog, state.store)) {
    state.resultsLog = before;
    platform.showMessage(window,
                         QStringLiteral("成績を保存できませんでした。\n"
                                        "設定の保存先に書き込めません。空き容量と書き込みの権限を確かめてから、"
                                        "もう一度保存して下さい。"),
                         QStringLiteral("保存確認"), MessageIcon::Stop, MessageButtons::Ok);
    return false;
  }
  state.leaveResult(savedRate(sheet.correct(), sheet.settings));
  platform.showMessage(window, QStringLiteral("成績を保存しました。"), QStringLiteral("保存確認"),
                       MessageIcon::Information, MessageButtons::Ok);
  return true;
}

}  // namespace zorbin
