// SPDX-License-Identifier: GPL-3.0-or-later
// The editor command's decisions against the recording platform: which program, which
// messages, which calls in which order. The keys reaching a real window are proven in
// tests/log/EditorTransferTest.cpp.

#include <gtest/gtest.h>

#include "common/AppState.h"
#include "log/EditorTransfer.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

// Runs the editor transfer against a platform that records its calls, then compares the recording
// with the expected sequence. The fixture supplies a standard editor that exists and a log with
// two filled rows. Each test changes a setting, a row or an answer of the platform before it
// starts the transfer, because the transfer reads them during that call. The trace proves order
// and text; values such as the icon or the timeout are read from the individual calls.
DisplayRow row(std::string date, std::string average, std::string rate, std::string mark, bool designated = false) {
  return {{std::move(date), "午前 09:05", "10", "2", "1", std::move(average), std::move(rate), std::move(mark)},
          designated};
}

class EditorCommandTest : public testing::Test {
 protected:
  EditorCommandTest() {
    state.settings.holdForThisRun(keys::OptEdit, "0");
    // Must not be empty even though OptEdit "0" picks the standard editor: an empty name ends the
    // command with a message under either choice.
    state.settings.holdForThisRun(keys::OptEdit2, "NOTEPAD.EXE");
    state.settings.holdForThisRun(keys::OptSend, "0");
    platform.standardEditorPath = QStringLiteral("/usr/bin/mousepad");
    platform.existingFiles = {QStringLiteral("/usr/bin/mousepad")};
    // The other 23 rows stay empty and must produce no keys.
    rows.resize(25);
    rows[0] = row("2005/04/24", "12", "100", "＋");
    rows[1] = row("2005/04/25", "4", "80", "税", true);
  }
  void run() { EditorTransfer(platform, state).run(nullptr, rows); }

  MemoryStore store;
  // Built from store, so store has to stay declared above it; members are initialised in
  // declaration order.
  AppState state{store};
  FakePlatform platform;
  std::vector<DisplayRow> rows;
};

// Every key group of the row, each after a check that the editor still has the focus.
QStringList typedRow(const QString& date, const QStringList& average, const QStringList& rate, const QString& mark) {
  // The date and its blank form one group, as do the next four captions. Average and rate go one
  // character per group with the blank separate, so "12" gives "1", "2", " ".
  QStringList groups{QStringLiteral("type:") + date + QLatin1Char(' '), QStringLiteral("type:午前 09:05 "),
                     QStringLiteral("type:10 "), QStringLiteral("type:2 "), QStringLiteral("type:1 ")};
  for (const QString& c : average) groups << QStringLiteral("type:") + c;
  groups << QStringLiteral("type: ");
  for (const QString& c : rate) groups << QStringLiteral("type:") + c;
  groups << QStringLiteral("type: ") << QStringLiteral("type:") + mark << QStringLiteral("enter");
  QStringList calls;
  for (const QString& group : groups) calls << QStringLiteral("focus?") << group;
  return calls;
}

TEST_F(EditorCommandTest, StartsTheStandardEditorWaitsForItsWindowAndTypesEachRowInOrder) {
  run();
  QStringList expected{QStringLiteral("start:/usr/bin/mousepad"), QStringLiteral("wait-window:4242")};
  expected << typedRow(QStringLiteral("2005/04/24"), {"1", "2"}, {"1", "0", "0"}, QStringLiteral("＋"));
  expected << typedRow(QStringLiteral("2005/04/25"), {"4"}, {"8", "0"}, QStringLiteral("税"));
  expected << QStringLiteral("finish-typing");
  EXPECT_EQ(platform.trace(), expected);
  const auto waits = platform.callsOf(FakePlatform::Kind::WaitForWindow);
  ASSERT_EQ(waits.size(), 1);
  // The trace shows only the process number of the wait, so the timeout is checked here.
  EXPECT_EQ(waits[0].data, static_cast<quint32>(EditorTransfer::kWindowTimeoutMs));
  for (const auto& call : platform.callsOf(FakePlatform::Kind::TypeText)) EXPECT_EQ(call.data, 77u);
}

TEST_F(EditorCommandTest, OtherProgramIsTheStoredPathExactly) {
  // The blanks and the "-x" belong to the file name: the setting is used whole, not split into
  // program and arguments.
  const QString path = QStringLiteral("/opt/My Editor/bin/edit -x");
  state.settings.holdForThisRun(keys::OptEdit, "1");
  state.settings.holdForThisRun(keys::OptEdit2, path.toStdString());
  platform.existingFiles = {path};
  state.settings.holdForThisRun(keys::OptSend, "2");
  run();
  EXPECT_EQ(platform.trace(), QStringList{QStringLiteral("start:") + path});
}

