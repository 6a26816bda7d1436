// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassReader.h"

#include <map>

#include "ClassHistoryStore.h"
#include "ClassroomServer.h"
#include "history/SqliteHistoryStore.h"

namespace zorbin {

// The reader's work, on its thread.
class ReadWorker : public QObject {
  Q_OBJECT
 public:
  explicit ReadWorker(ClassroomConfig config) : config_(std::move(config)) {}

  void checkRole() {
    const bool open = server().open();
    emit roleKnown(open && (server().isTeacher() || server().isAdministrator()), open ? QString() : server().error());
  }

  void load(const ClassChoice& wanted, std::int64_t since) {
    ClassChoice theClass = wanted;
    if (wanted.id == 0) {
      const auto classes = ClassRecords(server(), wanted).classes();
      if (classes) theClass = chosenClass(*classes, wanted);
    }
    ClassRecords records(server(), theClass);
    emit loaded(readClassView(records, since));
  }

  void setAssignment(const ClassChoice& theClass, const Assignment& assignment) {
    const bool set = server().setAssignment(theClass.id, assignment);
    emit assignmentSet(set ? QString() : server().error());
  }

  void copyLearner(const ClassChoice& theClass, const LearnerRecord& learner, const QString& historyPath) {
    ClassHistoryStore store(server(), theClass);
    emit learnerCopied(historyPath, copyLearnerHistory(store, learner, historyPath));
  }

 signals:
  void roleKnown(bool teacher, const QString& problem);
  void loaded(const zorbin::ClassView& view);
  void learnerCopied(const QString& historyPath, const QString& problem);
  void assignmentSet(const QString& problem);

 private:
  // Made on first use, on this thread, which its connection belongs to.
  ClassroomServer& server() {
    if (!server_) server_ = std::make_unique<ClassroomServer>(config_);
    return *server_;
  }

  ClassroomConfig config_;
  std::unique_ptr<ClassroomServer> server_;
};

QString copyLearnerHistory(HistoryStore& from, const LearnerRecord& learner, const QString& historyPath) {
  const SheetQuery query{learner.uuid, {}, 0};
  std::vector<SheetRecord> sheets = from.sheets(query);
  std::map<std::string, std::vector<AnswerRecord>> answers;
  if (from.status().ok()) {
    from.forEachAnswer(query, [&answers](const SheetRecord& sheet, const AnswerRecord& answer) {
      answers[sheet.uuid].push_back(answer);
      return true;
    });
  }
  if (!from.status().ok()) return QString::fromStdString(from.status().detail);

  SqliteHistoryStore to(historyPath);
  std::optional<LearnerRecord> copied;
  if (to.open()) copied = to.learner(learner.name);
  if (!copied) return QString::fromStdString(to.status().detail);
  std::vector<SheetWithAnswers> written;
  for (SheetRecord& sheet : sheets) {
    sheet.learnerUuid = copied->uuid;
    written.push_back({sheet, std::move(answers[sheet.uuid])});
  }
  if (!to.addSheets(written)) return QString::fromStdString(to.status().detail);
  return {};
}

ClassReader::ClassReader(ClassroomConfig config, QObject* parent)
    : QObject(parent), worker_(new ReadWorker(std::move(config))) {
  qRegisterMetaType<ClassView>();
  thread_.setObjectName(QStringLiteral("classroom-read"));
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &ReadWorker::roleKnown, this, &ClassReader::roleKnown);
  connect(worker_, &ReadWorker::loaded, this, &ClassReader::loaded);
  connect(worker_, &ReadWorker::learnerCopied, this, &ClassReader::learnerCopied);
  connect(worker_, &ReadWorker::assignmentSet, this, &ClassReader::assignmentSet);
  thread_.start();
}

ClassReader::~ClassReader() {
  thread_.quit();
  thread_.wait();
}

void ClassReader::checkRole() {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_] { worker->checkRole(); }, Qt::QueuedConnection);
}

void ClassReader::load(const ClassChoice& theClass, std::int64_t since) {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, theClass, since] { worker->load(theClass, since); }, Qt::QueuedConnection);
}

void ClassReader::setAssignment(const ClassChoice& theClass, const Assignment& assignment) {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, theClass, assignment] { worker->setAssignment(theClass, assignment); },
      Qt::QueuedConnection);
}

void ClassReader::copyLearner(const ClassChoice& theClass, const LearnerRecord& learner, const QString& historyPath) {
  QMetaObject::invokeMethod(
      worker_,
      [worker = worker_, theClass, learner, historyPath] { worker->copyLearner(theClass, learner, historyPath); },
      Qt::QueuedConnection);
}

}  // namespace zorbin

#include "ClassReader.moc"
