// SPDX-License-Identifier: GPL-3.0-or-later
// The editor command against a real X server: Xvfb with the openbox window manager, started
// by the test on a free display, and our test editor (a real X11 text box) as the program
// that receives the keys. The text the editor received is compared byte for byte.

#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <csignal>

#include "common/AppState.h"
#include "log/EditorTransfer.h"
#include "platform/QtPlatform.h"
#include "support/MemoryStore.h"
#include "support/XSession.h"

using namespace zorbin;

namespace {

// The real system, except that message boxes are recorded instead of shown.
class RealSystem : public QtPlatform {
 public:
  MessageAnswer showMessage(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                            MessageButtons) override {
    messages << title + QLatin1Char('|') + text + QLatin1Char('|') + QString::number(static_cast<int>(icon));
    return MessageAnswer::Ok;
  }
  QStringList messages;
};

// Xvfb and openbox on a display of their own, for the whole suite; the editors run on it
// without a session bus or an input method.
class XServer : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(session_.start()) << session_.error().toStdString();
    qputenv("QT_QPA_PLATFORM", "xcb");
  }

 private:
  x11test::XSession session_;
};

const testing::Environment* const session = testing::AddGlobalTestEnvironment(new XServer);

DisplayRow row(std::initializer_list<std::string> captions, bool designated = false) {
  DisplayRow r;
  std::size_t i = 0;
  for (const std::string& caption : captions) r.captions[i++] = caption;
  r.designated = designated;
  return r;
}

// A log of every mark, with texts that a keystroke notation would read as keys, and a free
// row between filled ones.
std::vector<DisplayRow> hostileLog() {
  std::vector<DisplayRow> rows{
      row({"2005/04/24", "午前 09:05", "10", "3", "2", "4", "80", "＋"}),
      row({"2005/04/25", "午後 12:30", "20", "2", "1", "12", "100", "－"}, true),
      row({"{Enter}", "%^+~", "{", "}", "()", "9", "0", "×"}),
      row({"2005/04/27", "午後 11:59", "100", "2", "3", "999", "5", "÷"}),
      row({"令和７年", "午前 00:00", "%1", "^", "+", "~", "{}", "税"}, true),
      row({}),
      row({"2005/05/01", "午前 10:10", "10", "8", "3", "7", "66", ""}),
  };
  rows.resize(25);
  return rows;
}

std::string expectedText(const std::vector<DisplayRow>& rows, std::string_view optSend) {
  std::string text;
  for (const int n : rowsToSend(rows, optSend)) text += typedText(rowKeystrokes(rows[static_cast<std::size_t>(n - 1)]));
  return text;
}

class EditorTransferE2e : public testing::Test {
 protected:
  EditorTransferE2e() {
    state.settings.holdForThisRun(keys::OptEdit, "1");
    state.settings.holdForThisRun(keys::OptEdit2, TEST_EDITOR);
    state.settings.holdForThisRun(keys::OptSend, "0");
    qputenv("ZORBIN_TEST_EDITOR_OUT", out().toUtf8());
    qunsetenv("ZORBIN_TEST_EDITOR_STEAL");
  }
  QString out() const { return dir.filePath(QStringLiteral("received.txt")); }

  // The file once it has stopped changing (the editor rewrites it after every key).
  static QByteArray settled(const QString& path, int quietMs = 600) {
    QElapsedTimer clock;
    clock.start();
    QByteArray last;
    bool seen = false;
    qint64 sameSince = 0;
    while (clock.elapsed() < 15000) {
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) {
        const QByteArray now = file.readAll();
        if (!seen || now != last) {
          last = now;
          seen = true;
          sameSince = clock.elapsed();
        } else if (clock.elapsed() - sameSince >= quietMs) {
          return last;
        }
      }
      QThread::msleep(50);
    }
    return last;
  }
  void transfer(const std::vector<DisplayRow>& rows) { EditorTransfer(platform, state).run(nullptr, rows); }

  QTemporaryDir dir;
  MemoryStore store;
  AppState state{store};
  RealSystem platform;
};

TEST_F(EditorTransferE2e, EveryFilledRowArrivesAsItsLineWithJapaneseAndNotationCharactersIntact) {
  const std::vector<DisplayRow> rows = hostileLog();
  transfer(rows);
  const std::string expected = expectedText(rows, "0");
  EXPECT_EQ(settled(out()).toStdString(), expected);
  EXPECT_EQ(expected.substr(0, expected.find('\n')), "2005/04/24 午前 09:05 10 3 2 4 80 ＋");
  EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EditorTransferE2e, DesignatedRowsOnlyInTheirOrder) {
  state.settings.holdForThisRun(keys::OptSend, "1");
  transfer(hostileLog());
  EXPECT_EQ(settled(out()).toStdString(),
            "2005/04/25 午後 12:30 20 2 1 12 100 －\n令和７年 午前 00:00 %1 ^ + ~ {} 税\n");
}

