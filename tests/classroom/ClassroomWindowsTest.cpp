// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom in the program's windows, on a real classroom database: 学習の記録 tells a
// learner what waits to be sent and shows it leave; a teacher's role gets 学級の記録 with
// the class from the server, and a learner's own view over it, read only.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <functional>

#include "ProgramWindows.h"
#include "classroom/ClassroomServer.h"
#include "classroom/ClassroomUploader.h"
#include "classview/ClassWindow.h"
#include "common/AppState.h"
#include "history/SqliteHistoryStore.h"
#include "historyview/HistoryWindow.h"
#include "support/ClassroomDatabase.h"
#include "support/FakePlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"
#include "support/StartSettings.h"

namespace zorbin {
namespace {

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

classroomtest::ClassroomDatabase* classroom = nullptr;

SheetWithAnswers finishedSheet(const LearnerRecord& learner, std::int64_t startedAt) {
  SheetWithAnswers sheet;
  sheet.sheet.uuid = newUuid();
  sheet.sheet.learnerUuid = learner.uuid;
  sheet.sheet.kind = SheetKind::MultTable;
  sheet.sheet.startedAt = startedAt;
  sheet.sheet.endedAt = startedAt + 60'000;
  sheet.sheet.ending = SheetEnding::Finished;
  for (int n = 1; n <= 3; ++n) {
    AnswerRecord a;
    a.uuid = newUuid();
    a.number = n;
    a.operands = {7, n};
    a.answer = 7 * n;
    a.typed = std::to_string(n == 2 ? 0 : 7 * n);
    a.correct = n != 2;
    a.millis = 1500;
    a.answeredAt = startedAt + n * 1000;
    sheet.answers.push_back(a);
  }
  classroomtest::figuresFromAnswers(sheet.sheet, sheet.answers);
  return sheet;
}

// A sheet of the learner's on the server, sent as their machine sends it.
void uploadSheet(const QString& role, const std::string& name, std::int64_t startedAt) {
  UploadBatch batch;
  batch.learners.push_back({newUuid(), name});
  const SheetWithAnswers sheet = finishedSheet(batch.learners[0], startedAt);
  batch.sheets.push_back(sheet.sheet);
  for (const AnswerRecord& a : sheet.answers) batch.answers.push_back({sheet.sheet.uuid, a});
  ClassroomServer server(classroom->configFor(role, QStringLiteral("4年1組")));
  ASSERT_TRUE(server.upload(batch)) << server.error().toStdString();
}

// Runs `step` on every modal window as it opens, once the event loop turns.
class ModalDriver {
 public:
  explicit ModalDriver(ProgramWindows& windows) {
    QObject::connect(&windows, &ProgramWindows::modalWindowOpened, &windows, [this](QWidget* window) {
      opened_.emplace_back(window);
      QTimer::singleShot(0, window, [this, window] { step(window); });
    });
  }
  // Waits until every window opened so far has closed and gone.
  bool allClosed() {
    return QTest::qWaitFor(
        [this] { return std::all_of(opened_.begin(), opened_.end(), [](const auto& w) { return w.isNull(); }); },
        30000);
  }
  std::function<void(QWidget*)> step;

 private:
  std::vector<QPointer<QWidget>> opened_;
};

class ClassroomWindows : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    classroom = new classroomtest::ClassroomDatabase;
    ASSERT_TRUE(classroom->start()) << classroom->error().toStdString();
    for (const char* role : {"hana", "ken"}) ASSERT_TRUE(classroom->addLearner(QString::fromLatin1(role)));
    ASSERT_TRUE(classroom->addTeacher(QStringLiteral("sensei")));
    ASSERT_TRUE(classroom->addClass(QStringLiteral("4年1組"), {QStringLiteral("sensei")},
                                    {QStringLiteral("hana"), QStringLiteral("ken")}));
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    uploadSheet(QStringLiteral("hana"), "はな", now - 3'600'000);
    uploadSheet(QStringLiteral("ken"), "けん", now - 7'200'000);
  }
  static void TearDownTestSuite() {
    delete classroom;
    classroom = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    state.programDir = QCoreApplication::applicationDirPath().toStdString();
    loadAsAtStart(state.settings);
  }

  QString historyPath() const { return dir.filePath(QStringLiteral("history.sqlite")); }

  QTemporaryDir dir;
  MemoryStore store;
  FakePlatform platform;
  AppState state{store};
};

