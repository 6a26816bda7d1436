// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/MessageBox.h"

using namespace zorbin;

namespace {

struct BoxCase {
  const char* title;
  const char* text;
  MessageButtons buttons;
};

// Short and long titles and texts of the program's messages.
const BoxCase kBoxes[] = {
    {"正解確認", "正解です。", MessageButtons::Ok},
    {"誤り確認", "誤りです。正解は 1998 です。", MessageButtons::Ok},
    {"入力確認", "答えを入力して Enter ｷｰ を押して下さい。", MessageButtons::Ok},
    {"強制終了確認", "経過時間が 999秒 に達しました。ぞるびんを強制終了します。", MessageButtons::Ok},
    {"指定データ削除確認", "指定データは削除されます。データを削除しますか？", MessageButtons::OkCancel},
    {"記録削除確認", "「たろう」の学習の記録をすべて削除します。\n\n削除しますか？", MessageButtons::CancelFirst},
    {"削除指定中確認", "データの削除を指定中です。\r\r指定を解除してから全データの削除を実行して下さい。",
     MessageButtons::Ok},
    {"ブラウザ確認", "Web ブラウザが設定されていないため、ホームページを開けません。", MessageButtons::Ok},
    {"きろく", "この シートを せいせきいちらんに のこしますか？", MessageButtons::YesNoCancel},
};

TEST(MessageBox, IsWideEnoughForItsWholeTitleBesideTheTitleBarButtons) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.title);
    const QString title = QString::fromUtf8(c.title);
    const auto box = makeMessageBox(nullptr, QString::fromUtf8(c.text), title, MessageIcon::Information, c.buttons);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QFont bold = box->font();
    bold.setBold(true);
    // A window manager's title bar at 96 dpi takes about 70 px for its window menu, its
    // three buttons and their margins; the title needs its own width beside them.
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100) << box->width();
    EXPECT_EQ(box->windowTitle(), title);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
    // The text is shown whole: its label is at least as wide as the words it has to keep on
    // one line, and as high as its wrapped lines.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    QStringList captions;
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    const bool yesNo = c.buttons == MessageButtons::YesNoCancel;
    EXPECT_EQ(captions.contains(QStringLiteral("キャンセル")), c.buttons != MessageButtons::Ok);
    EXPECT_EQ(captions.contains(QStringLiteral("OK")), !yesNo);
    EXPECT_EQ(captions.contains(QStringLiteral("はい(&Y)")) && captions.contains(QStringLiteral("いいえ(&N)")), yesNo);
    // Enter takes キャンセル where OK cannot be undone, and はい where there is no OK.
    const QPushButton* chosen = box->defaultButton();
    EXPECT_EQ(chosen && chosen->text() == QStringLiteral("キャンセル"), c.buttons == MessageButtons::CancelFirst);
    EXPECT_EQ(chosen && chosen->text() == QStringLiteral("はい(&Y)"), yesNo);
  }
}

}  // namespace
