// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTransfer.h"

#include <QCoreApplication>
#include <QString>

#include "common/AppState.h"
#include "platform/Platform.h"

namespace zorbin {

void EditorTransfer::run(QWidget* parent, const std::vector<DisplayRow>& rows) {
  const QString fileName = QString::fromStdString(state_.settings.editorProgram());
  if (fileName.isEmpty()) {
    platform_.showMessage(parent,
                          QCoreApplication::translate("EditorTransfer", "起動する編集ソフトは設定されていません。"),
                          QCoreApplication::translate("EditorTransfer", "終了確認"), MessageIcon::Stop);
    return;
  }
  const QString program = state_.settings.otherEditorChosen() ? fileName : platform_.standardEditor(fileName);
  if (program.isEmpty() || !platform_.fileExists(program)) return;
  const qint64 process = platform_.startProgram(program);
  if (process == 0) {
    platform_.showMessage(
        parent, QCoreApplication::translate("EditorTransfer", "編集ソフトを起動できませんでした。\n\n%1").arg(program),
        QCoreApplication::translate("EditorTransfer", "起動確認"), MessageIcon::Stop);
    return;
  }
  const std::vector<int> chosen = rowsToSend(rows, state_.settings.rowsToTransfer());
  if (chosen.empty()) return;

  const quint64 window = platform_.waitForWindowOf(process, kWindowTimeoutMs);
  if (window == 0) {
    platform_.showMessage(parent,
                          QCoreApplication::translate(
                              "EditorTransfer", "編集ソフトのウィンドウが現れないため、成績を転送できませんでした。"),
                          QCoreApplication::translate("EditorTransfer", "転送確認"), MessageIcon::Exclamation);
    return;
  }
  for (const int row : chosen) {
    if (!sendRow(window, rows[static_cast<std::size_t>(row - 1)])) {
      platform_.finishTyping();
      platform_.showMessage(parent,
                            QCoreApplication::translate(
                                "EditorTransfer", "編集ソフトが入力先でなくなったため、成績の転送を中止しました。"),
                            QCoreApplication::translate("EditorTransfer", "転送確認"), MessageIcon::Exclamation);
      return;
    }
  }
  platform_.finishTyping();
}

// The focus is checked before every key group, not only before each row: keys that follow a
// switch to another window (a terminal would run the row at its Enter) never leave.
bool EditorTransfer::sendRow(quint64 window, const DisplayRow& row) {
  for (const Keystrokes& call : rowKeystrokes(row)) {
    if (!platform_.isFocused(window)) return false;
    if (call.kind == Keystrokes::Kind::Enter) {
      platform_.pressEnter(window);
    } else {
      platform_.typeText(window, QString::fromStdString(call.text));
    }
  }
  return true;
}

}  // namespace zorbin
