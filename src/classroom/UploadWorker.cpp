// SPDX-License-Identifier: GPL-3.0-or-later
#include "UploadWorker.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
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
      return failed(tr("学習の記録を読めません: ") + why);
    }
    status_.lastSent = outbox_->lastSent();
    readQuarantine();
  }
  const std::optional<int> waiting = outbox_->waitingSheets();
  if (!waiting) return failed(tr("学習の記録を読めません: ") + outbox_->error());
  status_.waiting = *waiting;
  const std::optional<bool> ready =
      *waiting > 0 ? outbox_->readyToSend(QDateTime::currentMSecsSinceEpoch(), timing_.patienceMs) : false;
  if (!ready) return failed(tr("学習の記録を読めません: ") + outbox_->error());
  // What the teacher set, as last fetched, also while the server is out of reach.
  status_.assignments = outbox_->assignments().value_or(status_.assignments);
  // Another copy of the program on this history sends it, and fetches the work set, while it
  // runs; one session for both.
  const bool sender = holdsTheLock();
  if (*ready && sender && !sendAll()) return;
  if (sender && !fetchAssignments()) return;
  server_->close();
  failures_ = 0;
  status_.problem.clear();
  status_.assignments = outbox_->assignments().value_or(status_.assignments);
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
    failed(tr("%1 は学習者として登録されていないので送れません").arg(server_->account()));
    return false;
  }
  // After a refused batch, sheet by sheet, so that only the refused sheet is set aside.
  bool oneByOne = false;
  while (!QThread::currentThread()->isInterruptionRequested()) {
    const std::optional<OutboxBatch> batch = outbox_->nextBatch(oneByOne ? 1 : timing_.batchAnswers);
    if (!batch) {
      failed(tr("学習の記録を読めません: ") + outbox_->error());
      return false;
    }
    if (batch->empty()) break;
    if (!server_->upload(batch->upload)) {
      if (!server_->rejected()) {
        status_.reached = false;
        failed(server_->error());
        return false;
      }
      if (batch->sheets.size() > 1) {
        oneByOne = true;
        continue;
      }
      if (!setAside(*batch)) return false;
      continue;
    }
    // Should this fail, the server has the batch already and takes it again without change.
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (!outbox_->markSent(*batch, now)) {
      failed(tr("学習の記録に書けません: ") + outbox_->error());
      return false;
    }
    status_.lastSent = now;
    status_.waiting = outbox_->waitingSheets().value_or(status_.waiting);
    status_.problem.clear();
    failures_ = 0;
    report();
  }
  return sendReport();
}

bool UploadWorker::setAside(const OutboxBatch& batch) {
  const QString code = server_->sqlState();
  const QString reason = server_->error();
  const SheetRecord& sheet = batch.upload.sheets.front();
  const std::optional<std::set<std::string>> held = server_->heldByOthers({sheet.learnerUuid, sheet.uuid});
  if (!held) {
    status_.reached = false;
    failed(server_->error());
    return false;
  }
  const Refusal why = held->contains(sheet.uuid)          ? Refusal::Elsewhere
                      : held->contains(sheet.learnerUuid) ? Refusal::OtherAccount
                                                          : Refusal::Refused;
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  qWarning("classroom: sheet %s set aside: %s", sheet.uuid.c_str(), qUtf8Printable(reason));
  if (!outbox_->setAside(batch, why, code, reason, now) ||
      (why == Refusal::OtherAccount && !outbox_->renewLearner(sheet.learnerUuid, now))) {
    failed(tr("学習の記録に書けません: ") + outbox_->error());
    return false;
  }
  readQuarantine();
  status_.waiting = outbox_->waitingSheets().value_or(status_.waiting);
  report();
  return true;
}

bool UploadWorker::fetchAssignments() {
  if (sinceFetch_.isValid() && sinceFetch_.elapsed() < timing_.assignmentsMs) return true;
  if (!server_->open()) {
    status_.reached = false;
    failed(server_->error());
    return false;
  }
  status_.reached = true;
  // A teacher's or another role's machine is set no work.
  const std::optional<std::vector<Assignment>> set =
      server_->isLearner() ? server_->assignments() : std::optional<std::vector<Assignment>>(std::in_place);
  if (!set) {
    failed(server_->error());
    return false;
  }
  if (!outbox_->keepAssignments(*set)) {
    failed(tr("学習の記録に書けません: ") + outbox_->error());
    return false;
  }
  sinceFetch_.start();
  return true;
}

void UploadWorker::readQuarantine() {
  const std::optional<QuarantineSummary> summary = outbox_->quarantine();
  if (!summary) return;
  status_.quarantined = summary->sheets;
  status_.refusals = summary->reasons;
  status_.refusalDetails = summary->details;
}

bool UploadWorker::sendReport() {
  const std::optional<QString> id = outbox_->machineId();
  if (!id) return true;
  MachineReport machine;
  machine.id = *id;
  machine.host = QSysInfo::machineHostName();
  machine.program = QStringLiteral(ZORBIN_VERSION);
  machine.lastSent = status_.lastSent;
  machine.waitingSheets = outbox_->waitingSheets().value_or(0);
  machine.waitingAnswers = outbox_->waitingAnswers().value_or(0);
  machine.quarantined = status_.quarantined;
  machine.reasons = status_.refusalDetails.join(QLatin1Char('\n'));
  if (server_->report(machine)) return true;
  qWarning("classroom: %s", qUtf8Printable(server_->error()));
  if (!server_->rejected()) {
    status_.reached = false;
    failed(server_->error());
    return false;
  }
  // The history's id is another account's (a copied home folder): this history takes a new one.
  const std::optional<QString> fresh = outbox_->renewMachineId();
  if (fresh) {
    machine.id = *fresh;
    server_->report(machine);
  }
  return true;
}

}  // namespace zorbin
