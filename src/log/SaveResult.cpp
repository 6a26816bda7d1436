// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveResult.h"

#include <QCoreApplication>
#include <QString>
#include <string>

#include "common/AppState.h"
#include "platform/Platform.h"

namespace zorbin {

bool saveResult(AppState& state, Platform& platform, QWidget* window, const FinishedSheet& sheet,
                SaveConfirmation confirmation) {
  const LogRow row = resultRow(*drillKindOf(sheet.kind), sheet.settings, platform.now(),
                               std::to_string(sheet.averageSeconds()), std::to_string(sheet.rate()));
  // The row goes into the log as the store holds it now, so that rows another copy of the
  // program saved since this one started stay.
  if (!state.resultsLog.add(row)) {
    platform.showMessage(
        window,
        QCoreApplication::translate("SaveResult",
                                    "成績を保存できませんでした。\n"
                                    "設定の保存先に書き込めません。空き容量と書き込みの権限を確かめてから、"
                                    "もう一度保存して下さい。"),
        QCoreApplication::translate("SaveResult", "保存確認"), MessageIcon::Stop, MessageButtons::Ok);
    return false;
  }
  if (confirmation == SaveConfirmation::Quiet) return true;
  platform.showMessage(window, QCoreApplication::translate("SaveResult", "成績を保存しました。"),
                       QCoreApplication::translate("SaveResult", "保存確認"), MessageIcon::Information,
                       MessageButtons::Ok);
  return true;
}

}  // namespace zorbin
