// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher's session reads of a class, and that a learner's session reads only the
// learner's own part of it, on a real classroom database.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <array>

#include "classroom/ClassHistoryStore.h"
#include "classroom/ClassReader.h"
#include "classroom/ClassRecords.h"
#include "classroom/ClassView.h"
#include "classroom/ClassroomServer.h"
#include "history/SqliteHistoryStore.h"
#include "support/ClassroomDatabase.h"

namespace {

using classroomtest::ClassroomDatabase;
using zorbin::ClassRecords;
using zorbin::ClassroomServer;
using zorbin::SheetKind;

std::string newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

ClassroomDatabase* classroom = nullptr;

// Every field set to something of its own, so a column read into the wrong field shows.
zorbin::SheetRecord fullSheet(const std::string& learnerUuid, SheetKind kind, std::int64_t startedAt) {
  zorbin::SheetRecord sheet;
  sheet.uuid = newUuid();
  sheet.learnerUuid = learnerUuid;
  sheet.kind = kind;
  sheet.settings.problems = 7;
  sheet.settings.digits = 3;
  sheet.settings.fewerDigits = true;
  sheet.settings.terms = 4;
  sheet.settings.negativeAllowed = true;
  sheet.options = "rows=2,3";
  sheet.practice = true;
  sheet.practiceOf = newUuid();
  sheet.imported = false;
  sheet.startedAt = startedAt;
  sheet.endedAt = startedAt + 61'234;
  sheet.ending = zorbin::SheetEnding::ClosedPartWay;
  sheet.saved = true;
  sheet.answered = 2;
  sheet.correct = 1;
  sheet.correctSeconds = 5;
  sheet.correctMillis = 5'321;
  sheet.averageSeconds = 5;
  sheet.rate = 50;
  return sheet;
}

zorbin::AnswerRecord answer(const zorbin::SheetRecord& sheet, int number, int multiplier, int multiplicand,
                            bool correct) {
  zorbin::AnswerRecord a;
  a.uuid = newUuid();
  a.number = number;
  a.operands = {multiplier, multiplicand};
  a.answer = multiplier * multiplicand;
  a.typed = correct ? std::to_string(a.answer) : "0";
  a.correct = correct;
  a.seconds = number + 1;
  a.millis = 1000 * number + 17;
  a.answeredAt = sheet.startedAt + number * 1000;
  return a;
}

struct Pupil {
  QString role;
  zorbin::LearnerRecord learner;
  std::vector<zorbin::SheetRecord> sheets;
};

class ClassRecordsOnTheServer : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    classroom = new ClassroomDatabase;
    ASSERT_TRUE(classroom->start()) << classroom->error().toStdString();
    for (const char* role : {"hana", "ken", "other", "sora", "nobody"}) {
      ASSERT_TRUE(classroom->addLearner(QString::fromLatin1(role)));
    }
    ASSERT_TRUE(classroom->addTeacher(QStringLiteral("sensei")));
    ASSERT_TRUE(classroom->addTeacher(QStringLiteral("sensei_9")));
    ASSERT_TRUE(classroom->addAdministrator(QStringLiteral("kyoto")));
    const QStringList teacher{QStringLiteral("sensei")};
    ASSERT_TRUE(classroom->addClass(QStringLiteral("1組"), teacher, {QStringLiteral("hana"), QStringLiteral("ken")}));
    ASSERT_TRUE(classroom->addClass(QStringLiteral("2組"), teacher, {QStringLiteral("other")}));
    ASSERT_TRUE(classroom->addClass(QStringLiteral("3組"), teacher, {QStringLiteral("sora")}));

