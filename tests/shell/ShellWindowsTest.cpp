// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/GradePresets.h"
#include "core/SettingsStore.h"
#include "shell/AboutBox.h"
#include "shell/HelpViewer.h"
#include "shell/LogoDrawing.h"
#include "shell/SplashScreen.h"
#include "shell/Startup.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

namespace zorbin {
namespace {

// A state over its own empty store, with the program's files beside the tests.
struct OwnStore {
  MemoryStore emptyStore;
};
struct StateBesideTests : OwnStore, AppState {
  StateBesideTests() : AppState(emptyStore) { programDir = QCoreApplication::applicationDirPath().toStdString(); }
};

SplashScreen* openSplash() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* splash = qobject_cast<SplashScreen*>(widget); splash && splash->isVisible()) return splash;
  }
  return nullptr;
}

void elapse(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

// Runs check() on the open splash screen once the splash's wait has begun; the guard ends
// a wait that nothing else would end, so a broken splash fails instead of hanging.
class SplashDriver {
 public:
  explicit SplashDriver(std::function<void(SplashScreen&)> check) {
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this, check] {
      SplashScreen* splash = openSplash();
      if (!splash) return;
      poll_.stop();
      seen = true;
      check(*splash);
    });
    poll_.start();
    guard_.setSingleShot(true);
    QObject::connect(&guard_, &QTimer::timeout, [this] {
      timedOut = true;
      if (SplashScreen* splash = openSplash()) elapse(splash->findChild<QTimer*>(QStringLiteral("Timer1")));
    });
    guard_.start(5000);
  }
  bool seen = false;
  bool timedOut = false;

 private:
  QTimer poll_;
  QTimer guard_;
};

TEST(SplashScreenTest, StaysFiveSecondsWhateverTheLearnerDoesThenCloses) {
  StateBesideTests state;
  SplashScreen splash(state);
  bool checked = false;
  SplashDriver driver([&](SplashScreen& shown) {
    auto* timer = shown.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(shown.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(shown.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(shown.windowModality(), Qt::ApplicationModal);

    QTest::keyClick(&shown, Qt::Key_Escape);
    QTest::mouseClick(&shown, Qt::LeftButton);
    shown.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isVisible()) << "only Timer1 closes the splash";

    elapse(timer);
    checked = true;
  });
  splash.showAndWait();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(driver.timedOut);
  EXPECT_FALSE(splash.isVisible());
}

TEST(SplashScreenTest, LogoShadowsLieLowerRightOverTheirTexts) {
  StateBesideTests state;
  SplashScreen splash(state);
  struct Pair {
    int text, shadow, offsetTwips;
  };
  for (const Pair& pair : {Pair{1, 0, 150}, Pair{6, 4, 120}, Pair{14, 15, 150}}) {
    SCOPED_TRACE(pair.text);
    auto* text = splash.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(pair.text));
    auto* shadow = splash.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(pair.shadow));
    ASSERT_TRUE(text && shadow);
    EXPECT_EQ(text->text(), shadow->text());
    EXPECT_EQ(shadow->pos() - text->pos(), QPoint(pair.offsetTwips / 15, pair.offsetTwips / 15));
    const QObjectList order = text->parent()->children();
    EXPECT_GT(order.indexOf(shadow), order.indexOf(text)) << "the shadow is drawn over the text";
    EXPECT_TRUE(text->sizeHint().width() <= text->width()) << "no text is cut off";
  }
}

struct LogoCase {
  const char* optLogo;
  bool splashShown;
};

void PrintTo(const LogoCase& c, std::ostream* out) { *out << "{" << testing::PrintToString(c.optLogo) << "}"; }

class StartupSplashTest : public testing::TestWithParam<LogoCase> {};