TEST_F(ClassroomWindows, ALearnerSeesWhatWaitsLeaveAndNoClass) {
  {
    SqliteHistoryStore history(historyPath());
    ASSERT_TRUE(history.open());
    const auto learner = history.learner("はな");
    ASSERT_TRUE(history.addSheets(std::vector<SheetWithAnswers>{finishedSheet(*learner, 1'780'000'000'000)}));
  }
  ProgramWindows windows(state, platform, historyPath());
  const ClassroomConfig config = classroom->configFor(QStringLiteral("hana"), QStringLiteral("4年1組"));
  // Slow enough that the window sees the sheet waiting before it is sent.
  ClassroomUploader uploader(config, historyPath(), {300, 100, 400, 500, 60'000});
  windows.setClassroom(config, uploader);
  ModalDriver driver(windows);
  QStringList lines;
  bool classOffered = true;
  driver.step = [&](QWidget* window) {
    auto* line = window->findChild<QLabel*>(QStringLiteral("History.Classroom"));
    ASSERT_NE(line, nullptr);
    lines << line->text();
    uploader.start();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return line->text().startsWith(QStringLiteral("学級の記録: すべて送信済み")); }, 20000))
        << line->text().toStdString();
    lines << line->text();
    classOffered = window->findChild<QPushButton*>(QStringLiteral("History.Class"))->isVisible();
    window->close();
  };
  windows.openHistory(nullptr);
  ASSERT_TRUE(driver.allClosed());
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("学級の記録: 確認中"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("学級の記録: すべて送信済み（最終送信 "))) << lines[1].toStdString();
  EXPECT_FALSE(classOffered);
  EXPECT_EQ(classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.answers WHERE account = 'hana'")),
            QStringLiteral("6"));
}

TEST_F(ClassroomWindows, ATeacherOpensTheClassAndALearnersOwnViewReadOnly) {
  ProgramWindows windows(state, platform, historyPath());
  const ClassroomConfig config = classroom->configFor(QStringLiteral("sensei"), QStringLiteral("4年1組"));
  ClassroomUploader uploader(config, historyPath());
  windows.setClassroom(config, uploader);
  ModalDriver driver(windows);
  QStringList seen;
  driver.step = [&](QWidget* window) {
    if (window->objectName() == QStringLiteral("CLASS")) {
      auto* list = window->findChild<QTableWidget*>(QStringLiteral("Class.List"));
      ASSERT_TRUE(QTest::qWaitFor([list] { return list->rowCount() == 2; }, 10000));
      seen << QStringLiteral("class: %1, %2").arg(list->item(0, 0)->text(), list->item(1, 0)->text());
      list->selectRow(1);
      // The learner's view opens over this window, and closes it when it closes.
      window->findChild<QPushButton*>(QStringLiteral("Class.OpenLearner"))->click();
    } else if (window->windowTitle() == QStringLiteral("学習の記録")) {
      auto* button = window->findChild<QPushButton*>(QStringLiteral("History.Class"));
      ASSERT_TRUE(QTest::qWaitFor([button] { return button->isVisible(); }, 10000)) << "no class for the teacher";
      button->click();
    } else {
      auto* history = qobject_cast<HistoryWindow*>(window);
      ASSERT_NE(history, nullptr);
      seen << window->windowTitle();
      // Every sheet of hers on the server, from each machine she worked on.
      const auto* sheets = history->findChild<QTableView*>(QStringLiteral("History.Sheets"))->model();
      EXPECT_EQ(QString::number(sheets->rowCount()),
                classroom->scalar(QStringLiteral("SELECT count(*) FROM zorbin.sheets WHERE account = 'hana'")));
      for (const char* action : {"mnuEditPractice", "mnuEditDeleteLearner", "mnuEditDeleteAll"}) {
        EXPECT_FALSE(window->findChild<QAction*>(QLatin1String(action))->isEnabled()) << action;
      }
      // Then the class's window, and the learner's own history under it.
      window->close();
      QWidget* classWindow = window->parentWidget();
      QWidget* ownHistory = classWindow->parentWidget();
      QTimer::singleShot(0, ownHistory, [classWindow, ownHistory] {
        classWindow->close();
        ownHistory->close();
      });
    }
  };
  windows.openHistory(nullptr);
  ASSERT_TRUE(driver.allClosed());
  EXPECT_EQ(seen, (QStringList{QStringLiteral("class: けん, はな"), QStringLiteral("学習の記録 ― はな")}));
}

}  // namespace
}  // namespace zorbin