    // Two learners of 1組 and one of 2組, each with a 九九 sheet and a 掛け算 sheet.
    hana = upload(QStringLiteral("hana"), "はな", QStringLiteral("1組"), 1'780'000'000'000);
    ken = upload(QStringLiteral("ken"), "けん", QStringLiteral("1組"), 1'780'100'000'000);
    upload(QStringLiteral("other"), "ほか", QStringLiteral("2組"), 1'780'200'000'000);
    // Two machines of the school's room, each with its own record of the same learner.
    soraOnOneMachine = upload(QStringLiteral("sora"), "そら", QStringLiteral("3組"), 1'780'300'000'000);
    soraOnAnother = upload(QStringLiteral("sora"), "そら", QStringLiteral("3組"), 1'780'400'000'000);
  }
  static void TearDownTestSuite() {
    delete classroom;
    classroom = nullptr;
  }

  static Pupil upload(const QString& role, const char* name, const QString& className, std::int64_t startedAt) {
    Pupil pupil{role, {newUuid(), name}, {}};
    zorbin::UploadBatch batch;
    batch.learners.push_back(pupil.learner);
    batch.sheets.push_back(fullSheet(pupil.learner.uuid, SheetKind::MultTable, startedAt));
    batch.sheets.push_back(fullSheet(pupil.learner.uuid, SheetKind::Multiplication, startedAt + 100'000));
    // Each sheet's figures (fullSheet) are those of a right answer of 5 s and a wrong one.
    const auto answerBoth = [&batch](const zorbin::SheetRecord& sheet, std::array<int, 4> operands) {
      zorbin::AnswerRecord right = answer(sheet, 1, operands[0], operands[1], true);
      right.seconds = 5;
      right.millis = 5'321;
      batch.answers.push_back({sheet.uuid, right});
      batch.answers.push_back({sheet.uuid, answer(sheet, 2, operands[2], operands[3], false)});
    };
    answerBoth(batch.sheets[0], {6, 7, 8, 7});
    answerBoth(batch.sheets[1], {3, 4, 2, 5});
    ClassroomServer server(classroom->configFor(role, className));
    EXPECT_TRUE(server.upload(batch)) << server.error().toStdString();
    pupil.sheets = batch.sheets;
    return pupil;
  }

  static Pupil hana, ken, soraOnOneMachine, soraOnAnother;
};

Pupil ClassRecordsOnTheServer::hana;
Pupil ClassRecordsOnTheServer::ken;
Pupil ClassRecordsOnTheServer::soraOnOneMachine;
Pupil ClassRecordsOnTheServer::soraOnAnother;

// One of the server's classes of 2026, as the teacher's window chooses it.
zorbin::ClassChoice classOf(const QString& name) {
  const QString id = classroom->scalar(
      QStringLiteral("SELECT id FROM zorbin.classes WHERE name = '%1' AND school_year = 2026").arg(name));
  return {id.toLongLong(), name, 2026, {}};
}

QStringList captions(const std::vector<zorbin::ClassChoice>& classes) {
  QStringList result;
  for (const zorbin::ClassChoice& c : classes) result << c.caption();
  return result;
}

const QStringList threeClasses{QStringLiteral("1組（2026年度）"), QStringLiteral("2組（2026年度）"),
                               QStringLiteral("3組（2026年度）")};

std::vector<std::string> names(const std::vector<zorbin::ClassLearner>& learners) {
  std::vector<std::string> result;
  for (const auto& learner : learners) result.push_back(learner.learner.name + "/" + learner.account);
  return result;
}

TEST_F(ClassRecordsOnTheServer, TheTeacherSeesTheClassAndOnlyTheClass) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  const auto classes = records.classes();
  ASSERT_TRUE(classes) << server.error().toStdString();
  EXPECT_EQ(captions(*classes), threeClasses);
  const auto learners = records.learners();
  ASSERT_TRUE(learners) << server.error().toStdString();
  EXPECT_EQ(names(*learners), (std::vector<std::string>{"けん/ken", "はな/hana"}));
  const auto sheets = records.sheets({});
  ASSERT_TRUE(sheets);
  ASSERT_EQ(sheets->size(), 4u);
  // Newest first.
  EXPECT_EQ((*sheets)[0].uuid, ken.sheets[1].uuid);
  EXPECT_EQ((*sheets)[3].uuid, hana.sheets[0].uuid);
}