TEST_F(EditorTransferE2e, SendNothingStartsTheEditorAndTypesNothing) {
  for (const char* choice : {"2", "1"}) {
    state.settings.holdForThisRun(keys::OptSend, choice);
    std::vector<DisplayRow> rows = hostileLog();
    for (DisplayRow& r : rows) r.designated = false;
    QFile::remove(out());
    transfer(rows);
    EXPECT_EQ(settled(out()), QByteArray()) << "OptSend " << choice;
    EXPECT_TRUE(QFile::exists(out())) << "the editor was started";
  }
}

TEST_F(EditorTransferE2e, StopsAsSoonAsTheEditorLosesTheFocus) {
  // Another window of the desktop, already open; the learner switches to it after the
  // second line.
  const QString decoyOut = dir.filePath(QStringLiteral("decoy.txt"));
  qputenv("ZORBIN_TEST_EDITOR_OUT", decoyOut.toUtf8());
  RealSystem desktop;
  const qint64 decoy = desktop.startProgram(QStringLiteral(TEST_EDITOR));
  ASSERT_NE(decoy, 0);
  const quint64 decoyWindow = desktop.waitForWindowOf(decoy, 10000);
  ASSERT_NE(decoyWindow, 0u);
  // A loaded machine can deliver the window manager's focus messages to the decoy late, so
  // that it takes the focus back from the editor after the transfer began: let the focus
  // rest on the decoy a while first.
  QElapsedTimer clock;
  QElapsedTimer resting;
  clock.start();
  resting.start();
  while (resting.elapsed() < 500 && clock.elapsed() < 10000) {
    QThread::msleep(20);
    if (!desktop.isFocused(decoyWindow)) resting.restart();
  }
  qputenv("ZORBIN_TEST_EDITOR_OUT", out().toUtf8());
  qputenv("ZORBIN_TEST_EDITOR_STEAL", QByteArray("2:") + QByteArray::number(decoyWindow));

  const std::vector<DisplayRow> rows = hostileLog();
  transfer(rows);
  EXPECT_EQ(settled(out()).toStdString(),
            "2005/04/24 午前 09:05 10 3 2 4 80 ＋\n2005/04/25 午後 12:30 20 2 1 12 100 －\n");
  EXPECT_EQ(settled(decoyOut).toStdString(), "") << "no key reached the other window";
  EXPECT_EQ(platform.messages,
            QStringList{QStringLiteral("転送確認|編集ソフトが入力先でなくなったため、成績の転送を中止しました。|48")});
}

