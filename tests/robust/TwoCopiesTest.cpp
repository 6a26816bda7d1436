// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the real program on one store, as when a learner starts it a second time
// while the first is still open: saves, a deletion in the results log and settings changes,
// interleaved. Every save that was reported is in the log afterwards (the deleted one
// excepted), in the order of saving, and every setting holds as it was last written.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "ConfigFolder.h"
#include "ProgramRun.h"
#include "core/ResultsLog.h"
#include "core/Settings.h"
#include "support/XSession.h"

using namespace robust;

namespace {

// Works a whole sheet of the drill the shortcut opens and saves it; empty text when the
// program said it was saved.
QString saveASheet(ProgramRun& run, const char* shortcut, const QString& title) {
  if (!x11test::x11::pressKeys(run.mainWindow(), {QString::fromLatin1(shortcut)})) return QStringLiteral("no keys");
  const QString drill = run.waitForWindow(title);
  if (drill.isEmpty()) return title + QStringLiteral(" did not open");
  for (int problem = 0; problem < 10; ++problem) {
    if (!x11test::x11::typeText(drill, QStringLiteral("1")) ||
        !x11test::x11::pressKeys(drill, {QStringLiteral("Return")}))
      return QStringLiteral("could not answer");
  }
  x11test::x11::pressKeys(drill, {QStringLiteral("ctrl+s")});
  if (!run.closeMessage(QStringLiteral("保存確認"))) return QStringLiteral("no message after saving");
  if (!run.waitUntilGone(title)) return QStringLiteral("the sheet was not saved");
  return {};
}

// Ticks the check box of the access key on the first tab of the settings dialog and presses OK.
QString tickInSettings(ProgramRun& run, const char* accessKey) {
  if (!x11test::x11::pressKeys(run.mainWindow(), {QStringLiteral("ctrl+k")})) return QStringLiteral("no keys");
  const QString dialog = run.waitForWindow(QStringLiteral("各種設定"));
  if (dialog.isEmpty()) return QStringLiteral("the settings did not open");
  x11test::x11::pressKeys(dialog, {QString::fromLatin1(accessKey), QStringLiteral("Return")});
  if (!run.waitUntilGone(QStringLiteral("各種設定"))) return QStringLiteral("OK did not close the settings");
  return {};
}

TEST(TwoCopies, EveryReportedSaveAndEveryLastSettingHold) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  Ini ini;
  for (const auto& [key, value] : std::vector<std::pair<std::string, QByteArray>>{
           {"OptLogo", "0"}, {"OptSeiDisp", "0"}, {"OptMsg0", "2"}, {"OptToi", "10"}, {"OptLATab", "0"}})
    ini.set(zorbin::Section::Config, key, value);
  writeIni(home.path(), ini.bytes());

  ProgramRun first(programDir(), home.path());
  ProgramRun second(programDir(), home.path());
  ASSERT_TRUE(first.start());
  ASSERT_FALSE(first.mainWindow().isEmpty()) << first.output().toStdString();
  ASSERT_TRUE(second.start());
  ASSERT_FALSE(second.mainWindow().isEmpty()) << second.output().toStdString();

  EXPECT_EQ(saveASheet(first, "ctrl+s", QStringLiteral("引き算")).toStdString(), "");
  EXPECT_EQ(saveASheet(second, "ctrl+a", QStringLiteral("足し算")).toStdString(), "")
      << "the second copy read an empty log at its start";
  EXPECT_EQ(saveASheet(first, "ctrl+d", QStringLiteral("割り算")).toStdString(), "");

  // The second copy's log window shows three rows; the first copy saves a fourth meanwhile,
  // then the second deletes its first row (the subtraction).
  ASSERT_TRUE(x11test::x11::pressKeys(second.mainWindow(), {QStringLiteral("ctrl+r")}));
  const QString log = second.waitForWindow(QStringLiteral("成績一覧"));
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(saveASheet(first, "ctrl+m", QStringLiteral("掛け算")).toStdString(), "");
  x11test::x11::pressKeys(log, {QStringLiteral("space"), QStringLiteral("alt+e"), QStringLiteral("s")});
  EXPECT_TRUE(second.closeMessage(QStringLiteral("指定データ削除確認")));
  x11test::x11::pressKeys(log, {QStringLiteral("alt+f"), QStringLiteral("x")});
  EXPECT_TRUE(second.waitUntilGone(QStringLiteral("成績一覧")));

  // Each copy changes one setting the other does not.
  EXPECT_EQ(tickInSettings(first, "alt+l").toStdString(), "");   // ロゴの表示: OptLogo
  EXPECT_EQ(tickInSettings(second, "alt+s").toStdString(), "");  // 正答一覧の表示: OptSeiDisp

  EXPECT_TRUE(first.endFromMenu()) << first.output().toStdString();
  EXPECT_TRUE(second.endFromMenu()) << second.output().toStdString();

  const std::map<QString, QString> values = readableValues(iniPath(home.path()));
  auto value = [&values](const QString& key) {
    const auto it = values.find(key);
    return it == values.end() ? QString() : it->second;
  };
  QString marks;
  for (int n = 1; n <= zorbin::kLogRows; ++n) {
    const zorbin::LogRow row = zorbin::decodeRecord(value(QStringLiteral("Position/LogData(%1)").arg(n)).toStdString());
    if (!row.isFree()) marks += QString::fromStdString(row[zorbin::LogKind]);
  }
  EXPECT_EQ(marks, QStringLiteral("＋÷×")) << "every save but the deleted one, in the order of saving";
  EXPECT_EQ(value(QStringLiteral("Config/OptLogo")), QStringLiteral("1"));
  EXPECT_EQ(value(QStringLiteral("Config/OptSeiDisp")), QStringLiteral("1"));
  EXPECT_EQ(value(QStringLiteral("Config/OptToi")), QStringLiteral("10"));
}

}  // namespace