// A learner the server has in no class: their machine's class name places their sheets, and
// only a teacher of a class of that name reads them; a name no class has is the
// administrator's to see.
TEST_F(ClassRecordsOnTheServer, AMachinesClassNameCountsForALearnerInNoClass) {
  const Pupil inTwo = upload(QStringLiteral("nobody"), "なし", QStringLiteral("2組"), 1'780'500'000'000);
  upload(QStringLiteral("nobody"), "なし", QStringLiteral("9組"), 1'780'600'000'000);
  ClassroomServer teacher(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords two(teacher, classOf(QStringLiteral("2組")));
  const auto learners = two.learners();
  ASSERT_TRUE(learners) << teacher.error().toStdString();
  EXPECT_EQ(names(*learners), (std::vector<std::string>{"なし/nobody", "ほか/other"}));
  EXPECT_EQ(captions(*two.classes()), threeClasses);

  ClassroomServer otherTeacher(classroom->configFor(QStringLiteral("sensei_9")));
  ClassRecords fallback(otherTeacher, {0, QStringLiteral("9組"), 0, {}});
  EXPECT_TRUE(fallback.sheets({})->empty());
  EXPECT_TRUE(fallback.classes()->empty());

  ClassroomServer administrator(classroom->configFor(QStringLiteral("kyoto")));
  ClassRecords all(administrator, {0, QStringLiteral("9組"), 0, {}});
  EXPECT_EQ(captions(*all.classes()), threeClasses + QStringList{QStringLiteral("9組（端末の設定）")});
  ASSERT_EQ(all.sheets({})->size(), 2u);
  const auto twos = ClassRecords(administrator, classOf(QStringLiteral("2組"))).sheets({});
  ASSERT_EQ(twos->size(), 4u) << "the administrator reads every class";
  EXPECT_EQ(twos->front().uuid, inTwo.sheets[1].uuid);
}

struct ChosenClass {
  const char* name;
  zorbin::ClassChoice wanted;
  zorbin::ClassChoice chosen;
};

class ClassChosen : public testing::TestWithParam<ChosenClass> {};

TEST_P(ClassChosen, FromTheNameAMachineGives) {
  const std::vector<zorbin::ClassChoice> classes{{7, QStringLiteral("3年2組"), 2027, {}},
                                                 {5, QStringLiteral("3年2組"), 2026, {}},
                                                 {6, QStringLiteral("4年1組"), 2026, {}},
                                                 {0, QStringLiteral("9組"), 0, {}}};
  EXPECT_EQ(zorbin::chosenClass(classes, GetParam().wanted), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassChosen,
    testing::Values(
        ChosenClass{
            "TheNewestOfTheName", {0, QStringLiteral("3年2組"), 0, {}}, {7, QStringLiteral("3年2組"), 2027, {}}},
        ChosenClass{
            "AServersClassAsItIs", {5, QStringLiteral("3年2組"), 2026, {}}, {5, QStringLiteral("3年2組"), 2026, {}}},
        ChosenClass{"TheFirstForNoName", {0, {}, 0, {}}, {7, QStringLiteral("3年2組"), 2027, {}}},
        ChosenClass{"ANameNoClassHas", {0, QStringLiteral("9組"), 0, {}}, {0, QStringLiteral("9組"), 0, {}}}),
    [](const testing::TestParamInfo<ChosenClass>& info) { return std::string(info.param.name); });

TEST_F(ClassRecordsOnTheServer, ASheetReadsBackAsItWasSent) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  const auto sheets = records.sheets({hana.learner.uuid, {SheetKind::MultTable}, 0});
  ASSERT_TRUE(sheets);
  ASSERT_EQ(sheets->size(), 1u);
  const zorbin::SheetRecord& read = (*sheets)[0];
  const zorbin::SheetRecord& sent = hana.sheets[0];
  EXPECT_EQ(read.uuid, sent.uuid);
  EXPECT_EQ(read.learnerUuid, sent.learnerUuid);
  EXPECT_EQ(read.kind, sent.kind);
  EXPECT_EQ(read.settings.problems, 7);
  EXPECT_EQ(read.settings.digits, 3);
  EXPECT_TRUE(read.settings.fewerDigits);
  EXPECT_EQ(read.settings.terms, 4);
  EXPECT_TRUE(read.settings.negativeAllowed);
  EXPECT_EQ(read.options, sent.options);
  EXPECT_TRUE(read.practice);
  EXPECT_EQ(read.practiceOf, sent.practiceOf);
  EXPECT_EQ(read.startedAt, sent.startedAt);
  EXPECT_EQ(read.endedAt, sent.endedAt);
  EXPECT_EQ(read.ending, sent.ending);
  EXPECT_TRUE(read.saved);
  EXPECT_EQ(read.answered, 2);
  EXPECT_EQ(read.correct, 1);
  EXPECT_EQ(read.correctSeconds, 5);
  EXPECT_EQ(read.correctMillis, 5'321);
  EXPECT_EQ(read.averageSeconds, 5);
  EXPECT_EQ(read.rate, 50);

  const auto answers = records.answers(sent.uuid);
  ASSERT_TRUE(answers);
  ASSERT_EQ(answers->size(), 2u);
  const zorbin::AnswerRecord& second = (*answers)[1];
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.operands, (std::vector<std::int32_t>{8, 7}));
  EXPECT_EQ(second.answer, 56);
  EXPECT_EQ(second.typed, "0");
  EXPECT_FALSE(second.correct);
  EXPECT_EQ(second.seconds, 3);
  EXPECT_EQ(second.millis, 2017);
  EXPECT_EQ(second.answeredAt, 1'780'000'002'000);
}

TEST_F(ClassRecordsOnTheServer, EveryAnswerOfTheClassInTimeOrder) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  std::vector<std::string> seen;
  ASSERT_TRUE(records.forEachAnswer({{}, {SheetKind::MultTable, SheetKind::Multiplication}, 0},
                                    [&seen](const zorbin::SheetRecord& sheet, const zorbin::AnswerRecord& a) {
                                      seen.push_back(std::string(zorbin::kindCode(sheet.kind)) + ":" +
                                                     std::to_string(a.answer));
                                      return true;
                                    }));
  EXPECT_EQ(seen, (std::vector<std::string>{"multtable:42", "multtable:56", "multiplication:12", "multiplication:10",
                                            "multtable:42", "multtable:56", "multiplication:12", "multiplication:10"}));
}