TEST_P(StartupSplashTest, MainWindowOpensOnlyAfterTheSplashHasClosed) {
  MemoryStore store;
  store.write(Section::Config, keys::OptLogo, GetParam().optLogo);
  FakePlatform platform;
  AppState state(store);
  QStringList steps;
  SplashDriver driver([&](SplashScreen& shown) {
    steps << QStringLiteral("splash");
    elapse(shown.findChild<QTimer*>(QStringLiteral("Timer1")));
  });
  StartupHooks hooks;
  hooks.showSplash = [&] { showSplash(state); };
  hooks.showMainWindow = [&] { steps << (openSplash() ? QStringLiteral("main over splash") : QStringLiteral("main")); };
  runStartup(state, platform, QCoreApplication::applicationDirPath().toStdString(), {15360, 11520}, hooks);

  const QStringList expected = GetParam().splashShown ? QStringList{QStringLiteral("splash"), QStringLiteral("main")}
                                                      : QStringList{QStringLiteral("main")};
  EXPECT_EQ(steps, expected);
  EXPECT_FALSE(driver.timedOut);
}

INSTANTIATE_TEST_SUITE_P(OptLogo, StartupSplashTest, testing::Values(LogoCase{"1", true}, LogoCase{"0", false}));

class AboutBoxTest : public testing::Test {
 protected:
  void SetUp() override { box.show(); }
  QLabel* label(int index) { return box.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(index)); }
  void moveOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  QList<QColor> linkColours() {
    QList<QColor> colours;
    for (int index = 10; index <= 14; ++index) colours << textColour(label(index));
    return colours;
  }

  StateBesideTests state;
  FakePlatform platform;
  AboutBox box{state, platform};
};

TEST_F(AboutBoxTest, EachLinkOpensItsAddressOrSaysWhatIsMissing) {
  struct Case {
    int label;
    bool handler;
    QString url;
    QString message, title;
  };
  const QString mail = QStringLiteral("mailto:") + makerMailAddress();
  const QString home = makerHomePage();
  // On Linux the messages name no program of another system.
  const QString oe = QStringLiteral("メールソフトが設定されていないため、メールを送れません。");
  const QString ie = QStringLiteral("Web ブラウザが設定されていないため、ホームページを開けません。");
  const QString oeTitle = QStringLiteral("メール確認");
  const QString ieTitle = QStringLiteral("ブラウザ確認");
  const QList<Case> cases = {
      {10, true, mail, {}, {}},       {11, true, mail, {}, {}},       {12, true, home, {}, {}},
      {13, true, home, {}, {}},       {14, true, home, {}, {}},       {10, false, mail, oe, oeTitle},
      {11, false, mail, oe, oeTitle}, {12, false, home, ie, ieTitle}, {13, false, home, ie, ieTitle},
      {14, false, home, ie, ieTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Label1(" << c.label << ") handler " << c.handler);
    platform.clear();
    platform.urlHandlerPresent = c.handler;
    QTest::mouseClick(label(c.label), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    const auto urls = platform.callsOf(FakePlatform::Kind::OpenUrl);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].text, c.url);
    const auto messages = platform.callsOf(FakePlatform::Kind::Message);
    if (c.handler) {
      EXPECT_TRUE(messages.isEmpty());
    } else {
      ASSERT_EQ(messages.size(), 1);
      EXPECT_EQ(messages[0].text, c.message);
      EXPECT_EQ(messages[0].title, c.title);
      EXPECT_EQ(messages[0].number, static_cast<int>(MessageIcon::Exclamation));
    }
  }
  platform.clear();
  for (int other : {0, 1, 4, 5, 18, 19}) QTest::mouseClick(label(other), Qt::LeftButton);
  EXPECT_TRUE(platform.calls.isEmpty()) << "clicks on the logo labels do nothing";
}

TEST_F(AboutBoxTest, HoveredLinkGroupTurnsGreenAndTheBackgroundTurnsAllBack) {
  const QColor light = logo::LinkGreen;
  const QColor green = logo::HoverGreen;
  EXPECT_EQ(linkColours(), QList<QColor>({light, light, light, light, light}));
  moveOver(label(11));
  EXPECT_EQ(linkColours(), QList<QColor>({green, green, light, light, light}));
  moveOver(label(13));
  EXPECT_EQ(linkColours(), QList<QColor>({light, light, green, green, green}));
  moveOver(label(1));
  EXPECT_EQ(linkColours(), QList<QColor>({light, light, green, green, green})) << "other labels do nothing";
  moveOver(label(10));
  moveOver(&box);
  EXPECT_EQ(linkColours(), QList<QColor>({light, light, light, light, light}));
}