TEST_F(EditorCommandTest, NothingToTypeStartsTheEditorOnly) {
  // "2" sends nothing, "1" finds no designated row once the flag is cleared below, and the unknown
  // value "x" also selects nothing. In each case the editor's window is not even waited for.
  for (const char* choice : {"2", "1", "x"}) {
    platform.clear();
    state.settings.holdForThisRun(keys::OptSend, choice);
    rows[1].designated = false;
    run();
    EXPECT_EQ(platform.trace(), QStringList{QStringLiteral("start:/usr/bin/mousepad")}) << choice;
  }
  platform.clear();
  state.settings.holdForThisRun(keys::OptSend, "0");
  // With "0" the filled rows are sent, so an entirely empty log leaves nothing to type.
  rows.assign(25, DisplayRow{});
  run();
  EXPECT_EQ(platform.trace(), QStringList{QStringLiteral("start:/usr/bin/mousepad")}) << "an empty log";
}

TEST_F(EditorCommandTest, EmptyProgramNameIsTold) {
  state.settings.holdForThisRun(keys::OptEdit2, "");
  run();
  ASSERT_EQ(platform.calls.size(), 1);
  EXPECT_EQ(platform.calls[0].text, QStringLiteral("起動する編集ソフトは設定されていません。"));
  EXPECT_EQ(platform.calls[0].title, QStringLiteral("終了確認"));
  EXPECT_EQ(platform.calls[0].number, static_cast<int>(MessageIcon::Stop));
}

TEST_F(EditorCommandTest, MissingProgramEndsSilently) {
  platform.existingFiles.clear();
  run();
  EXPECT_TRUE(platform.calls.isEmpty());
  platform.standardEditorPath.clear();  // no editor on this system at all
  run();
  EXPECT_TRUE(platform.calls.isEmpty());
}

TEST_F(EditorCommandTest, ProgramThatCannotStartIsToldAndNothingTyped) {
  // Process number 0 means the start failed; the transfer must then report it without waiting for
  // a window.
  platform.startedProcess = 0;
  run();
  ASSERT_EQ(platform.trace(),
            (QStringList{QStringLiteral("start:/usr/bin/mousepad"), QStringLiteral("message:起動確認")}));
  EXPECT_EQ(platform.calls[1].number, static_cast<int>(MessageIcon::Stop));
}

TEST_F(EditorCommandTest, NoWindowMeansNothingTyped) {
  // Window 0 means none appeared. No focus check and no finish-typing may follow, only the
  // message.
  platform.editorWindow = 0;
  run();
  EXPECT_EQ(platform.trace(), (QStringList{QStringLiteral("start:/usr/bin/mousepad"),
                                           QStringLiteral("wait-window:4242"), QStringLiteral("message:転送確認")}));
}

// The first row has 14 key groups, its Enter last.
TEST_F(EditorCommandTest, StopsAtTheFirstKeyGroupAfterTheEditorLostTheFocus) {
  // 0 fails before any key, 13 just before the first Enter, 14 just after it, and 20 inside the
  // second row, after its average "4". Both rows together need 26 checks, so every count ends in a
  // stop.
  for (const int passing : {0, 1, 13, 14, 20}) {
    // Hides the fixture's platform so that each count starts with an empty recording.
    FakePlatform platform;
    platform.standardEditorPath = QStringLiteral("/usr/bin/mousepad");
    platform.existingFiles = {QStringLiteral("/usr/bin/mousepad")};
    platform.focusChecksPassing = passing;
    EditorTransfer(platform, state).run(nullptr, rows);
    const QStringList trace = platform.trace();
    ASSERT_GE(trace.size(), 3) << passing;
    EXPECT_EQ(platform.callsOf(FakePlatform::Kind::TypeText).size() + trace.count(QStringLiteral("enter")),
              static_cast<std::size_t>(passing))
        << "one key group per passed check";
    EXPECT_EQ(trace.count(QStringLiteral("enter")), passing >= 14 ? 1 : 0) << passing;
    EXPECT_EQ(trace.mid(trace.size() - 3), (QStringList{QStringLiteral("focus?"), QStringLiteral("finish-typing"),
                                                        QStringLiteral("message:転送確認")}))
        << passing;
    EXPECT_EQ(platform.callsOf(FakePlatform::Kind::Message)[0].text,
              QStringLiteral("編集ソフトが入力先でなくなったため、成績の転送を中止しました。"));
  }
}

}  // namespace