TEST_F(ClassRecordsOnTheServer, APeriodAndAKindNarrowTheSheets) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  const auto sheets = records.sheets({{}, {SheetKind::Multiplication}, 1'780'050'000'000});
  ASSERT_TRUE(sheets);
  ASSERT_EQ(sheets->size(), 1u);
  EXPECT_EQ((*sheets)[0].uuid, ken.sheets[1].uuid);
}

TEST_F(ClassRecordsOnTheServer, ALearnersSessionReadsOnlyTheLearnersOwnRows) {
  ClassroomServer server(classroom->configFor(QStringLiteral("hana")));
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  const auto learners = records.learners();
  ASSERT_TRUE(learners) << server.error().toStdString();
  EXPECT_EQ(names(*learners), (std::vector<std::string>{"はな/hana"}));
  const auto answers = records.answers(ken.sheets[0].uuid);
  ASSERT_TRUE(answers);
  EXPECT_TRUE(answers->empty());
}

TEST_F(ClassRecordsOnTheServer, ALearnerWhoWorkedOnTwoMachinesIsOneLearner) {
  const Pupil& first = soraOnOneMachine;
  const Pupil& second = soraOnAnother;
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords records(server, classOf(QStringLiteral("3組")));
  const auto learners = records.learners();
  ASSERT_TRUE(learners) << server.error().toStdString();
  ASSERT_EQ(learners->size(), 1u);
  EXPECT_EQ(learners->at(0).uuids.size(), 2u);
  EXPECT_EQ(learners->at(0).learner.uuid, learners->at(0).uuids.front());
  const auto sheets = records.sheets({second.learner.uuid, {}, 0});
  ASSERT_TRUE(sheets);
  EXPECT_EQ(sheets->size(), 4u);
  const zorbin::ClassView view = zorbin::readClassView(records, 0);
  ASSERT_EQ(view.learners.size(), 1u);
  EXPECT_EQ(view.learners[0].sheets, 4);
  EXPECT_EQ(view.names.at(first.learner.uuid), "そら");
  EXPECT_EQ(view.names.at(second.learner.uuid), "そら");
}