TEST_F(EditorTransferE2e, StandardEditorIsTheDesktopsPlainTextHandler) {
  const QString config = dir.filePath(QStringLiteral("config"));
  const QString data = dir.filePath(QStringLiteral("data"));
  QDir().mkpath(config);
  QDir().mkpath(data + QStringLiteral("/applications"));
  QFile list(config + QStringLiteral("/mimeapps.list"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("[Default Applications]\ntext/plain=zorbin-test-editor.desktop;\n");
  list.close();
  QFile entry(data + QStringLiteral("/applications/zorbin-test-editor.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.write("[Desktop Entry]\nType=Application\nName=Test editor\nExec=\"" TEST_EDITOR "\" %F\n");
  entry.close();
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  const QByteArray oldData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  qputenv("XDG_DATA_HOME", data.toUtf8());
  qputenv("XDG_CONFIG_DIRS", config.toUtf8());
  qputenv("XDG_DATA_DIRS", data.toUtf8());

  state.settings.holdForThisRun(keys::OptEdit, "0");
  state.settings.holdForThisRun(keys::OptEdit2, "NOTEPAD.EXE");
  std::vector<DisplayRow> rows(25);
  rows[0] = row({"2005/04/24", "午前 09:05", "10", "3", "2", "4", "80", "税"});
  transfer(rows);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  qputenv("XDG_DATA_HOME", oldData);
  qunsetenv("XDG_CONFIG_DIRS");
  qunsetenv("XDG_DATA_DIRS");
  EXPECT_EQ(settled(out()).toStdString(), "2005/04/24 午前 09:05 10 3 2 4 80 税\n");
}

TEST_F(EditorTransferE2e, ProgramsThatAreMissingOrCannotRunTypeNothing) {
  // Missing: nothing is started and nothing is said.
  state.settings.holdForThisRun(keys::OptEdit2, dir.filePath(QStringLiteral("no such editor")).toStdString());
  transfer(hostileLog());
  EXPECT_TRUE(platform.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(out()));

  // A file that is there but is no program.
  const QString notAProgram = dir.filePath(QStringLiteral("notes with blanks.txt"));
  QFile file(notAProgram);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a program\n");
  file.close();
  state.settings.holdForThisRun(keys::OptEdit2, notAProgram.toStdString());
  transfer(hostileLog());
  EXPECT_EQ(platform.messages, QStringList{QStringLiteral("起動確認|編集ソフトを起動できませんでした。\n\n") +
                                           notAProgram + QStringLiteral("|16")});
  EXPECT_FALSE(QFile::exists(out()));

  // No editor named at all.
  platform.messages.clear();
  state.settings.holdForThisRun(keys::OptEdit2, "");
  transfer(hostileLog());
  EXPECT_EQ(platform.messages, QStringList{QStringLiteral("終了確認|起動する編集ソフトは設定されていません。|16")});
}

// The started program ends at once while another program opens a terminal window: that
// window is not the editor's, and nothing is typed into it (a terminal would run the rows);
// the program says so after its wait, and stays responsive meanwhile.
TEST_F(EditorTransferE2e, AProgramThatEndsAtOnceGetsNoOtherProgramsWindowTypedInto) {
  const QString typed = dir.filePath(QStringLiteral("terminal.txt"));
  qint64 terminal = 0;
  ASSERT_TRUE(QProcess::startDetached(
      QStringLiteral("xterm"),
      {QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("cat > '%1'").arg(typed)},
      QString(), &terminal));
  state.settings.holdForThisRun(keys::OptEdit2, "/bin/true");
  // The program keeps turning its event loop while it waits, under a busy cursor.
  bool ticked = false;
  Qt::CursorShape cursor = Qt::ArrowCursor;
  QTimer::singleShot(1000, [&] {
    ticked = true;
    if (const QCursor* shown = QGuiApplication::overrideCursor()) cursor = shown->shape();
  });
  transfer(hostileLog());
  EXPECT_TRUE(ticked) << "the program froze while it waited";
  EXPECT_EQ(cursor, Qt::BusyCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is given back";
  EXPECT_EQ(
      platform.messages,
      QStringList{QStringLiteral("転送確認|編集ソフトのウィンドウが現れないため、成績を転送できませんでした。|48")});
  EXPECT_EQ(settled(typed), QByteArray()) << "nothing reached the terminal";
  ::kill(static_cast<pid_t>(terminal), SIGTERM);
}

// A session bus of the test's own, on which a second mousepad finds the first.
class SessionBus {
 public:
  bool start() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(10000)) return false;
    previous_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon_.readLine().trimmed());
    return true;
  }
  ~SessionBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", previous_);
    daemon_.terminate();
    daemon_.waitForFinished(5000);
  }

 private:
  QProcess daemon_;
  QByteArray previous_;
};

// The text of the document in front in mousepad's window, through the clipboard.
QString documentText(const QString& window) {
  x11test::x11::pressKeys(window, {QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
  QThread::msleep(300);
  return x11test::x11::clipboardText(5000);
}

// mousepad keeps one process for all its windows: the second command hands its new document
// to the first mousepad, which shows it in a new tab. Each transfer lands in its own new
// document.
TEST_F(EditorTransferE2e, MousepadStartedTwiceGetsEachTransferInItsNewDocument) {
  SessionBus bus;
  ASSERT_TRUE(bus.start());
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
  state.settings.holdForThisRun(keys::OptEdit2, "/usr/bin/mousepad");
  std::vector<DisplayRow> first(25), second(25);
  first[0] = row({"2005/04/24", "午前 09:05", "10", "3", "2", "4", "80", "＋"});
  first[1] = row({"2005/04/25", "午後 12:30", "20", "2", "1", "12", "100", "－"});
  second[0] = row({"2005/05/01", "午前 10:10", "10", "8", "3", "7", "66", "÷"});

  transfer(first);
  const QString window = x11test::x11::waitForWindowNamed(QStringLiteral("Mousepad"), 5000);
  ASSERT_FALSE(window.isEmpty());
  const qint64 mousepad = x11test::x11::processOf(window);
  EXPECT_EQ(documentText(window).toStdString(), expectedText(first, "0"));
  transfer(second);
  EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(documentText(window).toStdString(), expectedText(second, "0")) << "the new tab holds the second transfer";
  x11test::x11::pressKeys(window, {QStringLiteral("ctrl+Page_Up")});
  EXPECT_EQ(documentText(window).toStdString(), expectedText(first, "0")) << "the first tab kept its own";

  qputenv("XDG_CONFIG_HOME", configHome);
  if (mousepad > 0) ::kill(static_cast<pid_t>(mousepad), SIGKILL);
}

}  // namespace
