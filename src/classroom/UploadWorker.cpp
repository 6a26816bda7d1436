#include "UploadWorker.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

#include "ClassroomOutbox.h"
#include "ClassroomServer.h"

namespace zorbin {

UploadWorker::UploadWorker(ClassroomConfig config, QString historyPath, ClassroomUploader::Timing timing)
    : config_(std::move(config)), historyPath_(std::move(historyPath)), timing_(timing) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &UploadWorker::look);
}

UploadWorker::~UploadWorker() = default;

void UploadWorker::begin() {
  // Made here, on the worker's own thread, which every connection belongs to.
  server_ = std::make_unique<ClassroomServer>(config_);
  look();
}

bool UploadWorker::holdsTheLock() {
  if (!lock_) {
    lock_ =
        std::make_unique<QLockFile>(QFileInfo(historyPath_).dir().filePath(QStringLiteral("classroom-upload.lock")));
    // Held for as long as the program runs: only a lock whose process has ended is stale.
    lock_->setStaleLockTime(0);
  }
  return lock_->isLocked() || lock_->tryLock(0);
}

void UploadWorker::failed(const QString& problem) {
  // Told once on the terminal, for the administrator; the learner is not troubled with it.
  if (problem != status_.problem) qWarning("classroom: %s", qUtf8Printable(problem));
  status_.problem = problem;
  report();
  ++failures_;
  const int doublings = std::min(failures_ - 1, 16);
  timer_.start(std::min(timing_.longestRetryMs, timing_.firstRetryMs << doublings));
}

void UploadWorker::look() {
  if (QThread::currentThread()->isInterruptionRequested()) return;
  if (!outbox_) {
    outbox_ = std::make_unique<ClassroomOutbox>(historyPath_);
    if (!outbox_->open()) {
      const QString why = outbox_->error();
      outbox_.reset();
      return failed(QStringLiteral("学習の記録を読めません: ") + why);
    }
    status_.lastSent = outbox_->lastSent();
  }
  const std::optional<int> waiting = outbox_->waitingSheets();
  if (!waiting) return failed(QStringLiteral("学習の記録を読めません: ") + outbox_->error());
  status_.waiting = *waiting;
  const std::optional<bool> ready =
      *waiting > 0 ? outbox_->readyToSend(QDateTime::currentMSecsSinceEpoch(), timing_.patienceMs) : false;
  if (!ready) return failed(QStringLiteral("学習の記録を読めません: ") + outbox_->error());
  // Another copy of the program on this history sends it while it runs.
  if (*ready && holdsTheLock() && !sendAll()) return;
  failures_ = 0;
  status_.problem.clear();
  report();
  timer_.start(timing_.lookMs);
}

bool UploadWorker::sendAll() {
  if (!server_->open()) {
    status_.reached = false;
    failed(server_->error());
    return false;
  }
  status_.reached = true;
  status_.account = server_->account();
  status_.learner = server_->isLearner();
  status_.teacher = server_->isTeacher();
  if (!server_->isLearner()) {
    server_->close();
    failed(QStringLiteral("%1 は学習者として登録されていないので送れません").arg(server_->account()));
    return false;
  }
  while (!QThread::currentThread()->isInterruptionRequested()) {
    const std::optional<OutboxBatch> batch = outbox_->nextBatch(timing_.batchAnswers);
    if (!batch) {
      failed(QStringLiteral("学習の記録を読めません: ") + outbox_->error());
      return false;
    }
    if (batch->empty()) break;
    if (!server_->upload(batch->upload)) {
      status_.reached = server_->rejected();
      failed(server_->error());
      return false;
    }
    // Should this fail, the server has the batch already and takes it again without change.
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (!outbox_->markSent(*batch, now)) {
      failed(QStringLiteral("学習の記録に書けません: ") + outbox_->error());
      return false;
    }
    status_.lastSent = now;
    status_.waiting = outbox_->waitingSheets().value_or(status_.waiting);
    status_.problem.clear();
    failures_ = 0;
    report();
  }
  server_->close();
  return true;
}

}  // namespace zorbin