TEST_F(ClassRecordsOnTheServer, TheClassReadsThroughTheHistoryInterfaceAndIsNeverWritten) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  zorbin::ClassHistoryStore store(server, classOf(QStringLiteral("1組")));
  zorbin::HistoryStore& history = store;
  EXPECT_EQ(history.learners().size(), 2u);
  EXPECT_TRUE(history.status().ok());
  const auto sheet = history.sheet(ken.sheets[0].uuid);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->learnerUuid, ken.learner.uuid);
  EXPECT_FALSE(history.sheet(newUuid()).has_value());
  EXPECT_TRUE(history.status().ok());
  EXPECT_EQ(history.answers(ken.sheets[0].uuid).size(), 2u);
  EXPECT_EQ(history.sheets({ken.learner.uuid, {}, 0}).size(), 2u);
  ASSERT_TRUE(history.learner("けん"));

  EXPECT_FALSE(history.learner("だれか"));
  EXPECT_EQ(history.status().fault, zorbin::StoreFault::ReadOnly);
  EXPECT_FALSE(history.deleteLearner(ken.learner.uuid));
  EXPECT_EQ(history.status().fault, zorbin::StoreFault::ReadOnly);
  EXPECT_FALSE(history.endSheet(ken.sheets[0].uuid, zorbin::SheetEnding::Finished, 1, true, {}));
  EXPECT_EQ(history.answers(ken.sheets[0].uuid).size(), 2u);
}

TEST_F(ClassRecordsOnTheServer, TheClassViewHasEveryLearnerAndTheClasssWeakFacts) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  // From after Hana's sheets: she is in the list without sheets of the period.
  const zorbin::ClassView view = zorbin::readClassView(records, 1'780'050'000'000);
  ASSERT_TRUE(view.problem.isEmpty()) << view.problem.toStdString();
  EXPECT_EQ(captions(view.classes), threeClasses);
  ASSERT_EQ(view.learners.size(), 2u);
  EXPECT_EQ(view.learners[0].learner.name, "けん");
  EXPECT_EQ(view.learners[0].sheets, 2);
  EXPECT_EQ(view.learners[1].learner.name, "はな");
  EXPECT_EQ(view.learners[1].sheets, 0);
  EXPECT_EQ(view.sheets.size(), 2u);
  EXPECT_EQ(view.names.at(ken.learner.uuid), "けん");
  // Ken's 九九 answers 6 × 7 (right) and 8 × 7 (wrong), and 4 × 3 on 掛け算 (right).
  EXPECT_EQ(view.facts.cell(6, 7).asked, 1);
  EXPECT_EQ(view.facts.cell(6, 7).wrong, 0);
  EXPECT_EQ(view.facts.cell(8, 7).wrong, 1);
  EXPECT_EQ(view.facts.cell(4, 3).asked, 1);
  EXPECT_EQ(view.facts.cell(7, 6).asked, 0);
  // The facts each learner knows come from all their answers: Hana's too, though none is of
  // the period. Four facts of the table answered once each, none of them sure yet.
  ASSERT_EQ(view.mastery.size(), 2u);
  for (const auto& mastery : view.mastery) {
    EXPECT_EQ(mastery[static_cast<std::size_t>(zorbin::FactOperation::Multiplication)], (zorbin::Mastery{77, 4, 0}));
    EXPECT_EQ(mastery[static_cast<std::size_t>(zorbin::FactOperation::Addition)], (zorbin::Mastery{81, 0, 0}));
  }
}

