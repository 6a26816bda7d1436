// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <memory>

#include "common/ClockStatusBar.h"
#include "common/CoreText.h"
#include "common/HelpMenu.h"
#include "common/ProgramTranslation.h"
#include "core/PracticeDays.h"
#include "support/FakePlatform.h"
#include "support/RecordingOpener.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zorbin {
namespace {

struct TranslationCase {
  const char* name;
  const char* locale;
  const char* programFolder;
  bool installed;
  const char* classicTitle;  // the ﾍﾙﾌﾟ menu of a window, as the window names it
  const char* easyTitle;     // the same in やさしい表示, a word core keeps
  const char* contents;      // its command 目次(&C)
  const char* duration;      // a time core puts together: 2 minutes 5 seconds
  const char* unnamed;       // the learner without a name
  const char* learner;       // the status bar's learner panel, a text of a class of its own
  const char* clock;         // its clock at 23:59
};

std::ostream& operator<<(std::ostream& out, const TranslationCase& c) { return out << c.name; }

class ProgramTranslationTest : public testing::TestWithParam<TranslationCase> {};

TEST_P(ProgramTranslationTest, WindowsShowTheTranslationOfTheLearnersLanguageWhenOneIsBesideTheProgram) {
  const TranslationCase& c = GetParam();
  std::unique_ptr<QTranslator> translator(
      installProgramTranslation(QString::fromUtf8(c.programFolder), QLocale(QString::fromLatin1(c.locale))));
  EXPECT_EQ(translator != nullptr, c.installed);

  for (const auto& [wording, title] : {std::pair{Wording(ScreenStyle::Classic, 0), c.classicTitle},
                                       std::pair{Wording(ScreenStyle::Easy, 6), c.easyTitle}}) {
    QMainWindow window;
    RecordingOpener opener;
    QMenu* help = addHelpMenu(window.menuBar(), &window, opener, HelpCommand::Contents, 0, wording);
    EXPECT_EQ(help->title(), QString::fromUtf8(title));
    if (wording.easy()) continue;
    EXPECT_EQ(help->actions().at(1)->text(), QString::fromUtf8(c.contents));
    EXPECT_EQ(help->actions().at(0)->text(), QStringLiteral("ﾄﾋﾟｯｸの検索(&H)")) << "a text no translation has stays";
  }
  EXPECT_EQ(coreText(durationText(125'000)), QString::fromUtf8(c.duration));
  EXPECT_EQ(learnerName(""), QString::fromUtf8(c.unnamed));
  EXPECT_EQ(learnerName("九九"), QStringLiteral("九九")) << "a name from the store is never translated";

  FakePlatform platform;
  platform.clock = {2026, 12, 20, 23, 59};
  QWidget window;
  ClockStatusBar bar(platform, &window);
  EXPECT_EQ(bar.panel(2)->text(), QString::fromUtf8(c.learner));
  EXPECT_EQ(bar.panel(4)->text(), QString::fromUtf8(c.clock));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProgramTranslationTest,
    testing::Values(TranslationCase{"English", "en_GB", ZORBIN_PROOF_FOLDER, true, "Help(&H)", "Help(&H)",
                                    "Contents(&C)", "05 s past 2 min", "(no name)", "Learner: ", "11:59 pm"},
                    TranslationCase{"Japanese", "ja_JP", ZORBIN_PROOF_FOLDER, false, "ﾍﾙﾌﾟ(&H)", "ヘルプ(&H)",
                                    "目次(&C)", "2分05秒", "（名前なし）", "解答者：", "午後 11:59"},
                    TranslationCase{"FrenchNoneBesideTheProgram", "fr_FR", ZORBIN_PROOF_FOLDER, false, "ﾍﾙﾌﾟ(&H)",
                                    "ヘルプ(&H)", "目次(&C)", "2分05秒", "（名前なし）", "解答者：", "午後 11:59"},
                    TranslationCase{"EnglishInAFolderWithoutTranslations", "en_GB", ZORBIN_PROOF_FOLDER "/translations",
                                    false, "ﾍﾙﾌﾟ(&H)", "ヘルプ(&H)", "目次(&C)", "2分05秒", "（名前なし）", "解答者：",
                                    "午後 11:59"}),
    [](const testing::TestParamInfo<TranslationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorbin
