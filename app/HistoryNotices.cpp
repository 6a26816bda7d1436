// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryNotices.h"

#include "history/HistoryRecorder.h"

namespace zorbin {

HistoryNotices::HistoryNotices(Platform& platform, HistoryRecorder& history, std::function<bool()> working,
                               std::function<QWidget*()> parent)
    : platform_(platform), working_(std::move(working)), parent_(std::move(parent)) {
  connect(&history, &HistoryRecorder::faulted, this, [this, &history](const QString& reason) {
    tell(tr("学習の記録を保存できません。%1\n\nドリルはこのまま続けられます。"
            "成績一覧への保存もいつもどおりできます。\n\n記録のファイル：%2")
             .arg(reason, history.path()),
         MessageIcon::Exclamation);
  });
  connect(&history, &HistoryRecorder::damagedFileSetAside, this, [this](const QString& path) {
    tell(tr("学習の記録のファイルが壊れていたため、別の名前で残して、"
            "新しい記録を始めました。\n\n残したファイル：%1")
             .arg(path),
         MessageIcon::Information);
  });
}

void HistoryNotices::tell(const QString& text, MessageIcon icon) {
  waiting_.append({text, icon});
  showWaiting();
}

void HistoryNotices::showWaiting() {
  if (working_()) return;
  while (!waiting_.isEmpty()) {
    const Notice notice = waiting_.takeFirst();
    platform_.showMessage(parent_(), notice.text, tr("学習の記録確認"), notice.icon);
  }
}

}  // namespace zorbin