TEST_F(ClassRecordsOnTheServer, ALearnerCopiedOffTheServerReadsAsOnTheirOwnMachine) {
  ClassroomServer server(classroom->configFor(QStringLiteral("sensei")));
  zorbin::ClassHistoryStore store(server, classOf(QStringLiteral("1組")));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("copy.sqlite"));
  EXPECT_EQ(zorbin::copyLearnerHistory(store, ken.learner, path), QString());
  zorbin::SqliteHistoryStore copy(path);
  ASSERT_TRUE(copy.open());
  ASSERT_EQ(copy.learners().size(), 1u);
  EXPECT_EQ(copy.learners()[0].name, "けん");
  const auto sheets = copy.sheets({});
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1].uuid, ken.sheets[0].uuid);
  EXPECT_EQ(sheets[1].correctMillis, 5'321);
  const auto answers = copy.answers(ken.sheets[0].uuid);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].operands, (std::vector<std::int32_t>{8, 7}));
}

TEST_F(ClassRecordsOnTheServer, TheReaderAnswersOnItsOwnThreadInOrder) {
  for (const auto& [account, teacher] :
       {std::pair{"sensei", true}, std::pair{"hana", false}, std::pair{"kyoto", true}}) {
    zorbin::ClassReader reader(classroom->configFor(QString::fromLatin1(account)));
    QSignalSpy role(&reader, &zorbin::ClassReader::roleKnown);
    QSignalSpy loaded(&reader, &zorbin::ClassReader::loaded);
    reader.checkRole();
    // By the name a machine gives, as the teacher's window first asks.
    reader.load({0, QStringLiteral("1組"), 0, {}}, 0);
    ASSERT_TRUE(loaded.wait(10000));
    ASSERT_EQ(role.size(), 1);
    EXPECT_EQ(role[0][0].toBool(), teacher);
    EXPECT_EQ(role[0][1].toString(), QString());
    const auto view = loaded[0][0].value<zorbin::ClassView>();
    EXPECT_EQ(view.learners.size(), teacher ? 2u : 1u) << account;
    if (teacher) {
      EXPECT_EQ(view.theClass, classOf(QStringLiteral("1組")));
    }
  }
}

TEST_F(ClassRecordsOnTheServer, AnUnreachableServerReadsAsNothingWithAReason) {
  zorbin::ClassroomConfig config = classroom->configFor(QStringLiteral("sensei"));
  config.connection.append({QStringLiteral("port"), QStringLiteral("1")});
  ClassroomServer server(config);
  ClassRecords records(server, classOf(QStringLiteral("1組")));
  EXPECT_FALSE(records.sheets({}).has_value());
  EXPECT_TRUE(server.error().startsWith(QStringLiteral("接続できません"))) << server.error().toStdString();
  zorbin::ClassHistoryStore store(server, classOf(QStringLiteral("1組")));
  EXPECT_TRUE(store.learners().empty());
  EXPECT_EQ(store.status().fault, zorbin::StoreFault::CannotOpen);
  const zorbin::ClassView view = zorbin::readClassView(store.records(), 0);
  EXPECT_TRUE(view.problem.startsWith(QStringLiteral("接続できません"))) << view.problem.toStdString();
  QTemporaryDir dir;
  EXPECT_FALSE(zorbin::copyLearnerHistory(store, ken.learner, dir.filePath(QStringLiteral("copy.sqlite"))).isEmpty());

  zorbin::ClassReader reader(config);
  QSignalSpy role(&reader, &zorbin::ClassReader::roleKnown);
  reader.checkRole();
  ASSERT_TRUE(role.wait(10000));
  EXPECT_FALSE(role[0][0].toBool());
  EXPECT_FALSE(role[0][1].toString().isEmpty());
}

}  // namespace
