// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "common/HelpMenu.h"
#include "common/Toolbar.h"
#include "support/RecordingOpener.h"

namespace zorbin {
namespace {

// A window with two menu commands and a toolbar of five places giving them.
class ToolbarTest : public testing::Test {
 protected:
  ToolbarTest() {
    save = window.menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"))->addAction(QStringLiteral("成績の保存(&S)"));
    save->setObjectName(QStringLiteral("mnuFileSave"));
    back = window.menuBar()->actions().front()->menu()->addAction(QStringLiteral("前ページ(&B)"));
    back->setObjectName(QStringLiteral("mnuFileBack"));
    back->setEnabled(false);
    static constexpr ToolbarButton kButtons[] = {
        {2, "tb_save", " 成績の保存 ", "mnuFileSave"},
        {4, "tb_back", " 前ページ ", "mnuFileBack"},
    };
    toolbar = new QToolBar(&window);
    fillToolbar(toolbar, &window, 5, kButtons, QSize(16, 16), [this](const char* name) {
      pictures << QString::fromLatin1(name);
      return QIcon();
    });
    window.addToolBar(toolbar);
  }
  QAction* place(int n) const { return window.findChild<QAction*>(QStringLiteral("Toolbar1.Button(%1)").arg(n)); }

  QMainWindow window;
  QAction* save = nullptr;
  QAction* back = nullptr;
  QToolBar* toolbar = nullptr;
  QStringList pictures;
};

TEST_F(ToolbarTest, EveryPlaceHasItsNameAndTheButtonsTheirLook) {
  EXPECT_EQ(toolbar->objectName(), QStringLiteral("Toolbar1"));
  ASSERT_EQ(toolbar->actions().size(), 5);
  for (int n = 1; n <= 5; ++n) {
    ASSERT_NE(place(n), nullptr) << n;
    EXPECT_EQ(toolbar->actions()[n - 1], place(n)) << "in order";
    EXPECT_EQ(place(n)->isSeparator(), n != 2 && n != 4) << n;
    if (place(n)->isSeparator()) {
      EXPECT_EQ(toolbar->widgetForAction(place(n))->accessibleName(), QStringLiteral("区切り")) << n;
    }
  }
  auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->accessibleName(), QStringLiteral("ツールバーの続き")) << "shown when the window is too narrow";
  EXPECT_EQ(pictures, (QStringList{"tb_save", "tb_back"}));
  EXPECT_EQ(place(2)->toolTip(), QStringLiteral(" 成績の保存 "));
  auto* button = window.findChild<QToolButton*>(QStringLiteral("Toolbar1.Button(2)"));
  ASSERT_NE(button, nullptr) << "the widget carries the name too";
  EXPECT_EQ(button->defaultAction(), place(2));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("成績の保存"));
  EXPECT_FALSE(toolbar->isMovable());
  EXPECT_FALSE(toolbar->isFloatable());
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(ToolbarTest, AButtonGivesItsMenuCommandAndFollowsItsState) {
  QSignalSpy saved(save, &QAction::triggered);
  QSignalSpy wentBack(back, &QAction::triggered);
  EXPECT_TRUE(place(2)->isEnabled());
  EXPECT_FALSE(place(4)->isEnabled()) << "disabled as its command was when built";
  place(2)->trigger();
  place(4)->trigger();
  EXPECT_EQ(saved.size(), 1);
  EXPECT_EQ(wentBack.size(), 0);

  back->setEnabled(true);
  save->setEnabled(false);
  EXPECT_TRUE(place(4)->isEnabled());
  EXPECT_FALSE(place(2)->isEnabled());
  place(4)->trigger();
  EXPECT_EQ(wentBack.size(), 1);
}

struct HelpMenuCase {
  HelpCommand command;
  quint32 topic;
  const char* ownCaption;
  const char* ownCall;
};

void PrintTo(const HelpMenuCase& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.ownCaption) << "}"; }

class HelpMenuTest : public testing::TestWithParam<HelpMenuCase> {};

TEST_P(HelpMenuTest, SearchOwnTopicAndAboutOverTheWindow) {
  const HelpMenuCase& c = GetParam();
  QMainWindow window;
  RecordingOpener opener;
  opener.expectedParent = &window;
  QMenu* help = addHelpMenu(window.menuBar(), &window, opener, c.command, c.topic);
  EXPECT_EQ(help->objectName(), QStringLiteral("mnuHelp"));
  EXPECT_EQ(help->title(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  const QList<QAction*> items = help->actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->objectName(), QStringLiteral("mnuHelpContext_KeyWord(0)"));
  EXPECT_EQ(items[0]->text(), QStringLiteral("ﾄﾋﾟｯｸの検索(&H)"));
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(items[1]->objectName(), QStringLiteral("mnuHelpContext_KeyWord(1)"));
  EXPECT_EQ(items[1]->text(), QString::fromUtf8(c.ownCaption));
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3]->objectName(), QStringLiteral("mnuHelpAbout"));
  EXPECT_EQ(items[3]->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."));
  EXPECT_TRUE(window.actions().contains(items[0])) << "F1 works wherever the window's focus is";

  for (int i : {0, 1, 3}) items[i]->trigger();
  EXPECT_EQ(opener.calls, (QStringList{"help:261:0", QString::fromLatin1(c.ownCall), "about"}));
}

INSTANTIATE_TEST_SUITE_P(Commands, HelpMenuTest,
                         testing::Values(HelpMenuCase{HelpCommand::Context, 97, "当該ﾍﾙﾌﾟ(&C)", "help:1:97"},
                                         HelpMenuCase{HelpCommand::Contents, 0, "目次(&C)", "help:3:0"}));

}  // namespace
}  // namespace zorbin