TEST_F(AboutBoxTest, LinksShowTheFullAddressesAndOkCloses) {
  EXPECT_EQ(box.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(label(11)->text(), makerMailAddress());
  EXPECT_EQ(label(13)->text() + label(14)->text(), makerHomePage());
  for (int index : {10, 11})
    EXPECT_EQ(label(index)->toolTip(), QLatin1Char(' ') + makerMailAddress() + QLatin1Char(' '));
  for (int index : {12, 13, 14})
    EXPECT_EQ(label(index)->toolTip(), QLatin1Char(' ') + makerHomePage() + QLatin1Char(' '));
  for (int index = 10; index <= 14; ++index) EXPECT_TRUE(label(index)->font().underline());

  auto* ok = box.findChild<QPushButton*>(QStringLiteral("Command1"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->toolTip(), QStringLiteral(" OK "));
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_FALSE(box.isVisible());
}

class HelpViewerTest : public testing::Test {
 protected:
  QTextBrowser* text() { return viewer.findChild<QTextBrowser*>(QStringLiteral("helpText")); }
  QString helpDir() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/help"); }

  StateBesideTests state;
  HelpViewer viewer{state};
};

TEST_F(HelpViewerTest, EveryContextNumberOfTheWindowsOpensItsTopic) {
  struct Case {
    quint32 context;
    QString file;
    QString heading;
  };
  const QList<Case> cases = {
      {8, QStringLiteral("settings-environment.html"), QStringLiteral("環境設定")},
      {9, QStringLiteral("settings-initial.html"), QStringLiteral("初期設定")},
      {17, QStringLiteral("settings-grading.html"), QStringLiteral("採点設定")},
      {18, QStringLiteral("settings-practice.html"), QStringLiteral("練習内容")},
      {30, QStringLiteral("log.html"), QStringLiteral("成績一覧")},
      {36, QStringLiteral("drill-add.html"), QStringLiteral("足し算")},
      {56, QStringLiteral("drill-tax.html"), QStringLiteral("消費税")},
      {57, QStringLiteral("drill-subtract.html"), QStringLiteral("引き算")},
      {97, QStringLiteral("multtable.html"), QStringLiteral("九九")},
      {98, QStringLiteral("drill-mult.html"), QStringLiteral("掛け算")},
      {113, QStringLiteral("drill-division.html"), QStringLiteral("割り算")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    viewer.show(HelpCommand::Context, c.context);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.shownFile(), c.file);
    EXPECT_TRUE(text()->toPlainText().startsWith(c.heading)) << text()->toPlainText().left(40).toStdString();
  }
}

TEST_F(HelpViewerTest, EveryTopicExistsAndEveryLinkLeadsToATopic) {
  HelpIndex index;
  ASSERT_TRUE(index.load(helpDir() + QStringLiteral("/index.tsv")));
  ASSERT_NE(index.byFile(HelpIndex::kContentsFile), nullptr);
  const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
  for (const HelpTopic& topic : index.topics()) {
    SCOPED_TRACE(topic.file.toStdString());
    QFile file(helpDir() + QLatin1Char('/') + topic.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>") + topic.title + QStringLiteral("</title>")));
    for (auto match = link.globalMatch(html); match.hasNext();) {
      const QString target = match.next().captured(1);
      if (target.isEmpty() || target == QStringLiteral("help.css")) continue;
      EXPECT_NE(index.byFile(target), nullptr) << target.toStdString();
    }
  }
}

// What the topics say about behaviour that learners and parents rely on, as the program does
// it: each row a sentence the topic must hold, and the wrong one it once held.
TEST_F(HelpViewerTest, TopicsSayWhatTheProgramDoes) {
  struct Claim {
    const char* file;
    const char* says;
    const char* never;
  };
  const Claim claims[] = {
      // The log lists its rows oldest first; a new result goes below the others.
      {"log.html", "古いものから順に", "新しいものから"},
      // A text without a leading number is wrong even where the answer is 0; full-width digits
      // read as their half-width forms.
      {"answers.html", "数字で始まらない答え（「あ」など）は、いつも誤りです。", "0 として読まれます"},
      {"answers.html", "全角の数字や記号（「１２」「－３」）は、半角の「12」「-3」として読まれます",
       "全角の「１２」など）は、いつも誤り"},
      // The feedback switches reach the open sheet at its next answer.
      {"settings-environment.html", "開いているドリルでも次の答えから使われます", ""},
      {"settings-initial.html", "「未解答を許す」だけは、開いているドリルでも次の答えから使われます", ""},
      // A chosen grade sound holds for the run, even after キャンセル.
      {"settings-grading.html", "キャンセル で閉じても、ぞるびんを終了するまでは使われます", ""},
      // A wrong answer in a drill still open at exit gives a grade sound, not the farewell.
      {"grades.html", "開いたまま終了したドリルで一問でも間違えていたときは", "一度もドリルに答えていないとき"},
      // F1 in the settings dialog opens the topic of its tab.
      {"keyboard.html", "各種設定の画面では、いま表示しているタブの説明を開く", ""},
      {"contents.html", "各種設定の画面の <span class=\"key\">F1</span> キーは、いま表示しているタブの説明を開きます",
       "どの画面でも <span class=\"key\">F1</span>"},
      // Divisions may leave remainders, answered in two boxes.
      {"drill-division.html", "商とあまりの両方が合っているときだけ正解です", "割り算は、いつも割り切れます"},
      {"settings-practice.html", "出典：文部科学省「小学校学習指導要領（平成 29 年告示）」",
       "ぞるびんの数は 3 桁までなので、4 桁の計算や、2 桁 × 1 桁"},
  };
  for (const Claim& claim : claims) {
    SCOPED_TRACE(claim.file);
    QFile file(helpDir() + QLatin1Char('/') + QLatin1String(claim.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QString::fromUtf8(claim.says))) << claim.says;
    if (*claim.never) {
      EXPECT_FALSE(html.contains(QString::fromUtf8(claim.never))) << claim.never;
    }
  }
}

TEST_F(HelpViewerTest, ThePracticeTopicListsEveryGradePresetAndWhatCannotBePractised) {
  QFile file(helpDir() + QStringLiteral("/settings-practice.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  for (int number = 1; number <= gradePresetCount(); ++number) {
    const GradePreset& preset = *gradePreset(number);
    const QString title = QString::fromUtf8(preset.title.data(), static_cast<qsizetype>(preset.title.size()));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>") + title + QStringLiteral("</td>"))) << preset.title;
    const QString example = QString::fromUtf8(preset.example.data(), static_cast<qsizetype>(preset.example.size()));
    if (!example.isEmpty()) {
      EXPECT_TRUE(html.contains(QStringLiteral("<td>") + example)) << preset.example;
    }
  }
  for (const char* limit : {"小数と分数", "4 けたの数"}) EXPECT_TRUE(html.contains(QString::fromUtf8(limit))) << limit;
}

TEST_F(HelpViewerTest, ContentsBackAndForward) {
  viewer.show(HelpCommand::Contents, 0);
  EXPECT_EQ(viewer.shownFile(), HelpIndex::kContentsFile);
  viewer.show(HelpCommand::Context, 36);
  viewer.show(HelpCommand::Context, 30);
  auto* back = viewer.findChild<QAction*>(QStringLiteral("helpBack"));
  auto* forward = viewer.findChild<QAction*>(QStringLiteral("helpForward"));
  ASSERT_TRUE(back && forward);
  EXPECT_FALSE(forward->isEnabled());
  back->trigger();
  EXPECT_EQ(viewer.shownFile(), QStringLiteral("drill-add.html"));
  back->trigger();
  EXPECT_EQ(viewer.shownFile(), HelpIndex::kContentsFile);
  EXPECT_FALSE(back->isEnabled());
  forward->trigger();
  EXPECT_EQ(viewer.shownFile(), QStringLiteral("drill-add.html"));
}

TEST_F(HelpViewerTest, KeywordSearchFindsTopicsByWhatIsTyped) {
  viewer.show(HelpCommand::PartialKey, 0);
  auto* tabs = viewer.findChild<QTabWidget*>(QStringLiteral("helpTabs"));
  auto* filter = viewer.findChild<QLineEdit*>(QStringLiteral("helpKeywordFilter"));
  auto* list = viewer.findChild<QListWidget*>(QStringLiteral("helpKeywordList"));
  ASSERT_TRUE(tabs && filter && list);
  EXPECT_EQ(tabs->currentIndex(), 1);
  struct Case {
    QString typed;
    QString file;
  };
  for (const Case& c : {Case{QStringLiteral("消費税"), QStringLiteral("drill-tax.html")},
                        Case{QStringLiteral("たしざん"), QStringLiteral("drill-add.html")},
                        Case{QStringLiteral("印刷"), QStringLiteral("log.html")},
                        Case{QStringLiteral("未解答"), QStringLiteral("answers.html")},
                        Case{QStringLiteral("平均所要"), QStringLiteral("statistics.html")}}) {
    SCOPED_TRACE(c.typed.toStdString());
    filter->setText(c.typed);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(list->currentItem()->text().startsWith(c.typed));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(viewer.shownFile(), c.file);
  }
  filter->setText(QStringLiteral("設定"));
  const QString first = list->currentItem()->text();
  QTest::keyClick(filter, Qt::Key_Down);
  ASSERT_NE(list->currentItem()->text(), first) << "the arrow keys in the filter box walk the list";
  EXPECT_TRUE(list->currentItem()->text().contains(QStringLiteral("設定")));
  QTest::keyClick(filter, Qt::Key_Up);
  EXPECT_EQ(list->currentItem()->text(), first);

  filter->setText(QStringLiteral("存在しない言葉"));
  int shown = 0;
  for (int row = 0; row < list->count(); ++row) shown += list->item(row)->isHidden() ? 0 : 1;
  EXPECT_EQ(shown, 0);
}

TEST_F(HelpViewerTest, AKeywordOfSeveralTopicsListsThemAll) {
  HelpIndex index;
  ASSERT_TRUE(index.load(helpDir() + QStringLiteral("/index.tsv")));
  const QList<const HelpTopic*> topics = index.byKeyword(QStringLiteral("正解率"));
  ASSERT_GT(topics.size(), 1);
  viewer.show(HelpCommand::PartialKey, 0);
  auto* filter = viewer.findChild<QLineEdit*>(QStringLiteral("helpKeywordFilter"));
  filter->setText(QStringLiteral("正解率"));
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_TRUE(viewer.shownFile().isEmpty());
  for (const HelpTopic* topic : topics) EXPECT_TRUE(text()->toPlainText().contains(topic->title));
}

TEST_F(HelpViewerTest, StaysUsableOverAModalWindowAndBesideTheOthersAfterwards) {
  QDialog table;
  table.setWindowModality(Qt::ApplicationModal);
  table.show();
  viewer.show(HelpCommand::Context, 97);
  EXPECT_EQ(QApplication::activeModalWidget(), &viewer) << "the viewer takes input over the modal window";
  EXPECT_EQ(viewer.shownFile(), QStringLiteral("multtable.html"));
  viewer.close();
  EXPECT_EQ(QApplication::activeModalWidget(), &table);
  table.close();

  viewer.show(HelpCommand::Contents, 0);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(viewer.windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpViewerTest, EscapeAndCtrlWCloseIt) {
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
    for (const char* focus : {"helpText", "helpKeywordFilter", "helpContentsList"}) {
      SCOPED_TRACE(keys.toString().toStdString() + " in " + focus);
      viewer.show(HelpCommand::PartialKey, 0);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
      auto* widget = viewer.findChild<QWidget*>(QString::fromUtf8(focus));
      ASSERT_NE(widget, nullptr);
      widget->setFocus();
      QTest::keySequence(widget, keys);
      EXPECT_FALSE(viewer.isVisible());
    }
  }
}

// Opens the FIFO for writing after a while, which lets a reader waiting on it go; whether it
// had to tells that something opened the FIFO.
class FifoRelease {
 public:
  explicit FifoRelease(QString fifo)
      : fifo_(std::move(fifo)), thread_([this] {
          std::unique_lock lock(mutex_);
          if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) return;
          released = true;
          const int writer = ::open(QFile::encodeName(fifo_).constData(), O_WRONLY | O_NONBLOCK);
          if (writer >= 0) ::close(writer);
        }) {}
  ~FifoRelease() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  std::atomic<bool> released{false};

 private:
  QString fifo_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// A page's pictures come from the help folder only, through the size-checked reader: one
// beside the page shows, one named outside the folder or that is no picture file (a FIFO
// nobody writes, a device) shows as nothing, and the viewer never waits.
TEST(HelpViewerPictureTest, PicturesComeOnlyFromTheHelpFolder) {
  QTemporaryDir program;
  QTemporaryDir elsewhere;
  const QString help = program.filePath(QStringLiteral("help"));
  ASSERT_TRUE(QDir().mkpath(help));
  QImage(7, 5, QImage::Format_RGB32).save(help + QStringLiteral("/inside.png"));
  const QString outside = elsewhere.filePath(QStringLiteral("outside.png"));
  QImage(9, 4, QImage::Format_RGB32).save(outside);
  const QString fifo = help + QStringLiteral("/fifo.png");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile::link(QStringLiteral("/dev/zero"), help + QStringLiteral("/zero.png"));
  QFile::link(outside, help + QStringLiteral("/link-out.png"));
  const QStringList pictures{QStringLiteral("inside.png"),
                             QStringLiteral("fifo.png"),
                             fifo,
                             QStringLiteral("zero.png"),
                             QStringLiteral("link-out.png"),
                             QStringLiteral("../../") + QDir(program.path()).relativeFilePath(outside),
                             QUrl::fromLocalFile(outside).toString(),
                             QStringLiteral("/dev/zero")};
  QByteArray page = "<html><body><p>picture</p>";
  for (const QString& name : pictures) page += "<img src=\"" + name.toUtf8() + "\">";
  page += "</body></html>";
  QFile contents(help + QStringLiteral("/contents.html"));
  ASSERT_TRUE(contents.open(QIODevice::WriteOnly));
  contents.write(page);
  contents.close();
  QFile index(help + QStringLiteral("/index.tsv"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("0\tcontents.html\t目次\t\n");
  index.close();

  MemoryStore store;
  AppState state(store);
  state.programDir = program.path().toStdString();
  HelpViewer viewer(state);
  const FifoRelease release(fifo);
  viewer.show(HelpCommand::Contents, 0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  viewer.grab();  // lays out and draws the page with its pictures
  EXPECT_FALSE(release.released) << "the viewer waited on the FIFO";
  auto* text = viewer.findChild<QTextBrowser*>(QStringLiteral("helpText"));
  for (const QString& name : pictures) {
    const QImage shown = text->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    EXPECT_EQ(shown.size(), name == QStringLiteral("inside.png") ? QSize(7, 5) : QSize(1, 1)) << name.toStdString();
  }
}

TEST(HelpViewerProblemTest, MissingTopicsAndFilesAreReportedInTheViewer) {
  QTemporaryDir program;
  MemoryStore store;
  AppState state(store);
  state.programDir = program.path().toStdString();
  HelpViewer viewer(state);
  auto* text = viewer.findChild<QTextBrowser*>(QStringLiteral("helpText"));

  viewer.show(HelpCommand::Context, 36);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("ヘルプのファイルが見つかりませんでした")));

  QDir(program.path()).mkdir(QStringLiteral("help"));
  QFile index(program.path() + QStringLiteral("/help/index.tsv"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("0\tcontents.html\t目次\t\n36\tgone.html\t足し算\t足し算\n");
  index.close();
  HelpViewer second(state);
  auto* secondText = second.findChild<QTextBrowser*>(QStringLiteral("helpText"));
  second.show(HelpCommand::Context, 36);
  EXPECT_TRUE(secondText->toPlainText().contains(QStringLiteral("「gone.html」が見つかりませんでした")));
  second.show(HelpCommand::Context, 12345);
  EXPECT_TRUE(secondText->toPlainText().contains(QStringLiteral("番号 12345 のヘルプの項目は見つかりませんでした")));
  EXPECT_TRUE(second.shownFile().isEmpty());
}

TEST_F(HelpViewerTest, AnUnknownContextNumberIsReported) {
  viewer.show(HelpCommand::Context, 36);
  viewer.show(HelpCommand::Context, 4242);
  EXPECT_TRUE(viewer.shownFile().isEmpty());
  EXPECT_TRUE(text()->toPlainText().contains(QStringLiteral("4242")));
}

}  // namespace
}  // namespace zorbin
